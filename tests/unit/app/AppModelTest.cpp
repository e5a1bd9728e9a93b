// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The model as a whole: the load, and the parts it makes over one store.

#include "app/AppModel.h"
#include "app/Selection.h"
#include "app/StoredSettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

// Runs AppModel over an INI file in a temporary directory and catalogs from the test data, with
// real loads that finish through the event loop. A test builds a model with makeModel, points it
// at a catalog with locateAt and waits in loadAndWait before it looks at the state, the catalog or
// the parts. Models made one after another in a test open the same file, which is how a restart is
// played. The table-driven cases cover how a first load ends; the later tests cover repeated and
// overlapping loads and the settings.
const QString data = QStringLiteral(PICTAVO_TEST_DATA "/catalog");

// googletest makes a new fixture object for each test, so every test starts with an empty
// directory and no stored settings.
class ModelFixture : public testing::Test {
protected:
    // The values that prepare writes are in the store before the model is built, so the model's
    // parts find them as settings of an earlier run. The model then owns the store, and tests
    // reach it through store().
    std::unique_ptr<AppModel> makeModel(std::function<void(QSettings &)> prepare = {})
    {
        auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s.ini")),
                                                 QSettings::IniFormat);
        // An empty std::function converts to false; calling it would throw.
        if (prepare)
            prepare(*store);
        return std::make_unique<AppModel>(std::move(store));
    }
    static void locateAt(AppModel &m, std::optional<QString> path)
    {
        // The path is captured by value because the locator is called after this function has
        // returned. An empty optional plays an app whose catalog cannot be found.
        m.setLocator([path] { return path; });
    }
    // Waiting with qWaitFor keeps the event loop running, so the load can deliver its result here.
    // The return value is false when 10 seconds pass without the callback, and callers assert on
    // it.
    static bool loadAndWait(AppModel &m)
    {
        bool finished = false;
        m.load([&] { finished = true; });
        return QTest::qWaitFor([&] { return finished; }, 10000);
    }

    // As a fixture member it outlives the models, which are locals of the test bodies; its
    // destructor deletes the directory.
    QTemporaryDir m_dir;
};

struct LoadCase {
    const char *name;
    std::optional<QString> where;
    AppModel::LoadState state;
    const char *message; // exact, or prefix when it ends with ": "
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoadCase.
void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class AppModelLoad : public ModelFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(AppModelLoad, PublishesStateAndMessage)
{
    const LoadCase &c = GetParam();
    auto m = makeModel();
    locateAt(*m, c.where);
    // A new model is already in Loading, so a load makes exactly one change, to Ready or to
    // Failed.
    QSignalSpy stateSpy(m.get(), &AppModel::stateChanged);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), c.state);
    EXPECT_EQ(stateSpy.count(), 1);
    const QString message = QString::fromUtf8(c.message);
    // A message ending in ": " is only the fixed start, and the real one must go on with some
    // reason after it. The endless_device text ends in ")" and is compared whole, as is the empty
    // message of a good load.
    if (message.endsWith(QLatin1String(": ")))
        EXPECT_TRUE(m->failureMessage().startsWith(message)
                    && m->failureMessage().size() > message.size())
            << m->failureMessage().toStdString();
    else
        EXPECT_EQ(m->failureMessage(), message);
    // When no catalog was ever loaded, a failure leaves the placeholder in place: its sizes, and
    // no icons.
    if (c.state == AppModel::Failed) {
        EXPECT_EQ(m->catalog().sizes, Catalog::placeholder().sizes);
        EXPECT_TRUE(m->catalog().icons.isEmpty());
        EXPECT_FALSE(m->app()->showOnboarding()); // a failed load never shows the tour
    } else {
        EXPECT_EQ(m->catalog().icons.size(), 9);
        EXPECT_TRUE(m->app()->showOnboarding()); // never onboarded
    }
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores. /dev/zero never reaches an end of file, so a load that simply read to
// the end would not finish.
INSTANTIATE_TEST_SUITE_P(
    AppModel, AppModelLoad,
    testing::Values(
        LoadCase{"ready", data + QStringLiteral("/search.json"), AppModel::Ready, ""},
        LoadCase{"missing", std::nullopt, AppModel::Failed,
                 "The icon catalog is missing from the app."},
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
    // Opening a pipe for reading normally blocks until someone opens it for writing, so the load
    // has to look at the kind of file first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto m = makeModel();
    locateAt(*m, pipe);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Failed);
    EXPECT_EQ(m->failureMessage(),
              QStringLiteral(
                  "Could not read the icon catalog: Not a regular file, but a named pipe (")
                  + pipe + QLatin1Char(')'));
}

TEST_F(ModelFixture, FailureNamesWhatAndWhere)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/malformed.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The positions in the message count from zero: the second keyword of the second icon in the
    // first category.
    EXPECT_EQ(
        m->failureMessage(),
        QStringLiteral(
            "Could not read the icon catalog: categories[0].icons[1].keywords[1] is a number, not a string"));
}

TEST_F(ModelFixture, OnboardedUserSeesNoTour)
{
    auto m = makeModel([](QSettings &s) { s.setValue("onboarded", true); });
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_FALSE(m->app()->showOnboarding());
}

TEST_F(ModelFixture, LaterFailureKeepsTheLoadedCatalog)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The first load raised the tour, as this store has no onboarded mark. Lowering it here lets
    // the check after the failed load show that the failure did not raise it again.
    m->app()->setShowOnboarding(false);
    locateAt(*m, data + QStringLiteral("/malformed.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Failed);
    EXPECT_EQ(m->catalog().icons.size(), 9);
    EXPECT_FALSE(m->app()->showOnboarding());

    locateAt(*m, data + QStringLiteral("/minimal.json"));
    // Created after the first two loads, so it counts the third one alone.
    QSignalSpy catalogSpy(m.get(), &AppModel::catalogChanged);
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_EQ(m->failureMessage(), QString());
    EXPECT_EQ(m->catalog().icons.size(), 1);
    EXPECT_EQ(catalogSpy.count(), 1);
}

// Handlers of the new catalog's signals look the selected icon up in that catalog: a position
// from the last, larger one would lie past the end of this one.
TEST_F(ModelFixture, ASmallerCatalogIsWhatTheFirstSignalsSee)
{
    auto m = makeModel();
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    m->selection()->setLead(QStringLiteral("misc/bell"));
    ASSERT_TRUE(m->selection()->hasSelectedIcon()); // the index is built now
    ASSERT_EQ(m->selection()->selectedName(), QStringLiteral("bell"));

    std::vector<std::pair<bool, QString>> seen;
    auto look = [&] {
        seen.emplace_back(m->selection()->hasSelectedIcon(), m->selection()->selectedName());
    };
    // Connected only after the first load, so just the second load's signals are recorded. A
    // lambda connected without a context object runs inside the emit, and so sees the model as it
    // is at that very moment.
    QObject::connect(m.get(), &AppModel::catalogChanged, look);
    QObject::connect(m->selection(), &Selection::selectedIconChanged, look);
    locateAt(*m, data + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // With nothing recorded the loop below would pass without checking anything.
    ASSERT_FALSE(seen.empty());
    for (const auto &[has, name] : seen) {
        EXPECT_FALSE(has);
        EXPECT_EQ(name, QString());
    }
}

TEST_F(ModelFixture, StaleLoadDoesNotOverwriteANewerOne)
{
    // A large first catalog is still decoding when the second, small one is asked for.
    const QString big = m_dir.filePath(QStringLiteral("big.json"));
    {
        QByteArray json = R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[)";
        const QByteArray svg = "\"line-24\":\"" + QByteArray(4000, 'x') + "\"";
        // Each icon carries a 4000-byte string, so 4000 of them make about 16 MB of JSON. The
        // comma goes before every icon but the first: i = 1 adds
        // ,{"name":"i1","keywords":[],"svgs":{...}}.
        for (int i = 0; i < 4000; ++i)
            json += (i ? "," : "") + QByteArray(R"({"name":"i)") + QByteArray::number(i)
                    + R"(","keywords":[],"svgs":{)" + svg + "}}";
        json += "]}]}";
        // The file is closed at the end of this block, which puts all the bytes on disk before the
        // load opens it.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    auto m = makeModel();
    bool firstDone = false;
    locateAt(*m, big);
    // Not waited for: control has to reach the second load while this one is still at work.
    m->load([&] { firstDone = true; });
    locateAt(*m, data + QStringLiteral("/minimal.json"));
    ASSERT_TRUE(loadAndWait(*m));
    EXPECT_EQ(m->catalog().icons.size(), 1);
    // Let the first decode finish too; it must be dropped.
    QTest::qWait(1500);
    // A load that was overtaken drops its callback as well as its result.
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(m->state(), AppModel::Ready);
    EXPECT_EQ(m->catalog().icons.size(), 1);
}

TEST_F(ModelFixture, FirstIconsInCatalogOrderWhateverTheFilter)
{
    auto m = makeModel();
    // Before a load the placeholder has no icons to give.
    EXPECT_TRUE(m->firstIcons(3).isEmpty());
    locateAt(*m, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*m));
    // The query narrows the search, but firstIcons must take no notice of it.
    m->search()->setQuery(QStringLiteral("arrow"));

    const QVariantList three = m->firstIcons(3);
    ASSERT_EQ(three.size(), 3);
    const QStringList names{QStringLiteral("alarm"), QStringLiteral("door-bell"),
                            QStringLiteral("bell-ring")};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap cell = three[i].toMap();
        EXPECT_EQ(cell.value(QStringLiteral("name")).toString(), names[i]);
        EXPECT_EQ(cell.value(QStringLiteral("iconId")).toString(),
                  QStringLiteral("alerts/") + names[i]);
        // Checked first, since value<Icon>() on a variant of another type would just give a
        // default-made Icon.
        ASSERT_TRUE(cell.value(QStringLiteral("icon")).canConvert<Icon>());
        EXPECT_EQ(cell.value(QStringLiteral("icon")).value<Icon>().id,
                  QStringLiteral("alerts/") + names[i]);
    }
    // A count above the catalog's size is cut to it, 100 to 9 here; zero and negative counts give
    // an empty list.
    EXPECT_EQ(m->firstIcons(100).size(), 9);
    EXPECT_TRUE(m->firstIcons(0).isEmpty());
    EXPECT_TRUE(m->firstIcons(-1).isEmpty());
}

TEST_F(ModelFixture, MarkOnboardedKeepsTheTourAwayNextTime)
{
    {
        // The inner block destroys this model and its QSettings before the next model opens the
        // same path.
        auto m = makeModel();
        m->app()->markOnboarded();
        EXPECT_EQ(m->store().value(QStringLiteral("onboarded")), QVariant(true));
    }
    auto next = makeModel();
    locateAt(*next, data + QStringLiteral("/search.json"));
    ASSERT_TRUE(loadAndWait(*next));
    EXPECT_FALSE(next->app()->showOnboarding());
}

TEST_F(ModelFixture, DefaultsWithEmptyStore)
{
    auto m = makeModel();
    // Loading is the state from construction on, even though load() has not been called.
    EXPECT_EQ(m->state(), AppModel::Loading);
    EXPECT_EQ(m->catalog().sizes, (QList<qint64>{16, 20, 24}));
    EXPECT_EQ(m->iconCount(), 0);
}

// Every part's settings written through the model come back from the same store.
TEST_F(ModelFixture, WritesSurviveARestartWithTheirKinds)
{
    {
        // No catalog is loaded in this test: the settings are written and read without one. The
        // size 16 is among the placeholder's sizes.
        auto m = makeModel();
        m->look()->setStyle(IconStyle::Duotone);
        m->look()->setSize(16);
        m->look()->setStroke(1.25);
        // Zero is a value of its own and must not come back as if the setting were absent.
        m->look()->setRound(0);
        m->look()->setColorHex(QStringLiteral("#112233"));
        m->look()->setColorAlpha(0.4);
        m->look()->setDuoHex(QStringLiteral("#445566"));
        m->look()->setDuoAlpha(0.75);
        m->actions()->setCodeFormat(CodeFormat::Vue);
        m->actions()->setExportPattern(QStringLiteral("{style}/{name}"));
        m->app()->setTheme(ThemePref::Light);
    }
    auto again = makeModel();
    EXPECT_EQ(again->look()->style(), IconStyle::Duotone);
    EXPECT_EQ(again->look()->size(), 16);
    EXPECT_EQ(again->look()->stroke(), 1.25);
    EXPECT_EQ(again->look()->round(), 0);
    EXPECT_EQ(again->look()->colorHex(), QStringLiteral("#112233"));
    // Compared exactly: 0.4 has no exact binary form, so the store must give back the very same
    // double.
    EXPECT_EQ(again->look()->colorAlpha(), 0.4);
    EXPECT_EQ(again->look()->duoHex(), QStringLiteral("#445566"));
    EXPECT_EQ(again->look()->duoAlpha(), 0.75);
    EXPECT_EQ(again->actions()->codeFormat(), CodeFormat::Vue);
    EXPECT_EQ(again->actions()->exportPattern(), QStringLiteral("{style}/{name}"));
    EXPECT_EQ(again->app()->theme(), ThemePref::Light);
    // pictavo-cli --settings starts from exactly the look the app has.
    EXPECT_EQ(StoredSettings::read(again->store()).look, again->look()->styleSettings());
    // The Light theme forces the colour scheme of the whole process, so it is released here for
    // the tests that run later.
    again->app()->setTheme(ThemePref::System);
}

TEST_F(ModelFixture, OtherWritesLeaveTheLookSignalAlone)
{
    auto m = makeModel();
    // All parts write to one store, so this shows that a write by actions or search is not taken
    // for a change of the look.
    QSignalSpy look(m->look(), &Look::styleSettingsChanged);
    m->actions()->setCodeFormat(CodeFormat::Vue);
    m->actions()->setExportPattern(QStringLiteral("{name}"));
    m->search()->setQuery(QStringLiteral("bell"));
    EXPECT_EQ(look.count(), 0);
}

} // namespace
