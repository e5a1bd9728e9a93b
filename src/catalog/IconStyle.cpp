/*
 * Turns styles into key text and display labels, and parses key text by comparing it with what raw
 * returns, so both directions share one spelling.
 */
#include "catalog/IconStyle.h"

namespace IconStyles {

QString raw(IconStyle style)
{
    switch (style) {
    case IconStyle::line: return QStringLiteral("line");
    case IconStyle::duo: return QStringLiteral("duo");
    case IconStyle::duotone: return QStringLiteral("duotone");
    case IconStyle::solid: return QStringLiteral("solid");
    }
    return {};
}

// Labels are for display and do not parse back: solid gives "Fill", which fromRaw rejects because
// it expects "solid".
QString label(IconStyle style)
{
    switch (style) {
    case IconStyle::line: return QStringLiteral("Line");
    case IconStyle::duo: return QStringLiteral("Two-tone");
    case IconStyle::duotone: return QStringLiteral("Duotone");
    case IconStyle::solid: return QStringLiteral("Fill");
    }
    return {};
}

std::optional<IconStyle> fromRaw(QStringView text)
{
    for (IconStyle s : all)
        if (text == raw(s))
            return s;
    return std::nullopt;
}

} // namespace IconStyles
