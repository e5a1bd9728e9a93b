#pragma once

#include "ui/window/CommandTable.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

class AppModel;
class QQuickWindow;
class StatusMenu;

// Wires the one model to the main window, its command table, the tray item and the update
// checker.
class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(AppModel *model, QObject *parent = nullptr);
    ~Shell() override;

    // Registers the singletons, opens the main window and shows the tray item.
    void start();
    QQuickWindow *mainWindow() const;

    // Finds the main window, de-minimises and raises it, or opens a new one.
    void showMain();

Q_SIGNALS:
    // Emitted once the main window has drawn its first frame with the catalog settled.
    void firstLoadedFrame();

private:
    void openMain();
    // The window content's start task: load the catalog, then the daily update check.
    void startTask();
    void backgroundUpdateCheck();

    AppModel *m_model;
    // Before the engine, which holds bindings to it, so it outlives the views.
    CommandTable m_commands;
    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_window;
    StatusMenu *m_tray = nullptr;
    bool m_reportedFirstFrame = false;
};
