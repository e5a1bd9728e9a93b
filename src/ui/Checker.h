#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The checkerboard behind translucent colours: white, with black squares at 0.14 on alternate
// cells, the first row starting with a grey square.
class Checker : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal square READ square WRITE setSquare NOTIFY squareChanged)

public:
    explicit Checker(QQuickItem *parent = nullptr);

    qreal square() const { return m_square; }
    void setSquare(qreal square);

    void paint(QPainter *painter) override;
    // Draws the pattern into (0, 0, size); shared with tests that check the cells.
    static void draw(QPainter &painter, QSizeF size, qreal square);

Q_SIGNALS:
    void squareChanged();

private:
    qreal m_square = 3;
};
