// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// A long session in the real window (Shell and Main.qml) on the bundled catalog (or
// PICTAVO_CATALOG): the grid scrolled from top to bottom a page per frame, every cell drawn
// before the next page, and each pass under another look (style, size, stroke, corners,
// colour and opacity in turn), for PICTAVO_SOAK_SECONDS (default 180). Reports the process's
// resident size once the catalog is on screen, at the end and at its peak, and what the image
// cache holds; a line every 15 s on stderr traces the curve. Run offscreen or under xvfb-run;
// device pixel ratio 1 unless QT_SCALE_FACTOR says otherwise (small bitmaps, so the keys and
// the per-entry overhead weigh most).
#include "app/AppModel.h"
#include "shell/Shell.h"
#include "render/ImageCache.h"
#include "render/RasterQueue.h"
#include "app/SettingsKeys.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// A field of /proc/self/status in megabytes (VmRSS: now, VmHWM: peak).
double statusMegabytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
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

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The look of pass k: every pass differs from the ones before in at least the colour.
void applyLook(AppModel &model, int k)
{
    static const IconStyle styles[] = {IconStyle::Line, IconStyle::Duo, IconStyle::Duotone,
                                       IconStyle::Solid};
    static const int sizes[] = {20, 24, 16};
    static const double strokes[] = {1.5, 1.25, 1.75, 2.0, 1.0};
    model.look()->setStyle(styles[k % 4]);
    model.look()->setSize(sizes[(k / 4) % 3]);
    model.look()->setStroke(strokes[(k / 12) % 5]);
    model.look()->setRound((k / 60) % 2 ? 0 : 2);
    model.look()->setColorHex(
        QStringLiteral("#%1").arg((k * 7919) % 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
    model.look()->setColorAlpha(k % 3 ? 1.0 : 0.8);
}

void ScrollAndSettingsSoak(benchmark::State &state)
{
    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                             QSettings::IniFormat);
    store->setValue(SettingsKeys::onboarded, true);
    // Checked a moment ago: the daily update check stays off the network.
    store->setValue(SettingsKeys::updatesLastCheck, QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    Shell shell(&model);
    shell.start();
    QQuickWindow *window = shell.mainWindow();
    if (!window || !waitFor([&] { return model.state() != AppModel::Loading; }, 60000)
        || model.state() != AppModel::Ready) {
        state.SkipWithError("no window or no catalog");
        return;
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("window never shown");
        return;
    }
    QQuickItem *grid = nullptr;
    waitFor([&] { return (grid = findNamed(window->contentItem(), QStringLiteral("gridView"))); },
            10000);
    if (!grid) {
        state.SkipWithError("no grid");
        return;
    }
    int frames = 0;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; }, Qt::DirectConnection);
    auto nextFrame = [&] {
        const int before = frames;
        window->update();
        waitFor([&] { return frames != before; }, 5000);
    };
    auto scrollTo = [&](double y) {
        grid->setProperty("contentY", y);
        // As the app's event loop does before each frame (see bench/grid).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    RasterQueue::instance().waitForIdle();
    nextFrame();

    const double seconds = qEnvironmentVariableIsSet("PICTAVO_SOAK_SECONDS")
                               ? qEnvironmentVariable("PICTAVO_SOAK_SECONDS").toDouble()
                               : 180.0;
    const double startRss = statusMegabytes("VmRSS");
    double peakRss = startRss;
    int passes = 0;
    long pages = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 nextTrace = 0;
    for (auto _ : state) {
        while (clock.elapsed() < qint64(seconds * 1000)) {
            applyLook(model, passes + 1);
            const double top = grid->property("originY").toDouble();
            const double end = top + grid->property("contentHeight").toDouble()
                               + grid->property("bottomMargin").toDouble() - grid->height();
            for (double y = top; y <= end && clock.elapsed() < qint64(seconds * 1000);
                 y += std::max(1.0, grid->height())) {
                scrollTo(y);
                nextFrame();
                RasterQueue::instance().waitForIdle();
                nextFrame();
                ++pages;
                peakRss = std::max(peakRss, statusMegabytes("VmRSS"));
                if (clock.elapsed() >= nextTrace) {
                    const struct mallinfo2 heap = mallinfo2();
                    std::fprintf(
                        stderr,
                        "%4.0f s  pass %3d  rss %6.1f MB  heap in use %6.1f MB  cache %6.1f MB in %6lld entries\n",
                        clock.elapsed() / 1000.0, passes, statusMegabytes("VmRSS"),
                        double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0),
                        double(ImageCache::instance().used()) / (1024.0 * 1024.0),
                        static_cast<long long>(ImageCache::instance().count()));
                    nextTrace += 15000;
                }
            }
            ++passes;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["passes"] = passes;
    state.counters["pages"] = double(pages);
    state.counters["rss_start_MB"] = startRss;
    state.counters["rss_end_MB"] = statusMegabytes("VmRSS");
    state.counters["rss_peak_MB"] = peakRss;
    state.counters["cache_used_MB"] = double(ImageCache::instance().used()) / (1024.0 * 1024.0);
    state.counters["cache_budget_MB"] = double(ImageCache::instance().budget()) / (1024.0 * 1024.0);
    state.counters["cache_entries"] = double(ImageCache::instance().count());
    state.counters["dpr"] = window->effectiveDevicePixelRatio();
}
BENCHMARK(ScrollAndSettingsSoak)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    int qargc = 1;
    QApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window and its engine go down with the process (see bench/grid).
    std::fflush(stdout);
    _exit(0);
}
