// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/shared/CommandTable.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

#include <memory>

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

    // Registers the singletons and opens the main window; the tray item, the window's global
    // menu and the daily update check follow once its first frame with the catalog is out.
    void start();
    QQuickWindow *mainWindow() const;
    CommandTable *commands() { return &m_commands; }
    // The tray item, once made (null before the first frame, and where there is no tray).
    StatusMenu *trayItem() const { return m_tray; }
    // Whether the work held back from the first frame has run.
    bool isStarted() const { return m_started; }

    // Finds the main window, de-minimises and raises it, or opens a new one.
    void showMain();

Q_SIGNALS:
    // Emitted once the main window has drawn its first frame, whatever it shows.
    void firstFrame();
    // Emitted once the first window's content (the bar, the states, the grid's place) is built.
    void contentBuilt();
    // Emitted once the main window has drawn its first frame with the catalog settled.
    void firstLoadedFrame();

private Q_SLOTS:
    void windowContentChanged();

private:
    void openMain();
    // The window content's start task: load the catalog, then the daily update check.
    void startTask();
    void backgroundUpdateCheck();
    // What the first frame does not show: the tray item, the window's global menu, the update
    // check. Runs once, after the first frame with the catalog, or after a while without one.
    void finishStart();

    class Incubator;

    AppModel *m_model;
    // Before the engine, which holds bindings to it, so it outlives the views.
    CommandTable m_commands;
    // Before the engine, which uses it until it is destroyed.
    std::unique_ptr<Incubator> m_incubator;
    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_window;
    StatusMenu *m_tray = nullptr;
    bool m_reportedFrame = false;
    bool m_reportedFirstFrame = false;
    bool m_taskStarted = false;
    bool m_reportedContent = false;
    bool m_started = false;
    // The catalog's first load has ended (read or failed).
    bool m_loaded = false;
};
