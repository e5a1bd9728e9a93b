// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/OptionGlyph.h"

#include <QPainter>

OptionGlyph::OptionGlyph(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(false);
    setAntialiasing(true);
    setImplicitSize(16, 16);
}

void OptionGlyph::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void OptionGlyph::paint(QPainter *painter)
{
    // The scale below must not leak into whatever the caller paints next with this painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // At the implicit width of 16 a unit is 2/3, so the 24-unit grid fills the frame.
    painter->scale(unit(), unit());
    draw(*painter, m_color);
    painter->restore();
}

void OptionGlyph::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The unit depends on width alone, so a change of height is not announced.
    if (newGeometry.width() != oldGeometry.width())
        Q_EMIT unitChanged();
}
