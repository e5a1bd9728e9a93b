// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/IconStyle.h"

namespace IconStyles {

QString raw(IconStyle style)
{
    switch (style) {
    case IconStyle::Line: return QStringLiteral("line");
    case IconStyle::Duo: return QStringLiteral("duo");
    case IconStyle::Duotone: return QStringLiteral("duotone");
    case IconStyle::Solid: return QStringLiteral("solid");
    }
    // Reached when the value is a number outside the enumerators, such as 7 cast to IconStyle.
    return {};
}

// Text for display, not for fromRaw: Duo gives "Two-tone" here but "duo" from raw.
QString label(IconStyle style)
{
    switch (style) {
    case IconStyle::Line: return QStringLiteral("Line");
    case IconStyle::Duo: return QStringLiteral("Two-tone");
    case IconStyle::Duotone: return QStringLiteral("Duotone");
    case IconStyle::Solid: return QStringLiteral("Fill");
    }
    return {};
}

std::optional<IconStyle> fromRaw(QStringView text)
{
    // Matching against raw() keeps the two directions in step: "solid" gives Solid, while "Fill"
    // or an empty text matches nothing.
    for (IconStyle s : all)
        if (text == raw(s))
            return s;
    return std::nullopt;
}

} // namespace IconStyles
