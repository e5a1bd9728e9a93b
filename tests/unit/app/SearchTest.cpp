// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The search: what it lets through of the catalog or of a list shown instead of a category, the
// labels, and the signals each change gives; on its own, and as the model wires it to the lists
// and the load.

#include "app/Search.h"

#include "ModelTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList idsOf(const QList<Icon> &icons)
{
    QStringList ids;
    for (const Icon &icon : icons)
        ids.append(icon.id);
    return ids;
}

// A search over tests/data/catalog/search.json, without a model.
class SearchAlone : public testing::Test {
protected:
    Catalog m_catalog = catalogFile(catalogData + QStringLiteral("/search.json"));
    CatalogIndex m_index{m_catalog};
    Search m_search{m_index};
};

TEST_F(SearchAlone, DerivedLookups)
{
    QSignalSpy labelSpy(&m_search, &Search::categoryLabelChanged);
    EXPECT_EQ(m_search.categoryLabel(), QStringLiteral("All Categories"));
    m_search.setCategoryID(QStringLiteral("arrows"));
    EXPECT_EQ(m_search.categoryLabel(), QStringLiteral("Arrows"));
    EXPECT_EQ(labelSpy.count(), 1);
    m_search.setCategoryID(QStringLiteral("nowhere"));
    EXPECT_EQ(m_search.categoryLabel(), QStringLiteral("All Categories"));
    EXPECT_EQ(m_search.label(QStringLiteral("nowhere")), QStringLiteral("nowhere"));
    EXPECT_EQ(m_search.label(QStringLiteral("misc")), QStringLiteral("Misc"));
    EXPECT_TRUE(m_search.visibleIcons().isEmpty());

    m_search.setCategoryID(std::nullopt);
    m_search.setQuery(QStringLiteral("left arrow"));
    const QList<Icon> visible = m_search.visibleIcons();
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible[0].id, QStringLiteral("arrows/left-arrow"));
    EXPECT_EQ(m_search.visibleIndex(QStringLiteral("arrows/left-arrow")), 0);
    EXPECT_EQ(m_search.visibleIndex(QStringLiteral("misc/bell")), -1);
}

// A shown list comes from the list source, in its order; the query ranks inside it.
TEST_F(SearchAlone, AListComesFromItsSource)
{
    m_search.setCollection(IconCollection::Recent);
    EXPECT_TRUE(m_search.visibleIcons().isEmpty()) << "no source, no icons";

    QList<IconCollection> asked;
    m_search.setListSource([&](IconCollection c) {
        asked.append(c);
        return m_index.positions({"misc/bell", "arrows/arrow", "alerts/bell"});
    });
    m_search.forgetVisible();
    EXPECT_EQ(idsOf(m_search.visibleIcons()),
              QStringList({"misc/bell", "arrows/arrow", "alerts/bell"}));
    EXPECT_EQ(asked, QList<IconCollection>{IconCollection::Recent});
    m_search.setQuery(QStringLiteral("bell"));
    EXPECT_EQ(idsOf(m_search.visibleIcons()), QStringList({"misc/bell", "alerts/bell"}));
    EXPECT_EQ(m_search.visibleCount(), 2);
    EXPECT_EQ(m_search.categoryLabel(), QStringLiteral("Recent"));
    EXPECT_EQ(m_search.property("collection").value<Search::Shown>(), Search::Shown::Recent);
}

// Every change of what is visible is counted anew and then told as visibleChanged, once, with a
// new revision (the selection keys its order by it); a write that changes nothing tells
// nothing.
TEST_F(SearchAlone, EachChangeIsToldOnceCountFirst)
{
    QStringList heard;
    QObject::connect(&m_search, &Search::visibleCountChanged, [&] { heard << "count"; });
    QObject::connect(&m_search, &Search::visibleChanged, [&] { heard << "visible"; });
    struct Step {
        const char *what;
        std::function<void()> change;
        bool tells;
    };
    const Step steps[] = {
        {"a query", [&] { m_search.setQuery(QStringLiteral("bell")); }, true},
        {"the same query", [&] { m_search.setQuery(QStringLiteral("bell")); }, false},
        {"a category", [&] { m_search.setCategoryID(QStringLiteral("alerts")); }, true},
        {"the same category", [&] { m_search.setCategoryID(QStringLiteral("alerts")); }, false},
        {"a list", [&] { m_search.setCollection(IconCollection::Favourites); }, true},
        {"the same list",
         [&] {
             m_search.setProperty("collection", QVariant::fromValue(Search::Shown::Favourites));
         },
         false},
        {"no such list",
         [&] { m_search.setProperty("collection", QVariant::fromValue(Search::Shown(7))); }, false},
        {"the category again", [&] { m_search.setCategoryID(QStringLiteral("alerts")); }, true},
        {"the list refiltered", [&] { m_search.refilter(); }, true},
    };
    for (const Step &step : steps) {
        heard.clear();
        const int revision = m_search.revision();
        step.change();
        EXPECT_EQ(heard, step.tells ? QStringList({"count", "visible"}) : QStringList())
            << step.what;
        EXPECT_EQ(m_search.revision(), revision + (step.tells ? 1 : 0)) << step.what;
    }
}

// A list and a category exclude each other, and each leaving is told.
TEST_F(SearchAlone, AListAndACategoryTakeEachOthersPlace)
{
    m_search.setCategoryID(QStringLiteral("arrows"));
    QSignalSpy category(&m_search, &Search::categoryIDChanged);
    QSignalSpy collection(&m_search, &Search::collectionChanged);
    m_search.setCollection(IconCollection::Favourites);
    EXPECT_EQ(m_search.categoryID(), std::nullopt);
    EXPECT_EQ(category.count(), 1);
    EXPECT_EQ(collection.count(), 1);
    m_search.setCategoryID(std::nullopt); // all categories: leaves the list
    EXPECT_EQ(m_search.collection(), std::nullopt);
    EXPECT_EQ(category.count(), 1) << "the category was none already";
    EXPECT_EQ(collection.count(), 2);
    EXPECT_EQ(m_search.visibleCount(), int(m_catalog.icons.size()));
}

// ---- As the model wires it ------------------------------------------------------------------

class SearchInModel : public testing::Test {
protected:
    std::unique_ptr<AppModel> makeModel()
    {
        return std::make_unique<AppModel>(std::make_unique<QSettings>(
            m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    }

    QTemporaryDir m_dir;
};

// Every view reads the visible list after a keystroke; the filter must run once for all of
// them, and again only when the query, the category or the catalog changes.
TEST_F(SearchInModel, VisibleIconsAreFilteredOncePerChange)
{
    auto model = makeModel();
    Search *m = model->search();
    locateAt(*model, catalogData + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*model));

    m->setQuery(QStringLiteral("arrow"));
    const qsizetype *first = m->visibleIndexes().constData();
    EXPECT_EQ(m->visibleIndexes().constData(), first) << "a second read filtered again";
    const qsizetype arrows = m->visibleIcons().size();
    EXPECT_EQ(m->visibleIndexes().size(), arrows);
    ASSERT_GT(arrows, 1);

    m->setQuery(QStringLiteral("left arrow"));
    EXPECT_EQ(m->visibleIcons().size(), 2);
    m->setQuery(QStringLiteral("arrow"));
    EXPECT_EQ(m->visibleIcons().size(), arrows);
    m->setCategoryID(QStringLiteral("misc"));
    for (const Icon &icon : m->visibleIcons())
        EXPECT_EQ(icon.categoryID, QStringLiteral("misc"));
    m->setCategoryID(std::nullopt);
    EXPECT_EQ(m->visibleIcons().size(), arrows);

    // A list shown instead of a category: each change of it, and leaving it, is read anew, also
    // by a handler of the change's own signal.
    QStringList seen;
    QObject::connect(m, &Search::collectionChanged, m, [&] { seen = idsOf(m->visibleIcons()); });
    model->lists()->setFavourite(QStringLiteral("arrows/left-arrow"), true);
    m->setCollection(IconCollection::Favourites);
    EXPECT_EQ(seen, QStringList{QStringLiteral("arrows/left-arrow")});
    model->lists()->setFavourite(QStringLiteral("misc/bell"), true);
    EXPECT_EQ(m->visibleIcons().size(), 1) << "the query still applies to the list";
    m->setQuery(QString());
    EXPECT_EQ(m->visibleIcons().size(), 2);
    m->setCategoryID(std::nullopt);
    EXPECT_EQ(seen.size(), model->catalog().icons.size()) << "leaving the list shows every icon";
    m->setQuery(QStringLiteral("arrow"));

    // A new catalog under the same query is filtered anew.
    locateAt(*model, QStringLiteral(PICTAVO_TEST_DATA "/grid-catalog.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(m->visibleIcons(), model->catalog().filter(QStringLiteral("arrow"), std::nullopt));
    EXPECT_EQ(m->visibleIndexes(),
              model->catalog().filterIndexes(QStringLiteral("arrow"), std::nullopt));
}

// The facts the views read: each follows the change that can move it, and a count read
// after a change is of the new filter, never the cached one.
TEST_F(SearchInModel, VisibleCountFollowsFilterAndCatalog)
{
    auto model = makeModel();
    Search *m = model->search();
    QSignalSpy countSpy(m, &Search::visibleCountChanged);
    EXPECT_EQ(model->iconCount(), 0);
    EXPECT_EQ(m->visibleCount(), 0);
    locateAt(*model, catalogData + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(countSpy.count(), 1);
    EXPECT_EQ(model->iconCount(), 9);
    EXPECT_EQ(model->categoryCount(), 4);

    struct Step {
        const char *what;
        std::function<void()> change;
        int visible;
    };
    const Step steps[] = {
        {"everything", [] {}, 9},
        {"a query", [&] { m->setQuery(QStringLiteral("left arrow")); }, 2},
        {"a category on top", [&] { m->setCategoryID(QStringLiteral("misc")); }, 0},
        {"the query cleared", [&] { m->setQuery(QString()); }, 1},
        {"all categories", [&] { m->setCategoryID(std::nullopt); }, 9},
    };
    int notified = countSpy.count();
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(m->visibleCount(), step.visible) << step.what;
        EXPECT_EQ(m->visibleCount(), int(m->visibleIcons().size())) << step.what;
        if (&step != &steps[0]) {
            EXPECT_EQ(countSpy.count(), ++notified) << step.what;
        }
    }

    // A new catalog under the same filter is counted again.
    m->setQuery(QStringLiteral("bell"));
    const int bells = m->visibleCount();
    locateAt(*model, catalogData + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(model->iconCount(), 1);
    EXPECT_NE(m->visibleCount(), bells);
    EXPECT_EQ(m->visibleCount(), int(m->visibleIcons().size()));
}

// A new catalog that names the category otherwise, or not at all, changes its label.
TEST_F(SearchInModel, ANewCatalogRelabelsTheCategory)
{
    auto model = makeModel();
    Search *m = model->search();
    m->setCategoryID(QStringLiteral("arrows"));
    QSignalSpy labelSpy(m, &Search::categoryLabelChanged);
    locateAt(*model, catalogData + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(m->categoryLabel(), QStringLiteral("Arrows"));
    EXPECT_EQ(labelSpy.count(), 1);
    locateAt(*model, QStringLiteral(PICTAVO_TEST_DATA "/grid-catalog.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(labelSpy.count(), 1) << "the same label in the next catalog";
    locateAt(*model, catalogData + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*model));
    EXPECT_EQ(m->categoryLabel(), QStringLiteral("All Categories"));
    EXPECT_EQ(labelSpy.count(), 2);
}

} // namespace
