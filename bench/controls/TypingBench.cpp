// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// One keystroke in the search field of the real window, measured on screen: from the key event
// to the swap of the first frame synchronised after it (the render loop's own frame, as the
// user sees it), beside the floor measured the same way in the same run: a bare window of the
// same size whose only content is a focused text field. key_ms is the key event alone (field,
// query, one filter pass, grid model); drawn_ms runs on until a frame with every newly visible
// cell drawn (RasterQueue's workers) is on screen.
//   bench_controls [catalog.json]   (default: the bundled catalog next to the build; under
//                                    xvfb-run: the figures are for a real window)
// Catalogs of 15,000 and 150,000 icons: bin/synthetic_catalog <icons> <out.json>.
#include "app/AppModel.h"
#include "shell/Shell.h"
#include "render/RasterQueue.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// A window and its text field, with a watch on the frames it puts on screen.
struct Target {
    QQuickWindow *window = nullptr;
    QQuickItem *field = nullptr;
    QElapsedTimer clock;
    std::atomic<bool> armed{false};
    std::atomic<bool> synced{false};
    std::atomic<qint64> swappedNs{-1};

    void watch()
    {
        clock.start();
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                if (armed.load())
                    synced.store(true);
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (synced.load() && swappedNs.load() < 0)
                    swappedNs.store(clock.nsecsElapsed());
            },
            Qt::DirectConnection);
        // Wakes waitForFrame(), which sleeps in the event loop rather than spinning.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [] {}, Qt::QueuedConnection);
    }
    void arm()
    {
        synced.store(false);
        swappedNs.store(-1);
        armed.store(true);
    }
    // Serves the event loop until the armed frame is on screen; its time, or -1 after 5 s.
    qint64 waitForFrame()
    {
        QElapsedTimer guard;
        guard.start();
        while (swappedNs.load() < 0 && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        armed.store(false);
        return swappedNs.load();
    }
    // A fresh frame on screen now (nothing else pending).
    void settle()
    {
        arm();
        window->update();
        waitForFrame();
    }
};

Target g_app, g_bare;

void send(QQuickItem *field, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &up);
}

struct Times {
    std::vector<double> frames;
    double keyMs = 0, drawnMs = 0;
    void report(benchmark::State &state) const
    {
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        const double n = double(state.iterations());
        state.counters["key_ms"] = keyMs / n;
        state.counters["frame_median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        state.counters["frame_max_ms"] = sorted.empty() ? 0 : sorted.back();
        if (drawnMs > 0)
            state.counters["drawn_ms"] = drawnMs / n;
    }
};

// One keystroke and the frame after it on screen.
void stroke(benchmark::State &state, Target &t, Times &times, int key, const QString &text,
            bool waitDrawn)
{
    t.arm();
    const qint64 start = t.clock.nsecsElapsed();
    send(t.field, key, text);
    const qint64 keyed = t.clock.nsecsElapsed();
    const qint64 shown = t.waitForFrame();
    if (shown < 0) {
        state.SkipWithError("no frame after the key");
        return;
    }
    times.keyMs += (keyed - start) / 1e6;
    times.frames.push_back((shown - start) / 1e6);
    state.SetIterationTime((shown - start) / 1e9);
    if (waitDrawn) {
        RasterQueue::instance().waitForIdle();
        t.settle();
        times.drawnMs += (t.swappedNs.load() - start) / 1e6;
    } else {
        t.settle();
    }
}

// Types "arrow" and takes it back, over and over: after the first round every grid it shows
// has been drawn before.
void typeWord(benchmark::State &state, Target &t, bool waitDrawn)
{
    if (!t.field) {
        state.SkipWithError("no window");
        return;
    }
    static const QString word = QStringLiteral("arrow");
    Times times;
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % (2 * word.size());
        if (phase < word.size()) {
            const QString ch = word.mid(phase, 1);
            stroke(state, t, times, int(ch.at(0).toUpper().unicode()), ch, waitDrawn);
        } else {
            stroke(state, t, times, int(Qt::Key_Backspace), QString(), waitDrawn);
        }
    }
    times.report(state);
}

void FloorBareWindowKeyToFrame(benchmark::State &state)
{
    typeWord(state, g_bare, false);
}
BENCHMARK(FloorBareWindowKeyToFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

void KeyToFrame(benchmark::State &state)
{
    typeWord(state, g_app, true);
}
BENCHMARK(KeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// Each letter of the alphabet typed once, then erased: every letter shows icons the window has
// not drawn yet, so the frames include building and rasterising the newly visible cells.
void KeyToFrameNewLetters(benchmark::State &state)
{
    Times times;
    int step = 0;
    for (auto _ : state) {
        const int letter = (step / 2) % 26;
        if (step++ % 2 == 0) {
            const QString ch(QChar(u'a' + letter));
            stroke(state, g_app, times, Qt::Key_A + letter, ch, true);
        } else {
            stroke(state, g_app, times, int(Qt::Key_Backspace), QString(), true);
        }
    }
    times.report(state);
}
BENCHMARK(KeyToFrameNewLetters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(52);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString catalog = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QCoreApplication::applicationDirPath()
                                           + QStringLiteral("/../share/pictavo/catalog.json");

    // The floor: the same size, a text field and nothing else.
    QQmlApplicationEngine bare;
    bare.loadData(
        "import QtQuick\n"
        "Window { width: 600; height: 760; visible: true; color: '#ffffff'\n"
        "  TextInput { objectName: 'field'; x: 100; y: 40; width: 300; height: 34; focus: true }\n"
        "}\n");
    g_bare.window = qobject_cast<QQuickWindow *>(bare.rootObjects().value(0));
    g_bare.field = g_bare.window ? g_bare.window->findChild<QQuickItem *>(QStringLiteral("field"))
                                 : nullptr;
    if (g_bare.window)
        g_bare.watch();

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    model.setLocator([catalog] { return std::optional<QString>(catalog); });
    Shell shell(&model);
    int status = 0;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        g_app.window = shell.mainWindow();
        g_app.field = g_app.window
                          ? g_app.window->findChild<QQuickItem *>(QStringLiteral("searchField"))
                          : nullptr;
        if (!g_app.field || !g_bare.field || model.state() != AppModel::Ready) {
            std::fprintf(stderr, "bench_controls: no window, search field or catalog (%s)\n",
                         qPrintable(catalog));
            status = 1;
        } else {
            g_app.watch();
            g_app.window->requestActivate();
            g_app.field->forceActiveFocus();
            g_bare.field->forceActiveFocus();
            // One untimed round first, so the figures leave out the first-use compilation of
            // bindings and the first delegates; the new-letter case stays new.
            for (const QChar ch : QStringLiteral("arrow")) {
                send(g_app.field, int(ch.toUpper().unicode()), QString(ch));
                g_app.settle();
            }
            for (int i = 0; i < 5; ++i) {
                send(g_app.field, int(Qt::Key_Backspace), QString());
                g_app.settle();
            }
            RasterQueue::instance().waitForIdle();
            std::printf("catalog: %lld icons; window %dx%d\n", qint64(model.catalog().icons.size()),
                        g_app.window->width(), g_app.window->height());
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        app.quit();
    });
    shell.start();
    app.exec();
    return status;
}
