#pragma once

#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QString>

#include <optional>

class QSettings;

// The persisted settings that pass the acceptance rules, read without writing anything back.
// A field is empty when its key is absent or its stored value is refused. The model assigns
// these at start; pictavo-cli --settings starts from them.
struct StoredSettings {
    std::optional<IconStyle> style;
    std::optional<int> size;          // 16, 20 or 24
    std::optional<double> stroke;     // exactly 1, 1.25, 1.5, 1.75 or 2
    std::optional<int> round;         // 2 or 0
    std::optional<QString> colorHex;  // "#RRGGBB"; empty when absent or not a colour
    std::optional<double> colorAlpha; // any finite number
    std::optional<QString> duoHex;    // as colorHex
    std::optional<double> duoAlpha;
    std::optional<CodeFormat> codeFormat;
    std::optional<QString> exportPattern; // never empty
    std::optional<ThemePref> theme;

    static StoredSettings read(const QSettings &store);

    // The app's defaults with every accepted rendering and pattern value applied.
    StyleSettings styleSettings() const;
};
