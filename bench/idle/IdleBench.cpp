// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// CPU the window uses while nothing happens, beside its floors measured in the same run: a bare
// Qt Quick window of the same size, and the same window with a focused, blinking text caret.
// Each case runs this program again as a child (a fresh process every time), lets it settle,
// then counts its CPU time (every thread: GUI, render thread, software GL) and its frames over
// a few seconds. The app cases: shown, hidden, minimised (a request the window manager may
// ignore; under Xvfb without one the window stays shown, so that case is only meaningful
// with a window manager) and unfocused (another window of the
// process takes the focus). "shown" starts 1.5 s after the first frame, while the caret still
// blinks; "shown_at_rest" 11 s after, once it has stopped.
//   bench_idle [--benchmark_...]            (under xvfb-run; IDLE_SECONDS, default 6)
//   bench_idle child <case> <seconds> [settle ms]   prints "<cpu ms> <frames> <active>"
#include "app/AppModel.h"
#include "common/ChildMain.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0
           + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// How long a case settles before it is measured (the child's fourth argument, default 1.5 s).
// The app's caret stops blinking 10 s after the last edit: 11 s measures the window at rest.
int g_settleMs = 1500;
int settleMs()
{
    return g_settleMs;
}

// Counts frames and CPU over `seconds` after `settleMs`, prints them and quits.
void measure(QApplication &app, QQuickWindow *window, double seconds, int settleMs)
{
    auto frames = std::make_shared<int>(0);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; }, Qt::DirectConnection);
    QTimer::singleShot(settleMs, &app, [&app, window, seconds, frames] {
        const double start = cpuMs();
        *frames = 0;
        QTimer::singleShot(int(seconds * 1000), &app, [&app, window, start, frames] {
            std::printf("%.1f %d %d\n", cpuMs() - start, *frames, window->isActive() ? 1 : 0);
            std::fflush(stdout);
            app.quit();
        });
    });
}

const char *bareQml(bool caret)
{
    return caret ? "import QtQuick\n"
                   "Window { width: 600; height: 760; visible: true; color: '#ffffff'\n"
                   "  TextInput { x: 100; y: 40; width: 300; height: 34; focus: true }\n"
                   "}\n"
                 : "import QtQuick\n"
                   "Window { width: 600; height: 760; visible: true; color: '#ffffff' }\n";
}

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLatin1(argv[2]);
    const double seconds = QString::fromLatin1(argv[3]).toDouble();
    if (argc > 4)
        g_settleMs = QString::fromLatin1(argv[4]).toInt();

    if (mode == QLatin1String("bare") || mode == QLatin1String("caret")) {
        QQmlApplicationEngine engine;
        engine.loadData(bareQml(mode == QLatin1String("caret")));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return 2;
        window->requestActivate();
        measure(app, window, seconds, settleMs());
        return app.exec();
    }

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    Shell shell(&model);
    QWindow other; // takes the focus in the "unfocused" case
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        QQuickWindow *window = shell.mainWindow();
        window->requestActivate();
        QTimer::singleShot(300, &app, [&, window] {
            if (mode == QLatin1String("app-hidden")) {
                window->hide();
            } else if (mode == QLatin1String("app-minimised")) {
                window->showMinimized();
            } else if (mode == QLatin1String("app-unfocused")) {
                other.setGeometry(700, 0, 200, 200);
                other.show();
                other.requestActivate();
            }
            measure(app, window, seconds, settleMs());
        });
    });
    shell.start();
    return app.exec();
}

void Idle(benchmark::State &state, const char *mode, int settle)
{
    const QString seconds = qEnvironmentVariableIsSet("IDLE_SECONDS")
                                ? qEnvironmentVariable("IDLE_SECONDS")
                                : QStringLiteral("6");
    double cpu = 0, frames = 0, active = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"),
                    {QStringLiteral("child"), QString::fromLatin1(mode), seconds,
                     QString::number(settle)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not come up");
            return;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 3) {
            state.SkipWithError("no figures from the child");
            return;
        }
        cpu = f[0].toDouble();
        frames = f[1].toDouble();
        active = f[2].toDouble();
        state.SetIterationTime(cpu / 1000.0);
    }
    const double s = seconds.toDouble();
    state.counters["cpu_pct"] = cpu / (s * 10.0);
    state.counters["frames_per_s"] = frames / s;
    state.counters["cpu_ms_per_frame"] = frames > 0 ? cpu / frames : 0;
    state.counters["active"] = active;
}

} // namespace

BENCHMARK_CAPTURE(Idle, floor_bare_window, "bare", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, floor_caret_window, "caret", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, app_shown, "app", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, app_shown_at_rest, "app", 11000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, app_unfocused, "app-unfocused", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, app_hidden, "app-hidden", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, app_minimised, "app-minimised", 1500)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return ProcessFigures::main(argc, argv, 3, runChild);
}
