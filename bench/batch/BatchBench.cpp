// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Many icons at once on the bundled catalog (or PICTAVO_CATALOG): the sprite and the components
// of every icon, and the export of every icon into a folder on the local disk (TMPDIR, else
// /tmp) in React, with the longest stretch the main thread went without its event loop while
// the files were written. Run with QT_QPA_PLATFORM=offscreen.

#include "app/AppModel.h"
#include "render/Sprite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

AppModel *g_model = nullptr;

// Answers the folder chooser at once with the folder of the current run.
class Folder : public FolderDialogProvider {
public:
    QString answer;
    bool ask(const QString &, Done done) override
    {
        done(answer);
        return true;
    }
};
Folder *g_folder = nullptr;

// The main thread's longest stretch without serving its event loop, by a 1 ms timer.
struct Heartbeat {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    Heartbeat()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    double stopMs()
    {
        timer.stop();
        return double(longest) / 1e6;
    }
};

// Styling every icon and joining them: what Copy does for a selection of the whole catalog
// before the clipboard.
void BM_SpriteOfEveryIcon(benchmark::State &state)
{
    g_model->selection()->selectAllVisible();
    const QList<Icon> icons = g_model->selection()->selectedIcons();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sprite::build(g_model->actions()->drawings(icons)));
    state.counters["icons"] = double(icons.size());
}
BENCHMARK(BM_SpriteOfEveryIcon)->Unit(benchmark::kMillisecond);

void BM_ReactComponentsOfEveryIcon(benchmark::State &state)
{
    g_model->selection()->selectAllVisible();
    const QList<Icon> icons = g_model->selection()->selectedIcons();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sprite::components(CodeFormat::React,
                                                    g_model->actions()->drawings(icons),
                                                    g_model->look()->styleSettings()));
    state.counters["icons"] = double(icons.size());
}
BENCHMARK(BM_ReactComponentsOfEveryIcon)->Unit(benchmark::kMillisecond);

// Ctrl+A, then Export in React into a fresh folder: from the click to the toast, every file
// written and synced.
void BM_ExportEveryIconInReact(benchmark::State &state)
{
    g_model->actions()->setCodeFormat(CodeFormat::React);
    g_model->selection()->selectAllVisible();
    const QString base = qEnvironmentVariableIsSet("TMPDIR") ? qEnvironmentVariable("TMPDIR")
                                                             : QStringLiteral("/tmp");
    Heartbeat beat;
    double stall = 0;
    bool progress = false;
    int files = 0;
    for (auto _ : state) {
        QTemporaryDir dir(QDir(base).filePath(QStringLiteral("pictavo-bench-XXXXXX")));
        g_folder->answer = dir.path();
        BatchExport *batch = g_model->actions()->batch();
        beat.start();
        g_model->actions()->exportSelection();
        while (batch->running()) {
            progress = progress || batch->progressShown();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        stall = std::max(stall, beat.stopMs());
        files = int(QDir(dir.path()).entryList(QDir::Files).size());
    }
    state.counters["files"] = files;
    state.counters["main_block_max_ms"] = stall;
    state.counters["progress_shown"] = progress ? 1 : 0;
    g_model->actions()->setCodeFormat(CodeFormat::Svg);
}
BENCHMARK(BM_ExportEveryIconInReact)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    AppModel model(std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat));
    auto folder = std::make_unique<Folder>();
    g_folder = folder.get();
    model.actions()->setFolderDialog(std::move(folder));
    bool loaded = false;
    model.load([&loaded] { loaded = true; });
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (model.state() != AppModel::Ready)
        return 1;
    g_model = &model;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
