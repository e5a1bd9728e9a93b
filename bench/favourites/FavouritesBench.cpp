// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Favourites and recent icons on the bundled catalog.
//   ListsAtStart: the model made over a settings file with 1,000 favourites and a full recent
//   list, against the same file without them (each run parses a fresh copy, as a start does);
//   lists_ms is what the lists add. The 100,000-id case is a settings file gone wrong.
//   IdleFrame: a frame with nothing changed, the machine's own cost of one; UnboundKeyToFrame:
//   a key no command has, to the next frame.
//   ToggleToFrame: Ctrl+D in the real window with 1,000 favourites, to the next frame; step_ms
//   includes writing the settings file, as every change of a setting does.
//   ToggleCommandToFrame: the same command without the key, its work and the file's write apart.
//   SwitchToFrame: the grid switched to the Favourites list (and back to all), to the next frame.
//   bench_favourites [catalog.json]   (default: the bundled catalog next to the build)
#include "app/AppModel.h"
#include "app/StoredSettings.h"
#include "render/RasterQueue.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

QString g_catalog;
QStringList g_ids; // the catalog's icon ids in catalog order
QTemporaryDir *g_dir = nullptr;

// A settings file as the app leaves it, with `favourites` and `recent` ids.
QString settingsFile(const QString &name, const QStringList &favourites, const QStringList &recent)
{
    const QString path = g_dir->filePath(name);
    QSettings store(path, QSettings::IniFormat);
    store.setValue(QStringLiteral("onboarded"), true);
    store.setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    store.setValue(QStringLiteral("style"), QStringLiteral("line"));
    store.setValue(QStringLiteral("exportPattern"), QStringLiteral("{name}-{style}"));
    if (!favourites.isEmpty())
        store.setValue(QStringLiteral("favourites"), favourites);
    if (!recent.isEmpty())
        store.setValue(QStringLiteral("recent"), recent);
    store.sync();
    return path;
}

QStringList firstIds(qsizetype n)
{
    return g_ids.mid(0, n);
}

// `n` icons in an order of their own, as favourites gathered over time are: the grid cannot
// keep a common head or tail when it switches to them. Steps of 7 reach every icon of a catalog
// whose size 7 does not divide.
QStringList scattered(qsizetype n)
{
    QStringList ids;
    for (qsizetype i = 0; ids.size() < std::min(n, g_ids.size()); ++i)
        ids.append(g_ids.at((i * 7) % g_ids.size()));
    return ids;
}

QStringList manyIds(int n)
{
    QStringList ids;
    ids.reserve(n);
    for (int i = 0; i < n; ++i)
        ids.append(QStringLiteral("set-%1/icon-%2").arg(i % 40).arg(i));
    return ids;
}

// The model's construction over a fresh copy of the file: Qt keeps one parse per path, and a
// start reads the file from disk.
void modelStart(benchmark::State &state, const QString &source)
{
    int copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = source + QStringLiteral(".%1").arg(++copy);
        QFile::copy(source, path);
        state.ResumeTiming();
        {
            AppModel model(std::make_unique<QSettings>(path, QSettings::IniFormat));
            benchmark::DoNotOptimize(model.lists()->favourites().size());
            state.PauseTiming();
        }
        QFile::remove(path);
        state.ResumeTiming();
    }
}

double g_plainMs = 0;

void ListsAtStart(benchmark::State &state)
{
    static const QString plain = settingsFile(QStringLiteral("plain.ini"), {}, {});
    static const QString lists = settingsFile(QStringLiteral("lists.ini"), scattered(1000),
                                              firstIds(48));
    static const QString huge = settingsFile(QStringLiteral("huge.ini"), manyIds(100000),
                                             firstIds(48));
    const QString &file = state.range(0) == 0 ? plain : state.range(0) == 1 ? lists : huge;
    QElapsedTimer timer;
    timer.start();
    modelStart(state, file);
    const double ms = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
    if (state.range(0) == 0)
        g_plainMs = ms;
    state.counters["favourites"] = state.range(0) == 0 ? 0 : state.range(0) == 1 ? 1000 : 100000;
}
BENCHMARK(ListsAtStart)
    ->ArgName("lists")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(ListsAtStart)->ArgName("lists")->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// Just the lists' own reading, on a store already parsed.
void ReadLists(benchmark::State &state)
{
    static const QString lists = settingsFile(QStringLiteral("read.ini"), scattered(1000),
                                              firstIds(48));
    const QSettings store(lists, QSettings::IniFormat);
    store.value(QStringLiteral("onboarded"));
    for (auto _ : state) {
        IconList favourites = StoredSettings::iconList(store, IconCollection::Favourites);
        IconList recent = StoredSettings::iconList(store, IconCollection::Recent);
        benchmark::DoNotOptimize(favourites.size() + recent.size());
    }
}
BENCHMARK(ReadLists)->Unit(benchmark::kMicrosecond);

AppModel *g_model = nullptr;
QQuickWindow *g_window = nullptr;

struct Frames {
    double stepMs = 0, frameMs = 0, maxMs = 0;
    void add(benchmark::State &state, qint64 step, qint64 all)
    {
        stepMs += step / 1e6;
        frameMs += (all - step) / 1e6;
        maxMs = std::max(maxMs, all / 1e6);
        state.SetIterationTime(all / 1e9);
    }
    void report(benchmark::State &state) const
    {
        const double n = double(state.iterations());
        state.counters["step_ms"] = stepMs / n;
        state.counters["frame_ms"] = frameMs / n;
        state.counters["max_ms"] = maxMs;
    }
};

// One step and the frame after it; then, untimed, the drawing finishes and is shown.
template <typename Step>
void toFrame(benchmark::State &state, Frames &frames, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    const qint64 stepNs = timer.nsecsElapsed();
    const QImage frame = g_window->grabWindow();
    benchmark::DoNotOptimize(frame.constBits());
    frames.add(state, stepNs, timer.nsecsElapsed());
    RasterQueue::instance().waitForIdle();
    g_window->grabWindow();
}

// The frame alone, nothing changed: what a frame costs on this machine, to read the others by.
QString notFavourite()
{
    for (const QString &id : std::as_const(g_ids))
        if (!g_model->lists()->isFavourite(id))
            return id;
    return {};
}

void IdleFrame(benchmark::State &state)
{
    g_model->search()->setCollection(std::nullopt);
    g_model->selection()->setLead(notFavourite());
    Frames frames;
    for (auto _ : state)
        toFrame(state, frames, [] {});
    frames.report(state);
    g_model->selection()->setLead(std::nullopt);
}
BENCHMARK(IdleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// A key no command has, to the next frame: what a key press itself adds to a frame.
void UnboundKeyToFrame(benchmark::State &state)
{
    g_model->search()->setCollection(std::nullopt);
    g_model->selection()->setLead(notFavourite());
    Frames frames;
    for (auto _ : state)
        toFrame(state, frames, [] { QTest::keyClick(g_window, Qt::Key_F12, Qt::ControlModifier); });
    frames.report(state);
    g_model->selection()->setLead(std::nullopt);
}
BENCHMARK(UnboundKeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Ctrl+D on the selected icon, on and off, with 1,000 favourites in the grid of all icons; the
// selected cell's star comes and goes with it.
void ToggleToFrame(benchmark::State &state)
{
    g_model->search()->setCollection(std::nullopt);
    g_model->selection()->setLead(notFavourite());
    g_window->grabWindow();
    Frames frames;
    for (auto _ : state)
        toFrame(state, frames, [] { QTest::keyClick(g_window, Qt::Key_D, Qt::ControlModifier); });
    frames.report(state);
    g_model->selection()->setLead(std::nullopt);
    state.counters["favourites"] = g_model->lists()->favouriteCount();
}
BENCHMARK(ToggleToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The favourite command itself (what the shortcut runs, without delivering a key), then the
// settings file written, as the event loop writes it before the next frame, then the frame:
// toggle_ms, write_ms and frame_ms add up to the time to the next frame.
void ToggleCommandToFrame(benchmark::State &state)
{
    g_model->search()->setCollection(std::nullopt);
    g_model->selection()->setLead(notFavourite());
    QObject *shortcut = g_window->findChild<QObject *>(QStringLiteral("favouriteShortcut"));
    if (!shortcut) {
        state.SkipWithError("no favourite shortcut");
        return;
    }
    Frames frames;
    double toggleMs = 0, writeMs = 0;
    for (auto _ : state) {
        toFrame(state, frames, [&] {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(shortcut, "activated");
            toggleMs += timer.nsecsElapsed() / 1e6;
            timer.start();
            g_model->store().sync();
            writeMs += timer.nsecsElapsed() / 1e6;
        });
    }
    frames.report(state);
    state.counters["toggle_ms"] = toggleMs / double(state.iterations());
    state.counters["write_ms"] = writeMs / double(state.iterations());
    g_model->selection()->setLead(std::nullopt);
}
BENCHMARK(ToggleCommandToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The same while the Favourites list shows: the icon leaves the grid and comes back at its end.
void ToggleInFavouritesToFrame(benchmark::State &state)
{
    g_model->search()->setCollection(IconCollection::Favourites);
    g_model->selection()->setLead(scattered(4).last());
    g_window->grabWindow();
    Frames frames;
    for (auto _ : state)
        toFrame(state, frames, [] { QTest::keyClick(g_window, Qt::Key_D, Qt::ControlModifier); });
    frames.report(state);
    g_model->selection()->setLead(std::nullopt);
    g_model->search()->setCollection(std::nullopt);
}
BENCHMARK(ToggleInFavouritesToFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// All icons to the Favourites list and back, as choosing the menu entries does.
void SwitchToFrame(benchmark::State &state)
{
    const bool toFavourites = state.range(0) == 1;
    Frames frames;
    for (auto _ : state) {
        if (toFavourites) {
            toFrame(state, frames,
                    [] { g_model->search()->setCollection(IconCollection::Favourites); });
            g_model->search()->setCollection(std::nullopt);
        } else {
            g_model->search()->setCollection(IconCollection::Favourites);
            g_window->grabWindow();
            toFrame(state, frames, [] { g_model->search()->setCollection(std::nullopt); });
        }
        RasterQueue::instance().waitForIdle();
        g_window->grabWindow();
    }
    frames.report(state);
}
BENCHMARK(SwitchToFrame)
    ->ArgName("toFavourites")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_catalog = argc > 1 ? QString::fromLocal8Bit(argv[1])
                         : QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../share/pictavo/catalog.json");
    auto loaded = Catalog::load(g_catalog);
    if (auto *error = std::get_if<CatalogError>(&loaded)) {
        std::fprintf(stderr, "bench_favourites: %s\n", qPrintable(error->description));
        return 1;
    }
    for (const Icon &icon : std::get<Catalog>(loaded).icons)
        g_ids.append(icon.id);
    if (g_ids.size() < 1300 || g_ids.size() % 7 == 0) {
        std::fprintf(
            stderr,
            "bench_favourites: the catalog has %lld icons; this needs 1,300 or more, not a multiple of 7\n",
            qint64(g_ids.size()));
        return 1;
    }
    QTemporaryDir dir;
    g_dir = &dir;

    // The window over 1,000 favourites and a full recent list.
    const QString windowSettings = settingsFile(QStringLiteral("window.ini"), scattered(1000),
                                                firstIds(48));
    AppModel model(std::make_unique<QSettings>(windowSettings, QSettings::IniFormat));
    model.setLocator([] { return std::optional<QString>(g_catalog); });
    g_model = &model;
    Shell shell(&model);
    int status = 0;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        g_window = shell.mainWindow();
        if (!g_window || model.state() != AppModel::Ready
            || model.lists()->favouriteCount() != 1000) {
            std::fprintf(stderr, "bench_favourites: no window, catalog or favourites (%s)\n",
                         qPrintable(g_catalog));
            status = 1;
        } else {
            g_window->requestActivate();
            // Untimed: the first showing of the list and the first star, so the figures leave out
            // compiling their bindings.
            model.search()->setCollection(IconCollection::Favourites);
            g_window->grabWindow();
            model.search()->setCollection(std::nullopt);
            g_window->grabWindow();
            std::printf("catalog: %lld icons; %d favourites; window %dx%d\n", qint64(g_ids.size()),
                        model.lists()->favouriteCount(), g_window->width(), g_window->height());
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        app.quit();
    });
    shell.start();
    app.exec();
    return status;
}
