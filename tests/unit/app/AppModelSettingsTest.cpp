/*
 * Checks how AppModel reads its settings from a QSettings store, writes them back and announces
 * changes. A table of stored values covers the reading rules, and a second table drives the look
 * through its named properties, as QML does. The remaining tests build a model over a temporary
 * INI file, change it, and often build a second model over the same file to see what was kept. The
 * store file object has to outlive the models that use it. Theme writes also reach the shared
 * ColorScheme instance, so tests that force a theme put it back to System before they end.
 */
#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "app/StoredSettings.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stored values either as typed values (written earlier in this run) or as the text an INI
// file gives back after a restart; the model must read both the same way.
struct SettingCase {
    const char *name;
    QString key;
    QVariant stored; // invalid: key absent
    // Holds its own expectations, because the settings have different types and a single expected
    // value would not fit them all.
    std::function<void(const AppModel &)> check;
};

void PrintTo(const SettingCase &c, std::ostream *os) { *os << c.name; }

// Owns a temporary directory and hands out stores that all point at one file in it. Opening it a
// second time after a model is gone stands in for a restart of the app.
class StoreFile {
public:
    StoreFile() : m_path(m_dir.filePath(QStringLiteral("settings.ini"))) {}
    std::unique_ptr<QSettings> open() const { return std::make_unique<QSettings>(m_path, QSettings::IniFormat); }
    QString path() const { return m_path; }

private:
    // Has to stay declared before m_path: members are initialised in declaration order, and the
    // path is built from this directory.
    QTemporaryDir m_dir;
    QString m_path;
};

// The flag beside the case chooses whether the store is synced and opened again before the model
// gets it. Both runs must end in the same settings.
class SettingsRead : public testing::TestWithParam<std::tuple<SettingCase, bool>> {};

TEST_P(SettingsRead, AppliesAcceptanceRules)
{
    const auto &[c, fromDisk] = GetParam();
    // Declared before the store and the model, so it is destroyed after them and the directory
    // still exists when they write for the last time.
    StoreFile file;
    auto store = file.open();
    // An invalid variant means that no key is written at all, which tests the default and not an
    // empty value.
    if (c.stored.isValid())
        store->setValue(c.key, c.stored);
    if (fromDisk) {
        store->sync();
        store = file.open(); // values now come back as text
    }
    // Settings are read while the model is constructed; the check runs directly afterwards with no
    // load in between.
    AppModel model(std::move(store));
    c.check(model);
}

// Values outside the rules are handled in different ways. A size of 18 falls back to 20, but a
// round of 5 becomes 2 and -1 becomes 0. An alpha of 3.0 is kept as it is, while the text nan
// gives the default 1.0. Names must match in case, so Solid and Dark are ignored. Colours are
// trimmed and put in capitals. The pattern with a comma matters because the INI format uses commas
// to separate list items, and the pattern must come back as one string.
const std::vector<SettingCase> settingCases{
    {"size_absent", "size", {}, [](const AppModel &m) { EXPECT_EQ(m.size(), 20); }},
    {"size_24", "size", 24, [](const AppModel &m) { EXPECT_EQ(m.size(), 24); }},
    {"size_16", "size", 16, [](const AppModel &m) { EXPECT_EQ(m.size(), 16); }},
    {"size_18_ignored", "size", 18, [](const AppModel &m) { EXPECT_EQ(m.size(), 20); }},
    {"size_text_ignored", "size", "abc", [](const AppModel &m) { EXPECT_EQ(m.size(), 20); }},
    {"stroke_1_75", "stroke", 1.75, [](const AppModel &m) { EXPECT_EQ(m.stroke(), 1.75); }},
    {"stroke_2", "stroke", 2.0, [](const AppModel &m) { EXPECT_EQ(m.stroke(), 2.0); }},
    {"stroke_1_3_ignored", "stroke", 1.3, [](const AppModel &m) { EXPECT_EQ(m.stroke(), 1.5); }},
    {"stroke_text_ignored", "stroke", "thick", [](const AppModel &m) { EXPECT_EQ(m.stroke(), 1.5); }},
    {"round_absent", "round", {}, [](const AppModel &m) { EXPECT_EQ(m.round(), 2); }},
    {"round_5", "round", 5, [](const AppModel &m) { EXPECT_EQ(m.round(), 2); }},
    {"round_0", "round", 0, [](const AppModel &m) { EXPECT_EQ(m.round(), 0); }},
    {"round_negative", "round", -1, [](const AppModel &m) { EXPECT_EQ(m.round(), 0); }},
    {"round_text_ignored", "round", "abc", [](const AppModel &m) { EXPECT_EQ(m.round(), 2); }},
    {"style_solid", "style", "solid", [](const AppModel &m) { EXPECT_EQ(m.style(), IconStyle::Solid); }},
    {"style_case_ignored", "style", "Solid", [](const AppModel &m) { EXPECT_EQ(m.style(), IconStyle::Line); }},
    {"colorHex_not_a_colour_ignored", "colorHex", "not a colour",
     [](const AppModel &m) { EXPECT_FALSE(m.colorHex()); }},
    {"colorHex_as_the_picker_stores", "colorHex", " #1a2b3c",
     [](const AppModel &m) { EXPECT_EQ(m.colorHex(), QStringLiteral("#1A2B3C")); }},
    {"colorHex_absent", "colorHex", {}, [](const AppModel &m) { EXPECT_FALSE(m.colorHex()); }},
    {"colorAlpha_3_unchanged", "colorAlpha", 3.0, [](const AppModel &m) { EXPECT_EQ(m.colorAlpha(), 3.0); }},
    {"colorAlpha_0", "colorAlpha", 0.0, [](const AppModel &m) { EXPECT_EQ(m.colorAlpha(), 0.0); }},
    {"colorAlpha_text_ignored", "colorAlpha", "nan", [](const AppModel &m) { EXPECT_EQ(m.colorAlpha(), 1.0); }},
    {"duoHex", "duoHex", "#00FF00", [](const AppModel &m) { EXPECT_EQ(m.duoHex(), QStringLiteral("#00FF00")); }},
    {"duoAlpha", "duoAlpha", 0.5, [](const AppModel &m) { EXPECT_EQ(m.duoAlpha(), 0.5); }},
    {"duoAlpha_absent", "duoAlpha", {}, [](const AppModel &m) { EXPECT_EQ(m.duoAlpha(), 0.25); }},
    {"codeFormat_react_native", "codeFormat", "react-native",
     [](const AppModel &m) { EXPECT_EQ(m.codeFormat(), CodeFormat::ReactNative); }},
    {"codeFormat_label_ignored", "codeFormat", "React", [](const AppModel &m) { EXPECT_EQ(m.codeFormat(), CodeFormat::Svg); }},
    {"exportPattern_empty_ignored", "exportPattern", "",
     [](const AppModel &m) { EXPECT_EQ(m.exportPattern(), QStringLiteral("{name}-{style}")); }},
    {"exportPattern_with_comma", "exportPattern", "{style}, {name}",
     [](const AppModel &m) { EXPECT_EQ(m.exportPattern(), QStringLiteral("{style}, {name}")); }},
    {"theme_dark", "theme", "dark", [](const AppModel &m) { EXPECT_EQ(m.theme(), ThemePref::Dark); }},
    {"theme_Dark_ignored", "theme", "Dark", [](const AppModel &m) { EXPECT_EQ(m.theme(), ThemePref::System); }},
};

// Combines every case with both flag values. The suffix keeps the names unique, as in
// size_24_typed and size_24_from_disk.
INSTANTIATE_TEST_SUITE_P(AppModel, SettingsRead, testing::Combine(testing::ValuesIn(settingCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SettingCase, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "_from_disk" : "_typed");
                         });

TEST(AppModelSettings, DefaultsWithEmptyStore)
{
    StoreFile file;
    AppModel m(file.open());
    EXPECT_EQ(m.state(), AppModel::Loading);
    // The placeholder sizes are available before any load. The extra parentheses keep the commas
    // of the list from being taken as macro arguments.
    EXPECT_EQ(m.catalog().sizes, (QList<qint64>{16, 20, 24}));
    EXPECT_EQ(m.style(), IconStyle::Line);
    EXPECT_EQ(m.size(), 20);
    EXPECT_EQ(m.stroke(), 1.5);
    EXPECT_EQ(m.round(), 2);
    EXPECT_FALSE(m.colorHex());
    EXPECT_EQ(m.colorAlpha(), 1.0);
    EXPECT_FALSE(m.duoHex());
    EXPECT_EQ(m.duoAlpha(), 0.25);
    EXPECT_EQ(m.codeFormat(), CodeFormat::Svg);
    EXPECT_EQ(m.exportPattern(), QStringLiteral("{name}-{style}"));
    EXPECT_EQ(m.theme(), ThemePref::System);
    // The tour stays hidden although the user was never onboarded, because no catalog has been
    // loaded yet.
    EXPECT_FALSE(m.showOnboarding());
}

TEST(AppModelSettings, AcceptedValuesAreWrittenBackNormalised)
{
    StoreFile file;
    {
        // Seeds the file in a block of its own, so this store is gone before the model opens the
        // file.
        auto s = file.open();
        s->setValue("round", 5);
        s->setValue("size", 18);
    }
    AppModel m(file.open());
    // An out-of-range round is corrected and the correction is stored, so 5 turns into 2 in the
    // file as well.
    EXPECT_EQ(m.store().value("round").toInt(), 2);
    EXPECT_EQ(m.store().value("size").toString(), QStringLiteral("18")); // ignored values are left alone
}

TEST(AppModelSettings, EqualWriteStoresKeyButNotifiesNobody)
{
    StoreFile file;
    AppModel m(file.open());
    QSignalSpy sizeSpy(&m, &AppModel::sizeChanged);
    // With the key removed, its presence after the next line can only come from that write. The
    // size is already 20, so the write is an equal one.
    m.store().remove("size");
    m.setSize(20);
    EXPECT_EQ(sizeSpy.count(), 0);
    EXPECT_EQ(m.store().value("size").toInt(), 20);

    m.setSize(24);
    m.setSize(24);
    EXPECT_EQ(sizeSpy.count(), 1);

    QSignalSpy patternSpy(&m, &AppModel::exportPatternChanged);
    // The setter takes an empty pattern, but a new model reading an empty one from the store goes
    // back to the default, as the table above shows.
    m.setExportPattern(QString());
    EXPECT_EQ(patternSpy.count(), 1);
    EXPECT_TRUE(m.store().contains("exportPattern")); // empty pattern is stored as empty
    EXPECT_EQ(m.exportPattern(), QString());
}

TEST(AppModelSettings, WritesSurviveARestartWithTheirKinds)
{
    StoreFile file;
    {
        AppModel m(file.open());
        // The values written here differ from the defaults, so a setting that was lost or could
        // not be read back would show up as its default below.
        m.setStyle(IconStyle::Duotone);
        m.setSize(16);
        m.setStroke(1.25);
        m.setRound(0);
        m.setColorHex(QStringLiteral("#112233"));
        m.setColorAlpha(0.4);
        m.setDuoHex(QStringLiteral("#445566"));
        m.setDuoAlpha(0.75);
        m.setCodeFormat(CodeFormat::Vue);
        m.setExportPattern(QStringLiteral("{style}/{name}"));
        m.setTheme(ThemePref::Light);
    }
    AppModel again(file.open());
    EXPECT_EQ(again.style(), IconStyle::Duotone);
    EXPECT_EQ(again.size(), 16);
    EXPECT_EQ(again.stroke(), 1.25);
    EXPECT_EQ(again.round(), 0);
    EXPECT_EQ(again.colorHex(), QStringLiteral("#112233"));
    EXPECT_EQ(again.colorAlpha(), 0.4);
    EXPECT_EQ(again.duoHex(), QStringLiteral("#445566"));
    EXPECT_EQ(again.duoAlpha(), 0.75);
    EXPECT_EQ(again.codeFormat(), CodeFormat::Vue);
    EXPECT_EQ(again.exportPattern(), QStringLiteral("{style}/{name}"));
    EXPECT_EQ(again.theme(), ThemePref::Light);
    // pictavo-cli --settings starts from exactly the look the app has.
    EXPECT_EQ(StoredSettings::read(again.store()).look, again.styleSettings());
    // The Light theme read from the store also forces the shared colour scheme; resetting it keeps
    // later tests from starting with a forced one.
    again.setTheme(ThemePref::System);
}

// Each field of the look through its QML property: a change emits the field's own signal and
// styleSettingsChanged once each; an equal write emits nothing but still stores the key.
struct LookCase {
    // Name of the property as QML uses it. The test finds both the setter and the change signal
    // through it.
    const char *property;
    QVariant value;
    const char *key; // null: not stored
};

void PrintTo(const LookCase &c, std::ostream *os) { *os << c.property; }

class LookWrite : public testing::TestWithParam<LookCase> {};

TEST_P(LookWrite, NotifiesOncePerChangeAndStoresEveryWrite)
{
    const LookCase c = GetParam();
    StoreFile file;
    AppModel m(file.open());
    const QMetaObject *meta = m.metaObject();
    // An unknown name gives index -1 and with it an invalid property, which the assertion below
    // catches before the spy asks for its signal.
    const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
    ASSERT_TRUE(property.isValid());
    QSignalSpy own(&m, property.notifySignal());
    QSignalSpy look(&m, &AppModel::styleSettingsChanged);
    // Kept to prove that the write really changed the look; signals alone would not show that.
    const StyleSettings before = m.styleSettings();

    ASSERT_TRUE(m.setProperty(c.property, c.value));
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(look.count(), 1);
    EXPECT_NE(m.styleSettings(), before);
    if (c.key) {
        // Compares as text because the stored kind may differ from the kind in the table, for
        // instance a number against its written form.
        EXPECT_EQ(m.store().value(c.key).toString(), c.value.toString());
        // Removed so that the second, equal write has to put the key back. Without this the later
        // check would pass on the value left by the first write.
        m.store().remove(c.key);
    }

    m.setProperty(c.property, c.value);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(look.count(), 1);
    if (c.key) {
        EXPECT_EQ(m.store().value(c.key).toString(), c.value.toString());
    } else {
        // There is no key to look up for this row, so the property name is used to check that
        // nothing was stored under it.
        EXPECT_FALSE(m.store().contains(c.property)) << "the appearance is never stored";
    }
}

// Each value has to differ from the model's default, such as 24 against 20 for the size. With an
// equal value the first write would emit nothing and the row would fail.
INSTANTIATE_TEST_SUITE_P(AppModel, LookWrite,
                         testing::Values(LookCase{"style", "duo", "style"}, LookCase{"size", 24, "size"},
                                         LookCase{"stroke", 1.75, "stroke"}, LookCase{"round", 0, "round"},
                                         LookCase{"colorHex", "#123456", "colorHex"},
                                         LookCase{"colorAlpha", 0.5, "colorAlpha"},
                                         LookCase{"duoHex", "#654321", "duoHex"},
                                         LookCase{"duoAlpha", 0.75, "duoAlpha"},
                                         LookCase{"isDark", true, nullptr}),
                         [](const auto &info) { return std::string(info.param.property); });

// Code format, export pattern and query are not part of the look, so views that redraw on the look
// signal must not be woken by them.
TEST(AppModelSettings, OtherWritesLeaveTheLookSignalAlone)
{
    StoreFile file;
    AppModel m(file.open());
    QSignalSpy look(&m, &AppModel::styleSettingsChanged);
    m.setCodeFormat(CodeFormat::Vue);
    m.setExportPattern(QStringLiteral("{name}"));
    m.setQuery(QStringLiteral("bell"));
    EXPECT_EQ(look.count(), 0);
}

TEST(AppModelSettings, NoneColourRemovesItsKey)
{
    StoreFile file;
    {
        AppModel m(file.open());
        m.setColorHex(QStringLiteral("#ABCDEF"));
        m.setDuoHex(QStringLiteral("#123456"));
        EXPECT_TRUE(m.store().contains("colorHex"));
        // Created after the colour was set, so it counts only its removal.
        QSignalSpy spy(&m, &AppModel::colorHexChanged);
        m.setColorHex(std::nullopt);
        m.setDuoHex(std::nullopt);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(m.store().contains("colorHex"));
        EXPECT_FALSE(m.store().contains("duoHex"));
    }
    // With both keys gone, a new model reads no colour at all, not an empty one.
    AppModel again(file.open());
    EXPECT_FALSE(again.colorHex());
    EXPECT_FALSE(again.duoHex());
}

TEST(AppModelSettings, QmlTextFormsAcceptOnlyRawValues)
{
    StoreFile file;
    AppModel m(file.open());
    m.setProperty("style", QStringLiteral("duo"));
    EXPECT_EQ(m.style(), IconStyle::Duo);
    // Two-tone is not a raw value, so the write is dropped and the style stays Duo; it does not
    // fall back to the default Line.
    m.setProperty("style", QStringLiteral("Two-tone"));
    EXPECT_EQ(m.style(), IconStyle::Duo);
    m.setProperty("codeFormat", QStringLiteral("react"));
    EXPECT_EQ(m.codeFormat(), CodeFormat::React);
    m.setProperty("colorHex", QStringLiteral("#FFFFFF"));
    EXPECT_EQ(m.colorHex(), QStringLiteral("#FFFFFF"));
    // An empty string is how the text property expresses no colour, and it removes the key just as
    // nullopt does in the typed setter.
    m.setProperty("colorHex", QString());
    EXPECT_FALSE(m.colorHex());
    EXPECT_FALSE(m.store().contains("colorHex"));
}

TEST(AppModelSettings, ThemeWriteForcesTheColourScheme)
{
    StoreFile file;
    AppModel m(file.open());
    ColorScheme *scheme = ColorScheme::instance();
    // Gives the shared scheme a known light start, so that dark() turning true below can only come
    // from the forced theme.
    scheme->setSystemDark(false);
    m.setTheme(ThemePref::Dark);
    EXPECT_EQ(scheme->forced(), ColorScheme::Dark);
    EXPECT_TRUE(scheme->dark());
    m.setTheme(ThemePref::Light);
    EXPECT_EQ(scheme->forced(), ColorScheme::Light);
    EXPECT_FALSE(scheme->dark());
    m.setTheme(ThemePref::System);
    EXPECT_EQ(scheme->forced(), ColorScheme::None);
    // With nothing forced, the scheme has to follow the system again, which is shown by switching
    // the system to dark.
    scheme->setSystemDark(true);
    EXPECT_TRUE(scheme->dark());
    // The scheme instance outlives this test, so the system value is put back to light.
    scheme->setSystemDark(false);
    EXPECT_EQ(m.store().value("theme").toString(), QStringLiteral("system"));
}

} // namespace
