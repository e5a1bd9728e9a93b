#pragma once

#include "catalog/Icon.h"
#include "catalog/IconStyle.h"

#include <QString>

#include <optional>

// The rendering settings an icon is finished with. The app's model and the CLI both fill one
// and call styledSVG, so the two produce the same text byte for byte.
struct StyleSettings {
    IconStyle style = IconStyle::line;
    int size = 20;
    double stroke = 1.5;
    int round = 2; // 2 round, 0 sharp
    std::optional<QString> colorHex;
    double colorAlpha = 1.0;
    std::optional<QString> duoHex;
    double duoAlpha = 0.25;
    QString exportPattern = QStringLiteral("{name}-{style}");
};

namespace IconStyling {
// Stroke width in view-box units: stroke x 24 / size, rounded half away from zero to 3 decimals.
double strokeUnits(double stroke, int size);
// Ink: colorHex, else white on dark and black on light.
QString inkHex(const StyleSettings &s, bool dark);
// Tint: duoHex, else colorHex, else white on dark and black on light.
QString tintHex(const StyleSettings &s, bool dark);
// The finished SVG text of the icon at `size` (the settings' size when none), or no value when
// the catalog has no drawing for the style and size.
std::optional<QString> styledSVG(const Icon &icon, const StyleSettings &s, bool dark,
                                 std::optional<int> size = std::nullopt);
// File name (without extension) from the pattern: {name} first, then {style}; literal, every
// occurrence, nothing cleaned.
QString fileName(const QString &pattern, const QString &name, IconStyle style);
} // namespace IconStyling
