#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

class AppModel;
class QQuickWindow;
class StatusMenu;

// Wires the one model to the main window, its commands, the tray item and the update checker.
// Exposed to QML as the `Shell` singleton for the commands that leave the window.
class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(AppModel *model, QObject *parent = nullptr);
    ~Shell() override;

    // Registers the singletons, opens the main window and shows the tray item.
    void start();
    QQuickWindow *mainWindow() const;

    // Finds the main window, de-minimises and raises it, or opens a new one.
    Q_INVOKABLE void showMain();
    Q_INVOKABLE void howItWorks();
    Q_INVOKABLE void openSettings();
    // From the menus: one check at a time, reported in alerts.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    // Emitted once the main window has drawn its first frame with the catalog settled.
    void firstLoadedFrame();

private:
    void openMain();
    // The window content's start task: load the catalog, then the daily update check.
    void startTask();
    void backgroundUpdateCheck();

    AppModel *m_model;
    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_window;
    StatusMenu *m_tray = nullptr;
    bool m_reportedFirstFrame = false;
};
