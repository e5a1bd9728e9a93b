// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/TrayMark.h"

#include <QPainter>
#include <QPixmap>

namespace TrayMark {

// Draws the tray mark from one vector path: icon() calls image() for each size, which scales the
// path to the pixels and fills it with the given colour.
QPainterPath path()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(2, 2, 14, 14), 4.6, 4.6);
    p.addRoundedRect(QRectF(5.6, 6.6, 2, 4.8), 1, 1);
    p.addRoundedRect(QRectF(10.4, 6.6, 2, 4.8), 1, 1);
    // The bars are holes, not more fill.
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

QImage image(int pixels, const QColor &color)
{
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 36 pixels the scale is 2, so the 2-unit margin becomes 4 pixels.
    painter.scale(pixels / 18.0, pixels / 18.0);
    painter.fillPath(path(), color);
    return img;
}

QIcon icon(const QColor &color)
{
    QIcon icon;
    for (int px : {16, 18, 22, 24, 32, 36, 44, 48, 64})
        icon.addPixmap(QPixmap::fromImage(image(px, color)));
    return icon;
}

QColor colorFor(bool panelDark)
{
    return panelDark ? QColor(0xED, 0xED, 0xED) : QColor(0x1A, 0x1D, 0x23);
}

} // namespace TrayMark
