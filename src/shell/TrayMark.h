// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>

// The tray image: an 18-unit rounded square with two bars cut out of it.
namespace TrayMark {
// The outline in 18 x 18 units, y down (the shape is symmetric, so flipping changes nothing).
QPainterPath path();
// The mark filled with `color`, `pixels` square, transparent elsewhere.
QImage image(int pixels, const QColor &color);
// Pixmaps at the sizes trays ask for, all drawn from the path.
QIcon icon(const QColor &color);
// A mark colour that reads on the panel: light on dark panels, dark on light ones.
QColor colorFor(bool panelDark);
} // namespace TrayMark
