// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The selection: its lead, its order in the grid, how it follows the search, and what it says
// of the selected icon; on its own over a search, and as the model wires it to the load.

#include "app/Search.h"
#include "app/Selection.h"

#include "ModelTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A selection over a search of tests/data/catalog/search.json, without a model.
class SelectionAlone : public testing::Test {
protected:
    Catalog m_catalog = catalogFile(catalogData + QStringLiteral("/search.json"));
    CatalogIndex m_index{m_catalog};
    Search m_search{m_index};
    Selection m_selection{m_index, m_search};
};

TEST_F(SelectionAlone, TheLeadsIconIsLookedUpByItsExactId)
{
    EXPECT_FALSE(m_selection.selectedIcon());
    m_selection.setLead(QStringLiteral("misc/bell"));
    ASSERT_TRUE(m_selection.selectedIcon());
    EXPECT_EQ(m_selection.selectedIcon()->keywords, QStringList{QStringLiteral("ding")});
    EXPECT_EQ(m_selection.selectedName(), QStringLiteral("bell"));
    m_selection.setLead(QStringLiteral("misc/Bell"));
    EXPECT_FALSE(m_selection.selectedIcon());
    EXPECT_FALSE(m_selection.hasSelectedIcon());
    EXPECT_EQ(m_selection.selectedIconId(), QString());
    EXPECT_EQ(m_selection.property("lead").toString(), QStringLiteral("misc/Bell"));
}

struct LeadCase {
    const char *name;
    QStringList ids;
    std::optional<QString> lead;
    std::optional<QString> expectedLead;
    QStringList expected;
};

void PrintTo(const LeadCase &c, std::ostream *os)
{
    *os << c.name;
}

class SetSelectedIds : public SelectionAlone, public testing::WithParamInterface<LeadCase> {};

TEST_P(SetSelectedIds, ChoosesTheLeadAmongThem)
{
    const LeadCase &c = GetParam();
    m_selection.setSelectedIds(c.ids, c.lead);
    EXPECT_EQ(m_selection.lead(), c.expectedLead);
    EXPECT_EQ(m_selection.ids(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, SetSelectedIds,
                         testing::Values(LeadCase{"FirstWithoutALead",
                                                  {"arrows/arrow", "alerts/bell"},
                                                  std::nullopt,
                                                  "arrows/arrow",
                                                  {"alerts/bell", "arrows/arrow"}},
                                         LeadCase{"TheLeadGiven",
                                                  {"arrows/arrow", "alerts/bell"},
                                                  "alerts/bell",
                                                  "alerts/bell",
                                                  {"alerts/bell", "arrows/arrow"}},
                                         LeadCase{"FirstWhenTheLeadIsNotAmongThem",
                                                  {"arrows/arrow", "alerts/bell"},
                                                  "misc/bell",
                                                  "arrows/arrow",
                                                  {"alerts/bell", "arrows/arrow"}},
                                         LeadCase{"EmptyIdsLeftOut",
                                                  {"arrows/arrow", "", "alerts/bell"},
                                                  std::nullopt,
                                                  "arrows/arrow",
                                                  {"alerts/bell", "arrows/arrow"}},
                                         // Ids no icon is shown for follow the shown ones, sorted.
                                         LeadCase{"UnknownIdsLast",
                                                  {"zz/gone", "aa/gone", "misc/bell"},
                                                  std::nullopt,
                                                  "zz/gone",
                                                  {"misc/bell", "aa/gone", "zz/gone"}},
                                         LeadCase{"None", {}, "alerts/bell", std::nullopt, {}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The order is the grid's: a query that ranks the same icons otherwise orders them anew.
TEST_F(SelectionAlone, TheOrderFollowsTheRanking)
{
    m_selection.setSelectedIds({"alerts/alarm", "alerts/bell"});
    EXPECT_EQ(m_selection.ids(), QStringList({"alerts/alarm", "alerts/bell"}));
    m_search.setQuery(QStringLiteral("bell"));
    ASSERT_LT(m_search.visibleIndex(QStringLiteral("alerts/bell")),
              m_search.visibleIndex(QStringLiteral("alerts/alarm")));
    EXPECT_EQ(m_selection.ids(), QStringList({"alerts/bell", "alerts/alarm"}));
    EXPECT_EQ(m_selection.count(), 2);
    QList<Icon> icons = m_selection.selectedIcons();
    ASSERT_EQ(icons.size(), 2);
    EXPECT_EQ(icons[0].id, QStringLiteral("alerts/bell"));
}

// What the search stops showing leaves the selection, told once in the fixed order: the lead,
// the set, the selected icon, then `changed`.
TEST_F(SelectionAlone, AFilterKeepsWhatItStillShows)
{
    m_selection.setLead(QStringLiteral("arrows/arrow-left"));
    m_selection.selectRange(QStringLiteral("arrows/arrow"));
    EXPECT_EQ(m_selection.count(), 3);
    EXPECT_EQ(m_selection.lead(), QStringLiteral("arrows/arrow"));
    QStringList heard;
    const auto hear = [&](void (Selection::*signal)(), const char *name) {
        QObject::connect(&m_selection, signal, [&heard, name] { heard << name; });
    };
    hear(&Selection::leadChanged, "lead");
    hear(&Selection::idsChanged, "ids");
    hear(&Selection::selectedIconChanged, "icon");
    hear(&Selection::changed, "changed");
    m_search.setQuery(QStringLiteral("arrow")); // all three still shown
    EXPECT_TRUE(heard.isEmpty());
    m_search.setQuery(QStringLiteral("left"));
    EXPECT_EQ(m_selection.count(), 2);
    EXPECT_FALSE(m_selection.isSelected(QStringLiteral("arrows/arrow")));
    EXPECT_EQ(heard, QStringList({"lead", "ids", "icon", "changed"}));
    EXPECT_EQ(m_selection.lead(), m_selection.ids().first()) << "the first kept one leads";
}

// A range needs its end shown; from an anchor the search no longer shows it starts afresh.
TEST_F(SelectionAlone, ARangeRunsOverShownIconsOnly)
{
    m_search.setCategoryID(QStringLiteral("arrows"));
    m_selection.setLead(QStringLiteral("arrows/arrow-left"));
    m_selection.selectRange(QStringLiteral("misc/bell"));
    EXPECT_EQ(m_selection.ids(), QStringList({"arrows/arrow-left"})) << "the end is not shown";

    m_selection.setSelectedIds({"misc/bell"}); // the anchor is not shown
    m_selection.selectRange(QStringLiteral("arrows/left-arrow"));
    EXPECT_EQ(m_selection.ids(), QStringList({"arrows/left-arrow"}));
    m_selection.selectRange(QStringLiteral("arrows/arrow"));
    EXPECT_EQ(m_selection.ids(), QStringList({"arrows/left-arrow", "arrows/arrow"}))
        << "the icon it started from is the anchor now";
}

// ---- As the model wires it ------------------------------------------------------------------

TEST(SelectionInModel, SelectedIconFacts)
{
    QTemporaryDir dir;
    AppModel model(
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    Selection *m = model.selection();
    QSignalSpy selectedSpy(m, &Selection::selectedIconChanged);
    // Selected before the catalog has it: nothing yet, then the icon once it arrives.
    m->setLead(QStringLiteral("misc/bell"));
    EXPECT_FALSE(m->hasSelectedIcon());
    EXPECT_EQ(m->selectedIconId(), QString());
    EXPECT_EQ(m->selectedName(), QString());
    locateAt(model, catalogData + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(model));
    EXPECT_EQ(selectedSpy.count(), 2);
    EXPECT_TRUE(m->hasSelectedIcon());
    EXPECT_EQ(m->selectedIconId(), QStringLiteral("misc/bell"));
    EXPECT_EQ(m->selectedName(), QStringLiteral("bell"));

    // An id no icon has (ids match exactly) is no selected icon.
    m->setLead(QStringLiteral("misc/Bell"));
    EXPECT_EQ(selectedSpy.count(), 3);
    EXPECT_FALSE(m->hasSelectedIcon());
    EXPECT_EQ(m->selectedIconId(), QString());
}

} // namespace
