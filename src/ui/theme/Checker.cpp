// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/theme/Checker.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

Checker::Checker(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(false);
}

void Checker::setSquare(qreal square)
{
    if (qFuzzyCompare(m_square, square))
        return;
    m_square = square;
    Q_EMIT squareChanged();
    update();
}

void Checker::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void Checker::paint(QPainter *painter)
{
    if (m_radius <= 0) {
        draw(*painter, size(), m_square);
        return;
    }
    // Drawn through an antialiased rounded mask, so the edge is as smooth as a Rectangle's.
    QImage layer(size().toSize() * painter->device()->devicePixelRatioF(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(painter->device()->devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(0, 0), size()), m_radius, m_radius);
        p.fillPath(shape, Qt::black);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        draw(p, size(), m_square);
    }
    painter->drawImage(QPointF(0, 0), layer);
}

void Checker::draw(QPainter &painter, QSizeF size, qreal square)
{
    const qreal w = size.width();
    const qreal h = size.height();
    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    // Over the white (and only where it is, inside a rounded mask): the squares darken it, they
    // never replace it, so the board stays opaque.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    if (square > 0) {
        const QColor dark(0, 0, 0, qRound(0.14 * 255));
        for (int i = 0;; ++i) {
            const qreal y = i * square;
            if (y >= h)
                break;
            for (qreal x = (i % 2) ? square : 0; x < w; x += 2 * square)
                painter.fillRect(QRectF(x, y, square, square), dark);
        }
    }
    painter.restore();
}
