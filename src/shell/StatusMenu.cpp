// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/StatusMenu.h"

#include "shell/TrayMark.h"
#include "ui/shared/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// The tray menu's commands in order; "" is a separator.
constexpr const char *trayLayout[] = {"open", "",         "howItWorks", "checkForUpdates",
                                      "",     "settings", "",           "quit"};

} // namespace

// Mirrors entries of the command table in a tray menu. The constructor fills the menu once, and
// signal connections then carry text and enabled changes from each command to its action, and
// clicks back to the command. Without a tray it returns early, leaving both pointers null, which
// the other methods tolerate.
StatusMenu::StatusMenu(CommandTable *commands, QObject *parent) : QObject(parent)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;

    m_menu = new QMenu();
    fill(m_menu, commands);

    m_tray = new QSystemTrayIcon(this);
    m_tray->setToolTip(QStringLiteral("Pictavo"));
    m_tray->setContextMenu(m_menu);
    // The icon has to be set before show(); dark is only the starting value, until a caller passes
    // the panel's real one.
    setPanelDark(true);
    m_tray->show();
}

StatusMenu::~StatusMenu()
{
    // The menu has no parent and setContextMenu() takes no ownership, so it is deleted here; the
    // tray icon goes as a child.
    delete m_menu;
}

void StatusMenu::fill(QMenu *menu, CommandTable *commands)
{
    Command *open = commands->command(QStringLiteral("open"));
    for (const char *id : trayLayout) {
        if (!*id) {
            menu->addSeparator();
            continue;
        }
        Command *command = commands->command(QLatin1String(id));
        Q_ASSERT(command);
        QAction *action = menu->addAction(command->text());
        action->setShortcut(command->keys());
        action->setEnabled(command->isEnabled());
        QObject::connect(command, &Command::textChanged, action,
                         [action, command] { action->setText(command->text()); });
        QObject::connect(command, &Command::enabledChanged, action,
                         [action, command] { action->setEnabled(command->isEnabled()); });
        QObject::connect(action, &QAction::triggered, command, [command, open] {
            // Opening comes first, so the window is requested before the command acts in it.
            if (command->raisesWindow())
                open->trigger();
            command->trigger();
        });
    }
}

void StatusMenu::setPanelDark(bool dark)
{
    if (m_tray)
        m_tray->setIcon(TrayMark::icon(TrayMark::colorFor(dark)));
}
