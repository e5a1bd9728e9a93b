// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "DrawItem.h"

#include <QList>
#include <QString>

#include <variant>

// Turns one icon body (SVG child elements on the 24 grid) into a flat list of drawn paths.
// Groups, inherited paint, transforms, `use` and view-box clips are resolved exactly; anything
// that cannot be (masks, real clips, other colours, unknown elements) gives the reason instead.
class SvgFlattener {
public:
    using Result = std::variant<QList<DrawItem>, QString>;
    static Result flatten(const QString &body);
};
