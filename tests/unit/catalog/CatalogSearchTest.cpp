// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"

#include <gtest/gtest.h>

namespace {

// Loads the catalog on the first call and hands the same object to later ones, so the references
// and Icon pointers the tests take from it stay valid. A failed load gives an empty catalog
// instead of throwing from std::get, and the tests then fail on their own checks.
const Catalog &fixture()
{
    static const Catalog c = [] {
        auto r = Catalog::load(QStringLiteral(PICTAVO_TEST_DATA "/catalog/search.json"));
        return std::holds_alternative<Catalog>(r) ? std::get<Catalog>(r) : Catalog{};
    }();
    return c;
}

struct SearchCase {
    const char *query;
    std::optional<QString> category;
    QStringList ids; // expected, in order
};

void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << '"' << c.query << "\" in " << c.category.value_or(QStringLiteral("(all)")).toStdString();
}

class CatalogFilter : public testing::TestWithParam<SearchCase> {};

TEST_P(CatalogFilter, MatchesAndRanks)
{
    const SearchCase &c = GetParam();
    // Several cases expect no icons and would pass against the empty catalog of a failed load; the
    // count rules that out first.
    ASSERT_EQ(fixture().icons.size(), 9);
    QStringList got;
    for (const Icon &i : fixture().filter(QString::fromUtf8(c.query), c.category))
        got << i.id;
    EXPECT_EQ(got, c.ids);
    // The positions the grid reads name the same icons in the same order.
    QStringList byIndex;
    for (qsizetype i : fixture().filterIndexes(QString::fromUtf8(c.query), c.category))
        byIndex << fixture().icons.at(i).id;
    EXPECT_EQ(byIndex, c.ids);
}

// The fixture's ids in catalog order, expected whenever a query holds no word: an empty one, or
// one of spaces and dashes alone.
const QStringList all{"alerts/alarm",      "alerts/door-bell", "alerts/bell-ring",
                      "alerts/bell",       "alerts/Bell",      "arrows/arrow-left",
                      "arrows/left-arrow", "arrows/arrow",     "misc/bell"};

// "left arrow" shows rank winning over catalog order: left-arrow starts with the query, so it
// comes before arrow-left, which only holds both words and stands earlier in the catalog. "Arrow
// Left" turns the two round. "row" sits inside all three arrow names, so they share a rank and
// keep catalog order.
INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogFilter,
    testing::Values(
        SearchCase{"", std::nullopt, all},
        SearchCase{"",
                   QStringLiteral("arrows"),
                   {"arrows/arrow-left", "arrows/left-arrow", "arrows/arrow"}},
        SearchCase{" - -- ", std::nullopt, all}, SearchCase{"", QStringLiteral("nowhere"), {}},
        SearchCase{"bell", QStringLiteral("nowhere"), {}},
        SearchCase{"", QStringLiteral("Arrows"), {}}, // category ids are case-sensitive
        // exact, prefix, contains, keyword-or-case; catalog order within a rank
        SearchCase{"Bell",
                   std::nullopt,
                   {"alerts/bell", "misc/bell", "alerts/bell-ring", "alerts/door-bell",
                    "alerts/alarm", "alerts/Bell"}},
        SearchCase{"ring bell", std::nullopt, {"alerts/bell-ring"}},
        SearchCase{"Arrow Left", std::nullopt, {"arrows/arrow-left", "arrows/left-arrow"}},
        SearchCase{"arrow-left", std::nullopt, {"arrows/arrow-left", "arrows/left-arrow"}},
        SearchCase{"left arrow", std::nullopt, {"arrows/left-arrow", "arrows/arrow-left"}},
        SearchCase{"row", std::nullopt, {"arrows/arrow-left", "arrows/left-arrow", "arrows/arrow"}},
        SearchCase{"bell\tring", std::nullopt, {}}, // a tab does not separate
        SearchCase{"BELL", QStringLiteral("misc"), {"misc/bell"}},
        SearchCase{"ding", std::nullopt, {"misc/bell"}},
        SearchCase{"clock bell", std::nullopt, {"alerts/alarm"}},
        SearchCase{"zebra", std::nullopt, {}}),
    [](const testing::TestParamInfo<SearchCase> &info) {
        // gtest wants unique names of letters, digits and underscores. The index keeps the empty
        // queries apart, and " - -- " at index 2 becomes "2_" followed by six underscores.
        std::string n = std::to_string(info.index) + "_";
        for (const char *p = info.param.query; *p; ++p)
            n += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// Unlike filter, the lookup by name minds case and takes no partial name: "BELL" and "bel" find
// nothing. Of the two icons named bell, the one in alerts stands before the one in misc and is
// returned.
TEST(CatalogIconNamed, FirstInCatalogOrderExactName)
{
    const Icon *bell = fixture().icon(QStringLiteral("bell"));
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->id, QStringLiteral("alerts/bell"));
    const Icon *capital = fixture().icon(QStringLiteral("Bell"));
    ASSERT_TRUE(capital);
    EXPECT_EQ(capital->id, QStringLiteral("alerts/Bell"));
    EXPECT_FALSE(fixture().icon(QStringLiteral("BELL")));
    EXPECT_FALSE(fixture().icon(QStringLiteral("bel")));
}

// The vectorised substring test must agree with a plain search at every alignment.
TEST(CatalogFilterText, SubstringAtEveryPosition)
{
    Catalog c;
    const QString base = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    for (int len = 1; len <= base.size(); ++len) {
        // Icon number len holds the first len characters of base, so the 36 icons give the search
        // texts of every length from 1 to 36.
        Icon i;
        i.name = i.id = i.searchText = base.left(len);
        c.icons << i;
    }
    for (int start = 0; start < base.size(); ++start) {
        for (int n = 1; start + n <= base.size(); n += 3) {
            const QString needle = base.mid(start, n);
            const QList<Icon> hits = c.filter(needle, std::nullopt);
            // The characters of base are all different, so a needle occurs at one place only and
            // is found in just the prefixes that reach its end. With start 2 and n 4 the needle
            // "cdef" ends at 6, which leaves the prefixes of length 6 to 36: 36 - 6 + 1 = 31 hits.
            EXPECT_EQ(hits.size(), base.size() - (start + n) + 1) << needle.toStdString();
        }
    }
    // Both characters are in the longer texts but never side by side, so matching them singly is
    // not enough.
    EXPECT_TRUE(c.filter(QStringLiteral("a1"), std::nullopt).isEmpty());
}

} // namespace

// A list searched on its own (the favourites, the recent icons): the same ranks as filter, and
// within a rank the list's order rather than the catalog's.
TEST(CatalogSearch, RanksInsideAListKeepingItsOrder)
{
    // The outer loop runs over the ids, so the icons come out in the order asked for and not in
    // the catalog's. An id the fixture lacks adds nothing.
    const auto pick = [](const QStringList &ids) {
        QList<Icon> icons;
        for (const QString &id : ids)
            for (const Icon &i : fixture().icons)
                if (i.id == id)
                    icons.append(i);
        return icons;
    };
    const auto ids = [](const QList<Icon> &icons) {
        QStringList out;
        for (const Icon &i : icons)
            out << i.id;
        return out;
    };
    const QStringList mine{"misc/bell", "arrows/arrow", "alerts/door-bell", "alerts/bell-ring",
                           "alerts/bell"};
    EXPECT_EQ(ids(Catalog::search(pick(mine), QString())), mine);
    EXPECT_EQ(ids(Catalog::search(pick(mine), QStringLiteral(" - "))), mine);
    // misc/bell and alerts/bell are both exact matches and keep the list's order, the reverse of
    // what filter gives. The prefix match bell-ring still moves ahead of door-bell, which the list
    // has first.
    EXPECT_EQ(ids(Catalog::search(pick(mine), QStringLiteral("bell"))),
              QStringList({"misc/bell", "alerts/bell", "alerts/bell-ring", "alerts/door-bell"}));
    EXPECT_EQ(ids(Catalog::search(pick(mine), QStringLiteral("zebra"))), QStringList());
    EXPECT_TRUE(Catalog::search({}, QStringLiteral("bell")).isEmpty());
}
