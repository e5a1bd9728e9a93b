#include "shell/StatusMenu.h"

#include "shell/TrayMark.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

StatusMenu::StatusMenu(Actions actions, QObject *parent)
    : QObject(parent), m_actions(std::move(actions))
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;

    m_menu = new QMenu();
    auto add = [this](const QString &title, const std::function<void()> &run,
                      const QKeySequence &keys = {}) {
        QAction *action = m_menu->addAction(title);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [run] {
            if (run)
                run();
        });
    };
    add(QStringLiteral("Open Pictavo"), m_actions.openMain);
    m_menu->addSeparator();
    add(QStringLiteral("How It Works"), m_actions.howItWorks);
    add(QStringLiteral("Check for Updates…"), m_actions.checkForUpdates);
    m_menu->addSeparator();
    add(QStringLiteral("Settings…"), m_actions.settings, QKeySequence(QStringLiteral("Ctrl+,")));
    m_menu->addSeparator();
    add(QStringLiteral("Quit Pictavo"), m_actions.quit, QKeySequence(QKeySequence::Quit));

    m_tray = new QSystemTrayIcon(this);
    m_tray->setToolTip(QStringLiteral("Pictavo"));
    m_tray->setContextMenu(m_menu);
    setPanelDark(true);
    m_tray->show();
}

StatusMenu::~StatusMenu()
{
    delete m_menu;
}

void StatusMenu::setPanelDark(bool dark)
{
    if (m_tray)
        m_tray->setIcon(TrayMark::icon(TrayMark::colorFor(dark)));
}
