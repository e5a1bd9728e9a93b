/*
 * Runs AppModel through catalog loads and checks what it publishes afterwards: state, failure
 * text, filtered icons, selection, toast and onboarding. The fixture builds a model over an INI
 * store in a temporary directory, and a test then sets a locator, starts a load and lets the event
 * loop run until the completion callback arrives. The locator has to be set before the load that
 * should use it. Signal spies are created just before the step they measure, because their counts
 * start at creation. Models made within one test share the same settings file, which is how a
 * value passes from one to the next.
 */
#include "app/AppModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

// The path is joined by literal concatenation, so PICTAVO_TEST_DATA has to be defined as a string
// literal by the build.
const QString data = QStringLiteral(PICTAVO_TEST_DATA "/catalog");

class ModelFixture : public testing::Test {
protected:
    // Lets the caller fill the store before the model exists, since the model is handed an already
    // prepared store. An empty function is skipped, as calling one would throw. Ownership of the
    // store moves into the model.
    std::unique_ptr<AppModel> makeModel(std::function<void(QSettings &)> prepare = {})
    {
        auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        if (prepare)
            prepare(*store);
        return std::make_unique<AppModel>(std::move(store));
    }
    // The lambda keeps its own copy of the path, so it stays valid after this call returns.
    // nullopt stands for a catalog that could not be located.
    static void locateAt(AppModel &m, std::optional<QString> path)
    {
        m.setLocator([path] { return path; });
    }
    // Returns true once the completion callback has run, or false after 10 seconds. qWaitFor keeps
    // processing events meanwhile, so results delivered through the event loop can arrive. Callers
    // assert on the result to avoid checking a model that is still loading.
    static bool loadAndWait(AppModel &m)
    {
        bool finished = false;
        m.load([&] { finished = true; });
        return QTest::qWaitFor([&] { return finished; }, 10000);
    }

    // Belongs to the fixture object, which GoogleTest creates anew for each test, so stores and
    // files never leak from one test into another. The directory is removed with it.
    QTemporaryDir m_dir;
};

// One way a first load can end. An empty path means the locator found nothing, which has its own
// message, unlike a path that leads to an unreadable file.
struct LoadCase {
    const char *name;
    std::optional<QString> where;
    AppModel::LoadState state;
    const char *message; // exact, or prefix when it ends with ": "
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

class AppModelLoad : public ModelFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(AppModelLoad, PublishesStateAndMessage)
{
    const LoadCase &c = GetParam();
    auto m = makeModel();
    locateAt(*m, c.where);
    // Created before the load, so that the single expected change is the step from Loading to the
    // final state. A load must not report the state twice.
    QSignalSpy stateSpy(m.get(), &AppModel::stateChanged);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), c.state);
    EXPECT_EQ(stateSpy.count(), 1);
    const QString message = QString::fromUtf8(c.message);
    // A message ending in a colon and a space is only the fixed part, with a reason after it that
    // may vary. The size check makes sure a reason is really there: the bare prefix alone would
    // fail.
    if (message.endsWith(QLatin1String(": ")))
        EXPECT_TRUE(m->failureMessage().startsWith(message) && m->failureMessage().size() > message.size())
            << m->failureMessage().toStdString();
    else
        EXPECT_EQ(m->failureMessage(), message);
    // With no catalog loaded before, a failure leaves the placeholder in place: its sizes are
    // still usable, but it has no icons.
    if (c.state == AppModel::Failed) {
        EXPECT_EQ(m->catalog().sizes, Catalog::placeholder().sizes);
        EXPECT_TRUE(m->catalog().icons.isEmpty());
        EXPECT_FALSE(m->showOnboarding()); // a failed load never shows the tour
    } else {
        EXPECT_EQ(m->catalog().icons.size(), 9);
        EXPECT_TRUE(m->showOnboarding()); // never onboarded
    }
}

// The endless_device row expects a full message because it does not end in the prefix form.
// Reading /dev/zero never reaches an end, so the file type has to be checked before the content is
// read.
INSTANTIATE_TEST_SUITE_P(
    AppModel, AppModelLoad,
    testing::Values(LoadCase{"ready", data + QStringLiteral("/search.json"), AppModel::Ready, ""},
                    LoadCase{"missing", std::nullopt, AppModel::Failed, "The icon catalog is missing from the app."},
                    LoadCase{"unreadable", data + QStringLiteral("/absent.json"), AppModel::Failed,
                             "Could not read the icon catalog: "},
                    LoadCase{"malformed", data + QStringLiteral("/malformed.json"), AppModel::Failed,
                             "Could not read the icon catalog: "},
                    LoadCase{"endless_device", QStringLiteral("/dev/zero"), AppModel::Failed,
                             "Could not read the icon catalog: Not a regular file, but a device (/dev/zero)"}),
    [](const testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

// Nobody will ever write to this pipe: the load must end anyway (the spinner with it).
TEST_F(ModelFixture, ANamedPipeEndsTheLoadAsAFailure)
{
    const QString pipe = m_dir.filePath(QStringLiteral("catalog.json"));
    // mkfifo returns 0 on success. Opening such a pipe for reading normally blocks until a writer
    // appears, which is why a plain open would leave the load hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto m = makeModel();
    locateAt(*m, pipe);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Failed);
    EXPECT_EQ(m->failureMessage(), QStringLiteral("Could not read the icon catalog: Not a regular file, but a named pipe (")
                                       + pipe + QLatin1Char(')'));
}

TEST_F(ModelFixture, FailureNamesWhatAndWhere)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/malformed.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The indexes count from zero: this is the second keyword of the second icon in the first
    // category.
    EXPECT_EQ(m->failureMessage(),
              QStringLiteral("Could not read the icon catalog: categories[0].icons[1].keywords[1] is a number, not a string"));
}

TEST_F(ModelFixture, OnboardedUserSeesNoTour)
{
    // The flag is stored before the model is built. The load is otherwise the same as the ready
    // row above, where the tour does appear.
    auto m = makeModel([](QSettings &s) { s.setValue("onboarded", true); });
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_FALSE(m->showOnboarding());
}

TEST_F(ModelFixture, LaterFailureKeepsTheLoadedCatalog)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The first good load raised the tour, so it is dismissed here; the check after the failed
    // load then shows that a failure does not bring it back.
    m->setShowOnboarding(false);
    locateAt(*m, data + QStringLiteral("/malformed.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Failed);
    // These are the 9 icons of the first load. The placeholder seen after a failed first load must
    // not replace a catalog that is already there.
    EXPECT_EQ(m->catalog().icons.size(), 9);
    EXPECT_FALSE(m->showOnboarding());

    locateAt(*m, data + QStringLiteral("/minimal.json"));
    // Created after the earlier loads, so it counts only the change made by this recovery. The
    // recovery must also clear the old failure text.
    QSignalSpy catalogSpy(m.get(), &AppModel::catalogChanged);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_EQ(m->failureMessage(), QString());
    EXPECT_EQ(m->catalog().icons.size(), 1);
    EXPECT_EQ(catalogSpy.count(), 1);
}

TEST_F(ModelFixture, StaleLoadDoesNotOverwriteANewerOne)
{
    // A large first catalog is still decoding when the second, small one is asked for.
    const QString big = m_dir.filePath(QStringLiteral("big.json"));
    {
        // Writes 4000 icons with about 4000 bytes of drawing each, some 16 MB of JSON, so that
        // decoding takes noticeably longer than for the small catalog.
        QByteArray json = R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[)";
        const QByteArray svg = "\"line-24\":\"" + QByteArray(4000, 'x') + "\"";
        // The comma goes in front of every entry but the first, because JSON allows none after the
        // last.
        for (int i = 0; i < 4000; ++i)
            json += (i ? "," : "") + QByteArray(R"({"name":"i)") + QByteArray::number(i) + R"(","keywords":[],"svgs":{)"
                    + svg + "}}";
        json += "]}]}";
        // The file object ends with this block, which flushes and closes it before the load below
        // reads the path.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    auto m = makeModel();
    bool firstDone = false;
    locateAt(*m, big);
    // Started without waiting, so the next load is requested while this one is still pending.
    m->load([&] { firstDone = true; });
    locateAt(*m, data + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->catalog().icons.size(), 1);
    // Let the first decode finish too; it must be dropped.
    QTest::qWait(1500);
    // A load that was overtaken must not call its completion function either, so a caller can take
    // the callback to mean that its own result was published.
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_EQ(m->catalog().icons.size(), 1);
}

TEST_F(ModelFixture, DerivedLookups)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));

    QSignalSpy labelSpy(m.get(), &AppModel::categoryLabelChanged);
    EXPECT_EQ(m->categoryLabel(), QStringLiteral("All Categories"));
    m->setCategoryID(QStringLiteral("arrows"));
    EXPECT_EQ(m->categoryLabel(), QStringLiteral("Arrows"));
    EXPECT_EQ(labelSpy.count(), 1);
    // An unknown id is handled differently by the two lookups: the heading falls back to All
    // Categories, while label() returns the id itself. The filter still applies the unknown id and
    // so finds nothing.
    m->setCategoryID(QStringLiteral("nowhere"));
    EXPECT_EQ(m->categoryLabel(), QStringLiteral("All Categories"));
    EXPECT_EQ(m->label(QStringLiteral("nowhere")), QStringLiteral("nowhere"));
    EXPECT_EQ(m->label(QStringLiteral("misc")), QStringLiteral("Misc"));
    EXPECT_TRUE(m->visibleIcons().isEmpty());

    // Category and query are combined, so the unknown category has to be cleared first or the
    // query would have nothing to search.
    m->setCategoryID(std::nullopt);
    m->setQuery(QStringLiteral("left arrow"));
    const QList<Icon> visible = m->visibleIcons();
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible[0].id, QStringLiteral("arrows/left-arrow"));

    EXPECT_FALSE(m->selectedIcon());
    m->setSelection(QStringLiteral("misc/bell"));
    ASSERT_TRUE(m->selectedIcon());
    EXPECT_EQ(m->selectedIcon()->keywords, QStringList{QStringLiteral("ding")});
    // Differs from the valid id only by a capital letter, and a selection must match exactly.
    m->setSelection(QStringLiteral("misc/Bell"));
    EXPECT_FALSE(m->selectedIcon());
}

// Every view reads the visible list after a keystroke; the filter must run once for all of
// them, and again only when the query, the category or the catalog changes.
TEST_F(ModelFixture, VisibleIconsAreFilteredOncePerChange)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));

    m->setQuery(QStringLiteral("arrow"));
    // The address of the list's data serves as a mark for the cached result. Reading again without
    // a change in between must give the same buffer, not a newly filtered one.
    const qsizetype *first = m->visibleIndexes().constData();
    EXPECT_EQ(m->visibleIndexes().constData(), first) << "a second read filtered again";
    const qsizetype arrows = m->visibleIcons().size();
    EXPECT_EQ(m->visibleIndexes().size(), arrows);
    // With more than one match, the later comparisons against this count cannot pass on an empty
    // list.
    ASSERT_GT(arrows, 1);

    // Narrows the query and then returns to the earlier one. A cache that ignored the change would
    // still show the old number of icons after either step.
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
    // Reads the list from inside the signal, so the model has to drop its cached result before it
    // emits. If it emitted first, seen would hold the icons of the previous list.
    QObject::connect(m.get(), &AppModel::collectionChanged, m.get(), [&] {
        seen.clear();
        for (const Icon &icon : m->visibleIcons())
            seen << icon.id;
    });
    m->setFavourite(QStringLiteral("arrows/left-arrow"), true);
    m->setCollection(IconCollection::Favourites);
    EXPECT_EQ(seen, QStringList{QStringLiteral("arrows/left-arrow")});
    // The bell joins the favourites but does not match the query arrow, so the count stays 1 until
    // the query is cleared, when both favourites appear.
    m->setFavourite(QStringLiteral("misc/bell"), true);
    EXPECT_EQ(m->visibleIcons().size(), 1) << "the query still applies to the list";
    m->setQuery(QString());
    EXPECT_EQ(m->visibleIcons().size(), 2);
    // No category was chosen before the favourites were shown, yet setting none again must still
    // leave that list; treating it as an equal write would keep the favourites on screen.
    m->setCategoryID(std::nullopt);
    EXPECT_EQ(seen.size(), m->catalog().icons.size()) << "leaving the list shows every icon";
    m->setQuery(QStringLiteral("arrow"));

    // A new catalog under the same query is filtered anew.
    locateAt(*m, QStringLiteral(PICTAVO_TEST_DATA "/grid-catalog.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // Compares against a filter run directly on the new catalog, so an index list kept from the
    // old catalog would be noticed.
    EXPECT_EQ(m->visibleIcons(), m->catalog().filter(QStringLiteral("arrow"), std::nullopt));
    EXPECT_EQ(m->visibleIndexes(), m->catalog().filterIndexes(QStringLiteral("arrow"), std::nullopt));
}

TEST_F(ModelFixture, ToastClearsAfterItsTimeAndANewerOneRestartsIt)
{
    auto m = makeModel();
    QSignalSpy toastSpy(m.get(), &AppModel::toastChanged);
    QElapsedTimer clock;
    clock.start();
    m->flash(QStringLiteral("Copied bell"));
    EXPECT_EQ(m->toast(), QStringLiteral("Copied bell"));
    // Shorter than the 1.6 s a toast lasts, so the second replaces the first while it is still
    // showing. That is why three changes are expected and not four.
    QTest::qWait(1000);
    m->flash(QStringLiteral("Copied door-bell"));
    const qint64 second = clock.elapsed();
    EXPECT_EQ(m->toast(), QStringLiteral("Copied door-bell"));

    // Past the first toast's 1.6 s the second is still up...
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= 1900; }, 3000));
    EXPECT_EQ(m->toast(), QStringLiteral("Copied door-bell"));
    // ...and it clears 1.6 s after its own flash.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m->toast(); }, 3000));
    // The start time is read just after flash() returns, so the measured span can fall slightly
    // short of 1600 ms; the limit leaves 10 ms for that.
    EXPECT_GE(clock.elapsed() - second, 1590);
    EXPECT_EQ(toastSpy.count(), 3); // first, second, cleared
}

// The facts the views read: each follows the change that can move it, and a count read
// after a change is of the new filter, never the cached one.
TEST_F(ModelFixture, VisibleCountFollowsFilterAndCatalog)
{
    auto m = makeModel();
    QSignalSpy countSpy(m.get(), &AppModel::visibleCountChanged);
    EXPECT_EQ(m->iconCount(), 0);
    EXPECT_EQ(m->visibleCount(), 0);
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The count goes from 0 to 9 in one load and has to be announced once.
    EXPECT_EQ(countSpy.count(), 1);
    EXPECT_EQ(m->iconCount(), 9);
    EXPECT_EQ(m->categoryCount(), 4);

    // One change and the count expected after it. The steps build on each other, so their order
    // matters: the category is applied while the query is still set, and clearing the query leaves
    // the one icon in misc.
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
        // The first step changes nothing and must not be counted. The others move the count from 9
        // to 2, 0, 1 and back to 9, with one signal for each move.
        if (&step != &steps[0]) {
            EXPECT_EQ(countSpy.count(), ++notified) << step.what;
        }
    }

    // A new catalog under the same filter is counted again.
    m->setQuery(QStringLiteral("bell"));
    // Remembered so that the next catalog, loaded under the same query, can be shown to give a
    // different count.
    const int bells = m->visibleCount();
    locateAt(*m, data + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->iconCount(), 1);
    EXPECT_NE(m->visibleCount(), bells);
    EXPECT_EQ(m->visibleCount(), int(m->visibleIcons().size()));
}

TEST_F(ModelFixture, SelectedIconFacts)
{
    auto m = makeModel();
    QSignalSpy selectedSpy(m.get(), &AppModel::selectedIconChanged);
    // Selected before the catalog has it: nothing yet, then the icon once it arrives.
    m->setSelection(QStringLiteral("misc/bell"));
    EXPECT_FALSE(m->hasSelectedIcon());
    EXPECT_EQ(m->selectedIconId(), QString());
    EXPECT_EQ(m->selectedName(), QString());
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // One signal comes from setting the selection and one from the catalog that makes it resolve
    // to an icon.
    EXPECT_EQ(selectedSpy.count(), 2);
    EXPECT_TRUE(m->hasSelectedIcon());
    EXPECT_EQ(m->selectedIconId(), QStringLiteral("misc/bell"));
    EXPECT_EQ(m->selectedName(), QStringLiteral("bell"));

    // An id no icon has (ids match exactly) is no selected icon.
    m->setSelection(QStringLiteral("misc/Bell"));
    EXPECT_EQ(selectedSpy.count(), 3);
    EXPECT_FALSE(m->hasSelectedIcon());
    // The id of the selected icon is empty although a selection is set, because it comes from the
    // icon found and not from the requested text.
    EXPECT_EQ(m->selectedIconId(), QString());
}

TEST_F(ModelFixture, ExportTitleFollowsTheFormat)
{
    auto m = makeModel();
    QSignalSpy formatSpy(m.get(), &AppModel::codeFormatChanged);
    // Svg comes last because a new model already starts with it. As the first entry it would
    // change nothing, and the four signals expected below would not be four real changes.
    const std::pair<CodeFormat, const char *> cases[] = {
        {CodeFormat::React, "Copy as React"},
        {CodeFormat::ReactNative, "Copy as React Native"},
        {CodeFormat::Vue, "Copy as Vue"},
        {CodeFormat::Svg, "Export SVG…"},
    };
    for (const auto &[format, title] : cases) {
        m->setCodeFormat(format);
        EXPECT_EQ(m->exportTitle(), QString::fromUtf8(title));
    }
    EXPECT_EQ(formatSpy.count(), 4);
}

TEST_F(ModelFixture, FirstIconsInCatalogOrderWhateverTheFilter)
{
    auto m = makeModel();
    EXPECT_TRUE(m->firstIcons(3).isEmpty());
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The query is there to be ignored: the expected names come from the whole catalog, not from
    // the matches for arrow.
    m->setQuery(QStringLiteral("arrow"));

    const QVariantList three = m->firstIcons(3);
    ASSERT_EQ(three.size(), 3);
    // This is catalog order, not alphabetical: door-bell stands before bell-ring.
    const QStringList names{QStringLiteral("alarm"), QStringLiteral("door-bell"), QStringLiteral("bell-ring")};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap cell = three[i].toMap();
        EXPECT_EQ(cell.value(QStringLiteral("name")).toString(), names[i]);
        EXPECT_EQ(cell.value(QStringLiteral("iconId")).toString(), QStringLiteral("alerts/") + names[i]);
        // value<Icon>() gives a default icon when the conversion is impossible, so the type is
        // asserted first.
        ASSERT_TRUE(cell.value(QStringLiteral("icon")).canConvert<Icon>());
        EXPECT_EQ(cell.value(QStringLiteral("icon")).value<Icon>().id, QStringLiteral("alerts/") + names[i]);
    }
    // Asking for more than the catalog holds returns the 9 there are, and zero or a negative
    // number returns none.
    EXPECT_EQ(m->firstIcons(100).size(), 9);
    EXPECT_TRUE(m->firstIcons(0).isEmpty());
    EXPECT_TRUE(m->firstIcons(-1).isEmpty());
}

TEST_F(ModelFixture, MarkOnboardedKeepsTheTourAwayNextTime)
{
    {
        auto m = makeModel();
        // The first model is destroyed at the end of this block. The next one opens the same
        // settings file and must find the flag there.
        m->markOnboarded();
        EXPECT_EQ(m->store().value(QStringLiteral("onboarded")), QVariant(true));
    }
    auto next = makeModel();
    locateAt(*next, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*next));
    EXPECT_FALSE(next->showOnboarding());
}

} // namespace
