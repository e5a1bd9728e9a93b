// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The checkerboard behind translucent colours: white, with black squares at 0.14 on alternate
// cells, the first row starting with a grey square.
class Checker : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal square READ square WRITE setSquare NOTIFY squareChanged)
    // Corner radius of the rounded rectangle the pattern is clipped to; 0 is the plain frame.
    // Painted here rather than masked, so it shows on the software renderer too.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit Checker(QQuickItem *parent = nullptr);

    qreal square() const { return m_square; }
    void setSquare(qreal square);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;
    // Draws the pattern into (0, 0, size); shared with tests that check the cells.
    static void draw(QPainter &painter, QSizeF size, qreal square);

Q_SIGNALS:
    void squareChanged();
    void radiusChanged();

private:
    qreal m_square = 3;
    qreal m_radius = 0;
};
