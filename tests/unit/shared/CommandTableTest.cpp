// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/CommandTable.h"

#include "app/AppModel.h"
#include "ui/shared/Support.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A model on fresh settings with a small catalog loaded, and its command table.
class CommandTableTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so settings, selection and favourites do not carry
    // over from one test to the next. A failed ASSERT in here keeps the test body from running
    // against a model that is not ready.
    void SetUp() override
    {
        auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s.ini")),
                                                 QSettings::IniFormat);
        // Has to be written before the store is moved into the model, since `store` is null
        // afterwards. WindowCommandsReachTheWindowAndTheModel relies on onboarding not showing at
        // the start.
        store->setValue(QStringLiteral("onboarded"), true);
        m_model = std::make_unique<AppModel>(std::move(store));
        // Set before load(), so that the catalog comes from the test data.
        m_model->setLocator(
            [] { return std::optional(QStringLiteral(PICTAVO_TEST_DATA "/shell-catalog.json")); });
        bool loaded = false;
        // Completion is reported through the callback, so the wait below keeps the event loop
        // running until the flag is set, for at most 10 seconds. The flag only says that loading
        // ended; the state check after it says that it succeeded.
        m_model->load([&] { loaded = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 10000));
        ASSERT_EQ(m_model->state(), AppModel::Ready);
        m_table = std::make_unique<CommandTable>(m_model.get());
    }

    // An unknown id records a failure but does not stop the test, and the null pointer is still
    // returned. To check that an id is absent, ask m_table directly.
    Command *command(const char *id) const
    {
        Command *c = m_table->command(QLatin1String(id));
        EXPECT_TRUE(c) << id;
        return c;
    }
    // No toast and an empty toast look the same here, so tests that expect nothing to happen first
    // flash a marker text.
    QString toast() const { return m_model->app()->toast().value_or(QString()); }
    void select(const char *id)
    {
        // An empty id clears the lead instead of selecting an icon whose id is empty; `*id` is the
        // terminating zero in that case.
        m_model->selection()->setLead(*id ? std::optional(QString::fromUtf8(id)) : std::nullopt);
    }

    // Members are destroyed in reverse order: the table goes before the model it points to, and
    // the directory goes last, after the model that owns the settings file inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<CommandTable> m_table;
};

// The texts every place shows, and the keys the window's shortcuts take.
struct Declared {
    const char *id;
    const char *text;
    const char *contextText;
    const char *supportText;
    // Empty for no shortcut, a string for a written key combination, or an int for one of Qt's
    // standard keys, whose actual keys depend on the platform.
    QVariant sequence;
};

TEST_F(CommandTableTest, EachCommandCarriesItsTextsPerPlaceAndItsKeys)
{
    // These are the texts with nothing selected and the code format untouched. Some of them change
    // later: "export" and "favourite" are covered in their own tests below.
    const Declared table[] = {
        {"open", "Open Pictavo", "Open Pictavo", "Open Pictavo", {}},
        {"howItWorks", "How It Works", "How It Works", "Take the tour", {}},
        {"checkForUpdates", "Check for Updates…", "Check for Updates…", "Check for updates", {}},
        {"settings", "Settings…", "Settings…", "Settings…", QStringLiteral("Ctrl+,")},
        {"quit", "Quit Pictavo", "Quit Pictavo", "Quit Pictavo", int(QKeySequence::Quit)},
        {"copyIcon", "Copy Icon", "Copy SVG", "Copy Icon", QStringLiteral("Ctrl+Shift+C")},
        {"copy", "Copy", "Copy as SVG sprite", "Copy", {}},
        {"copyPNG", "Copy as PNG", "Copy as PNG", "Copy as PNG", QStringLiteral("Ctrl+Alt+C")},
        {"export", "Export SVG…", "Export SVG…", "Export SVG…", QStringLiteral("Ctrl+S")},
        {"saveSVG", "Save SVG…", "Save SVG…", "Save SVG…", {}},
        {"savePNG", "Save PNG…", "Save PNG…", "Save PNG…", QStringLiteral("Ctrl+Shift+S")},
        {"saveSprite", "Save Sprite…", "Save sprite…", "Save Sprite…", {}},
        {"selectAll", "Select All Icons", "Select All Icons", "Select All Icons", {}},
        {"favourite", "Add to Favourites", "Add to Favourites", "Add to Favourites",
         QStringLiteral("Ctrl+D")},
        {"clearRecent", "Clear Recent", "Clear Recent", "Clear Recent", {}},
        {"website", "Visit website", "Visit website", "Visit website", {}},
        {"share", "Share on X", "Share on X", "Share on X", {}},
        {"requestIcon", "Request icon", "Request icon", "Request icon", {}},
    };
    // Makes a new command fail the test until it has a row here. Rows are looked up by id, so
    // their order is not checked.
    ASSERT_EQ(m_table->commands().size(), qsizetype(std::size(table)));
    for (const Declared &d : table) {
        Command *c = command(d.id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text(), QString::fromUtf8(d.text)) << d.id;
        EXPECT_EQ(c->contextText(), QString::fromUtf8(d.contextText)) << d.id;
        EXPECT_EQ(c->supportText(), QString::fromUtf8(d.supportText)) << d.id;
        EXPECT_EQ(c->sequence(), d.sequence) << d.id;
    }
    EXPECT_EQ(m_table->command(QStringLiteral("nothing")), nullptr);
    // keys() turns both forms of sequence, the written one and the standard-key number, into a
    // QKeySequence.
    EXPECT_EQ(command("settings")->keys(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(command("quit")->keys(), QKeySequence(QKeySequence::Quit));
}

TEST_F(CommandTableTest, IconCommandsFollowTheSelectedCatalogIcon)
{
    const char *iconCommands[] = {"copyIcon", "copy",    "copyPNG",    "export",
                                  "saveSVG",  "savePNG", "saveSprite", "favourite"};
    const char *others[] = {"open", "howItWorks", "checkForUpdates", "settings",
                            "quit", "website",    "clearRecent"};
    QSignalSpy enabledSpy(command("copyIcon"), &Command::enabledChanged);

    // The third step differs from a catalog id only in the case of one letter and must turn the
    // commands off, so ids are matched with case.
    const struct {
        const char *selection;
        bool enabled;
    } steps[] = {
        {"", false}, {"shapes/circle", true}, {"shapes/Circle", false}, {"arrows/arrow-up", true}};
    for (const auto &step : steps) {
        select(step.selection);
        for (const char *id : iconCommands)
            EXPECT_EQ(command(id)->isEnabled(), step.enabled) << id << " with " << step.selection;
        for (const char *id : others)
            EXPECT_TRUE(command(id)->isEnabled()) << id;
    }
    // The empty first step changes nothing; then the command goes on, off for the miscased id, and
    // on again, which makes three signals.
    EXPECT_EQ(enabledSpy.count(), 3);
}

TEST_F(CommandTableTest, IconCommandsReadTheSelectionWhenTheyRun)
{
    // The marker shows that the trigger did nothing: any copy would have replaced it with its own
    // toast.
    m_model->app()->flash(QStringLiteral("before"));
    command("copyIcon")->trigger(); // nothing selected
    EXPECT_EQ(toast(), QStringLiteral("before"));

    select("shapes/circle");
    command("copyIcon")->trigger();
    EXPECT_EQ(toast(), QStringLiteral("Copied circle"));
    select("arrows/arrow-up");
    command("copyPNG")->trigger();
    EXPECT_EQ(toast(), QStringLiteral("Copied arrow-up as PNG (80 px)"));

    // Selected, then gone from the catalog's ids: the command is off and does nothing.
    m_model->app()->flash(QStringLiteral("before"));
    select("gone/icon");
    command("copyIcon")->trigger();
    EXPECT_EQ(toast(), QStringLiteral("before"));
}

TEST_F(CommandTableTest, TheContextMenuRunsForItsIconWhateverTheSelection)
{
    // Off for the window (nothing selected), still there for the icon the menu opened on.
    ASSERT_FALSE(command("copyIcon")->isEnabled());
    // triggerFor() takes the icon from its argument and works even while isEnabled() is false,
    // which describes only the selection.
    command("copyIcon")->triggerFor(QStringLiteral("shapes/circle"));
    EXPECT_EQ(toast(), QStringLiteral("Copied circle"));
    select("shapes/circle");
    command("copyIcon")->triggerFor(QStringLiteral("arrows/arrow-down"));
    EXPECT_EQ(toast(), QStringLiteral("Copied arrow-down"));
    // Running the command for another icon must not move the selection to it.
    EXPECT_EQ(m_model->selection()->lead(), std::optional(QStringLiteral("shapes/circle")));

    // An id no icon has does nothing.
    m_model->app()->flash(QStringLiteral("before"));
    command("copyIcon")->triggerFor(QStringLiteral("gone/icon"));
    EXPECT_EQ(toast(), QStringLiteral("before"));
}

// Several icons: the commands that make sense for them say how many, the others are off.
TEST_F(CommandTableTest, SeveralSelectedIconsTurnTheSingleIconCommandsOff)
{
    // Copying code, exporting and saving a sprite stay on for two icons, while the PNG and
    // single-file commands go off.
    m_model->selection()->setSelectedIds(
        {QStringLiteral("shapes/circle"), QStringLiteral("arrows/arrow-up")});
    for (const char *id : {"copyIcon", "copy", "export", "saveSprite"})
        EXPECT_TRUE(command(id)->isEnabled()) << id;
    for (const char *id : {"copyPNG", "saveSVG", "savePNG"})
        EXPECT_FALSE(command(id)->isEnabled()) << id;
    EXPECT_EQ(command("export")->text(), QStringLiteral("Export Icons…"));
    EXPECT_EQ(command("export")->contextText(), QStringLiteral("Export 2 icons…"));
    // With several icons, the format changes the wording of "copy" but not of "export". Once a
    // single icon is selected at the end of this test, "export" reads "Copy as Vue" as well.
    m_model->actions()->setCodeFormat(CodeFormat::Vue);
    EXPECT_EQ(command("copy")->contextText(), QStringLiteral("Copy as Vue"));
    EXPECT_EQ(command("export")->text(), QStringLiteral("Export Icons…"))
        << "several go to a folder in any format";

    // The star takes them all: added unless every one is a favourite already.
    command("favourite")->trigger();
    // The comparison includes order: the icons were selected circle first, yet arrow-up comes
    // first in the favourites.
    EXPECT_EQ(m_model->lists()->favouriteIds(), QStringList({"arrows/arrow-up", "shapes/circle"}));
    EXPECT_TRUE(m_model->lists()->selectedFavourite());
    EXPECT_EQ(command("favourite")->text(), QStringLiteral("Remove from Favourites"));
    command("favourite")->trigger();
    EXPECT_TRUE(m_model->lists()->favouriteIds().isEmpty());

    // The context menu still runs a single-icon command for its own icon.
    command("copyPNG")->triggerFor(QStringLiteral("shapes/circle"));
    EXPECT_EQ(toast(), QStringLiteral("Copied circle as PNG (80 px)"));

    // Setting the lead narrows the selection to one icon, which brings the single-icon commands
    // back.
    select("shapes/circle");
    for (const char *id : {"copyPNG", "saveSVG", "savePNG"})
        EXPECT_TRUE(command(id)->isEnabled()) << id;
    EXPECT_EQ(command("export")->text(), QStringLiteral("Copy as Vue"));
    EXPECT_EQ(command("export")->contextText(), QStringLiteral("Copy as Vue"));
}

// The grid's own keys: found by the key event's key and modifiers, never window shortcuts.
TEST_F(CommandTableTest, GridKeysFindTheirCommand)
{
    // Keypad Enter counts as Return although it carries its own modifier. Otherwise an extra or
    // missing modifier means no match: Ctrl+A selects all, Ctrl+Shift+A finds nothing.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *id; // "" for none
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "copy"},
        {Qt::Key_Enter, Qt::KeypadModifier, "copy"},
        {Qt::Key_C, Qt::ControlModifier, "copyIcon"},
        {Qt::Key_A, Qt::ControlModifier, "selectAll"},
        {Qt::Key_C, Qt::NoModifier, ""},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, ""},
        {Qt::Key_Return, Qt::ShiftModifier, ""},
        {Qt::Key_S, Qt::ControlModifier, ""}, // a window shortcut, not the grid's
    };
    for (const auto &c : cases) {
        Command *found = m_table->gridCommand(c.key, int(c.modifiers));
        // No command is a null pointer, mapped to a null string, which Qt compares equal to the
        // empty id in the table.
        EXPECT_EQ(found ? found->id() : QString(), QString::fromUtf8(c.id))
            << c.key << " " << int(c.modifiers);
    }
    // Compares each command's grid keys with its own window shortcut only, not with those of other
    // commands. For copyIcon that is Ctrl+C in the grid against Ctrl+Shift+C in the window.
    for (Command *shortcut : m_table->commands()) {
        for (const QString &keys : shortcut->gridKeys())
            EXPECT_NE(QKeySequence(keys), shortcut->keys()) << shortcut->id().toStdString();
    }
}

TEST_F(CommandTableTest, TheFavouriteToggleSaysWhichAndActsOnItsIcon)
{
    Command *favourite = command("favourite");
    QSignalSpy textSpy(favourite, &Command::textChanged);
    const QString add = QStringLiteral("Add to Favourites");
    const QString remove = QStringLiteral("Remove from Favourites");

    select("shapes/circle");
    favourite->trigger();
    EXPECT_TRUE(m_model->lists()->isFavourite(QStringLiteral("shapes/circle")));
    EXPECT_EQ(favourite->text(), remove) << "the words follow the selected icon";
    EXPECT_EQ(favourite->textFor(QStringLiteral("shapes/circle")), remove);
    EXPECT_EQ(favourite->textFor(QStringLiteral("arrows/arrow-up")), add);

    // The context menu's icon, whatever is selected.
    favourite->triggerFor(QStringLiteral("arrows/arrow-up"));
    // Favourites added one at a time keep the order in which they were added.
    EXPECT_EQ(m_model->lists()->favouriteIds(), QStringList({"shapes/circle", "arrows/arrow-up"}));
    EXPECT_EQ(favourite->textFor(QStringLiteral("arrows/arrow-up")), remove);
    EXPECT_EQ(favourite->text(), remove);
    select("arrows/arrow-down");
    EXPECT_EQ(favourite->text(), add);
    select("shapes/circle");
    favourite->trigger();
    EXPECT_EQ(favourite->text(), add);
    EXPECT_EQ(m_model->lists()->favouriteIds(), QStringList({"arrows/arrow-up"}));
    // The text starts as "add" and changes on starring circle, on selecting the unstarred
    // arrow-down, on returning to circle and on unstarring it: four signals. Starring arrow-up
    // through the menu adds none, since the selected icon's text stays the same.
    EXPECT_EQ(textSpy.count(), 4);

    // Nothing selected: off, and the key does nothing.
    select("");
    favourite->trigger();
    EXPECT_EQ(m_model->lists()->favouriteIds(), QStringList({"arrows/arrow-up"}));
}

TEST_F(CommandTableTest, ClearRecentEmptiesTheRecentList)
{
    command("copyIcon")->triggerFor(QStringLiteral("shapes/circle"));
    // Copying is what puts an icon on the recent list. Without this check, the clear below could
    // pass on a list that was empty all along.
    ASSERT_EQ(m_model->lists()->recentIds(), QStringList({"shapes/circle"}));
    command("clearRecent")->trigger();
    EXPECT_TRUE(m_model->lists()->recentIds().isEmpty());
}

TEST_F(CommandTableTest, ExportTextFollowsTheCodeFormat)
{
    Command *exportCommand = command("export");
    QSignalSpy textSpy(exportCommand, &Command::textChanged);
    m_model->actions()->setCodeFormat(CodeFormat::ReactNative);
    EXPECT_EQ(exportCommand->text(), QStringLiteral("Copy as React Native"));
    m_model->actions()->setCodeFormat(CodeFormat::Svg);
    EXPECT_EQ(exportCommand->text(), QStringLiteral("Export SVG…"));
    // One signal for each format change. Nothing is selected here, so the text follows the format
    // even while the command is off.
    EXPECT_EQ(textSpy.count(), 2);
}

TEST_F(CommandTableTest, WindowCommandsReachTheWindowAndTheModel)
{
    QSignalSpy settingsSpy(m_table.get(), &CommandTable::settingsRequested);
    QSignalSpy windowSpy(m_table.get(), &CommandTable::windowRequested);
    // Asking for the settings does not also ask for the window. That need is told by
    // raisesWindow(), which is true for "settings" below but false for "open", whose own action is
    // the window request.
    command("settings")->trigger();
    EXPECT_EQ(settingsSpy.count(), 1);
    EXPECT_EQ(windowSpy.count(), 0);
    command("open")->trigger();
    EXPECT_EQ(windowSpy.count(), 1);

    ASSERT_FALSE(m_model->app()->showOnboarding());
    command("howItWorks")->trigger();
    EXPECT_TRUE(m_model->app()->showOnboarding());
    // Only what the tray runs from outside the window brings it forward first.
    for (const char *id : {"howItWorks", "checkForUpdates", "settings"})
        EXPECT_TRUE(command(id)->raisesWindow()) << id;
    for (const char *id : {"open", "quit", "copyIcon", "website"})
        EXPECT_FALSE(command(id)->raisesWindow()) << id;
}

TEST_F(CommandTableTest, LinkCommandsOpenTheirAddressThroughSupport)
{
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("seen"), engine.newArray());
    Support *support = m_table->support();
    // The opener is a script function that records each address in `seen` instead of opening it,
    // so the array must exist before the commands run. The checks below rely on the order of the
    // triggers.
    support->setOpener(engine.evaluate(QStringLiteral("(function (u) { seen.push(u); })")));
    for (const char *id : {"website", "share", "requestIcon"})
        command(id)->trigger();
    // The engine is local to this test while Support lives on with the table, so the function is
    // handed back before its engine goes away.
    support->setOpener(QJSValue());

    const QJSValue seen = engine.globalObject().property(QStringLiteral("seen"));
    ASSERT_EQ(seen.property(QStringLiteral("length")).toInt(), 3);
    EXPECT_EQ(seen.property(0).toString(), support->website());
    EXPECT_EQ(seen.property(1).toString(), support->shareAddress());
    EXPECT_EQ(seen.property(2).toString(), support->iconRequest());
}

} // namespace
