// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "DrawItem.h"

#include <QList>

// A stroked sub-path that goes nowhere is a dot in SVG: its caps alone are drawn. QtSvg draws
// nothing for it, and below one device pixel of line width Qt's thin-line stroker also drops
// segments shorter than about a sixtieth of a pixel. So every such dot is written as a segment
// long enough for every renderer and short enough to stay a dot.
namespace DotPaths {
// Length of a written dot, in units: Qt draws it with full coverage from 6 px icons and line
// widths from 0.5 up; at the 1.5 line it makes a dot 3 % longer than wide.
constexpr double kLength = 0.05;

// Rewrites every stroked sub-path whose points all lie within kLength of each other as a
// horizontal segment of kLength centred on them (SVG aligns the square cap of a zero-length
// sub-path with the x axis, so sharp mode's square caps keep their orientation). Items whose
// caps are butt draw no dot and are left alone, unless `writtenRound` says the caller writes
// round caps whatever the item holds. Returns the number of dots rewritten.
int widen(QList<DrawItem> &items, bool writtenRound);
} // namespace DotPaths
