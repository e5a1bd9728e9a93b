// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Start of the real window, from process start (the kernel's clock) to the first frame on
// screen that shows the catalog, and on to the first frame with every visible cell drawn;
// beside its floors run in turn in the same benchmark: a bare Qt Quick window of the same size,
// and that bare window while the same catalog loads on a worker (its first frame after the
// load). Each run is a fresh process (this program again, as a child).
//   bench_start [--benchmark_...]        under xvfb-run; PICTAVO_CATALOG picks another catalog
//   bench_start child <bare|load|app|app-rest|grid-rest N>   prints its figures (see runChild)
#include "app/AppModel.h"
#include "catalog/Catalog.h"
#include "common/ChildMain.h"
#include "common/ProcessFigures.h"
#include "render/RasterQueue.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrent>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

using ProcessFigures::sinceProcessStart;
using ProcessFigures::peakMiB;
using ProcessFigures::residentMiB;

QString catalogPath()
{
    return qEnvironmentVariableIsSet("PICTAVO_CATALOG")
               ? qEnvironmentVariable("PICTAVO_CATALOG")
               : QCoreApplication::applicationDirPath()
                     + QStringLiteral("/../share/pictavo/catalog.json");
}

// Calls `then` on the GUI thread after the first frame synchronised once `ready` holds.
void afterNextFrame(QQuickWindow *window, std::function<void()> then)
{
    auto synced = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<bool>(false);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [synced] { synced->store(true); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [synced, done, then] {
            if (*done || !synced->load())
                return;
            *done = true;
            then();
        },
        Qt::QueuedConnection);
    window->update();
}

const char *bareQml = "import QtQuick\n"
                      "Window { width: 600; height: 760; visible: true; color: '#ffffff'\n"
                      "  TextInput { x: 100; y: 40; width: 300; height: 34; focus: true }\n"
                      "}\n";

// The resting floor: the bare window with a plain Qt Quick grid of as many tiles, each a
// rounded square with its number.
QByteArray bareGridQml(int cells)
{
    return QByteArray(
               "import QtQuick\n"
               "Window { width: 600; height: 760; visible: true; color: '#ffffff'\n"
               "  TextInput { x: 100; y: 40; width: 300; height: 34; focus: true }\n"
               "  GridView { y: 100; width: 600; height: 660; cellWidth: 96; cellHeight: 96\n"
               "    model: ")
           + QByteArray::number(cells)
           + "\n"
             "    delegate: Rectangle { required property int index; width: 88; height: 88; radius: 8\n"
             "      color: '#f2f3f5'; Text { anchors.centerIn: parent; text: index } } }\n"
             "}\n";
}

// How long the window idles after the grid is drawn before its resident memory is read.
constexpr int restMs = 2000;

// Prints "<first pixels> <first frame with the catalog> <drawn grid> <peak MiB> <resting MiB>
// <icons>"; the resting figure only in the resting cases (else 0).
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLatin1(argv[2]);
    const bool atRest = mode.endsWith(QLatin1String("-rest"));
    double pixels = 0, first = 0, rest = 0;
    int icons = 0;
    const auto finish = [&](double drawn) {
        std::printf("%.2f %.2f %.2f %.1f %.1f %d\n", pixels, first, drawn, peakMiB(), rest, icons);
        std::fflush(stdout);
        app.quit();
    };
    // Once the last frame is out: resting memory after a while, then the figures.
    const auto settle = [&](double drawn) {
        if (!atRest) {
            finish(drawn);
            return;
        }
        QTimer::singleShot(restMs, &app, [&, drawn] {
            rest = residentMiB();
            finish(drawn);
        });
    };

    if (mode == QLatin1String("bare") || mode == QLatin1String("load")
        || mode == QLatin1String("grid-rest")) {
        QQmlApplicationEngine engine;
        QFutureWatcher<std::variant<Catalog, CatalogError>> watcher;
        const bool load = mode == QLatin1String("load");
        if (load) {
            const QString path = catalogPath();
            watcher.setFuture(QtConcurrent::run([path] { return Catalog::load(path); }));
        }
        if (mode == QLatin1String("grid-rest")) {
            icons = argc > 3 ? std::atoi(argv[3]) : 0;
            engine.loadData(bareGridQml(icons));
        } else {
            engine.loadData(bareQml);
        }
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return 2;
        const auto shown = [&, window] {
            afterNextFrame(window, [&] {
                first = sinceProcessStart();
                if (pixels == 0)
                    pixels = first;
                settle(first);
            });
        };
        if (load)
            QObject::connect(&watcher, &QFutureWatcherBase::finished, &app, shown);
        else
            shown();
        return app.exec();
    }

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    const QString path = catalogPath();
    model.setLocator([path] { return std::optional<QString>(path); });
    Shell shell(&model);
    QObject::connect(&shell, &Shell::firstFrame, &app, [&] { pixels = sinceProcessStart(); });
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        first = sinceProcessStart();
        icons = model.iconCount();
        // The cells that were still waiting for their bitmaps, then the frame that shows them.
        RasterQueue::instance().waitForIdle();
        afterNextFrame(shell.mainWindow(), [&] { settle(sinceProcessStart()); });
    });
    shell.start();
    return app.exec();
}

struct Run {
    double pixels, first, drawn, peak, rest;
    int icons;
};

bool runOnce(const QStringList &args, Run &out,
             const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("/proc/self/exe"), QStringList{QStringLiteral("child")} + args);
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 6)
        return false;
    out = {f[0].toDouble(), f[1].toDouble(), f[2].toDouble(),
           f[3].toDouble(), f[4].toDouble(), f[5].toInt()};
    return true;
}

bool runOnce(const char *mode, Run &out)
{
    return runOnce({QString::fromLatin1(mode)}, out);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The three in turn, run after run, so a drift of the machine's speed touches them alike.
void StartToDrawnGrid(benchmark::State &state)
{
    std::vector<double> bare, load, pixels, first, drawn, peak, loadPeak;
    // The first start builds the catalog's store; the rounds time the starts after it.
    Run warm{};
    runOnce("app", warm);
    for (auto _ : state) {
        Run b{}, l{}, a{};
        if (!runOnce("bare", b) || !runOnce("load", l) || !runOnce("app", a)) {
            state.SkipWithError("a child did not come up");
            return;
        }
        bare.push_back(b.first);
        load.push_back(l.first);
        loadPeak.push_back(l.peak);
        pixels.push_back(a.pixels);
        first.push_back(a.first);
        drawn.push_back(a.drawn);
        peak.push_back(a.peak);
        state.SetIterationTime(a.drawn / 1000.0);
    }
    state.counters["floor_bare_ms"] = median(bare);
    state.counters["floor_bare_load_ms"] = median(load);
    state.counters["first_pixels_ms"] = median(pixels);
    state.counters["pixels_per_bare"] = median(pixels) / median(bare);
    state.counters["first_frame_ms"] = median(first);
    state.counters["drawn_grid_ms"] = median(drawn);
    state.counters["drawn_per_floor"] = median(drawn) / median(load);
    state.counters["peak_MiB"] = median(peak);
    state.counters["floor_load_peak_MiB"] = median(loadPeak);
}
BENCHMARK(StartToDrawnGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// Resident memory once the grid is drawn and the window idles, beside a bare Qt Quick grid of
// as many tiles and the catalog file's size. Arg 1: the very first start, which decodes the JSON
// and builds the store (a fresh cache each round); 0: a start over the store it left.
void RestingMemory(benchmark::State &state)
{
    const bool firstRun = state.range(0) == 1;
    std::vector<double> app, grid;
    Run warm{};
    if (!firstRun && !runOnce("app", warm)) {
        state.SkipWithError("the app did not come up");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir fresh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (firstRun)
            env.insert(QStringLiteral("XDG_CACHE_HOME"), fresh.path());
        Run a{}, g{};
        if (!runOnce({QStringLiteral("app-rest")}, a, env)
            || !runOnce({QStringLiteral("grid-rest"), QString::number(a.icons)}, g)) {
            state.SkipWithError("a child did not come up");
            return;
        }
        app.push_back(a.rest);
        grid.push_back(g.rest);
        state.SetIterationTime(a.drawn / 1000.0);
    }
    const double file = double(QFileInfo(catalogPath()).size()) / (1024.0 * 1024.0);
    state.counters["rest_MiB"] = median(app);
    state.counters["floor_bare_grid_MiB"] = median(grid);
    state.counters["catalog_file_MiB"] = file;
    state.counters["rest_per_bare_grid"] = median(app) / median(grid);
    state.counters["rest_per_file"] = file > 0 ? median(app) / file : 0;
}
BENCHMARK(RestingMemory)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The children keep the catalog's store in a scratch folder, never the user's cache.
    static QTemporaryDir cache;
    if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME") || argc < 2
        || std::strcmp(argv[1], "child") != 0)
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    return ProcessFigures::main(argc, argv, 2, runChild);
}
