// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/OptionGlyph.h"

// A horizontal line from (4, 12) to (20, 12), 1.8 units thick per pixel of stroke width.
class StrokeGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    // The stroke width in pixels (`width` is the item's own).
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    // The line's thickness in points at the current frame width.
    Q_PROPERTY(qreal lineWidth READ lineWidth NOTIFY lineWidthChanged)

public:
    explicit StrokeGlyph(QQuickItem *parent = nullptr);

    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal lineWidth() const { return 1.8 * m_strokeWidth * unit(); }

    // The drawing for a stroke width in pixels, in units.
    static void drawStroke(QPainter &painter, qreal strokeWidth, const QColor &color);

Q_SIGNALS:
    void strokeWidthChanged();
    void lineWidthChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    qreal m_strokeWidth = 1.5;
};
