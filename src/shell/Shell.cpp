// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/Shell.h"

#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "shell/Alerts.h"
#include "shell/FileSaveDialog.h"
#include "shell/FolderDialog.h"
#include "shell/StatusMenu.h"
#include "shell/TextAntialiasing.h"
#include "shell/WindowSize.h"
#include "ui/shared/QmlSetup.h"
#include "updates/Updates.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <memory>

namespace {

// How long the tray item and the global menu wait for a first frame that does not come.
constexpr int startGraceMs = 3000;
// One slice of building the window's content between two turns of the event loop.
constexpr int incubationSliceMs = 8;

} // namespace

// Builds what the window loads asynchronously, in slices from the event loop, but only once
// the window's first frame is out: before it, the main thread is the first frame's. (The
// window's own controller would build a few milliseconds a frame, and a still window draws
// no frames.)
class Shell::Incubator : public QObject, public QQmlIncubationController {
public:
    void open()
    {
        m_open = true;
        schedule();
    }

protected:
    void incubatingObjectCountChanged(int) override { schedule(); }

private:
    void schedule()
    {
        if (!m_open || m_queued || incubatingObjectCount() == 0)
            return;
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            incubateFor(incubationSliceMs);
            schedule();
        });
    }

    bool m_open = false;
    bool m_queued = false;
};

Shell::Shell(AppModel *model, QObject *parent)
    : QObject(parent), m_model(model), m_commands(model), m_incubator(std::make_unique<Incubator>())
{
    m_engine.setIncubationController(m_incubator.get());
    connect(&m_commands, &CommandTable::windowRequested, this, &Shell::showMain);
}

Shell::~Shell() = default;

void Shell::start()
{
    TextAntialiasing::apply(); // before the first window makes the scene graph
    Updates::Services services = Updates::defaults();
    services.store = &m_model->store();
    services.present = Alerts::present;
    services.open = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    Updates::setServices(std::move(services));
    m_model->actions()->setSaveDialog(std::make_unique<FileSaveDialog>());
    m_model->actions()->setFolderDialog(std::make_unique<FolderDialog>());

    ColorScheme *scheme = ColorScheme::instance();
    QmlSetup::exposeSingletons(m_model, scheme, &m_commands);
    QmlSetup::prepare(m_engine);

    openMain();
    // Nothing on screen to wait for: no window could be made.
    if (!m_window)
        finishStart();
}

void Shell::finishStart()
{
    if (m_started)
        return;
    m_started = true;
    if (m_window)
        m_window->setProperty("started", true);

    ColorScheme *scheme = ColorScheme::instance();
    m_tray = new StatusMenu(&m_commands, this);
    // The panel follows the desktop, not the theme forced on our window. GNOME's top bar is
    // dark in the light scheme too, so a dark mark would vanish there.
    const bool alwaysDarkPanel = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                                     .contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    auto recolour = [this, scheme, alwaysDarkPanel] {
        m_tray->setPanelDark(alwaysDarkPanel || scheme->systemDark());
    };
    connect(scheme, &ColorScheme::systemDarkChanged, m_tray, recolour);
    recolour();

    if (m_loaded)
        backgroundUpdateCheck();
}

QQuickWindow *Shell::mainWindow() const
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        if (w->objectName().startsWith(QLatin1String("main"))
            || w->title() == QLatin1String("Pictavo"))
            return qobject_cast<QQuickWindow *>(w);
    }
    return nullptr;
}

void Shell::openMain()
{
    // The first window's first frame comes before the catalog: the load finds the file now (a
    // missing one shows at once) but decodes only once that frame is out, so its threads never
    // take a core from building and drawing it, whatever the catalog's size.
    const bool first = !m_taskStarted;
    m_taskStarted = true;
    if (first)
        m_model->holdLoads(true);
    startTask();
    // Sized before it is shown, so its first frame already fits the screen.
    const WindowSize::Fit fit = WindowSize::forScreen(m_model->store(),
                                                      QGuiApplication::primaryScreen());
    m_engine.setInitialProperties({{QStringLiteral("width"), fit.size.width()},
                                   {QStringLiteral("height"), fit.size.height()},
                                   {QStringLiteral("minimumWidth"), fit.minimum.width()},
                                   {QStringLiteral("minimumHeight"), fit.minimum.height()}});
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pictavo/Main.qml")));
    const auto roots = m_engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.last());
    if (!window) {
        m_model->holdLoads(false);
        return;
    }
    m_window = window;
    WindowSize::remember(window, m_model->store());
    QQmlProperty(window, QStringLiteral("content"))
        .connectNotifySignal(this, SLOT(windowContentChanged()));
    if (first) {
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_reportedFrame)
                    return;
                m_reportedFrame = true;
                Q_EMIT firstFrame();
                m_model->holdLoads(false);
                m_incubator->open();
            },
            Qt::QueuedConnection);
        // A window that is never drawn still gets its content and catalog.
        QTimer::singleShot(startGraceMs, this, [this] {
            m_model->holdLoads(false);
            m_incubator->open();
        });
    } else {
        m_incubator->open();
    }
    // A window opened again after the first has everything at once.
    if (m_started)
        window->setProperty("started", true);

    // The first frame that shows the settled catalog: its state must have been synced into
    // the scene before that frame was swapped.
    if (!m_reportedFirstFrame) {
        auto synced = std::make_shared<std::atomic<bool>>(false);
        auto settled = std::make_shared<std::atomic<bool>>(false);
        auto markSettled = [this, settled] {
            settled->store(m_model->state() != AppModel::Loading);
        };
        connect(m_model, &AppModel::stateChanged, window, markSettled);
        // A missing catalog is known at once, before the window existed.
        markSettled();
        // The content must be built too (the main thread waits while the scene syncs, so the
        // window's property is read safely here).
        connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [window, settled, synced] {
                if (settled->load() && window->property("content").value<QObject *>())
                    synced->store(true);
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this, synced] {
                if (m_reportedFirstFrame || !synced->load())
                    return;
                m_reportedFirstFrame = true;
                Q_EMIT firstLoadedFrame();
                // Queued: whoever waits for the first frame hears of it first.
                QTimer::singleShot(0, this, &Shell::finishStart);
            },
            Qt::QueuedConnection);
        // A window that never draws (never mapped) still gets its tray item and menu.
        QTimer::singleShot(startGraceMs, this, &Shell::finishStart);
    }
}

void Shell::windowContentChanged()
{
    if (m_reportedContent || !m_window || !m_window->property("content").value<QObject *>())
        return;
    m_reportedContent = true;
    Q_EMIT contentBuilt();
}

void Shell::startTask()
{
    m_model->load([this] {
        m_loaded = true;
        // Before the first frame, finishStart() runs it.
        if (m_started)
            backgroundUpdateCheck();
    });
}

void Shell::showMain()
{
    QQuickWindow *window = mainWindow();
    if (!window) {
        openMain();
        return;
    }
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

void Shell::backgroundUpdateCheck()
{
    Updates::checkInBackground();
}
