// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1StringView>

// Every key of the settings store, each written once. The look's keys are read and written
// through lookTable (StoredSettings.cpp), the others by their readers in StoredSettings, the
// model, the update check and pictavo-cli. Renaming one would lose what users have stored.
// Header only, with nothing above QtCore, so the update check's library can share it.
namespace SettingsKeys {
// The look (StyleSettings), in the order the model reads them.
inline constexpr QLatin1StringView style{"style"};
inline constexpr QLatin1StringView size{"size"};
inline constexpr QLatin1StringView stroke{"stroke"};
inline constexpr QLatin1StringView round{"round"};
inline constexpr QLatin1StringView colorHex{"colorHex"};
inline constexpr QLatin1StringView colorAlpha{"colorAlpha"};
inline constexpr QLatin1StringView duoHex{"duoHex"};
inline constexpr QLatin1StringView duoAlpha{"duoAlpha"};

// The model's other settings.
inline constexpr QLatin1StringView codeFormat{"codeFormat"};
inline constexpr QLatin1StringView exportPattern{"exportPattern"};
inline constexpr QLatin1StringView theme{"theme"};
inline constexpr QLatin1StringView onboarded{"onboarded"};
// The language: "system" or a code of Languages::all; read once, at start.
inline constexpr QLatin1StringView language{"language"};
// The main window's size (a QSize) as last chosen on a screen, one key per screen below it:
// "windowSize/<screen name>".
inline constexpr QLatin1StringView windowSize{"windowSize"};

// The two icon lists (StoredSettings::iconList), lists of icon ids.
inline constexpr QLatin1StringView favourites{"favourites"};
inline constexpr QLatin1StringView recent{"recent"};

// The update check: when it last ran (a QDateTime) and the version the user chose to skip.
inline constexpr QLatin1StringView updatesLastCheck{"updates.lastCheck"};
inline constexpr QLatin1StringView updatesSkipped{"updates.skipped"};
} // namespace SettingsKeys
