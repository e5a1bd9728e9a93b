// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PathSeg.h"

#include <QList>
#include <QString>

// One drawn element after flattening: its geometry and the paint it inherited.
struct DrawItem {
    QList<PathSeg> path;
    bool filled = false;  // fill is the ink
    bool stroked = false; // stroke is the ink
    bool evenOdd = false;
    double strokeWidth = 1;
    QString lineCap = QStringLiteral("butt");
    QString lineJoin = QStringLiteral("miter");
    double opacity = 1; // element, group and paint opacities multiplied

    friend bool operator==(const DrawItem &, const DrawItem &) = default;
};
