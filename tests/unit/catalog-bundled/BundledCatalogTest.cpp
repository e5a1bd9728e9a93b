// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The generated catalog as the app loads it: complete, named as the interface expects, findable.

#include "catalog/Catalog.h"
#include "render/Renderer.h"
#include "render/SvgSanitizer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Loads the catalog on the first call and hands every caller the same object, so pointers got from
// it, such as those `icon()` returns, stay valid from one test to the next.
const Catalog &bundled()
{
    static const Catalog catalog = [] {
        auto result = Catalog::load(QStringLiteral(PICTAVO_BUNDLED_CATALOG));
        // A failed load is reported in whichever test asks first. The empty catalog is then kept
        // like a loaded one, so later tests do not try again. `ADD_FAILURE` is used because an
        // `ASSERT_` macro returns nothing, and this lambda must return a catalog.
        if (auto *error = std::get_if<CatalogError>(&result)) {
            ADD_FAILURE() << error->description.toStdString();
            return Catalog{};
        }
        // The move takes the catalog out of the variant instead of copying every icon.
        return std::get<Catalog>(std::move(result));
    }();
    return catalog;
}

QStringList pathData(const QString &svg)
{
    // The space before `d` keeps attributes that merely end in that letter out: `<path id="a"
    // d="M4 4"/>` gives only `M4 4`. The list keeps document order, so two drawings can be
    // compared path by path.
    static const QRegularExpression d(QStringLiteral(" d=\"([^\"]*)\""));
    QStringList out;
    for (auto it = d.globalMatch(svg); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

} // namespace

TEST(BundledCatalog, EveryIconHasFourStylesAtThreeSizes)
{
    const Catalog &c = bundled();
    EXPECT_GE(c.icons.size(), 1450);
    EXPECT_EQ(c.sizes, (QList<qint64>{16, 20, 24}));
    // The counts stored with the categories must add up to the number of icons, so a count that is
    // not updated along with the icons shows here.
    qint64 listed = 0;
    for (const Category &cat : c.categories)
        listed += cat.count;
    EXPECT_EQ(listed, c.icons.size());
    for (const Icon &icon : c.icons)
        for (IconStyle style : IconStyles::all)
            for (int size : {16, 20, 24}) {
                const auto svg = icon.svg(style, size);
                // Stops the test at the first gap, because the next check dereferences the
                // optional.
                ASSERT_TRUE(svg) << icon.name.toStdString() << ' ' << size;
                // `arg` fills both `%1` places: size 20 must give width and height 20, while the
                // viewBox stays 24 by 24 at each size.
                EXPECT_TRUE(svg->startsWith(
                    QStringLiteral(
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 24 24\">")
                        .arg(size)))
                    << icon.name.toStdString();
            }
}

// Every output of the bundled catalog stays what it was: its drawings are inside the subset.
TEST(BundledCatalog, EveryDrawingPassesTheSanitizerAsItIs)
{
    for (const Icon &icon : bundled().icons)
        for (IconStyle style : IconStyles::all)
            for (int size : {16, 20, 24}) {
                const auto svg = icon.svg(style, size);
                ASSERT_TRUE(svg);
                const std::optional<QString> safe = SvgSanitizer::sanitize(*svg);
                ASSERT_TRUE(safe) << icon.name.toStdString();
                // Compares the addresses of the character data, not the text. It holds only when
                // the sanitizer hands back the string it was given, still sharing its buffer; an
                // equal text built anew would fail.
                EXPECT_EQ(safe->constData(), svg->constData())
                    << icon.name.toStdString() << ' ' << size;
            }
}

TEST(BundledCatalog, NamesAndKeywordsAreClean)
{
    // Lower-case words or digits joined by single hyphens: `wi-fi-router` matches, while `Bell`,
    // `a--b` and `-a` do not.
    static const QRegularExpression name(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    QSet<QString> names;
    for (const Icon &icon : bundled().icons) {
        EXPECT_TRUE(name.match(icon.name).hasMatch()) << icon.name.toStdString();
        // Names must be unique over the whole catalog, not just within a category. Keywords are
        // checked per icon, so two icons may share one.
        EXPECT_FALSE(names.contains(icon.name)) << "duplicate " << icon.name.toStdString();
        names.insert(icon.name);
        QSet<QString> seen;
        for (const QString &k : icon.keywords) {
            EXPECT_FALSE(k.trimmed().isEmpty()) << icon.name.toStdString();
            EXPECT_EQ(k, k.toLower()) << icon.name.toStdString();
            EXPECT_FALSE(seen.contains(k))
                << icon.name.toStdString() << " repeats " << k.toStdString();
            seen.insert(k);
        }
    }
    for (const Category &cat : bundled().categories) {
        // A category's representative must be set, must resolve to an icon, and must belong to
        // that same category.
        ASSERT_TRUE(cat.rep) << cat.id.toStdString();
        const Icon *rep = bundled().icon(*cat.rep);
        ASSERT_NE(rep, nullptr) << cat.id.toStdString();
        EXPECT_EQ(rep->categoryID, cat.id);
    }
}

class InterfaceGlyph : public testing::TestWithParam<const char *> {};

TEST_P(InterfaceGlyph, HasALineDrawingAt24)
{
    // The lookup gets the bare name, without a category in front.
    const Icon *icon = bundled().icon(QString::fromLatin1(GetParam()));
    ASSERT_NE(icon, nullptr);
    const auto svg = icon->svg(IconStyle::Line, 24);
    ASSERT_TRUE(svg);
    // `currentColor` lets the drawing take its colour from where it is used.
    EXPECT_TRUE(svg->contains(QStringLiteral("stroke=\"currentColor\"")));
}

INSTANTIATE_TEST_SUITE_P(Names, InterfaceGlyph,
                         testing::Values("search", "close-circle", "chevron-down", "settings",
                                         "menu", "chevron-left", "code", "download", "sun", "moon",
                                         "desktop", "copy", "check", "rotate-ccw", "close"));

// A query and the exact name of an icon it must bring up.
struct Search {
    const char *query;
    const char *expected;
};

class CommonSearch : public testing::TestWithParam<Search> {};

TEST_P(CommonSearch, FindsTheIcon)
{
    // No category is given, so the whole catalog is searched.
    const QList<Icon> found = bundled().filter(QString::fromUtf8(GetParam().query), std::nullopt);
    bool hit = false;
    // A hit anywhere in the results is enough; rank is not tested.
    for (const Icon &icon : found)
        hit = hit || icon.name == QLatin1String(GetParam().expected);
    EXPECT_TRUE(hit) << GetParam().query << " does not find " << GetParam().expected;
}

// The query becomes the test's name, so each must be unique and hold only letters, digits or
// underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(
    Words, CommonSearch,
    testing::Values(
        Search{"find", "search"}, Search{"magnifier", "search"}, Search{"gear", "settings"},
        Search{"cog", "settings"}, Search{"preferences", "settings"}, Search{"hamburger", "menu"},
        Search{"x", "close"}, Search{"cancel", "close"}, Search{"delete", "trash"},
        Search{"garbage", "trash"}, Search{"house", "home"}, Search{"profile", "user"},
        Search{"avatar", "user"}, Search{"email", "mail"}, Search{"envelope", "mail"},
        Search{"notification", "bell"}, Search{"date", "calendar"}, Search{"love", "heart"},
        Search{"favourite", "star"}, Search{"padlock", "lock"}, Search{"photo", "camera"},
        Search{"picture", "gallery"}, Search{"song", "music-note"}, Search{"basket", "cart"},
        Search{"message", "chat-round"}, Search{"pencil", "edit"}, Search{"edit", "edit"},
        Search{"directory", "folder"}, Search{"document", "file"}, Search{"duplicate", "copy"},
        Search{"tick", "check"}, Search{"plus", "plus-circle"}, Search{"caret", "chevron-down"},
        Search{"location", "map-point"}, Search{"time", "clock"}, Search{"wifi", "wi-fi-router"},
        Search{"money", "wallet"}, Search{"monitor", "desktop"}, Search{"mobile", "smartphone"},
        Search{"help", "question-circle"}, Search{"warning", "warning"},
        Search{"ellipsis", "menu-dots"}, Search{"reload", "refresh"}, Search{"reset", "rotate-ccw"},
        Search{"brightness", "sun"}, Search{"night", "moon"}, Search{"eyedropper", "pipette"},
        Search{"view", "eye"}, Search{"password", "key"}),
    [](const testing::TestParamInfo<Search> &info) { return std::string(info.param.query); });

// Sharp mode has to change the drawing of enough line icons, not only their joins and caps: the
// path data the app draws in sharp mode must differ from the round one.
TEST(BundledCatalog, ManyLineIconsFoldInSharpMode)
{
    qsizetype folding = 0;
    for (const Icon &icon : bundled().icons) {
        const auto svg = icon.svg(IconStyle::Line, 24);
        ASSERT_TRUE(svg) << icon.name.toStdString();
        const QStringList round = pathData(Renderer::stroked(*svg, 1.5, false));
        const QStringList sharp = pathData(Renderer::stroked(*svg, 1.5, true));
        // Sharp mode may change a path's data but must not add or drop a path.
        ASSERT_EQ(round.size(), sharp.size()) << icon.name.toStdString();
        // Two empty lists are equal, so a pattern that matched nothing would otherwise pass for an
        // icon that does not fold.
        ASSERT_FALSE(round.isEmpty()) << icon.name.toStdString();
        // Adds one when at least one path differs, however many do.
        folding += round != sharp;
    }
    const qsizetype total = bundled().icons.size();
    RecordProperty("foldingLineIcons", int(folding));
    RecordProperty("lineIcons", int(total));
    // The bound is a share, so it grows with the catalog: of 1450 icons, 0.57 is 826.5, and at
    // least 827 must fold.
    EXPECT_GE(double(folding), 0.57 * double(total)) << folding << " of " << total << " fold";
}

TEST(BundledCatalog, LicenceNoticesLieNextToIt)
{
    QFile file(QStringLiteral(PICTAVO_BUNDLED_LICENCES));
    // Without this stop, a missing file would read as empty text and show up as four missing
    // notices.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Solar icons by 480 Design, CC BY 4.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("https://creativecommons.org/licenses/by/4.0/")));
    EXPECT_TRUE(text.contains(QStringLiteral("MIT License")));
    EXPECT_TRUE(text.contains(QStringLiteral("ISC License")));
}
