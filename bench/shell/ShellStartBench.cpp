// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Start of the real shell, from process start to the first frame showing the settled catalog.
// Each iteration runs this program again as a child in "start" mode (a fresh process every
// time).
#include "app/AppModel.h"
#include "common/ProcessFigures.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

using ProcessFigures::sinceProcessStart;

std::unique_ptr<QSettings> scratchSettings(const QTemporaryDir &dir)
{
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    // Checked just now: the daily check stays quiet and nothing goes to the network.
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    return store;
}

int runStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    AppModel model(scratchSettings(dir));
    Shell shell(&model);
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        std::printf("%.3f\n", sinceProcessStart());
        std::fflush(stdout);
        app.quit();
    });
    shell.start();
    return app.exec();
}

void StartToFirstLoadedFrame(benchmark::State &state)
{
    double reported = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("start")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the shell did not come up");
            break;
        }
        reported += child.readAllStandardOutput().trimmed().toDouble();
    }
    if (state.iterations() > 0)
        state.counters["first_frame_ms"] = reported / double(state.iterations());
}
BENCHMARK(StartToFirstLoadedFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "start") == 0)
        return runStart(argc, argv);
    int bargc = argc;
    QCoreApplication app(bargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
