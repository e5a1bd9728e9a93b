// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PathSeg.h"

#include <QList>
#include <QString>
#include <QTransform>

#include <optional>

// SVG path data reduced to the six absolute commands the corner folder understands.
namespace PathData {
// Full SVG path grammar (relative commands, H V S T, compact arc flags); no value when malformed.
std::optional<QList<PathSeg>> parse(const QString &d);

// Shapes as path data: circles and ellipses as two arcs, rounded rectangles as L and A.
QList<PathSeg> ellipse(double cx, double cy, double rx, double ry);
QList<PathSeg> rect(double x, double y, double w, double h, double rx, double ry);
QList<PathSeg> polyline(const QList<double> &points, bool closed);

// Exact affine image of the path (arcs get new radii, rotation and, when mirrored, sweep).
QList<PathSeg> transformed(const QList<PathSeg> &path, const QTransform &t);

// Compact text with at most three decimals.
QString write(const QList<PathSeg> &path);
QString number(double value);
} // namespace PathData
