// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

struct Catalog;

// Every drawing of every icon must show: drawn as the app draws it at 16 px (each stored size,
// the thinnest and thickest line the stroke menu offers, round and sharp corners for the
// stroked styles), it has to paint at least half a pixel's worth of ink.
namespace PaintedPixels {
constexpr int kPixels = 16;
constexpr double kMinimumInk = 0.5; // pixels of full coverage

// One line per drawing that paints less (icon, style, size, stroke, corners); empty when all show.
QStringList blank(const Catalog &catalog);
} // namespace PaintedPixels
