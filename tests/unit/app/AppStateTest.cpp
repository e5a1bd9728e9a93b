// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The window's state on its own: the stored theme and how it forces the colour scheme, the
// tour's "onboarded" mark, and the toast's time.

#include "app/AppState.h"
#include "app/ColorScheme.h"

#include "ModelTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks AppState over a settings file: what it makes of stored values, what its setters store and
// announce, and when a toast goes away. The table puts one value under one key, builds an AppState
// on that store and hands it to the case's check; each case runs with the value typed and with it
// read from disk. The write tests open the same file a second time to play the next start. Themes
// act on ColorScheme::instance(), which the process shares, so tests that set one end on System.
struct StoredCase {
    const char *name;
    QString key;
    QVariant stored; // invalid: key absent
    // Runs right after construction, and takes the state as const so that a check cannot change
    // it.
    std::function<void(const AppState &)> check;
};

void PrintTo(const StoredCase &c, std::ostream *os)
{
    *os << c.name;
}

// The bool picks how the value reaches the store. An INI file keeps no bool or number type, so a
// stored true that is read from disk arrives as text, and both forms have to give the same answer.
class AppStateRead : public testing::TestWithParam<std::tuple<StoredCase, bool>> {};

TEST_P(AppStateRead, AppliesAcceptanceRules)
{
    const auto &[c, fromDisk] = GetParam();
    // Declared first so that it is destroyed last: the AppState refers to the store, and the store
    // works on this file.
    StoreFile file;
    const auto store = storeWith(file, c.key, c.stored, fromDisk);
    AppState app(*store);
    c.check(app);
    app.setTheme(ThemePref::System); // the scheme is the process's: leave it as found
}

// Makes a check for the table. The expected value is captured by copy, because the check runs long
// after this call has returned.
const auto onboarded = [](bool expected) {
    return [expected](const AppState &app) { EXPECT_EQ(app.onboarded(), expected); };
};

// Also holds startLanguage to the same value, as the two can differ only once setLanguage has been
// called.
const auto language = [](const char *expected) {
    return [expected](const AppState &app) {
        EXPECT_EQ(app.language(), QString::fromLatin1(expected));
        EXPECT_EQ(app.startLanguage(), app.language());
    };
};

// Themes and languages must match exactly: "Dark", "DE" and "zh" all fall back to system although
// "dark", "de" and "zh_CN" are taken. The onboarded mark is read loosely: spaces and letter case
// do not matter, "yes" counts as true, and so does a number other than zero. "0.0" is zero and so
// false, as is a word that is not known.
const std::vector<StoredCase> storedCases{
    {"theme_dark", "theme", "dark",
     [](const AppState &m) { EXPECT_EQ(m.theme(), ThemePref::Dark); }},
    {"theme_Dark_ignored", "theme", "Dark",
     [](const AppState &m) { EXPECT_EQ(m.theme(), ThemePref::System); }},
    {"onboarded_absent", "onboarded", {}, onboarded(false)},
    {"onboarded_true", "onboarded", true, onboarded(true)},
    {"onboarded_false", "onboarded", false, onboarded(false)},
    {"onboarded_text_true", "onboarded", " True ", onboarded(true)},
    {"onboarded_yes", "onboarded", "yes", onboarded(true)},
    {"onboarded_no", "onboarded", "no", onboarded(false)},
    {"onboarded_number", "onboarded", 2, onboarded(true)},
    {"onboarded_zero_text", "onboarded", "0.0", onboarded(false)},
    {"onboarded_word", "onboarded", "sure", onboarded(false)},
    {"language_absent", "language", {}, language("system")},
    {"language_de", "language", "de", language("de")},
    {"language_zh_CN", "language", "zh_CN", language("zh_CN")},
    {"language_system", "language", "system", language("system")},
    {"language_German_ignored", "language", "German", language("system")},
    {"language_DE_ignored", "language", "DE", language("system")},
    {"language_zh_ignored", "language", "zh", language("system")},
    {"language_number_ignored", "language", 7, language("system")},
};

INSTANTIATE_TEST_SUITE_P(AppState, AppStateRead,
                         testing::Combine(testing::ValuesIn(storedCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<StoredCase, bool>> &info) {
                             // The suffix keeps the two runs of a case apart, as in
                             // theme_dark_typed and theme_dark_from_disk; googletest needs unique
                             // names.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_from_disk" : "_typed");
                         });

TEST(AppState, DefaultsWithEmptyStore)
{
    StoreFile file;
    const auto store = file.open();
    AppState m(*store);
    EXPECT_EQ(m.theme(), ThemePref::System);
    // A missing onboarded mark does not raise the tour by itself; in the model it comes up after a
    // catalog has loaded.
    EXPECT_FALSE(m.showOnboarding());
    EXPECT_FALSE(m.onboarded());
    EXPECT_FALSE(m.toast());
}

TEST(AppState, ThemeWriteForcesTheColourScheme)
{
    StoreFile file;
    const auto store = file.open();
    AppState m(*store);
    ColorScheme *scheme = ColorScheme::instance();
    // Starting from a light desktop, the dark scheme below can only come from the theme.
    scheme->setSystemDark(false);
    m.setTheme(ThemePref::Dark);
    EXPECT_EQ(scheme->forced(), ColorScheme::Dark);
    EXPECT_TRUE(scheme->dark());
    m.setTheme(ThemePref::Light);
    EXPECT_EQ(scheme->forced(), ColorScheme::Light);
    EXPECT_FALSE(scheme->dark());
    m.setTheme(ThemePref::System);
    EXPECT_EQ(scheme->forced(), ColorScheme::None);
    // With nothing forced the scheme follows the desktop again.
    scheme->setSystemDark(true);
    EXPECT_TRUE(scheme->dark());
    scheme->setSystemDark(false);
    EXPECT_EQ(store->value("theme").toString(), QStringLiteral("system"));
}

TEST(AppState, ThemeIsStoredAtEveryWriteAndAnnouncedOnChange)
{
    StoreFile file;
    const auto store = file.open();
    AppState m(*store);
    QSignalSpy spy(&m, &AppState::themeChanged);
    // System is already the theme, so there is no signal, but the key is written all the same.
    m.setTheme(ThemePref::System);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(store->value("theme").toString(), QStringLiteral("system"));
    m.setProperty("theme", QVariant::fromValue(ThemePref(7))); // only a theme is taken
    EXPECT_EQ(m.theme(), ThemePref::System);
    EXPECT_EQ(store->value("theme").toString(), QStringLiteral("system"));
    // The same route with a valid theme works, so the write above was turned down for its value
    // and not for the way it came in.
    m.setProperty("theme", QVariant::fromValue(ThemePref::Light));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store->value("theme").toString(), QStringLiteral("light"));
    m.setTheme(ThemePref::System);
    EXPECT_EQ(spy.count(), 2);
}

// The choice is for the next start: stored at once, while the language this run shows stays.
TEST(AppState, LanguageIsStoredForTheNextStartOnly)
{
    // Outside the inner block, so that the second store opens the file the first one wrote.
    StoreFile file;
    {
        const auto store = file.open();
        AppState m(*store);
        QSignalSpy spy(&m, &AppState::languageChanged);
        m.setLanguage(QStringLiteral("ja"));
        EXPECT_EQ(m.language(), QStringLiteral("ja"));
        EXPECT_EQ(m.startLanguage(), QStringLiteral("system"));
        EXPECT_EQ(store->value(QStringLiteral("language")).toString(), QStringLiteral("ja"));
        // An unknown language changes nothing, and setting "ja" again is no change either, so the
        // count stays at one.
        m.setLanguage(QStringLiteral("Klingon"));
        m.setLanguage(QStringLiteral("ja"));
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(store->value(QStringLiteral("language")).toString(), QStringLiteral("ja"));
    }
    const auto store = file.open();
    AppState next(*store);
    EXPECT_EQ(next.startLanguage(), QStringLiteral("ja"));
}

TEST(AppState, MarkOnboardedIsStoredForTheNextStart)
{
    StoreFile file;
    {
        const auto store = file.open();
        AppState m(*store);
        m.markOnboarded();
        EXPECT_EQ(store->value(QStringLiteral("onboarded")), QVariant(true));
    }
    const auto store = file.open();
    // A new AppState reads the mark in its constructor, so a temporary is enough.
    EXPECT_TRUE(AppState(*store).onboarded());
}

TEST(AppState, ToastClearsAfterItsTimeAndANewerOneRestartsIt)
{
    StoreFile file;
    const auto store = file.open();
    AppState m(*store);
    QSignalSpy toastSpy(&m, &AppState::toastChanged);
    // One clock times both toasts. The first is shown at about 0 ms and would end at 1600; the
    // second is shown at about 1000 and should end at about 2600. The look at 1900 ms falls
    // between the two ends.
    QElapsedTimer clock;
    clock.start();
    m.flash(QStringLiteral("Copied bell"));
    EXPECT_EQ(m.toast(), QStringLiteral("Copied bell"));
    QTest::qWait(1000);
    m.flash(QStringLiteral("Copied door-bell"));
    // Read just after the flash, so the time measured from here can come out slightly under 1600
    // ms; the check against 1590 leaves room for that.
    const qint64 second = clock.elapsed();
    EXPECT_EQ(m.toast(), QStringLiteral("Copied door-bell"));

    // Past the first toast's 1.6 s the second is still up...
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= 1900; }, 3000));
    EXPECT_EQ(m.toast(), QStringLiteral("Copied door-bell"));
    // ...and it clears 1.6 s after its own flash.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.toast(); }, 3000));
    EXPECT_GE(clock.elapsed() - second, 1590);
    // A separate clearing of the first toast would have made this four.
    EXPECT_EQ(toastSpy.count(), 3); // first, second, cleared
}

} // namespace
