// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Scrolling the grid of the real window, in a fresh process each time (what happens only on
// the first scroll of a run shows up only there): the window starts on the catalog
// (PICTAVO_CATALOG, else the bundled one), settles, then scrolls from top to bottom 30 points
// a frame, every frame waited for on screen. Per frame: the wall time from the scroll step to
// the swap of the frame synchronised after it, and the main thread's own CPU time over it
// (polish, new cells, bindings; not the render thread's). The floor is the same window
// repainted without scrolling, measured the same way in the same process.
//   bench_scroll                     (under xvfb-run)
//   bench_scroll child <frames>      prints the figures of one run
#include "app/AppModel.h"
#include "common/ChildMain.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct FrameWatch {
    QQuickWindow *window = nullptr;
    QElapsedTimer clock;
    std::atomic<bool> armed{false}, synced{false};
    std::atomic<qint64> swapped{-1};

    void watch(QQuickWindow *w)
    {
        window = w;
        clock.start();
        QObject::connect(
            w, &QQuickWindow::afterSynchronizing, w,
            [this] {
                if (armed.load())
                    synced.store(true);
            },
            Qt::DirectConnection);
        QObject::connect(
            w, &QQuickWindow::frameSwapped, w,
            [this] {
                if (synced.load() && swapped.load() < 0)
                    swapped.store(clock.nsecsElapsed());
            },
            Qt::DirectConnection);
        // Wakes wait(), which sleeps in the event loop rather than spinning.
        QObject::connect(
            w, &QQuickWindow::frameSwapped, w, [] {}, Qt::QueuedConnection);
    }
    void arm()
    {
        synced.store(false);
        swapped.store(-1);
        armed.store(true);
    }
    qint64 wait()
    {
        QElapsedTimer guard;
        guard.start();
        while (swapped.load() < 0 && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        armed.store(false);
        return swapped.load();
    }
};

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findNamed(child, name))
            return found;
    return nullptr;
}

struct Frame {
    double wallMs, mainMs;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

// Prints: frames, first-10 max wall, max wall, p99 wall, frames over 16.7 ms, p99 main,
// max main, floor p99 wall, floor p99 main.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int limit = argc > 2 ? std::atoi(argv[2]) : 0;
    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    Shell shell(&model);
    FrameWatch watch;
    int status = 0;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        QTimer::singleShot(800, &app, [&] {
            QQuickWindow *window = shell.mainWindow();
            QQuickItem *grid = window ? findNamed(window->contentItem(), QStringLiteral("gridView"))
                                      : nullptr;
            if (!grid) {
                status = 1;
                app.quit();
                return;
            }
            watch.watch(window);
            const auto step = [&](auto change) {
                watch.arm();
                const qint64 cpu0 = threadCpuNs();
                const qint64 t0 = watch.clock.nsecsElapsed();
                change();
                window->update();
                const qint64 t1 = watch.wait();
                return Frame{(t1 - t0) / 1e6, (threadCpuNs() - cpu0) / 1e6};
            };
            std::vector<double> floorWall, floorMain;
            for (int i = 0; i < 30; ++i) {
                const Frame f = step([] {});
                floorWall.push_back(f.wallMs);
                floorMain.push_back(f.mainMs);
            }
            const double origin = grid->property("originY").toDouble();
            const double end = origin + grid->property("contentHeight").toDouble()
                               + grid->property("bottomMargin").toDouble() - grid->height();
            std::vector<double> wall, main;
            for (double y = origin + 30; y <= end && (limit <= 0 || int(wall.size()) < limit);
                 y += 30) {
                const Frame f = step([grid, y] { grid->setProperty("contentY", y); });
                wall.push_back(f.wallMs);
                main.push_back(f.mainMs);
            }
            double first = 0;
            for (size_t i = 0; i < std::min<size_t>(10, wall.size()); ++i)
                first = std::max(first, wall[i]);
            const auto over = std::count_if(wall.begin(), wall.end(),
                                            [](double w) { return w > 16.7; });
            std::printf("%zu %.2f %.2f %.2f %ld %.2f %.2f %.2f %.2f\n", wall.size(), first,
                        percentile(wall, 1.0), percentile(wall, 0.99), long(over),
                        percentile(main, 0.99), percentile(main, 1.0), percentile(floorWall, 0.99),
                        percentile(floorMain, 0.99));
            std::fflush(stdout);
            app.quit();
        });
    });
    shell.start();
    app.exec();
    return status;
}

void ScrollWholeCatalogFreshProcess(benchmark::State &state)
{
    std::vector<std::vector<double>> runs;
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"),
                    {QStringLiteral("child"), QString::number(state.range(0))});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("the window did not come up");
            return;
        }
        std::vector<double> f;
        for (const QByteArray &v : child.readAllStandardOutput().trimmed().split(' '))
            f.push_back(v.toDouble());
        if (f.size() != 9) {
            state.SkipWithError("no figures from the child");
            return;
        }
        runs.push_back(f);
        state.SetIterationTime(f[2] / 1000.0);
    }
    const auto median = [&runs](size_t i) {
        std::vector<double> v;
        for (const auto &r : runs)
            v.push_back(r[i]);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["frames"] = median(0);
    state.counters["first10_max_ms"] = median(1);
    state.counters["max_frame_ms"] = median(2);
    state.counters["p99_frame_ms"] = median(3);
    state.counters["frames_over_16_7"] = median(4);
    state.counters["p99_main_ms"] = median(5);
    state.counters["max_main_ms"] = median(6);
    state.counters["floor_p99_frame_ms"] = median(7);
    state.counters["floor_p99_main_ms"] = median(8);
}
// 0: the whole catalog; 15: the first scroll alone.
BENCHMARK(ScrollWholeCatalogFreshProcess)
    ->Arg(15)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return ProcessFigures::main(argc, argv, 1, runChild);
}
