// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The icon grid on the bundled catalog (or PICTAVO_CATALOG), 600 x 760 points at device pixel
// ratio 2: re-rendering the visible cells after a setting change, the whole frame after it,
// and a scroll from top to bottom with the slowest frame and the image cache's size after it.
// Cells draw on RasterQueue's workers: the timed main-thread part of a re-render is the
// styling, the cache look-ups and the requests; *_drawn_ms is the wall time until every cell
// has its new bitmap. The ...Sync case draws on the main thread, as the grid did before.
#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "render/ImageCache.h"
#include "render/RasterQueue.h"
#include "ui/grid/IconImage.h"
#include "ui/shared/CommandTable.h"
#include "ui/shared/QmlSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

std::unique_ptr<QSettings> scratchSettings(QTemporaryDir &dir)
{
    return std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                       QSettings::IniFormat);
}

bool loadNow(AppModel &model)
{
    bool done = false;
    model.load([&done] { done = true; });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return model.state() == AppModel::Ready;
}

void collect(QQuickItem *item, std::vector<QQuickItem *> &out)
{
    out.push_back(item);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    std::vector<QQuickItem *> items;
    collect(root, items);
    for (QQuickItem *item : items)
        if (item->objectName() == name)
            return item;
    return nullptr;
}

double rssMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// One grid window for all benchmarks: the model, the view and a frame counter.
struct GridWindow {
    QTemporaryDir dir;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<CommandTable> commands; // the cells' context menu runs its commands
    std::unique_ptr<QQuickView> view;
    int frames = 0;
    bool ok = false;

    GridWindow()
    {
        model = std::make_unique<AppModel>(scratchSettings(dir));
        if (!loadNow(*model))
            return;
        commands = std::make_unique<CommandTable>(model.get());
        QmlSetup::exposeSingletons(model.get(), ColorScheme::instance(), commands.get());
        view = std::make_unique<QQuickView>();
        QmlSetup::prepare(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(600, 760);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Pictavo/IconGrid.qml")));
        if (!view->rootObject())
            return;
        QObject::connect(
            view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { ++frames; },
            Qt::DirectConnection);
        view->show();
        ok = QTest::qWaitForWindowExposed(view.get()) && nextFrame();
    }

    // Waits for the next frame to be on screen; false after 5 s without one.
    bool nextFrame()
    {
        const int before = frames;
        view->update();
        QElapsedTimer timer;
        timer.start();
        while (frames == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return frames != before;
    }

    // Scrolls the grid the way a wheel turn does. The cells a scroll lets go of are deleted
    // later (deleteLater); the app's event loop does that before the next frame, but
    // processEvents() called from main() never deletes what main() itself released, so every
    // cell of the catalog would stay alive and every garbage collection would mark them all.
    static void scrollTo(QQuickItem *grid, double y)
    {
        grid->setProperty("contentY", y);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cells' images inside the visible area.
    std::vector<IconImage *> visibleImages() const
    {
        std::vector<QQuickItem *> items;
        collect(view->rootObject(), items);
        std::vector<IconImage *> out;
        for (QQuickItem *item : items) {
            auto *image = qobject_cast<IconImage *>(item);
            if (!image || !image->isVisible() || !image->parentItem()->isVisible())
                continue;
            const QPointF at = image->mapToItem(view->rootObject(), QPointF(0, 0));
            if (at.y() + image->height() >= 0 && at.y() <= view->height())
                out.push_back(image);
        }
        return out;
    }

    QQuickItem *gridView() const
    {
        return findNamed(view->rootObject(), QStringLiteral("gridView"));
    }
};

// The longest stretch the main thread went without serving its event loop, measured by a
// 1 ms timer: what the user feels as a stall. Part of such a stretch may be spent waiting for
// the scene graph's render thread (the threaded loop syncs with it, and under Xvfb its buffer
// swap is slow); `longestBusy` is the most main-thread CPU time spent in any one stretch.
struct Heartbeat {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 lastCpu = 0;
    qint64 longestBusy = 0;

    static qint64 threadCpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    Heartbeat()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            longest = std::max(longest, now - last);
            longestBusy = std::max(longestBusy, cpu - lastCpu);
            last = now;
            lastCpu = cpu;
        });
    }
    void start()
    {
        longest = 0;
        longestBusy = 0;
        clock.start();
        last = 0;
        lastCpu = threadCpuNs();
        timer.start();
    }
    double stopMs()
    {
        timer.stop();
        return double(longest) / 1e6;
    }
    double busyMs() const { return double(longestBusy) / 1e6; }
};

GridWindow &window()
{
    static GridWindow w;
    return w;
}

// Fresh stroke widths, so every run draws texts the cache has not seen.
double freshStroke()
{
    static int n = 0;
    return 1.0 + (++n % 2000) * 0.0009;
}

// What the polish pass does for every visible cell after a setting changes: the finished
// SVG text and its bitmap at size x 2, never drawn before.
void rerender(benchmark::State &state, bool asynchronous)
{
    GridWindow &w = window();
    if (!w.ok) {
        state.SkipWithError("no grid window (catalog missing?)");
        return;
    }
    const std::vector<IconImage *> images = w.visibleImages();
    for (IconImage *image : images)
        image->setAsynchronous(asynchronous);
    double drawnMs = 0;
    for (auto _ : state) {
        w.model->look()->setStroke(freshStroke());
        for (IconImage *image : images)
            image->refreshNow();
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        RasterQueue::instance().waitForIdle();
        drawnMs += double(timer.nsecsElapsed()) / 1e6;
        w.nextFrame();
        state.ResumeTiming();
    }
    for (IconImage *image : images)
        image->setAsynchronous(true);
    state.counters["cells"] = double(images.size());
    state.counters["dpr"] = w.view->effectiveDevicePixelRatio();
    if (asynchronous)
        state.counters["then_drawn_ms"] = drawnMs / double(state.iterations());
}

void RerenderVisibleCells(benchmark::State &state)
{
    rerender(state, true);
}
BENCHMARK(RerenderVisibleCells)->Unit(benchmark::kMillisecond)->Iterations(50);

void RerenderVisibleCellsSync(benchmark::State &state)
{
    rerender(state, false);
}
BENCHMARK(RerenderVisibleCellsSync)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same with texts already drawn once: the cost of a cache hit per cell.
void RedrawCachedCells(benchmark::State &state)
{
    GridWindow &w = window();
    if (!w.ok) {
        state.SkipWithError("no grid window (catalog missing?)");
        return;
    }
    const std::vector<IconImage *> images = w.visibleImages();
    // Both looks drawn and cached first.
    for (const double stroke : {1.25, 1.75}) {
        w.model->look()->setStroke(stroke);
        for (IconImage *image : images)
            image->refreshNow();
        RasterQueue::instance().waitForIdle();
    }
    int flip = 0;
    for (auto _ : state) {
        w.model->look()->setStroke(++flip % 2 ? 1.25 : 1.75);
        for (IconImage *image : images)
            image->refreshNow();
    }
    state.counters["cells"] = double(images.size());
}
BENCHMARK(RedrawCachedCells)->Unit(benchmark::kMillisecond)->Iterations(50);

// From the setting change to the frame on screen (polish, sync with the texture uploads,
// render) and on to the frame that shows every cell redrawn; the main thread's longest stall
// over that whole span.
void FrameAfterSettingChange(benchmark::State &state)
{
    GridWindow &w = window();
    if (!w.ok) {
        state.SkipWithError("no grid window (catalog missing?)");
        return;
    }
    Heartbeat beat;
    double longest = 0;
    double busy = 0;
    double firstMs = 0;
    for (auto _ : state) {
        w.nextFrame();
        QElapsedTimer timer;
        beat.start();
        timer.start();
        w.model->look()->setStroke(freshStroke());
        if (!w.nextFrame()) {
            state.SkipWithError("no frame");
            break;
        }
        firstMs += double(timer.nsecsElapsed()) / 1e6;
        RasterQueue::instance().waitForIdle();
        if (!w.nextFrame()) {
            state.SkipWithError("no frame");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        longest = std::max(longest, beat.stopMs());
        busy = std::max(busy, beat.busyMs());
    }
    state.counters["main_block_max_ms"] = longest;
    state.counters["main_busy_max_ms"] = busy;
    state.counters["first_frame_ms"] = firstMs / double(state.iterations());
}
BENCHMARK(FrameAfterSettingChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Top to bottom at 30 points a frame, every frame waited for: the slowest and the typical
// frame, and the cache and process size at the end.
void ScrollWholeCatalog(benchmark::State &state)
{
    GridWindow &w = window();
    QQuickItem *grid = w.ok ? w.gridView() : nullptr;
    if (!grid) {
        state.SkipWithError("no grid window (catalog missing?)");
        return;
    }
    std::vector<double> frames;
    Heartbeat beat;
    double longest = 0;
    double busy = 0;
    for (auto _ : state) {
        GridWindow::scrollTo(grid, grid->property("originY").toDouble());
        w.nextFrame();
        frames.clear();
        const double end = grid->property("originY").toDouble()
                           + grid->property("contentHeight").toDouble()
                           + grid->property("bottomMargin").toDouble() - grid->height();
        beat.start();
        for (double y = grid->property("originY").toDouble(); y <= end; y += 30) {
            QElapsedTimer timer;
            timer.start();
            const qint64 before = beat.longest;
            const qint64 beforeBusy = beat.longestBusy;
            beat.longest = 0;
            beat.longestBusy = 0;
            GridWindow::scrollTo(grid, y);
            w.nextFrame();
            frames.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (qEnvironmentVariableIsSet("GRID_BENCH_TRACE") && beat.longest > 16000000)
                std::fprintf(stderr, "y %.0f: main thread blocked %.1f ms, busy %.1f ms\n", y,
                             beat.longest / 1e6, beat.longestBusy / 1e6);
            beat.longest = std::max(before, beat.longest);
            beat.longestBusy = std::max(beforeBusy, beat.longestBusy);
        }
        longest = std::max(longest, beat.stopMs());
        busy = std::max(busy, beat.busyMs());
    }
    RasterQueue::instance().waitForIdle();
    state.counters["main_block_max_ms"] = longest;
    state.counters["main_busy_max_ms"] = busy;
    state.counters["worker_draws"] = double(RasterQueue::instance().drawnCount());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double f : frames)
        sum += f;
    state.counters["frames"] = double(frames.size());
    state.counters["max_frame_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["p99_frame_ms"] = sorted.empty() ? 0
                                                    : sorted[size_t(0.99 * (sorted.size() - 1))];
    state.counters["mean_frame_ms"] = frames.empty() ? 0 : sum / double(frames.size());
    state.counters["cache_used_MB"] = double(ImageCache::instance().used()) / (1024.0 * 1024.0);
    state.counters["cache_budget_MB"] = double(ImageCache::instance().budget()) / (1024.0 * 1024.0);
    state.counters["rss_MB"] = rssMegabytes();
}
BENCHMARK(ScrollWholeCatalog)->Unit(benchmark::kMillisecond)->Iterations(2);

// The grid with the keyboard: one key from its press to the frame that shows the selection
// moved (the cells' rings, the scroll when the row leaves the view), and Shift+End and Ctrl+A,
// which select every icon. main_cpu_ms is the main thread's own CPU time over that span, the
// work the key costs before the next frame; the rest is waiting for the render thread.
void keyToFrame(benchmark::State &state,
                const std::vector<std::pair<int, Qt::KeyboardModifiers>> &keys)
{
    GridWindow &w = window();
    QQuickItem *grid = w.ok ? w.view->rootObject() : nullptr;
    if (!grid) {
        state.SkipWithError("no grid window (catalog missing?)");
        return;
    }
    w.model->selection()->setLead(std::nullopt);
    QMetaObject::invokeMethod(grid, "enter");
    w.nextFrame();
    double cpuMax = 0;
    double cpuSum = 0;
    double frameMax = 0;
    std::vector<double> cpus;
    size_t k = 0;
    for (auto _ : state) {
        const auto [key, modifiers] = keys[k++ % keys.size()];
        QElapsedTimer timer;
        timer.start();
        const qint64 cpu = Heartbeat::threadCpuNs();
        QTest::keyClick(w.view.get(), Qt::Key(key), modifiers);
        if (!w.nextFrame()) {
            state.SkipWithError("no frame");
            break;
        }
        const double cpuMs = double(Heartbeat::threadCpuNs() - cpu) / 1e6;
        cpuMax = std::max(cpuMax, cpuMs);
        cpuSum += cpuMs;
        cpus.push_back(cpuMs);
        frameMax = std::max(frameMax, double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["icons"] = double(w.model->search()->visibleCount());
    state.counters["main_cpu_max_ms"] = cpuMax;
    state.counters["main_cpu_mean_ms"] = cpuSum / double(std::max<qint64>(1, state.iterations()));
    std::sort(cpus.begin(), cpus.end());
    state.counters["main_cpu_p95_ms"] = cpus.empty() ? 0
                                                     : cpus[size_t(0.95 * double(cpus.size() - 1))];
    state.counters["frame_max_ms"] = frameMax;
    w.model->selection()->setLead(std::nullopt);
}

// Down through the rows, along one, and back up, over the top of the catalog.
void ArrowKeyMovesTheSelection(benchmark::State &state)
{
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    for (int i = 0; i < 30; ++i)
        keys.emplace_back(Qt::Key_Down, Qt::NoModifier);
    for (int i = 0; i < 5; ++i)
        keys.emplace_back(Qt::Key_Right, Qt::NoModifier);
    for (int i = 0; i < 30; ++i)
        keys.emplace_back(Qt::Key_Up, Qt::NoModifier);
    keyToFrame(state, keys);
}
BENCHMARK(ArrowKeyMovesTheSelection)->Unit(benchmark::kMillisecond)->Iterations(130);

// Along a row and back: no scrolling, only the selection's cells.
void ArrowKeyWithinARow(benchmark::State &state)
{
    keyToFrame(state, {{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}});
}
BENCHMARK(ArrowKeyWithinARow)->Unit(benchmark::kMillisecond)->Iterations(60);

// A key the grid does not take, for the cost of the frame itself.
void UnusedKeyFrame(benchmark::State &state)
{
    keyToFrame(state, {{Qt::Key_F13, Qt::NoModifier}});
}
BENCHMARK(UnusedKeyFrame)->Unit(benchmark::kMillisecond)->Iterations(60);

// Every icon selected and let go again: Shift+End from the first, then Home.
void ShiftEndSelectsEveryIcon(benchmark::State &state)
{
    keyToFrame(state, {{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Home, Qt::NoModifier}});
}
BENCHMARK(ShiftEndSelectsEveryIcon)->Unit(benchmark::kMillisecond)->Iterations(20);

void CtrlASelectsEveryIcon(benchmark::State &state)
{
    keyToFrame(state, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Right, Qt::NoModifier}});
}
BENCHMARK(CtrlASelectsEveryIcon)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // The figures are for a HiDPI screen.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    int qargc = 1;
    QApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window and its engine go down with the process; tearing down QML after the
    // application object is gone only risks a crash.
    std::fflush(stdout);
    _exit(0);
}
