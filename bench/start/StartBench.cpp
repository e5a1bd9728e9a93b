// Start of the real window, from process start (the kernel's clock) to the first frame on
// screen that shows the catalog, and on to the first frame with every visible cell drawn;
// beside its floors run in turn in the same benchmark: a bare Qt Quick window of the same size,
// and that bare window while the same catalog loads on a worker (its first frame after the
// load). Each run is a fresh process (this program again, as a child).
//   bench_start [--benchmark_...]        under xvfb-run; PICTAVO_CATALOG picks another catalog
//   bench_start child <bare|load|app>    prints "<ms to first frame> <ms to drawn grid> <peak MiB>"
#include "app/AppModel.h"
#include "catalog/Catalog.h"
#include "common/ChildMain.h"
#include "common/ProcessFigures.h"
#include "render/RasterQueue.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFutureWatcher>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

using ProcessFigures::sinceProcessStart;
using ProcessFigures::peakMiB;

QString catalogPath()
{
    return qEnvironmentVariableIsSet("PICTAVO_CATALOG")
        ? qEnvironmentVariable("PICTAVO_CATALOG")
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pictavo/catalog.json");
}

// Calls `then` on the GUI thread after the first frame synchronised once `ready` holds.
void afterNextFrame(QQuickWindow *window, std::function<void()> then)
{
    auto synced = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<bool>(false);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [synced] { synced->store(true); },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [synced, done, then] {
        if (*done || !synced->load())
            return;
        *done = true;
        then();
    }, Qt::QueuedConnection);
    window->update();
}

const char *bareQml = "import QtQuick\n"
                      "Window { width: 600; height: 760; visible: true; color: '#ffffff'\n"
                      "  TextInput { x: 100; y: 40; width: 300; height: 34; focus: true }\n"
                      "}\n";

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLatin1(argv[2]);
    double first = 0;
    const auto finish = [&](double drawn) {
        std::printf("%.2f %.2f %.1f\n", first, drawn, peakMiB());
        std::fflush(stdout);
        app.quit();
    };

    if (mode == QLatin1String("bare") || mode == QLatin1String("load")) {
        QQmlApplicationEngine engine;
        QFutureWatcher<std::variant<Catalog, CatalogError>> watcher;
        const bool load = mode == QLatin1String("load");
        if (load) {
            const QString path = catalogPath();
            watcher.setFuture(QtConcurrent::run([path] { return Catalog::load(path); }));
        }
        engine.loadData(bareQml);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return 2;
        const auto shown = [&, window] {
            afterNextFrame(window, [&] {
                first = sinceProcessStart();
                finish(first);
            });
        };
        if (load)
            QObject::connect(&watcher, &QFutureWatcherBase::finished, &app, shown);
        else
            shown();
        return app.exec();
    }

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    const QString path = catalogPath();
    model.setLocator([path] { return std::optional<QString>(path); });
    Shell shell(&model);
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        first = sinceProcessStart();
        // The cells that were still waiting for their bitmaps, then the frame that shows them.
        RasterQueue::instance().waitForIdle();
        afterNextFrame(shell.mainWindow(), [&] { finish(sinceProcessStart()); });
    });
    shell.start();
    return app.exec();
}

struct Run {
    double first, drawn, peak;
};

bool runOnce(const char *mode, Run &out)
{
    QProcess child;
    child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("child"), QString::fromLatin1(mode)});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 3)
        return false;
    out = {f[0].toDouble(), f[1].toDouble(), f[2].toDouble()};
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The three in turn, run after run, so a drift of the machine's speed touches them alike.
void StartToDrawnGrid(benchmark::State &state)
{
    std::vector<double> bare, load, first, drawn, peak, loadPeak;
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
        first.push_back(a.first);
        drawn.push_back(a.drawn);
        peak.push_back(a.peak);
        state.SetIterationTime(a.drawn / 1000.0);
    }
    state.counters["floor_bare_ms"] = median(bare);
    state.counters["floor_bare_load_ms"] = median(load);
    state.counters["first_frame_ms"] = median(first);
    state.counters["drawn_grid_ms"] = median(drawn);
    state.counters["drawn_per_floor"] = median(drawn) / median(load);
    state.counters["peak_MiB"] = median(peak);
    state.counters["floor_load_peak_MiB"] = median(loadPeak);
}
BENCHMARK(StartToDrawnGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    // The children keep the catalog's store in a scratch folder, never the user's cache.
    static QTemporaryDir cache;
    if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME") || argc < 2 || std::strcmp(argv[1], "child") != 0)
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    return ProcessFigures::main(argc, argv, 2, runChild);
}
