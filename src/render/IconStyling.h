// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Icon.h"
#include "catalog/IconStyle.h"

#include <QString>

#include <optional>

// The look of a drawing: every setting that changes an icon's finished SVG, and nothing else.
// The app's model holds one (its fields are the model's style, size, ..., isDark), the CLI
// builds one from its options, and both call styledSVG with it, so the two produce the same
// text byte for byte.
struct StyleSettings {
    IconStyle style = IconStyle::Line;
    int size = 20;
    double stroke = 1.5;
    int round = 2;                   // 2 round, 0 sharp
    std::optional<QString> colorHex; // ink; none: automatic
    double colorAlpha = 1.0;
    std::optional<QString> duoHex; // tint; none: the ink
    double duoAlpha = 0.25;
    // The appearance the drawing is made for: automatic colours are white on dark, black on
    // light. Never stored: the window takes it from the colour scheme, the CLI from --dark.
    bool dark = false;

    friend bool operator==(const StyleSettings &, const StyleSettings &) = default;
};

namespace IconStyling {
// Stroke width in view-box units: stroke x 24 / size, rounded half away from zero to 3 decimals.
double strokeUnits(double stroke, int size);
// The automatic ink: white on dark, black on light.
QString autoInk(bool dark);
// Ink: colorHex, else the automatic ink.
QString inkHex(const StyleSettings &s);
// Tint: duoHex, else the ink.
QString tintHex(const StyleSettings &s);
// The finished SVG text of the icon in the look, or no value when the catalog has no drawing
// for its style and size or SvgSanitizer refuses it. The drawing passes the sanitizer first,
// so the text is always inside its subset.
std::optional<QString> styledSVG(const Icon &icon, const StyleSettings &s);
// The file name pattern before the user sets one.
QString defaultPattern();
// File name (without extension) from the pattern: every {name} and {style} in it replaced, in
// one pass (braces in the name stay as they are); nothing cleaned.
QString fileName(const QString &pattern, const QString &name, IconStyle style);
} // namespace IconStyling
