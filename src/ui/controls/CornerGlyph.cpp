// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/CornerGlyph.h"

#include <QPainter>

CornerGlyph::CornerGlyph(QQuickItem *parent) : OptionGlyph(parent) {}

void CornerGlyph::setRound(int round)
{
    if (m_round == round)
        return;
    m_round = round;
    // Also refreshes bindings on radius, which is derived from round and has no signal of its own.
    Q_EMIT roundChanged();
    update();
}

QPainterPath CornerGlyph::path(int round)
{
    QPainterPath p;
    p.moveTo(6, 19);
    // For round 1, r is 5: the line rises from (6, 19) to (6, 11), the arc ends at (11, 6) and the
    // last line runs on to (19, 6).
    const qreal r = radiusFor(round);
    if (r <= 0) {
        p.lineTo(6, 6);
    } else {
        p.lineTo(6, 6 + r);
        // Quarter circle about (6 + r, 6 + r) from its leftmost to its topmost point.
        p.arcTo(QRectF(6, 6, 2 * r, 2 * r), 180, -90);
    }
    p.lineTo(19, 6);
    return p;
}

void CornerGlyph::draw(QPainter &painter, const QColor &color) const
{
    drawCorner(painter, m_round, color);
}

void CornerGlyph::drawCorner(QPainter &painter, int round, const QColor &color)
{
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    // The path is open, and a brush would fill it as if a straight line closed it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path(round));
}
