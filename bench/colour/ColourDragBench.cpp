// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// One drag step in the colour picker's square, as the window does it: the picker writes the
// new colour into the model, then every visible cell is re-styled and rasterised afresh (the
// colour is new, so the image cache misses). Visible cells: 80 for the 600 x 760 window
// (8 columns, 10 rows in view), 252 for a 1280 x 1024 one (18 x 14); 24 px icons at 1x and 2x.
// The catalog is the bundled one (PICTAVO_CATALOG overrides it).
// DragStep draws every cell on the main thread (the synchronous path); DragStepQueued does what
// the grid does: cache look-ups and requests on the main thread, drawing on RasterQueue's
// workers, results cached and handed back on the main thread. Its CPU column is the main
// thread's own time per step, its Time column the wall time until every cell is drawn.
#include "app/AppModel.h"
#include "ui/picker/AppModelColorFields.h"
#include "ui/picker/ColorPopoverModel.h"
#include "render/IconStyling.h"
#include "render/ImageCache.h"
#include "render/RasterQueue.h"
#include "render/Renderer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

// Shared by every run: the image cache outlives a run, so a colour must never come back.
long nextStep = 0;

// A colour no earlier step used (hue, saturation and brightness each on their own counter).
void moveTo(ColorPopoverModel &picker, long step)
{
    picker.setH(double(step % 300) / 300.0);
    picker.setS(0.2 + 0.8 * double((step / 300) % 100) / 100.0);
    picker.setV(0.4 + 0.6 * double((step / 30000) % 50) / 50.0);
}

struct Session {
    QTemporaryDir dir;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ColorPopoverModel> picker;
    QList<Icon> icons;
};

Session &session()
{
    static Session *s = [] {
        auto *s = new Session;
        auto store = std::make_unique<QSettings>(s->dir.filePath(QStringLiteral("s.ini")),
                                                 QSettings::IniFormat);
        s->model = std::make_unique<AppModel>(std::move(store));
        const QString path = qEnvironmentVariableIsSet("PICTAVO_CATALOG")
                                 ? qEnvironmentVariable("PICTAVO_CATALOG")
                                 : QStringLiteral(PICTAVO_BUNDLED_CATALOG);
        s->model->setLocator([path] { return std::optional<QString>(path); });
        QEventLoop loop;
        s->model->load([&loop] { loop.quit(); });
        loop.exec();
        s->icons = s->model->search()->visibleIcons();
        s->picker.reset(AppModelColorFields::createPopoverModel(*s->model));
        s->picker->syncFromModel();
        return s;
    }();
    return *s;
}

// Puts the model in the benchmark's style and the picker on its channel; the cells to redraw
// and their pixel size, or no value without a catalog.
std::optional<std::pair<int, int>> prepare(benchmark::State &state, Session &s)
{
    if (s.icons.isEmpty()) {
        state.SkipWithError("no catalog");
        return std::nullopt;
    }
    s.model->look()->setStyle(state.range(2) ? IconStyle::Duo : IconStyle::Line);
    s.model->look()->setSize(24);
    PickerState::shared().setChannel(state.range(2) ? ColorChannel::Duo : ColorChannel::Main);
    s.picker->syncFromModel();
    return std::pair{int(std::min<qsizetype>(state.range(0), s.icons.size())), int(state.range(1))};
}

// Args: visible cells, pixels per icon edge, style (0 line, 1 duo with the Fill tab).
void DragStep(benchmark::State &state)
{
    Session &s = session();
    const auto prepared = prepare(state, s);
    if (!prepared)
        return;
    const auto [cells, pixels] = *prepared;

    double writeNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        moveTo(*s.picker, nextStep++);
        s.picker->commitHSV();
        writeNs += double(t.nsecsElapsed());
        const StyleSettings &settings = s.model->look()->styleSettings();
        for (int i = 0; i < cells; ++i) {
            const std::optional<QString> svg = IconStyling::styledSVG(s.icons[i], settings);
            if (svg)
                benchmark::DoNotOptimize(Renderer::image(*svg, pixels));
        }
    }
    state.counters["write_us"] = benchmark::Counter(writeNs / 1000.0 / double(state.iterations()));
    state.counters["cells"] = cells;
}
BENCHMARK(DragStep)
    ->ArgNames({"cells", "px", "duo"})
    ->Args({80, 24, 0})
    ->Args({80, 48, 0})
    ->Args({80, 24, 1})
    ->Args({80, 48, 1})
    ->Args({252, 24, 0})
    ->Args({252, 48, 1})
    ->Unit(benchmark::kMillisecond);

void DragStepQueued(benchmark::State &state)
{
    Session &s = session();
    const auto prepared = prepare(state, s);
    if (!prepared)
        return;
    const auto [cells, pixels] = *prepared;
    RasterQueue &queue = RasterQueue::instance();
    ImageCache &cache = ImageCache::instance();

    double mainNs = 0;
    int delivered = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        moveTo(*s.picker, nextStep++);
        s.picker->commitHSV();
        const StyleSettings &settings = s.model->look()->styleSettings();
        for (int i = 0; i < cells; ++i) {
            const std::optional<QString> svg = IconStyling::styledSVG(s.icons[i], settings);
            if (!svg)
                continue;
            const QImage hit = cache.find(*svg, pixels);
            if (!hit.isNull())
                benchmark::DoNotOptimize(hit);
            else
                queue.request(*svg, pixels, nullptr, [&delivered](const QImage &) { ++delivered; });
        }
        mainNs += double(t.nsecsElapsed());
        if (!queue.waitForIdle()) {
            state.SkipWithError("raster queue never drained");
            break;
        }
    }
    state.counters["request_ms"] = benchmark::Counter(mainNs / 1e6 / double(state.iterations()));
    state.counters["cells"] = cells;
    state.counters["delivered"] = benchmark::Counter(delivered, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragStepQueued)
    ->ArgNames({"cells", "px", "duo"})
    ->Args({80, 48, 1})
    ->Args({252, 24, 0})
    ->Args({252, 48, 1})
    ->Unit(benchmark::kMillisecond);

// The model write and re-style alone, without rasterising.
void DragStepNoRaster(benchmark::State &state)
{
    Session &s = session();
    const int cells = int(std::min<qsizetype>(state.range(0), s.icons.size()));
    s.model->look()->setStyle(IconStyle::Duo);
    PickerState::shared().setChannel(ColorChannel::Duo);
    s.picker->syncFromModel();
    for (auto _ : state) {
        moveTo(*s.picker, nextStep++);
        s.picker->commitHSV();
        const StyleSettings &settings = s.model->look()->styleSettings();
        for (int i = 0; i < cells; ++i)
            benchmark::DoNotOptimize(IconStyling::styledSVG(s.icons[i], settings));
    }
}
BENCHMARK(DragStepNoRaster)->Arg(80)->Arg(252)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Rasterising needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
