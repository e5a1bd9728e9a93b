// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/SizeGlyph.h"

#include <QPainter>

SizeGlyph::SizeGlyph(QQuickItem *parent) : OptionGlyph(parent)
{
    connect(this, &OptionGlyph::unitChanged, this, &SizeGlyph::sideChanged);
}

void SizeGlyph::setPixels(int pixels)
{
    if (m_pixels == pixels)
        return;
    m_pixels = pixels;
    Q_EMIT sizeChanged();
    Q_EMIT sideChanged();
    update();
}

void SizeGlyph::draw(QPainter &painter, const QColor &color) const
{
    drawSize(painter, m_pixels, color);
}

void SizeGlyph::drawSize(QPainter &painter, int pixels, const QColor &color)
{
    const qreal s = sideUnits(pixels);
    const qreal origin = (24 - s) / 2;
    // The pen is centred on the outline, as the square's side is measured.
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(origin, origin, s, s), 2.5, 2.5);
}
