/*
 * Paints a two-tone checkerboard by filling white and darkening alternate cells; paint() passes
 * the item's size and square to the static draw(), which needs no item.
 */
#include "ui/Checker.h"

#include <QPainter>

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

void Checker::paint(QPainter *painter)
{
    draw(*painter, size(), m_square);
}

void Checker::draw(QPainter &painter, QSizeF size, qreal square)
{
    const qreal w = size.width();
    const qreal h = size.height();
    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    // A zero square would never advance y, so the loop would not end.
    if (square > 0) {
        const QColor dark(0, 0, 0, qRound(0.14 * 255));
        for (int i = 0;; ++i) {
            const qreal y = i * square;
            if (y >= h)
                break;
            // With square 3, even rows darken cells at x = 0, 6, 12 and odd rows at 3, 9, 15.
            for (qreal x = (i % 2) ? square : 0; x < w; x += 2 * square)
                painter.fillRect(QRectF(x, y, square, square), dark);
        }
    }
    painter.restore();
}
