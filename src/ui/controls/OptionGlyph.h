// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The drawing surface the option glyphs share: a square frame on a 24-unit grid (one unit is
// width / 24), transparent, antialiased, painted in `color`, the foreground of its place.
class OptionGlyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal unit READ unit NOTIFY unitChanged)

public:
    explicit OptionGlyph(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal unit() const { return width() / 24.0; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void unitChanged();

protected:
    // Draws in units (the painter is already scaled), in `color`.
    virtual void draw(QPainter &painter, const QColor &color) const = 0;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = Qt::black;
};
