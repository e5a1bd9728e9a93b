// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The settings file is read by the app and by pictavo-cli --settings through the same rules.

#include "app/StoredSettings.h"
#include "catalog/Icon.h"
#include "render/IconStyling.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives a test its own settings file in a temporary directory, which QTemporaryDir deletes
// together with this object. The caller owns the QSettings that open() returns and must drop it
// before this object goes.
class StoreFile {
public:
    StoreFile() : m_path(m_dir.filePath(QStringLiteral("settings.ini"))) {}
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }

private:
    // Must stay ahead of m_path: members are initialised in declaration order, and m_path is built
    // from this directory.
    QTemporaryDir m_dir;
    QString m_path;
};

// Reads the store once with typed values and once as the text the file gives back.
template <typename Fill>
std::vector<StoredSettings> readBothWays(Fill fill)
{
    std::vector<StoredSettings> read;
    // Declared before store, so the QSettings, which writes pending changes when destroyed, goes
    // before its directory does.
    StoreFile file;
    auto store = file.open();
    fill(*store);
    read.push_back(StoredSettings::read(*store));
    store->sync();
    store = file.open();
    read.push_back(StoredSettings::read(*store));
    return read;
}

struct HexCase {
    const char *name;
    // A QVariant, so that a case can store a number or a list as well as text.
    QVariant stored;
    const char *read; // nullptr: automatic
};

void PrintTo(const HexCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoredColour : public testing::TestWithParam<HexCase> {};

// The picker's hex rule: spaces and tabs trimmed, every "#" dropped, upper-cased, then exactly
// six hex digits; what it would store is what is read.
TEST_P(StoredColour, PassesThePickersHexRule)
{
    const HexCase &c = GetParam();
    // The null check matters: fromLatin1(nullptr) would give a null string inside a filled
    // optional, which does not equal the empty optional expected for a rejected value.
    const std::optional<QString> expected =
        c.read ? std::optional<QString>(QString::fromLatin1(c.read)) : std::nullopt;
    for (const StoredSettings &s : readBothWays([&](QSettings &store) {
             store.setValue(QStringLiteral("colorHex"), c.stored);
             store.setValue(QStringLiteral("duoHex"), c.stored);
         })) {
        EXPECT_EQ(s.look.colorHex, expected);
        EXPECT_EQ(s.look.duoHex, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredColour,
    testing::Values(
        HexCase{"as_the_picker_writes", "#1A2B3C", "#1A2B3C"},
        HexCase{"lower_case", "#1a2b3c", "#1A2B3C"},
        HexCase{"blanks_and_no_hash", " \t1a2b3c ", "#1A2B3C"},
        HexCase{"hashes_anywhere", "##1A2B#3C#", "#1A2B3C"}, HexCase{"a_number", 123456, "#123456"},
        HexCase{"a_word", "not a colour", nullptr}, HexCase{"short_form", "#ABC", nullptr},
        HexCase{"eight_digits", "#1A2B3C4D", nullptr}, HexCase{"not_hex", "#GG0000", nullptr},
        HexCase{"empty", "", nullptr}, HexCase{"newline_inside", "#1A2B\n3C", nullptr},
        HexCase{"fullwidth_digits", QString::fromUtf16(u"#\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16"),
                nullptr},
        HexCase{"markup", "#000000\"/><image href=\"/etc/passwd\"/><x a=\"", nullptr},
        HexCase{"a_list", QStringList{"#1A2B3C", "#1A2B3C"}, nullptr}),
    [](const testing::TestParamInfo<HexCase> &info) { return std::string(info.param.name); });

// Whatever the file holds, the SVG gets only the defaults' text or validated numbers and colours.
TEST(StoredSettings, HostileValuesNeverReachTheSvgText)
{
    Icon icon;
    icon.id = QStringLiteral("alerts/bell");
    icon.name = QStringLiteral("bell");
    icon.svgs.append(
        {QStringLiteral("duo-20"),
         QByteArrayLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
             "<path class=\"secondary\" d=\"M2 2h20v20z\"/>"
             "<path d=\"M4 4L20 20\" stroke=\"currentColor\" stroke-width=\"1.5\"/></svg>")});
    const QString markup = QStringLiteral("red\"/><image href=\"file:///etc/passwd\"/><g a=\"");

    StyleSettings duo;
    duo.style = IconStyle::Duo;
    const std::optional<QString> plain = IconStyling::styledSVG(icon, duo);
    ASSERT_TRUE(plain);

    for (const StoredSettings &s : readBothWays([&](QSettings &store) {
             store.setValue(QStringLiteral("style"), QStringLiteral("duo"));
             store.setValue(QStringLiteral("colorHex"), markup);
             store.setValue(QStringLiteral("duoHex"), markup);
             store.setValue(QStringLiteral("colorAlpha"), QStringLiteral("1\"/><x"));
             store.setValue(QStringLiteral("duoAlpha"), QStringLiteral("inf"));
             store.setValue(QStringLiteral("stroke"), QStringLiteral("1.5\" onload=\""));
         })) {
        const std::optional<QString> svg = IconStyling::styledSVG(icon, s.look);
        ASSERT_TRUE(svg);
        EXPECT_EQ(*svg, *plain);
    }
}

} // namespace
