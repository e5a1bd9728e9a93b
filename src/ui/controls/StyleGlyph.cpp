// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/StyleGlyph.h"

#include <QPainter>
#include <QPainterPath>

StyleGlyph::StyleGlyph(QQuickItem *parent) : OptionGlyph(parent) {}

void StyleGlyph::setStyle(IconStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    Q_EMIT styleChanged();
    update();
}

void StyleGlyph::draw(QPainter &painter, const QColor &color) const
{
    drawStyle(painter, m_style, color);
}

void StyleGlyph::drawStyle(QPainter &painter, IconStyle style, const QColor &color)
{
    const QRectF circle(4.5, 4.5, 15, 15); // radius 7.5 about (12, 12)
    // The disc reaches the outer edge of the ring: 7.5 plus half of the 2-unit pen.
    const QRectF disc(3.5, 3.5, 17, 17);   // radius 8.5
    QColor faint = color;
    // A quarter of the colour's own alpha, so a translucent colour stays in proportion: 0.8
    // becomes 0.2.
    faint.setAlphaF(color.alphaF() * 0.25);
    const QPen ring(color, 2);

    auto fillDisc = [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(faint);
        painter.drawEllipse(disc);
    };
    auto strokeCircle = [&] {
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
    };

    if (style == IconStyle::Line) {
        strokeCircle();
    } else if (style == IconStyle::Duo) {
        // The disc goes first so that the ring lies over it at full strength.
        fillDisc();
        strokeCircle();
    } else if (style == IconStyle::Duotone) {
        fillDisc();
        // Lower half: from the rightmost point through the lowest to the leftmost, closed by
        // the diameter.
        QPainterPath half;
        half.moveTo(20.5, 12);
        // Qt counts angles anticlockwise from the rightmost point, so a sweep of -180 runs
        // clockwise through the bottom. It starts where moveTo() left off, so no extra line joins
        // them.
        half.arcTo(disc, 0, -180);
        half.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(half);
    } else if (style == IconStyle::Solid) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Without a pen the filled circle ends at radius 7.5, one unit inside the ring's outer
        // edge.
        painter.drawEllipse(circle);
    }
}
