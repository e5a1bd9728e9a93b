// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

namespace ThemePrefs {
Q_NAMESPACE

// Capitalised so QML reads them as ThemePref.Dark; the stored forms are raw()'s.
enum class ThemePref { Light, Dark, System };
Q_ENUM_NS(ThemePref)
} // namespace ThemePrefs

using ThemePref = ThemePrefs::ThemePref;

namespace ThemePrefs {
inline constexpr std::array<ThemePref, 3> all{ThemePref::Light, ThemePref::Dark, ThemePref::System};

QString raw(ThemePref pref);
std::optional<ThemePref> fromRaw(QStringView text);
// One of the three: a number QML writes to a theme need not be.
inline bool known(ThemePref p)
{
    return std::find(all.begin(), all.end(), p) != all.end();
}
// Forces the application's effective colour scheme, or releases it to the desktop's.
void apply(ThemePref pref);
} // namespace ThemePrefs
