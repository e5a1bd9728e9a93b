// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Favourites and recent icons: the stored form, the lists on their own, what the model shows of
// them, and the lists shown instead of a category.

#include "app/AppModel.h"
#include "app/IconLists.h"
#include "app/StoredSettings.h"

#include "ModelTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString shell = QStringLiteral(PICTAVO_TEST_DATA "/shell-catalog.json");
const QString grid = QStringLiteral(PICTAVO_TEST_DATA "/grid-catalog.json");

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
}

// A settings file on disk. Each open() is a path of its own, so the store parses the file
// itself instead of handing back values this process wrote (Qt shares one parsed copy per
// path within a process).
class SettingsFile {
public:
    std::unique_ptr<QSettings> open(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("s%1.ini").arg(++m_opened));
        writeText(path, text);
        m_path = path;
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    // The file as this process would write it with `prepare`, read back from disk.
    std::unique_ptr<QSettings> written(const std::function<void(QSettings &)> &prepare)
    {
        const QString path = m_dir.filePath(QStringLiteral("w%1.ini").arg(++m_opened));
        {
            QSettings s(path, QSettings::IniFormat);
            prepare(s);
            s.sync();
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return open(file.readAll());
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

struct StoredCase {
    const char *name;
    QByteArray ini;                         // the file's [General] lines, or
    std::function<void(QSettings &)> write; // what this process stored
    QStringList favourites;
    QStringList recent;
};

void PrintTo(const StoredCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoredLists : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredLists, ReadsTheIdsThatAreValid)
{
    const StoredCase &c = GetParam();
    SettingsFile file;
    const auto store = c.write ? file.written(c.write) : file.open("[General]\n" + c.ini);
    EXPECT_EQ(StoredSettings::iconList(*store, IconCollection::Favourites).ids(), c.favourites);
    EXPECT_EQ(StoredSettings::iconList(*store, IconCollection::Recent).ids(), c.recent);
}

QStringList numbered(int from, int to)
{
    QStringList ids;
    for (int i = from; i < to; ++i)
        ids.append(QStringLiteral("set/icon-%1").arg(i));
    return ids;
}

const QStringList oddIds{
    "a/b,c",      "quote/\"q\"", "line/one\ntwo", "tab/\t",      "@Invalid()", " lead/space ",
    "semi;colon", "#hash",       "üñí/çødé",      "back\\slash", "x"};

INSTANTIATE_TEST_SUITE_P(
    , StoredLists,
    testing::Values(
        StoredCase{"Absent", "", {}, {}, {}},
        // One id comes back from an INI file as plain text.
        StoredCase{"OneId",
                   "favourites=shapes/circle\nrecent=arrows/arrow-up\n",
                   {},
                   {"shapes/circle"},
                   {"arrows/arrow-up"}},
        StoredCase{"InOrder", "favourites=b/2, a/1, c/3\n", {}, {"b/2", "a/1", "c/3"}, {}},
        StoredCase{"RepeatsAndEmptyEntriesSkipped",
                   "favourites=b/2, \"\", a/1, b/2, a/1\n",
                   {},
                   {"b/2", "a/1"},
                   {}},
        StoredCase{"EmptyList", "favourites=@Invalid()\nrecent=\n", {}, {}, {}},
        // Text is an id, whatever it says; the catalog decides whether it shows.
        StoredCase{"NumberIsText", "favourites=42\n", {}, {"42"}, {}},
        StoredCase{"OddCharactersRoundTrip",
                   "",
                   [](QSettings &s) {
                       StoredSettings::storeIconList(s, IconCollection::Favourites,
                                                     IconList(oddIds));
                   },
                   oddIds,
                   {}},
        StoredCase{"NotAList",
                   "",
                   [](QSettings &s) {
                       s.setValue("favourites", QVariantMap{{"a", 1}});
                       s.setValue("recent", QSize(2, 3));
                   },
                   {},
                   {}},
        StoredCase{"EntriesOfOtherTypesSkipped",
                   "",
                   [](QSettings &s) {
                       s.setValue("favourites",
                                  QVariantList{"a/1", QVariantMap{{"k", 1}}, QPoint(1, 2), "b/2"});
                   },
                   {"a/1", "b/2"},
                   {}},
        StoredCase{"RecentKeepsItsFirst48", "",
                   [](QSettings &s) {
                       s.setValue("recent", numbered(0, 60));
                       s.setValue("favourites", numbered(0, 60));
                   },
                   numbered(0, 60), numbered(0, 48)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IconList, KeepsOneOfEachInItsOrderAndItsCap)
{
    IconList favourites(QStringList{"a", "b"});
    EXPECT_FALSE(favourites.append("a"));
    EXPECT_FALSE(favourites.append(""));
    EXPECT_TRUE(favourites.append("c"));
    EXPECT_TRUE(favourites.remove("a"));
    EXPECT_FALSE(favourites.remove("a"));
    EXPECT_EQ(favourites.ids(), QStringList({"b", "c"}));
    EXPECT_TRUE(favourites.contains("c") && !favourites.contains("a"));

    IconList recent(QStringList{"a", "b", "c"}, 3);
    EXPECT_FALSE(recent.moveToFront("a"));
    EXPECT_TRUE(recent.moveToFront("c"));
    EXPECT_EQ(recent.ids(), QStringList({"c", "a", "b"}));
    EXPECT_TRUE(recent.moveToFront("d")); // the oldest falls off
    EXPECT_EQ(recent.ids(), QStringList({"d", "c", "a"}));
    EXPECT_FALSE(recent.contains("b"));
    EXPECT_TRUE(recent.moveToFront("b"));
    EXPECT_EQ(recent.ids(), QStringList({"b", "d", "c"}));
    EXPECT_TRUE(recent.clear());
    EXPECT_FALSE(recent.clear());
}

// ---- The lists on their own ----------------------------------------------------------------

// The lists over a catalog and a store, with no search or selection to tell.
class ListsAlone : public testing::Test {
protected:
    SettingsFile m_file;
    std::unique_ptr<QSettings> m_store = m_file.open(
        "[General]\nfavourites=gone/icon, shapes/circle\n");
    Catalog m_catalog = catalogFile(shell);
    CatalogIndex m_index{m_catalog};
    IconLists m_lists{*m_store, m_index};
};

TEST_F(ListsAlone, EditAndStoreWithoutASearchOrASelection)
{
    QSignalSpy favourites(&m_lists, &IconLists::favouritesChanged);
    m_lists.setFavourite("arrows/arrow-up", true);
    m_lists.setFavourite("gone/other", true); // no catalog icon: not added
    EXPECT_EQ(m_store->value("favourites").toStringList(),
              QStringList({"gone/icon", "shapes/circle", "arrows/arrow-up"}));
    EXPECT_EQ(m_lists.favouriteIds(), QStringList({"shapes/circle", "arrows/arrow-up"}));
    EXPECT_EQ(m_lists.favouriteCount(), 2);
    EXPECT_EQ(favourites.count(), 1);
    EXPECT_FALSE(m_lists.selectedFavourite()) << "no selection, no selected favourite";

    // Every use goes to the front of the recent list, which keeps its newest 48.
    for (const QString &id : numbered(0, StoredSettings::recentCap))
        m_lists.noteUsed(id);
    m_lists.noteUsed("arrows/arrow-down");
    const QStringList recent = m_store->value("recent").toStringList();
    ASSERT_EQ(recent.size(), StoredSettings::recentCap);
    EXPECT_EQ(recent.first(), QStringLiteral("arrows/arrow-down"));
    EXPECT_EQ(recent.last(), QStringLiteral("set/icon-1")) << "the oldest fell off";
    EXPECT_EQ(m_lists.recentIds(), QStringList({"arrows/arrow-down"}));
}

// Many icons used at once: all at the front in the order given, the newest 48 kept, one write.
TEST_F(ListsAlone, ManyUsedAtOnceAreOneChange)
{
    m_lists.noteUsed("arrows/arrow-down");
    QSignalSpy recentChanged(&m_lists, &IconLists::recentChanged);
    const QStringList many = numbered(0, StoredSettings::recentCap + 2);
    m_lists.noteUsed(many);
    EXPECT_EQ(m_store->value("recent").toStringList(), many.first(StoredSettings::recentCap));
    EXPECT_EQ(recentChanged.count(), 1);
    m_lists.noteUsed(QStringList({"set/icon-3", "arrows/arrow-down", "set/icon-3"}));
    const QStringList recent = m_store->value("recent").toStringList();
    EXPECT_EQ(recent.mid(0, 3), QStringList({"set/icon-3", "arrows/arrow-down", "set/icon-0"}));
    EXPECT_EQ(recent.size(), StoredSettings::recentCap);
    EXPECT_EQ(recentChanged.count(), 2);
}

// The file turns to garbage (or to no file) while the app runs: a toggle must not write back
// what parsed of it and drop the user's lists and other settings.
TEST_F(ListsAlone, AChangeToAFileThatIsNoLongerFitIsRefusedAndWritesNothing)
{
    const QByteArray garbage(
        "[General]\nfavourites=shapes/circle\nrecent=shapes/circle\n\x01\x02 no setting\nonboarded=true\n");
    writeText(m_file.path(), garbage);
    m_lists.setFavourite("arrows/arrow-up", true);
    m_lists.noteUsed("arrows/arrow-up");
    QFile file(m_file.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
    EXPECT_FALSE(m_lists.isFavourite("arrows/arrow-up"));

    ASSERT_TRUE(QFile::remove(m_file.path()));
    ASSERT_TRUE(QFile(m_file.path()).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(m_file.path()).resize(StoredSettings::maxFileBytes + 1));
    m_lists.setFavourite("arrows/arrow-up", true);
    EXPECT_EQ(QFileInfo(m_file.path()).size(), StoredSettings::maxFileBytes + 1);
    EXPECT_FALSE(m_lists.isFavourite("arrows/arrow-up"));
}

// A store that read the file while another process replaced it holds the old parse with the
// new file's size and time, and QSettings then sees no change to take in. Here the new file
// has the old one's size and time outright: the change must still be made on what it holds.
TEST(ChangeIconList, WorksOnTheFileAsItIsThoughTheStoreLooksCurrent)
{
    SettingsFile file;
    std::unique_ptr<QSettings> store = file.open(
        "[General]\nfavourites=shapes/circle\ntheme=dark\n");
    ASSERT_EQ(StoredSettings::iconList(*store, IconCollection::Favourites).ids(),
              QStringList({"shapes/circle"}));
    const QByteArray native = QFile::encodeName(file.path());
    struct stat old {};
    ASSERT_EQ(::stat(native.constData(), &old), 0);

    // Replaced as QSettings does it, by a rename.
    const QString next = file.path() + QStringLiteral(".next");
    writeText(next, "[General]\nfavourites=shapes/square\ntheme=auto\n");
    ASSERT_EQ(::rename(QFile::encodeName(next).constData(), native.constData()), 0);
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
    struct stat now {};
    ASSERT_EQ(::stat(native.constData(), &now), 0);
    ASSERT_EQ(now.st_size, old.st_size);
    ASSERT_NE(now.st_ino, old.st_ino);

    const StoredSettings::ListChange change =
        StoredSettings::changeIconList(*store, IconCollection::Favourites, [](IconList &list) {
            return list.append(QStringLiteral("arrows/arrow-up"));
        });
    ASSERT_FALSE(change.failure) << change.failure->toStdString();
    EXPECT_TRUE(change.stored);
    const QStringList expected{"shapes/square", "arrows/arrow-up"};
    EXPECT_EQ(change.list.ids(), expected);
    // Read back under a name of its own: this process holds a parse of the file's own name.
    const QString copy = file.path() + QStringLiteral(".copy");
    ASSERT_TRUE(QFile::copy(file.path(), copy));
    const QSettings disk(copy, QSettings::IniFormat);
    EXPECT_EQ(StoredSettings::iconList(disk, IconCollection::Favourites).ids(), expected);
    EXPECT_EQ(disk.value("theme").toString(), QStringLiteral("auto"))
        << "the other settings as the file has them";
}

TEST(UserStore, IsWhereQSettingsKeepsTheAppsStore)
{
    EXPECT_EQ(StoredSettings::userFile(),
              QSettings(QStringLiteral("Pictavo"), QStringLiteral("Pictavo")).fileName());
}

// A new catalog recounts both lists and tells of both, though neither list changed.
TEST_F(ListsAlone, ANewCatalogIsCountedAnew)
{
    EXPECT_EQ(m_lists.favouriteCount(), 1);
    QSignalSpy favourites(&m_lists, &IconLists::favouritesChanged);
    QSignalSpy recent(&m_lists, &IconLists::recentChanged);
    m_catalog = catalogText(R"({"sizes":[24],"categories":[{"id":"gone","label":"Gone","icons":[
        {"name":"icon","keywords":[]}]},{"id":"shapes","label":"Shapes","icons":[
        {"name":"circle","keywords":[]}]}]})");
    m_index.reset();
    m_lists.followCatalog();
    EXPECT_EQ(favourites.count(), 1);
    EXPECT_EQ(recent.count(), 1);
    EXPECT_EQ(m_lists.favouriteCount(), 2);
    EXPECT_EQ(m_lists.favouriteIds(), QStringList({"gone/icon", "shapes/circle"}));
}

// The search that shows a list reads it anew before the list's own signal goes out, and counts
// it after; a list it does not show leaves it alone.
TEST_F(ListsAlone, TheShownListIsReadAnewBeforeItsSignal)
{
    Search search(m_index);
    IconLists lists(*m_store, m_index, &search);
    search.setListSource([&](IconCollection c) { return lists.shownIndexes(c); });
    search.setCollection(IconCollection::Favourites);
    ASSERT_EQ(search.visibleCount(), 1);
    QStringList heard;
    QObject::connect(&lists, &IconLists::favouritesChanged, [&] {
        heard << QStringLiteral("favourites: %1").arg(search.visibleIcons().size());
    });
    QObject::connect(&lists, &IconLists::recentChanged, [&] { heard << QStringLiteral("recent"); });
    QObject::connect(&search, &Search::visibleCountChanged,
                     [&] { heard << QStringLiteral("count"); });
    lists.setFavourite("arrows/arrow-down", true);
    EXPECT_EQ(heard, QStringList({"favourites: 2", "count"}));
    EXPECT_EQ(search.visibleCount(), 2);
    heard.clear();
    lists.noteUsed("arrows/arrow-down");
    EXPECT_EQ(heard, QStringList({"recent"}));
}

// ---- In the model -------------------------------------------------------------------------

// A model over a settings file, loaded from a catalog.
class ModelLists : public testing::Test {
protected:
    AppModel &start(const QByteArray &ini, const QString &catalog = shell)
    {
        m_model = std::make_unique<AppModel>(m_file.open("[General]\nonboarded=true\n" + ini));
        load(catalog);
        return *m_model;
    }
    void load(const QString &catalog)
    {
        m_model->setLocator([catalog] { return std::optional(catalog); });
        bool finished = false;
        m_model->load([&] { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
        ASSERT_EQ(m_model->state(), AppModel::Ready);
    }
    QStringList stored(const char *key) const { return m_model->store().value(key).toStringList(); }
    QStringList visible() const
    {
        QStringList ids;
        for (const Icon &icon : m_model->search()->visibleIcons())
            ids.append(icon.id);
        return ids;
    }
    // What another program (pictavo-cli) leaves in the file meanwhile.
    void rewriteFile(const QByteArray &ini)
    {
        writeText(m_file.path(), "[General]\nonboarded=true\n" + ini);
    }

    SettingsFile m_file;
    std::unique_ptr<AppModel> m_model;
};

TEST_F(ModelLists, IdsTheCatalogLacksAreKeptButNotShown)
{
    AppModel &m = start("favourites=gone/icon, shapes/circle, arrows/arrow-00\n"
                        "recent=arrows/arrow-00, arrows/arrow-up\n");
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"shapes/circle"}));
    EXPECT_EQ(m.lists()->favouriteCount(), 1);
    EXPECT_EQ(m.lists()->recentIds(), QStringList({"arrows/arrow-up"}));
    EXPECT_EQ(m.lists()->recentCount(), 1);

    // A change keeps them in the store.
    m.lists()->setFavourite("arrows/arrow-up", true);
    EXPECT_EQ(stored("favourites"),
              QStringList({"gone/icon", "shapes/circle", "arrows/arrow-00", "arrows/arrow-up"}));
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"shapes/circle", "arrows/arrow-up"}));

    // A catalog that has one of them again shows it, in its place.
    QSignalSpy favourites(m.lists(), &IconLists::favouritesChanged);
    load(grid);
    EXPECT_GE(favourites.count(), 1);
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"arrows/arrow-00", "arrows/arrow-up"}));
    EXPECT_EQ(m.lists()->recentIds(), QStringList({"arrows/arrow-00", "arrows/arrow-up"}));
}

TEST_F(ModelLists, StartingWritesNeitherList)
{
    // Repeats, an entry of another type and an id of no catalog: read past, left as they are.
    const QByteArray favourites = "favourites=shapes/circle, @Point(1 2), shapes/circle, gone/x\n";
    const QByteArray recent = "recent=shapes/circle, shapes/circle\n";
    AppModel &m = start(favourites + recent);
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"shapes/circle"}));
    EXPECT_EQ(m.lists()->favourites().ids(), QStringList({"shapes/circle", "gone/x"}));
    EXPECT_EQ(m.lists()->recentIds(), QStringList({"shapes/circle"}));
    m.app()->setTheme(ThemePref::Dark); // another key is written
    m.store().sync();
    QFile file(m_file.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains(favourites)) << text.toStdString();
    EXPECT_TRUE(text.contains(recent)) << text.toStdString();
    EXPECT_TRUE(text.contains("theme=dark"));
}

TEST_F(ModelLists, AHugeListIsReadAndShowsWhatTheCatalogHas)
{
    QByteArray line = "favourites=";
    for (int i = 0; i < 100000; ++i)
        line += "set/icon-" + QByteArray::number(i % 90000) + ", ";
    line += "arrows/arrow-down, shapes/circle\n";
    AppModel &m = start(line);
    EXPECT_EQ(m.lists()->favourites().size(), 90002);
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"arrows/arrow-down", "shapes/circle"}));
    m.search()->setCollection(IconCollection::Favourites);
    EXPECT_EQ(visible(), QStringList({"arrows/arrow-down", "shapes/circle"}));
}

TEST_F(ModelLists, FavouritesAreAddedAtTheEndAndStoredAtOnce)
{
    AppModel &m = start("");
    QSignalSpy changed(m.lists(), &IconLists::favouritesChanged);
    m.lists()->setFavourite("shapes/circle", true);
    m.lists()->setFavourite("arrows/arrow-up", true);
    m.lists()->setFavourite("shapes/circle", true); // already there
    m.lists()->setFavourite("gone/icon", true);     // not an icon of the catalog
    EXPECT_EQ(stored("favourites"), QStringList({"shapes/circle", "arrows/arrow-up"}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m.lists()->isFavourite("shapes/circle"));
    m.lists()->setFavourite("shapes/circle", false);
    EXPECT_EQ(stored("favourites"), QStringList({"arrows/arrow-up"}));
    m.lists()->setFavourite("arrows/arrow-up", false);
    EXPECT_FALSE(m.store().contains("favourites"));
    EXPECT_EQ(m.lists()->favouriteCount(), 0);
}

TEST_F(ModelLists, ManyIconsToggleTogether)
{
    AppModel &m = start("favourites=shapes/circle\n");
    QSignalSpy changed(m.lists(), &IconLists::favouritesChanged);
    // Not all favourites yet: the rest are added, in the order given.
    m.lists()->toggleFavourites(
        {"arrows/arrow-down", "shapes/circle", "gone/icon", "arrows/arrow-up"});
    EXPECT_EQ(m.lists()->favouriteIds(),
              QStringList({"shapes/circle", "arrows/arrow-down", "arrows/arrow-up"}));
    EXPECT_TRUE(m.lists()->allFavourite({"arrows/arrow-down", "arrows/arrow-up"}));
    // All of them favourites: all removed.
    m.lists()->toggleFavourites({"arrows/arrow-up", "shapes/circle"});
    EXPECT_EQ(m.lists()->favouriteIds(), QStringList({"arrows/arrow-down"}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(m.lists()->allFavourite({}));
    m.lists()->toggleFavourites({"gone/icon"});
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ModelLists, AChangeAnotherProgramMadeIsKept)
{
    AppModel &m = start("favourites=shapes/circle\n");
    rewriteFile("favourites=shapes/circle, arrows/arrow-down\n");
    m.lists()->setFavourite("arrows/arrow-up", true);
    EXPECT_EQ(m.lists()->favouriteIds(),
              QStringList({"shapes/circle", "arrows/arrow-down", "arrows/arrow-up"}));
    EXPECT_EQ(stored("favourites"), m.lists()->favouriteIds());

    // The other program removed one once this write was out: a toggle here works on that
    // list too.
    QCoreApplication::processEvents();
    rewriteFile("favourites=arrows/arrow-up\n");
    m.lists()->toggleFavourites({"arrows/arrow-up"});
    EXPECT_TRUE(m.lists()->favouriteIds().isEmpty());
}

TEST_F(ModelLists, TheSelectionsFavouriteStateFollowsBoth)
{
    AppModel &m = start("favourites=shapes/circle\n");
    QSignalSpy spy(m.lists(), &IconLists::selectedFavouriteChanged);
    m.selection()->setLead(QStringLiteral("shapes/circle"));
    EXPECT_TRUE(m.lists()->selectedFavourite());
    m.lists()->setFavourite("shapes/circle", false);
    EXPECT_FALSE(m.lists()->selectedFavourite());
    m.selection()->setLead(QStringLiteral("arrows/arrow-up"));
    m.lists()->toggleFavourites({"arrows/arrow-up"});
    EXPECT_TRUE(m.lists()->selectedFavourite());
    m.selection()->setLead(std::nullopt);
    EXPECT_FALSE(m.lists()->selectedFavourite());
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(ModelLists, AListIsShownInsteadOfACategory)
{
    AppModel &m = start("favourites=shapes/circle, arrows/arrow-down, arrows/arrow-up\n"
                        "recent=arrows/arrow-up, shapes/circle\n");
    m.search()->setCategoryID(QStringLiteral("arrows"));
    QSignalSpy label(m.search(), &Search::categoryLabelChanged);
    m.search()->setCollection(IconCollection::Favourites);
    EXPECT_EQ(m.search()->categoryID(), std::nullopt);
    EXPECT_EQ(m.search()->categoryLabel(), QStringLiteral("Favourites"));
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(visible(), QStringList({"shapes/circle", "arrows/arrow-down", "arrows/arrow-up"}));
    EXPECT_EQ(m.search()->visibleCount(), 3);

    // The search ranks inside the list; equal ranks keep the list's order.
    m.search()->setQuery(QStringLiteral("arrow"));
    EXPECT_EQ(visible(), QStringList({"arrows/arrow-down", "arrows/arrow-up"}));
    m.search()->setQuery(QStringLiteral("arrow-up"));
    EXPECT_EQ(visible(), QStringList({"arrows/arrow-up"}));
    m.search()->setQuery(QString());

    // Removing a favourite while it shows takes it out of the grid.
    QSignalSpy count(m.search(), &Search::visibleCountChanged);
    m.lists()->setFavourite("arrows/arrow-down", false);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(m.search()->visibleCount(), 2);

    m.search()->setCollection(IconCollection::Recent);
    EXPECT_EQ(m.search()->categoryLabel(), QStringLiteral("Recent"));
    EXPECT_EQ(visible(), QStringList({"arrows/arrow-up", "shapes/circle"}));

    // Any category choice, all of them included, leaves the list.
    m.search()->setCategoryID(std::nullopt);
    EXPECT_EQ(m.search()->collection(), std::nullopt);
    EXPECT_EQ(m.search()->categoryLabel(), QStringLiteral("All Categories"));
    EXPECT_EQ(m.search()->visibleCount(), 3);
    m.search()->setCollection(IconCollection::Recent);
    m.search()->setCategoryID(QStringLiteral("shapes"));
    EXPECT_EQ(m.search()->collection(), std::nullopt);
    EXPECT_EQ(visible(), QStringList({"shapes/circle"}));
}

TEST_F(ModelLists, ClearRecentLeavesFavouritesAlone)
{
    AppModel &m = start("favourites=shapes/circle\nrecent=shapes/circle, gone/x\n");
    QSignalSpy recent(m.lists(), &IconLists::recentChanged);
    m.lists()->clearRecent();
    EXPECT_EQ(recent.count(), 1);
    EXPECT_FALSE(m.store().contains("recent"));
    EXPECT_EQ(stored("favourites"), QStringList({"shapes/circle"}));
    m.lists()->clearRecent();
    EXPECT_EQ(recent.count(), 1);
}

} // namespace
