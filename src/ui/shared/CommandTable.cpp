// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/CommandTable.h"

#include "app/AppModel.h"
#include "ui/shared/Support.h"
#include "updates/Updates.h"

#include <QCoreApplication>

// Designated initializers leave every field they skip at its default; GCC before 14 warns
// about them all the same.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

// Builds the window's commands once, in the CommandTable constructor, and runs them on request.
// Each add() wraps a Spec in a Command owned by the table, ties icon commands to the selection so
// that they switch on and off with it, and lists those with a key sequence for the shortcuts.
// Callers look a Command up by id or by grid key and call trigger() or triggerFor(), which pass an
// icon id, or an empty string meaning the selection, to the Spec's run function. The run functions
// hold raw pointers to the model's parts, so the model has to outlive the commands' use.
Command::Command(Spec spec, QObject *parent) : QObject(parent), m_spec(std::move(spec)) {}

QString Command::contextText() const
{
    return m_spec.contextText.isEmpty() ? m_spec.text : m_spec.contextText;
}

QString Command::supportText() const
{
    return m_spec.supportText.isEmpty() ? m_spec.text : m_spec.supportText;
}

// A standard key wins over `keys` when both are set. It goes out as an int, so "quit" gives a
// number and "settings" gives the string "Ctrl+,". The invalid QVariant at the end is what add()
// tests to keep a command out of the shortcut list.
QVariant Command::sequence() const
{
    if (m_spec.standardKey != QKeySequence::UnknownKey)
        return int(m_spec.standardKey);
    if (!m_spec.keys.isEmpty())
        return m_spec.keys;
    return {};
}

// Same precedence as sequence(), but resolved to real keys. The result can be empty although
// sequence() is valid, when the platform binds nothing to the standard key.
QKeySequence Command::keys() const
{
    if (m_spec.standardKey != QKeySequence::UnknownKey)
        return QKeySequence(m_spec.standardKey);
    return QKeySequence(m_spec.keys);
}

// The empty id tells the run function to read the selection itself. The enabled check sits here,
// so callers need not make it.
void Command::trigger()
{
    if (m_enabled && m_spec.run)
        m_spec.run(QString());
}

// An icon command skips the enabled check here, since that state describes the selection and not
// the given icon: with three icons selected "copyPNG" is disabled, yet it still runs for the icon
// passed in. An empty id does nothing instead of falling back to the selection.
void Command::triggerFor(const QString &iconId)
{
    if (!m_spec.forIcon) {
        trigger();
        return;
    }
    if (m_spec.run && !iconId.isEmpty())
        m_spec.run(iconId);
}

QString Command::textFor(const QString &iconId) const
{
    return m_spec.textFor ? m_spec.textFor(iconId) : contextText();
}

void Command::refreshText()
{
    if (m_spec.textFor)
        setText(m_spec.textFor(QString()));
}

// contextText() and supportText() fall back to this text, so the one signal has to cover all three
// properties.
void Command::setText(const QString &text)
{
    if (m_spec.text == text)
        return;
    m_spec.text = text;
    Q_EMIT textChanged();
}

// An empty string is a valid value: it makes contextText() return `text` again.
void Command::setContextText(const QString &text)
{
    if (m_spec.contextText == text)
        return;
    m_spec.contextText = text;
    Q_EMIT textChanged();
}

void Command::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

CommandTable::CommandTable(AppModel *model, QObject *parent)
    : QObject(parent), m_model(model), m_support(new Support(this))
{
    Q_ASSERT(model);
    Selection *selection = model->selection();
    IconActions *actions = model->actions();
    IconLists *lists = model->lists();
    // An icon command: the icon it was given, else the one selected when it runs.
    const auto onIcon = [selection, actions](void (IconActions::*action)(const QString &)) {
        // Captures by value, because the returned function is stored in a Command and runs long
        // after the constructor's locals are gone.
        return [selection, actions, action](const QString &iconId) {
            const QString id = iconId.isEmpty() ? selection->selectedIconId() : iconId;
            if (!id.isEmpty())
                (actions->*action)(id);
        };
    };
    // A command on the selection: `one` for a single icon (or the one given), `many` for the
    // whole selection when it holds several.
    const auto onSelection = [selection, actions](void (IconActions::*one)(const QString &),
                                                  void (IconActions::*many)()) {
        return [selection, actions, one, many](const QString &iconId) {
            // A given id means that one icon, even if it belongs to a larger selection. With three
            // icons selected, trigger() calls `many`, while triggerFor() calls `one` with its id.
            if (iconId.isEmpty() && selection->count() > 1) {
                (actions->*many)();
                return;
            }
            const QString id = iconId.isEmpty() ? selection->selectedIconId() : iconId;
            if (!id.isEmpty())
                (actions->*one)(id);
        };
    };
    const auto openLink = [support = m_support](QString (Support::*address)() const) {
        // The address is asked for at each run, not when the table is built.
        return [support, address](const QString &) { support->open((support->*address)()); };
    };

    add({.id = QStringLiteral("open"), .text = tr("Open Pictavo"), .run = [this](const QString &) {
             Q_EMIT windowRequested();
         }});
    // raisesWindow is only a flag for callers to read. trigger() does not act on it, so a caller
    // outside the window brings the window forward itself.
    add({.id = QStringLiteral("howItWorks"),
         .text = tr("How It Works"),
         .supportText = tr("Take the tour"),
         .raisesWindow = true,
         .run = [app = model->app()](const QString &) { app->setShowOnboarding(true); }});
    // The one way to the update check; the checker ignores a request while one runs.
    add({.id = QStringLiteral("checkForUpdates"),
         .text = tr("Check for Updates…"),
         .supportText = tr("Check for updates"),
         .raisesWindow = true,
         .run = [](const QString &) { Updates::check(false); }});
    add({.id = QStringLiteral("settings"),
         .text = tr("Settings…"),
         .keys = QStringLiteral("Ctrl+,"),
         .raisesWindow = true,
         .run = [this](const QString &) { Q_EMIT settingsRequested(); }});
    add({.id = QStringLiteral("quit"),
         .text = tr("Quit Pictavo"),
         .standardKey = QKeySequence::Quit,
         .run = [](const QString &) { QCoreApplication::quit(); }});

    // Ctrl+C is a grid key only, found through gridCommand(), while Ctrl+Shift+C enters the
    // shortcut list. Several icons go to copySprite() here, whereas "copy" below sends them to
    // copySelection().
    add({.id = QStringLiteral("copyIcon"),
         .text = tr("Copy Icon"),
         .contextText = tr("Copy SVG"),
         .keys = QStringLiteral("Ctrl+Shift+C"),
         .gridKeys = {QStringLiteral("Ctrl+C")},
         .forIcon = true,
         .run = onSelection(&IconActions::copyIcon, &IconActions::copySprite)});
    // The action bar's primary button: the icon as SVG, or several as one sprite or, with a
    // code format, as their components.
    Command *copyCommand = add(
        {.id = QStringLiteral("copy"),
         .text = tr("Copy"),
         .gridKeys = {QStringLiteral("Return"), QStringLiteral("Enter")},
         .forIcon = true,
         .run = onSelection(&IconActions::copyIcon, &IconActions::copySelection)});
    // onIcon has no branch for several icons. It needs none, as `single` keeps trigger() from
    // running unless exactly one is selected.
    add({.id = QStringLiteral("copyPNG"),
         .text = tr("Copy as PNG"),
         .keys = QStringLiteral("Ctrl+Alt+C"),
         .forIcon = true,
         .single = true,
         .run = onIcon(&IconActions::copyPNG)});
    // Its text is the actions' export title, which follows the code format; several icons go
    // to a folder whatever the format.
    Command *exportCommand = add(
        {.id = QStringLiteral("export"),
         .text = actions->exportTitle(),
         .keys = QStringLiteral("Ctrl+S"),
         .forIcon = true,
         .run = onSelection(&IconActions::exportIcon, &IconActions::exportSelection)});
    add({.id = QStringLiteral("saveSVG"),
         .text = tr("Save SVG…"),
         .forIcon = true,
         .single = true,
         .run = onIcon(&IconActions::saveSVG)});
    add({.id = QStringLiteral("savePNG"),
         .text = tr("Save PNG…"),
         .keys = QStringLiteral("Ctrl+Shift+S"),
         .forIcon = true,
         .single = true,
         .run = onIcon(&IconActions::savePNG)});
    // The icon id is dropped, so trigger() and triggerFor() end in the same call. forIcon still
    // matters: the first needs a selected icon and the second a non-empty id.
    add({.id = QStringLiteral("saveSprite"),
         .text = tr("Save Sprite…"),
         .contextText = tr("Save sprite…"),
         .forIcon = true,
         .run = [actions](const QString &) { actions->saveSprite(); }});
    // The texts that say how many icons, and in which format, the selection commands take.
    const auto retitle = [selection, actions, exportCommand, copyCommand] {
        // With three icons the export command reads "Export Icons…" and, in the context menu,
        // "Export 3 icons…". With one, the context text is cleared so that the menu shows the
        // export title too.
        const int count = selection->count();
        exportCommand->setText(count > 1 ? tr("Export Icons…") : actions->exportTitle());
        exportCommand->setContextText(count > 1 ? tr("Export %n icons…", nullptr, count)
                                                : QString());
        // Set whatever the count is; the command's plain text stays "Copy".
        copyCommand->setContextText(
            actions->codeFormat() == CodeFormat::Svg
                ? tr("Copy as SVG sprite")
                : tr("Copy as %1").arg(CodeFormats::label(actions->codeFormat())));
    };
    // The texts depend on both the format and the count, so either signal has to rewrite them. The
    // table is the context object because it owns the two commands written to.
    connect(actions, &IconActions::codeFormatChanged, this, retitle);
    connect(selection, &Selection::idsChanged, this, retitle);
    // The signals only report later changes, and "copy" has no context text until this first call.
    retitle();

    add({.id = QStringLiteral("selectAll"),
         .text = tr("Select All Icons"),
         .gridKeys = {QStringLiteral("Ctrl+A")},
         .run = [selection](const QString &) { selection->selectAllVisible(); }});

    // One toggle for the icon or for all selected: added unless every one is a favourite.
    const QString addText = tr("Add to Favourites");
    const QString removeText = tr("Remove from Favourites");
    Command *favourite = add({.id = QStringLiteral("favourite"),
                              .text = addText,
                              .keys = QStringLiteral("Ctrl+D"),
                              .forIcon = true,
                              .run =
                                  [selection, lists](const QString &iconId) {
                                      // Several icons go over in one call with the whole list, so
                                      // that they are toggled as a group and not each by its own
                                      // state.
                                      if (iconId.isEmpty() && selection->count() > 1) {
                                          lists->toggleFavourites(selection->ids());
                                          return;
                                      }
                                      const QString id = iconId.isEmpty()
                                                             ? selection->selectedIconId()
                                                             : iconId;
                                      if (!id.isEmpty())
                                          lists->toggleFavourites({id});
                                  },
                              .textFor =
                                  [lists, addText, removeText](const QString &iconId) {
                                      // The empty id stands for the selection. A context menu can
                                      // thus offer removal for its own icon while `text` still
                                      // offers to add the selected ones.
                                      const bool on = iconId.isEmpty() ? lists->selectedFavourite()
                                                                       : lists->isFavourite(iconId);
                                      return on ? removeText : addText;
                                  }});
    connect(lists, &IconLists::selectedFavouriteChanged, favourite, &Command::refreshText);
    // The command starts with the "add" text, which would stay wrong for a selection that is
    // already a favourite until the next change.
    favourite->refreshText();
    add({.id = QStringLiteral("clearRecent"),
         .text = tr("Clear Recent"),
         .run = [lists](const QString &) { lists->clearRecent(); }});

    add({.id = QStringLiteral("website"),
         .text = tr("Visit website"),
         .run = openLink(&Support::website)});
    add({.id = QStringLiteral("share"),
         //: X is the social network.
         .text = tr("Share on X"),
         .run = openLink(&Support::shareAddress)});
    add({.id = QStringLiteral("requestIcon"),
         .text = tr("Request icon"),
         .run = openLink(&Support::iconRequest)});
}

CommandTable::~CommandTable() = default;

// The table is the command's parent, so the returned pointer stays valid as long as the table
// does. The order of calls is the order of both lists.
Command *CommandTable::add(Command::Spec spec)
{
    auto *command = new Command(std::move(spec), this);
    if (command->forIcon()) {
        Selection *selection = m_model->selection();
        auto follow = [selection, command] {
            // With three icons selected "copy" is on and "copyPNG" is off; with one selected both
            // are on.
            command->setEnabled(selection->hasSelectedIcon()
                                && (!command->single() || selection->count() == 1));
        };
        // Only a `single` command reads the count, so only it also has to follow idsChanged.
        connect(selection, &Selection::selectedIconChanged, command, follow);
        if (command->single())
            connect(selection, &Selection::idsChanged, command, follow);
        // A new Command starts enabled, so the state is worked out once before any signal arrives.
        follow();
    }
    m_commands.append(command);
    // A standard key counts even where the platform binds nothing to it.
    if (command->sequence().isValid())
        m_shortcuts.append(command);
    return command;
}

// Ids should be unique: the first match wins, and a later command with the same id could not be
// reached here.
Command *CommandTable::command(const QString &id) const
{
    for (Command *command : m_commands)
        if (command->id() == id)
            return command;
    return nullptr;
}

// The first match in table order wins. The command may be disabled; trigger() deals with that.
Command *CommandTable::gridCommand(int key, int modifiers) const
{
    // The keypad's Enter is Enter; Shift is part of the key only where the key says so.
    const auto mods = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    // The keypad's Enter, stripped of its keypad flag, equals the plain "Enter" of "copy".
    // Ctrl+Shift+C does not match "Ctrl+C", because an exact match compares the modifiers too.
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key)));
    for (Command *command : m_commands)
        for (const QString &keys : command->gridKeys())
            if (QKeySequence(keys).matches(pressed) == QKeySequence::ExactMatch)
                return command;
    return nullptr;
}

// The property refers to m_shortcuts itself and takes no copy. It can be declared constant because
// add() runs only in the constructor.
QQmlListProperty<Command> CommandTable::shortcutList()
{
    return QQmlListProperty<Command>(this, &m_shortcuts);
}
