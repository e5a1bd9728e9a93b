// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/ColorScheme.h"
#include "app/ThemePref.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Checks how the theme preference and the desktop's own setting combine into the scheme in effect:
// Light and Dark win over the desktop, and System follows it. The tests share the process's one
// ColorScheme, so each sets the state it starts from and goes back to System at the end.
struct SchemeCase {
    ThemePref pref;
    bool systemDark;
    bool dark;
};

void PrintTo(const SchemeCase &c, std::ostream *os)
{
    *os << ThemePrefs::raw(c.pref).toStdString()
        << (c.systemDark ? " on dark desktop" : " on light desktop");
}

class ThemeApply : public testing::TestWithParam<SchemeCase> {};

TEST_P(ThemeApply, GivesTheEffectiveScheme)
{
    const SchemeCase &c = GetParam();
    ColorScheme *s = ColorScheme::instance();
    s->setSystemDark(c.systemDark);
    ThemePrefs::apply(c.pref);
    EXPECT_EQ(s->dark(), c.dark);
    // Lifts the forcing, which would otherwise last into the next test.
    ThemePrefs::apply(ThemePref::System);
}

INSTANTIATE_TEST_SUITE_P(ColorScheme, ThemeApply,
                         testing::Values(SchemeCase{ThemePref::System, false, false},
                                         SchemeCase{ThemePref::System, true, true},
                                         SchemeCase{ThemePref::Light, true, false},
                                         SchemeCase{ThemePref::Dark, false, true},
                                         SchemeCase{ThemePref::Dark, true, true}));

TEST(ColorScheme, NotifiesOnlyWhenTheEffectiveSchemeChanges)
{
    ColorScheme *s = ColorScheme::instance();
    // Set up before the spies exist, so these calls are not counted.
    ThemePrefs::apply(ThemePref::System);
    s->setSystemDark(false);
    QSignalSpy dark(s, &ColorScheme::darkChanged);
    QSignalSpy forced(s, &ColorScheme::forcedChanged);
    ThemePrefs::apply(ThemePref::Light); // forced light on a light desktop: looks the same
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(dark.count(), 0);
    s->setSystemDark(true); // ignored while forced
    EXPECT_EQ(dark.count(), 0);
    // The desktop's change to dark was remembered while Light was forced, so it takes effect now,
    // with one signal.
    ThemePrefs::apply(ThemePref::System);
    EXPECT_EQ(dark.count(), 1);
    s->setSystemDark(false);
    EXPECT_EQ(dark.count(), 2);
}

TEST(ThemePref, RawValuesRoundTripCaseSensitively)
{
    for (ThemePref p : ThemePrefs::all)
        EXPECT_EQ(ThemePrefs::fromRaw(ThemePrefs::raw(p)), p);
    // Text that is no theme's raw form gives an empty optional, not a default theme.
    EXPECT_FALSE(ThemePrefs::fromRaw(u"Dark"));
    EXPECT_FALSE(ThemePrefs::fromRaw(u""));
}

} // namespace
