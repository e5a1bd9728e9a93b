// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// What one icon action costs, from the model's settings to the clipboard or the drag file.
// Run with QT_QPA_PLATFORM=offscreen; the drag files go to the drag folder (IconActions::dragFolder).

#include "app/AppModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

AppModel *g_model = nullptr;

const Icon &bell()
{
    return *g_model->catalog().icon(QStringLiteral("bell"));
}

void BM_StyledSVG(benchmark::State &state)
{
    g_model->look()->setRound(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(g_model->look()->styledSVG(bell()));
    g_model->look()->setRound(2);
    state.SetLabel(state.range(0) ? "round" : "sharp");
}
BENCHMARK(BM_StyledSVG)->Arg(2)->Arg(0);

void BM_CopyIcon(benchmark::State &state)
{
    for (auto _ : state)
        g_model->actions()->copyIcon(bell());
}
BENCHMARK(BM_CopyIcon);

// The image cache holds the decoded drawing after the first call, as it does for an icon the
// grid shows; what remains is drawing at 80 px and encoding the PNG.
void BM_CopyPNG(benchmark::State &state)
{
    for (auto _ : state)
        g_model->actions()->copyPNG(bell());
}
BENCHMARK(BM_CopyPNG);

// Includes writing the file and syncing it to disk.
void BM_DragData(benchmark::State &state)
{
    for (auto _ : state)
        std::unique_ptr<QMimeData>(g_model->actions()->dragData(bell()));
}
BENCHMARK(BM_DragData);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    AppModel model(std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat));
    model.setLocator([] { return std::optional<QString>(PICTAVO_TEST_DATA "/actions.json"); });
    bool loaded = false;
    model.load([&loaded] { loaded = true; });
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (model.state() != AppModel::Ready)
        return 1;
    g_model = &model;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
