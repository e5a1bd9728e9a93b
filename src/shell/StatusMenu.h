#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QSystemTrayIcon;

// The tray item: the mark and its menu. Nothing at all where the desktop has no tray.
class StatusMenu : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> openMain;
        std::function<void()> howItWorks;
        std::function<void()> checkForUpdates;
        std::function<void()> settings;
        std::function<void()> quit;
    };

    explicit StatusMenu(Actions actions, QObject *parent = nullptr);
    ~StatusMenu() override;

    bool isShown() const { return m_tray != nullptr; }
    // Re-draws the mark for a dark or light panel.
    void setPanelDark(bool dark);

private:
    Actions m_actions;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
};
