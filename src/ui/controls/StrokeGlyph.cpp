// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/StrokeGlyph.h"

#include <QPainter>

StrokeGlyph::StrokeGlyph(QQuickItem *parent) : OptionGlyph(parent)
{
    // The thickness in points scales with the unit, so a resized frame changes it too.
    connect(this, &OptionGlyph::unitChanged, this, &StrokeGlyph::lineWidthChanged);
}

void StrokeGlyph::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(m_strokeWidth, width))
        return;
    m_strokeWidth = width;
    Q_EMIT strokeWidthChanged();
    Q_EMIT lineWidthChanged();
    update();
}

void StrokeGlyph::draw(QPainter &painter, const QColor &color) const
{
    drawStroke(painter, m_strokeWidth, color);
}

void StrokeGlyph::drawStroke(QPainter &painter, qreal strokeWidth, const QColor &color)
{
    // A stroke of 1.5 pixels gives a pen 2.7 units thick.
    QPen pen(color, 1.8 * strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    // The round caps add half the thickness at each end, so at 2.7 units the line spans 2.65 to
    // 21.35.
    painter.drawLine(QPointF(4, 12), QPointF(20, 12));
}
