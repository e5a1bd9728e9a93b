// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"

#include <QString>

// The words the window shows for the core's names, translated. The core's own labels stay
// English: pictavo-cli matches and prints them.
namespace ShownText {
QString styleLabel(IconStyle style);
// Why stroke and corners change nothing in the style, as the window says it; "" where they do.
QString strokelessReason(IconStyle style);
QString formatLabel(CodeFormat format);
// "Export SVG…", or "Copy as " and the format.
QString exportTitle(CodeFormat format);
} // namespace ShownText
