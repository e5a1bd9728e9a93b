// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/ThemePref.h"

#include "app/ColorScheme.h"

namespace ThemePrefs {

// Turns a theme preference into its stored text and back, and puts one into effect through the
// shared ColorScheme.
QString raw(ThemePref pref)
{
    switch (pref) {
    case ThemePref::Light: return QStringLiteral("light");
    case ThemePref::Dark: return QStringLiteral("dark");
    case ThemePref::System: return QStringLiteral("system");
    }
    return {};
}

std::optional<ThemePref> fromRaw(QStringView text)
{
    // Compares with what raw() gives, so the two directions cannot drift apart. The match is
    // exact: "Dark" gives no value.
    for (ThemePref p : all)
        if (text == raw(p))
            return p;
    return std::nullopt;
}

void apply(ThemePref pref)
{
    ColorScheme::Forced forced = ColorScheme::None;
    if (pref == ThemePref::Light)
        forced = ColorScheme::Light;
    else if (pref == ThemePref::Dark)
        forced = ColorScheme::Dark;
    ColorScheme::instance()->setForced(forced);
}

} // namespace ThemePrefs
