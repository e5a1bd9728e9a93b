#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class ThemePref { light, dark, system };

namespace ThemePrefs {
inline constexpr std::array<ThemePref, 3> all{ThemePref::light, ThemePref::dark, ThemePref::system};

QString raw(ThemePref pref);
std::optional<ThemePref> fromRaw(QStringView text);
// Forces the application's effective colour scheme, or releases it to the desktop's.
void apply(ThemePref pref);
} // namespace ThemePrefs
