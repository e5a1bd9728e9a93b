#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The four drawing styles. Raw values are what the settings store and the catalog keys use.
enum class IconStyle { line, duo, duotone, solid };

namespace IconStyles {
inline constexpr std::array<IconStyle, 4> all{IconStyle::line, IconStyle::duo, IconStyle::duotone,
                                              IconStyle::solid};

QString raw(IconStyle style);
QString label(IconStyle style);
// Exactly one of the four raw values, case-sensitively; anything else gives no value.
std::optional<IconStyle> fromRaw(QStringView text);

inline bool stroked(IconStyle s) { return s == IconStyle::line || s == IconStyle::duo; }
inline bool twoPlane(IconStyle s) { return s == IconStyle::duo || s == IconStyle::duotone; }
} // namespace IconStyles
