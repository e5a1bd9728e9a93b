// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The languages: which stored choices count, which locale each means, and that every
// language has a catalogue that translates the window's words (the build's translations).

#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The macro has to expand to a string literal at compile time, because QStringLiteral builds its
// data from a literal and takes no runtime path. Every load in these tests looks in this one
// directory.
QString builtCatalogues()
{
    return QStringLiteral(PICTAVO_TRANSLATIONS);
}

TEST(Languages, TakesSystemAndTheCodesOnly)
{
    EXPECT_EQ(Languages::fromRaw(u"system"), QStringLiteral("system"));
    for (const Languages::Language &l : Languages::all)
        EXPECT_EQ(Languages::fromRaw(l.code), l.code.toString());
    // Matching is exact: "System" fails on case, " de" on the leading space, and "de_DE" on its
    // region although "de" itself is a choice. A refusal is a result that tests false, not a
    // fallback to "system".
    for (QStringView refused : {u"", u"System", u"de_DE", u"zh", u"en_XA", u"Deutsch", u" de"})
        EXPECT_FALSE(Languages::fromRaw(refused)) << refused.toString().toStdString();
}

TEST(Languages, AChoiceIsItsLocaleAndSystemIsTheDesktops)
{
    EXPECT_EQ(Languages::localeFor(u"system"), QLocale::system());
    EXPECT_EQ(Languages::localeFor(u"de").language(), QLocale::German);
    EXPECT_EQ(Languages::localeFor(u"ja").language(), QLocale::Japanese);
    // The language alone would also hold for Traditional Chinese, so the script is checked too.
    const QLocale chinese = Languages::localeFor(u"zh_CN");
    EXPECT_EQ(chinese.language(), QLocale::Chinese);
    EXPECT_EQ(chinese.script(), QLocale::SimplifiedHanScript);
}

struct CatalogueCase {
    const char *code;
    const char *copy;       // CommandTable's "Copy"
    const char *settings;   // Controls' "Settings"
    const char *favourites; // IconCollections' "Favourites"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const CatalogueCase &c, std::ostream *os)
{
    *os << c.code;
}

class Catalogue : public testing::TestWithParam<CatalogueCase> {};

// The desktop's own words, so the app reads like the rest of it.
TEST_P(Catalogue, LoadsAndSpeaksTheDesktopsWords)
{
    const CatalogueCase &c = GetParam();
    // The translator is never installed on the application, so translate() asks this catalogue
    // alone and no other test sees its words.
    QTranslator translator;
    // An assertion rather than an expectation: without a catalogue each lookup below would fail
    // too and bury the cause.
    ASSERT_TRUE(
        Languages::load(translator, QLocale(QString::fromLatin1(c.code)), builtCatalogues()));
    // Context and source text together form the lookup key, so both must match the catalogue
    // exactly, down to the British "Favourites". A missing entry gives a null string, which
    // differs from every expected word.
    EXPECT_EQ(translator.translate("CommandTable", "Copy"), QString::fromUtf8(c.copy));
    EXPECT_EQ(translator.translate("Controls", "Settings"), QString::fromUtf8(c.settings));
    EXPECT_EQ(translator.translate("IconCollections", "Favourites"),
              QString::fromUtf8(c.favourites));
}

// The code becomes the test's name, which may hold only letters, digits and underscores: "zh_CN"
// fits, "zh-CN" would not.
INSTANTIATE_TEST_SUITE_P(
    Languages, Catalogue,
    testing::Values(CatalogueCase{"de", "Kopieren", "Einstellungen", "Favoriten"},
                    CatalogueCase{"fr", "Copier", "Paramètres", "Favoris"},
                    CatalogueCase{"es", "Copiar", "Configuración", "Favoritos"},
                    CatalogueCase{"ja", "コピー", "設定", "お気に入り"},
                    CatalogueCase{"zh_CN", "复制", "设置", "收藏"}),
    [](const testing::TestParamInfo<CatalogueCase> &info) { return std::string(info.param.code); });

// The desktop's regional variants find the language's catalogue.
TEST(Languages, ARegionalLocaleFindsItsLanguage)
{
    for (const char *name : {"de_AT", "fr_CA", "es_MX", "ja_JP"}) {
        // A fresh translator for each name, so nothing loaded for the previous locale can carry
        // over.
        QTranslator translator;
        EXPECT_TRUE(
            Languages::load(translator, QLocale(QString::fromLatin1(name)), builtCatalogues()))
            << name;
    }
}

// The source texts are already English, so false here means there is nothing to load, and callers
// must not take it for an error.
TEST(Languages, EnglishAndCNeedNoCatalogue)
{
    for (const char *name : {"en", "en_GB", "C"}) {
        QTranslator translator;
        EXPECT_FALSE(
            Languages::load(translator, QLocale(QString::fromLatin1(name)), builtCatalogues()))
            << name;
    }
}

// Plurals take the language's forms: German tells one file from several, Japanese has one.
TEST(Languages, PluralsFollowTheLanguage)
{
    QTranslator german;
    ASSERT_TRUE(Languages::load(german, QLocale(QStringLiteral("de")), builtCatalogues()));
    // The last argument picks the plural form, 1 for "Datei" and 3 for "Dateien". QTranslator only
    // looks the text up and leaves %n in place; QCoreApplication::translate() is what puts the
    // number in.
    EXPECT_EQ(german.translate("BatchExport", "Replace %n files?", nullptr, 1),
              QStringLiteral("%n Datei ersetzen?"));
    EXPECT_EQ(german.translate("BatchExport", "Replace %n files?", nullptr, 3),
              QStringLiteral("%n Dateien ersetzen?"));
    QTranslator japanese;
    ASSERT_TRUE(Languages::load(japanese, QLocale(QStringLiteral("ja")), builtCatalogues()));
    EXPECT_EQ(japanese.translate("BatchExport", "Replace %n files?", nullptr, 3),
              QString::fromUtf8("%n 個のファイルを置き換えますか?"));
}

} // namespace
