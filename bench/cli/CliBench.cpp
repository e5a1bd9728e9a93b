// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Whole-process timings of pictavo-cli: start, load the catalog, answer, exit.
// Uses the bundled catalog when the build has generated it, else a synthetic one of the
// same shape (1300 icons, about 20 MB). list, svg and png run in turn with their floor, a
// process that only parses the same catalog with simdjson (catalog_probe parse): x_floor is
// the command's time over the floor's, pair by pair, so it holds while the machine drifts.
#include "SyntheticCatalog.h"
#include "render/CodeFormat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &catalogPath()
{
    static const QString path = [] {
        if (qEnvironmentVariableIsSet("PICTAVO_BENCH_CATALOG"))
            return qEnvironmentVariable("PICTAVO_BENCH_CATALOG");
        const QString bundled = QStringLiteral(PICTAVO_BUNDLED_CATALOG);
        if (QFile::exists(bundled)) {
            std::fprintf(stderr, "catalog: bundled %s (%lld bytes)\n", qPrintable(bundled),
                         static_cast<long long>(QFile(bundled).size()));
            return bundled;
        }
        const QString synthetic = scratch().filePath(QStringLiteral("catalog.json"));
        QFile f(synthetic);
        if (f.open(QIODevice::WriteOnly))
            f.write(syntheticCatalog(1300));
        f.close();
        std::fprintf(stderr, "catalog: synthetic (%lld bytes)\n",
                     static_cast<long long>(QFile(synthetic).size()));
        return synthetic;
    }();
    return path;
}

QByteArray runCli(const QStringList &args, benchmark::State &state)
{
    QProcess p;
    p.setProgram(QStringLiteral(PICTAVO_CLI));
    p.setArguments(args + QStringList{QStringLiteral("--catalog"), catalogPath()});
    p.start();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        state.SkipWithError("pictavo-cli failed");
        return {};
    }
    return p.readAllStandardOutput();
}

// One run of a program to its end, in seconds; negative when it failed.
double secondsOf(const QString &program, const QStringList &args)
{
    QProcess p;
    const auto start = std::chrono::steady_clock::now();
    p.start(program, args);
    const bool ran = p.waitForFinished(60000);
    const auto end = std::chrono::steady_clock::now();
    if (!ran || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void againstFloor(benchmark::State &state, const QStringList &args, const QString &floorProgram,
                  const QStringList &floor);

// The command and the floor in turn; the iteration's time is the command's.
void againstFloor(benchmark::State &state, const QStringList &args)
{
    const QStringList floor{QStringLiteral("parse"), catalogPath()};
    againstFloor(state, args, QStringLiteral(PICTAVO_CATALOG_PROBE), floor);
}

// The same against any floor process. A first run before the rounds builds the catalog's
// store, so the rounds time what every later call costs.
void againstFloor(benchmark::State &state, const QStringList &args, const QString &floorProgram,
                  const QStringList &floor)
{
    const QStringList command = args + QStringList{QStringLiteral("--catalog"), catalogPath()};
    secondsOf(QStringLiteral(PICTAVO_CLI), command);
    double commandTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        const double c = secondsOf(QStringLiteral(PICTAVO_CLI), command);
        const double f = secondsOf(floorProgram, floor);
        if (c < 0 || f < 0) {
            state.SkipWithError(c < 0 ? "pictavo-cli failed" : "catalog_probe failed");
            return;
        }
        state.SetIterationTime(c);
        commandTotal += c;
        floorTotal += f;
    }
    state.counters["floor_ms"] = floorTotal * 1000 / double(state.iterations());
    state.counters["x_floor"] = commandTotal / floorTotal;
}

// Peak resident set of one run of pictavo-cli, in MB: its own, not the largest of every child
// so far (the floor's parse peaks higher than list).
double peakMB(const QStringList &args)
{
    QList<QByteArray> bytes{QByteArray(PICTAVO_CLI)};
    for (const QString &a : args + QStringList{QStringLiteral("--catalog"), catalogPath()})
        bytes.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    struct rusage usage {};
    if (failed != 0 || wait4(pid, &status, 0, &usage) != pid)
        return 0;
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_Version(benchmark::State &state)
{
    // Process start alone, no catalog: the floor under the figures below.
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(PICTAVO_CLI), {QStringLiteral("--version")});
        p.waitForFinished();
    }
}

void BM_ListBell(benchmark::State &state)
{
    againstFloor(state, {QStringLiteral("list"), QStringLiteral("bell")});
    state.counters["peak_MB"] = peakMB({QStringLiteral("list"), QStringLiteral("bell")});
    state.counters["peak_per_file"] = state.counters["peak_MB"]
                                      / (double(QFile(catalogPath()).size()) / (1024.0 * 1024.0));
}

// The PNG against rsvg-convert drawing the same finished SVG at the same size into a file.
void BM_PngBellVsRsvg(benchmark::State &state)
{
    const QString svg = scratch().filePath(QStringLiteral("bell.svg"));
    QFile f(svg);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(runCli({QStringLiteral("svg"), QStringLiteral("bell")}, state)) <= 0) {
        state.SkipWithError("no bell.svg");
        return;
    }
    f.close();
    againstFloor(state,
                 {QStringLiteral("png"), QStringLiteral("bell"), QStringLiteral("-o"),
                  scratch().filePath(QStringLiteral("bell.png")), QStringLiteral("--force")},
                 QStringLiteral("rsvg-convert"),
                 {QStringLiteral("-w"), QStringLiteral("80"), QStringLiteral("-h"),
                  QStringLiteral("80"), QStringLiteral("-o"),
                  scratch().filePath(QStringLiteral("rsvg.png")), svg});
}

void BM_SvgBell(benchmark::State &state)
{
    againstFloor(state, {QStringLiteral("svg"), QStringLiteral("bell")});
}

// The default PNG (80 pixels), written and synced into the scratch folder.
void BM_PngBell(benchmark::State &state)
{
    againstFloor(state,
                 {QStringLiteral("png"), QStringLiteral("bell"), QStringLiteral("-o"),
                  scratch().filePath(QStringLiteral("bell.png")), QStringLiteral("--force")});
}

void BM_ExportReact100(benchmark::State &state)
{
    QStringList ids =
        QString::fromUtf8(runCli({QStringLiteral("list")}, state)).split(u'\n', Qt::SkipEmptyParts);
    ids = ids.mid(0, 100);
    if (ids.size() < 100) {
        state.SkipWithError("catalog has fewer than 100 icons");
        return;
    }
    const QString out = scratch().filePath(QStringLiteral("react"));
    const QStringList args = QStringList{QStringLiteral("export")} + ids
                             + QStringList{QStringLiteral("--out"), out, QStringLiteral("--format"),
                                           QStringLiteral("react"), QStringLiteral("--force")};
    for (auto _ : state)
        runCli(args, state);
    state.counters["files"] = double(QDir(out).entryList(QDir::Files).size());
    state.counters["peak_MB"] = peakMB(args);
}

// Every icon of the catalog in one format, to a folder on the scratch disk: each file is
// written whole and synced, so on a slow disk the syncing is most of the time.
void BM_ExportAll(benchmark::State &state, const QString &format)
{
    const QString out = scratch().filePath(QStringLiteral("all-") + format);
    for (auto _ : state)
        runCli({QStringLiteral("export"), QStringLiteral("--query"), QString(),
                QStringLiteral("--out"), out, QStringLiteral("--format"), format,
                QStringLiteral("--force")},
               state);
    state.counters["files"] = double(QDir(out).entryList(QDir::Files).size());
}

} // namespace

BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ListBell)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SvgBell)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PngBellVsRsvg)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PngBell)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportReact100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The catalog's store in the scratch folder, never the user's cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch().filePath(QStringLiteral("cache"))));
    for (const CodeFormat format : CodeFormats::all)
        benchmark::RegisterBenchmark(
            ("BM_ExportAll/" + CodeFormats::raw(format)).toStdString().c_str(), BM_ExportAll,
            CodeFormats::raw(format))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
