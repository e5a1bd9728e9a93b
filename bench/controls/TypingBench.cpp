// One keystroke in the search field of the real window on the bundled catalog: the key event
// (field, query, filter, grid model) and then the next frame (polish, sync and render, which
// the software renderer and a GL grab both do on the main thread here). Every step changes
// the query. Newly shown cells draw on RasterQueue's workers, so the frame may still show some
// empty; drawn_ms is the wall time from the key until every visible cell has its bitmap.
//   bench_controls [catalog.json]   (default: the bundled catalog next to the build)
#include "app/AppModel.h"
#include "shell/Shell.h"
#include "render/RasterQueue.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

QQuickWindow *g_window = nullptr;
QQuickItem *g_field = nullptr;

void send(int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(g_field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(g_field, &up);
}

struct Times {
    double keyMs = 0, frameMs = 0, maxMs = 0, drawnMs = 0;
    void add(benchmark::State &state, qint64 key, qint64 all)
    {
        keyMs += key / 1e6;
        frameMs += (all - key) / 1e6;
        maxMs = std::max(maxMs, all / 1e6);
        state.SetIterationTime(all / 1e9);
    }
    void report(benchmark::State &state) const
    {
        const double n = double(state.iterations());
        state.counters["key_ms"] = keyMs / n;
        state.counters["frame_ms"] = frameMs / n;
        state.counters["max_ms"] = maxMs;
        state.counters["drawn_ms"] = drawnMs / n;
    }
};

// One keystroke and the frame after it.
void stroke(benchmark::State &state, Times &times, int key, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    send(key, text);
    const qint64 keyNs = timer.nsecsElapsed();
    const QImage frame = g_window->grabWindow();
    benchmark::DoNotOptimize(frame.constBits());
    times.add(state, keyNs, timer.nsecsElapsed());
    RasterQueue::instance().waitForIdle();
    times.drawnMs += double(timer.nsecsElapsed()) / 1e6;
    // Untimed: the frame that shows them, so the next step starts from a finished grid.
    g_window->grabWindow();
}

// Types "arrow" and takes it back, over and over: after the first round every grid it shows
// has been drawn before.
void KeyToFrame(benchmark::State &state)
{
    static const QString word = QStringLiteral("arrow");
    Times times;
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % (2 * word.size());
        if (phase < word.size()) {
            const QString ch = word.mid(phase, 1);
            stroke(state, times, int(ch.at(0).toUpper().unicode()), ch);
        } else {
            stroke(state, times, int(Qt::Key_Backspace), QString());
        }
    }
    times.report(state);
}
BENCHMARK(KeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Each letter of the alphabet typed once, then erased: every letter shows icons the window has
// not drawn yet, so the frame includes rasterising the newly visible cells.
void KeyToFrameNewLetters(benchmark::State &state)
{
    Times times;
    int step = 0;
    for (auto _ : state) {
        const int letter = (step / 2) % 26;
        if (step++ % 2 == 0) {
            const QString ch(QChar(u'a' + letter));
            stroke(state, times, Qt::Key_A + letter, ch);
        } else {
            stroke(state, times, int(Qt::Key_Backspace), QString());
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
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pictavo/catalog.json");

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    model.setLocator([catalog] { return std::optional<QString>(catalog); });
    Shell shell(&model);
    int status = 0;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        g_window = shell.mainWindow();
        g_field = g_window ? g_window->findChild<QQuickItem *>(QStringLiteral("searchField")) : nullptr;
        if (!g_field || model.state() != AppModel::Ready) {
            std::fprintf(stderr, "bench_controls: no window, search field or catalog (%s)\n",
                         qPrintable(catalog));
            status = 1;
        } else {
            g_field->forceActiveFocus();
            // One untimed round first, so the figures leave out the first-use compilation of
            // bindings and the first delegates; the new-letter case stays new.
            for (const QChar ch : QStringLiteral("arrow")) {
                send(int(ch.toUpper().unicode()), QString(ch));
                g_window->grabWindow();
            }
            for (int i = 0; i < 5; ++i) {
                send(int(Qt::Key_Backspace), QString());
                g_window->grabWindow();
            }
            std::printf("catalog: %lld icons; window %dx%d\n", qint64(model.catalog().icons.size()),
                        g_window->width(), g_window->height());
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        app.quit();
    });
    shell.start();
    app.exec();
    return status;
}
