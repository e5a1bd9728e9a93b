/*
 * Turns a theme choice into text and back, and passes it on to the shared ColorScheme object.
 */
#include "app/ThemePref.h"

#include "app/ColorScheme.h"

namespace ThemePrefs {

QString raw(ThemePref pref)
{
    switch (pref) {
    case ThemePref::light: return QStringLiteral("light");
    case ThemePref::dark: return QStringLiteral("dark");
    case ThemePref::system: return QStringLiteral("system");
    }
    return {};
}

std::optional<ThemePref> fromRaw(QStringView text)
{
    // Comparing with raw() keeps both directions in agreement; the match is exact, so "Dark" gives
    // no value.
    for (ThemePref p : all)
        if (text == raw(p))
            return p;
    return std::nullopt;
}

void apply(ThemePref pref)
{
    ColorScheme::Forced forced = ColorScheme::None;
    if (pref == ThemePref::light)
        forced = ColorScheme::Light;
    else if (pref == ThemePref::dark)
        forced = ColorScheme::Dark;
    ColorScheme::instance()->setForced(forced);
}

} // namespace ThemePrefs
