// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The actions' stored export settings, the code format and the file-name pattern, read and
// written by the actions built from their parts, without a model.

#include "app/IconActions.h"
#include "app/Look.h"
#include "app/Search.h"
#include "app/Selection.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The actions over a settings file, with the parts they read made beside them.
class ActionsAlone {
public:
    // The actions write to this store as well as read it, so the caller must keep it alive for as
    // long as this object.
    explicit ActionsAlone(QSettings &store)
        : look(store), search(index), selection(index, search),
          actions(store, index, look, selection)
    {
    }

    // Members are built in the order they are declared, whatever the initializer list says. The
    // index needs the catalog, the search the index, the selection both of these, and the actions
    // come last because they take the others. Moving one up would hand out a reference to
    // something not yet built.
    Catalog catalog = Catalog::placeholder();
    CatalogIndex index{catalog};
    Look look;
    Search search;
    Selection selection;
    IconActions actions;
};

struct SettingCase {
    const char *name;
    QString key;
    QVariant stored; // invalid: key absent
    // Receives the actions after they have been built over the store, so it sees what they made of
    // the stored value.
    std::function<void(const IconActions &)> check;
};

void PrintTo(const SettingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The parameter pairs a row with a flag: false reads through the store that was written to, true
// through a second one opened on the same path.
class ExportSettingsRead : public testing::TestWithParam<std::tuple<SettingCase, bool>> {};

// Typed values (written earlier in this run) and the text an INI file gives back after a
// restart are read the same way.
TEST_P(ExportSettingsRead, AppliesAcceptanceRules)
{
    const auto &[c, fromDisk] = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // Held by pointer so that it can be replaced by another store on the same path.
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // The rows for an absent key hold an invalid QVariant, and nothing is written for them.
    if (c.stored.isValid())
        store->setValue(c.key, c.stored);
    if (fromDisk) {
        store->sync();
        store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    ActionsAlone parts(*store);
    c.check(parts.actions);
}

// A value that is not accepted falls back to the default, Svg or "{name}-{style}". "React" is
// refused because the stored keys are lower case, as in "react". The comma row matters because an
// INI file separates list entries by commas, and the pattern must still come back as one string.
const std::vector<SettingCase> settingCases{
    {"codeFormat_absent",
     "codeFormat",
     {},
     [](const IconActions &m) { EXPECT_EQ(m.codeFormat(), CodeFormat::Svg); }},
    {"codeFormat_react_native", "codeFormat", "react-native",
     [](const IconActions &m) { EXPECT_EQ(m.codeFormat(), CodeFormat::ReactNative); }},
    {"codeFormat_label_ignored", "codeFormat", "React",
     [](const IconActions &m) { EXPECT_EQ(m.codeFormat(), CodeFormat::Svg); }},
    {"exportPattern_absent",
     "exportPattern",
     {},
     [](const IconActions &m) { EXPECT_EQ(m.exportPattern(), QStringLiteral("{name}-{style}")); }},
    {"exportPattern_empty_ignored", "exportPattern", "",
     [](const IconActions &m) { EXPECT_EQ(m.exportPattern(), QStringLiteral("{name}-{style}")); }},
    {"exportPattern_with_comma", "exportPattern", "{style}, {name}",
     [](const IconActions &m) { EXPECT_EQ(m.exportPattern(), QStringLiteral("{style}, {name}")); }},
};

// Six rows times two flags give twelve tests, named like codeFormat_absent_typed and
// codeFormat_absent_from_disk.
INSTANTIATE_TEST_SUITE_P(IconActions, ExportSettingsRead,
                         testing::Combine(testing::ValuesIn(settingCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SettingCase, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_from_disk" : "_typed");
                         });

class ExportSettings : public testing::Test {
protected:
    // The order counts: the store needs the folder's path and the parts need the store.
    // Destruction runs backwards, so the store is closed before its folder is removed.
    QTemporaryDir m_dir;
    QSettings m_store{m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    ActionsAlone m_parts{m_store};
    IconActions &m = m_parts.actions;
};

TEST_F(ExportSettings, EveryWriteIsStoredAndOnlyAChangeAnnounced)
{
    QSignalSpy patternSpy(&m, &IconActions::exportPatternChanged);
    // The pattern starts as the default, so an empty one is a change and is announced.
    m.setExportPattern(QString());
    EXPECT_EQ(patternSpy.count(), 1);
    EXPECT_TRUE(m_store.contains("exportPattern")); // empty pattern is stored as empty
    EXPECT_EQ(m.exportPattern(), QString());
    // Removes the key behind the actions' back. They still hold the empty pattern, so setting it
    // again is no change and the count stays at 1, but the key must reappear.
    m_store.remove("exportPattern");
    m.setExportPattern(QString());
    EXPECT_EQ(patternSpy.count(), 1);
    EXPECT_TRUE(m_store.contains("exportPattern"));

    QSignalSpy formatSpy(&m, &IconActions::codeFormatChanged);
    // Svg is already the format in use: no signal, yet "svg" is stored.
    m.setCodeFormat(CodeFormat::Svg);
    EXPECT_EQ(formatSpy.count(), 0);
    EXPECT_EQ(m_store.value("codeFormat").toString(), QStringLiteral("svg"));
}

TEST_F(ExportSettings, QmlPropertyTakesOnlyAFormat)
{
    // Goes through the meta-object system, as a write from QML does, and not straight to the
    // setter.
    m.setProperty("codeFormat", QVariant::fromValue(CodeFormat::React));
    EXPECT_EQ(m.codeFormat(), CodeFormat::React);
    EXPECT_EQ(m_store.value("codeFormat").toString(), QStringLiteral("react"));
    // Cleared so that a key found at the end could only come from the refused write.
    m_store.remove("codeFormat");
    // Past the table's rows: refused, and nothing stored.
    m.setProperty("codeFormat", QVariant::fromValue(CodeFormat(CodeFormats::all.size())));
    EXPECT_EQ(m.codeFormat(), CodeFormat::React);
    EXPECT_FALSE(m_store.contains("codeFormat"));
    EXPECT_EQ(m.property("codeFormat").value<CodeFormat>(), CodeFormat::React);
}

TEST_F(ExportSettings, ExportTitleFollowsTheFormat)
{
    QSignalSpy formatSpy(&m, &IconActions::codeFormatChanged);
    // Starts from the default Svg, so with React first and Svg last each step is a change and the
    // four signals add up. With Svg first there would be three.
    const std::pair<CodeFormat, const char *> cases[] = {
        {CodeFormat::React, "Copy as React"},
        {CodeFormat::ReactNative, "Copy as React Native"},
        {CodeFormat::Vue, "Copy as Vue"},
        {CodeFormat::Svg, "Export SVG…"},
    };
    for (const auto &[format, title] : cases) {
        m.setCodeFormat(format);
        EXPECT_EQ(m.exportTitle(), QString::fromUtf8(title));
    }
    EXPECT_EQ(formatSpy.count(), 4);
}

} // namespace
