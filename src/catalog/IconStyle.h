// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

namespace IconStyles {
Q_NAMESPACE

// The four drawing styles. Raw values are what the settings store and the catalog keys use;
// the enumerators are capitalised so QML reads them as IconStyle.Duo.
enum class IconStyle { Line, Duo, Duotone, Solid };
Q_ENUM_NS(IconStyle)
} // namespace IconStyles

using IconStyle = IconStyles::IconStyle;

namespace IconStyles {
inline constexpr std::array<IconStyle, 4> all{IconStyle::Line, IconStyle::Duo, IconStyle::Duotone,
                                              IconStyle::Solid};

QString raw(IconStyle style);
QString label(IconStyle style);
// Exactly one of the four raw values, case-sensitively; anything else gives no value.
std::optional<IconStyle> fromRaw(QStringView text);
// One of the four: a number QML writes to a style need not be.
inline bool known(IconStyle s)
{
    return std::find(all.begin(), all.end(), s) != all.end();
}

inline bool stroked(IconStyle s)
{
    return s == IconStyle::Line || s == IconStyle::Duo;
}
inline bool twoPlane(IconStyle s)
{
    return s == IconStyle::Duo || s == IconStyle::Duotone;
}
} // namespace IconStyles
