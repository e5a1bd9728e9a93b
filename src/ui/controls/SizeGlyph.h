// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/OptionGlyph.h"

// A rounded square outline that grows with the icon size: side 0.33 x size + 4 units, centred.
class SizeGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int size READ pixels WRITE setPixels NOTIFY sizeChanged)
    // The square's side in points at the current frame width.
    Q_PROPERTY(qreal side READ side NOTIFY sideChanged)

public:
    explicit SizeGlyph(QQuickItem *parent = nullptr);

    int pixels() const { return m_pixels; }
    void setPixels(int pixels);
    qreal side() const { return sideUnits(m_pixels) * unit(); }

    static qreal sideUnits(int pixels) { return 0.33 * pixels + 4; }
    // The drawing for a size in pixels, in units.
    static void drawSize(QPainter &painter, int pixels, const QColor &color);

Q_SIGNALS:
    void sizeChanged();
    void sideChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    int m_pixels = 20;
};
