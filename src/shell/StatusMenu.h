// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class CommandTable;
class QMenu;
class QSystemTrayIcon;

// The tray item: the mark and its menu of window commands. Nothing at all where the desktop
// has no tray.
class StatusMenu : public QObject {
    Q_OBJECT

public:
    explicit StatusMenu(CommandTable *commands, QObject *parent = nullptr);
    ~StatusMenu() override;

    // Fills `menu` with the tray's commands, texts and keys from the table. The tray is outside
    // the window, so a command that acts in the window brings it forward first.
    static void fill(QMenu *menu, CommandTable *commands);

    bool isShown() const { return m_tray != nullptr; }
    // Re-draws the mark for a dark or light panel.
    void setPanelDark(bool dark);

private:
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
};
