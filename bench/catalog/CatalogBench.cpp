// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SyntheticCatalog.h"

#include "catalog/Catalog.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <vector>

namespace {

const QByteArray &json(int icons)
{
    // A map's nodes stay put when other sizes are added, so a reference returned earlier remains
    // valid until exit.
    static std::map<int, QByteArray> cache;
    auto it = cache.find(icons);
    if (it == cache.end())
        it = cache.emplace(icons, syntheticCatalog(icons)).first;
    return it->second;
}

const Catalog &catalog(int icons)
{
    static std::map<int, Catalog> cache;
    auto it = cache.find(icons);
    // std::get throws if the decode gave an error, so a bad text ends the run instead of being
    // cached.
    if (it == cache.end())
        it = cache.emplace(icons, std::get<Catalog>(Catalog::decode(json(icons)))).first;
    return it->second;
}

size_t heapInUse()
{
    // Blocks large enough for malloc to map on their own are counted in hblkhd and not in
    // uordblks, so both are needed for the total.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_Decode(benchmark::State &state)
{
    const QByteArray &data = json(int(state.range(0)));
    for (auto _ : state) {
        auto result = Catalog::decode(data);
        if (!std::holds_alternative<Catalog>(result))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
    state.counters["file_MB"] = double(data.size()) / 1e6;
}

// The path the app takes: read the file, then decode.
void BM_LoadFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.json"));
    {
        // The end of this scope closes the file, which flushes Qt's write buffer; without it the
        // load could read a cut-off catalog.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(json(int(state.range(0)))) < 0) {
            state.SkipWithError("cannot write the temporary catalog");
            return;
        }
    }
    for (auto _ : state) {
        auto result = Catalog::load(path);
        if (!std::holds_alternative<Catalog>(result))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(result);
    }
}

// Heap held by the loaded catalog (glibc's in-use count before and after), against the file.
void BM_Footprint(benchmark::State &state)
{
    const QByteArray &data = json(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto result = Catalog::decode(data);
        // Read while the result is still alive: what decode freed before returning drops out, so
        // this is the memory retained and not the peak.
        held = double(heapInUse() - before);
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_MB"] = double(data.size()) / 1e6;
    state.counters["catalog_MB"] = held / 1e6;
    state.counters["ratio"] = held / double(data.size());
}

void BM_Filter(benchmark::State &state, const char *query)
{
    const Catalog &c = catalog(int(state.range(0)));
    const QString q = QString::fromLatin1(query);
    size_t found = 0;
    // The positions, as the app's grid reads them (filter() adds a copy of each match).
    for (auto _ : state) {
        QList<qsizetype> hits = c.filterIndexes(q, std::nullopt);
        found = size_t(hits.size());
        benchmark::DoNotOptimize(hits);
    }
    state.counters["matches"] = double(found);
}

// A fresh process that loads the catalog and exits (catalog_probe), against the floor run in
// turn with it: a process that only parses the same file with simdjson. The file is
// PICTAVO_BENCH_CATALOG, else the bundled catalog. Reports the median of each process's own
// time from its start and its peak resident set, and the file's size.
// Arg: 0 the JSON alone (PICTAVO_STORE=off), 1 the first load, which builds the store (a fresh
// cache folder each time; whole_ms is the process to its exit, the store written and synced),
// 2 a load from the store built before.
void BM_FreshProcess(benchmark::State &state)
{
    const int mode = int(state.range(0));
    QTemporaryDir cache;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    if (mode == 0)
        env.insert(QStringLiteral("PICTAVO_STORE"), QStringLiteral("off"));
    std::vector<double> whole;
    const QString file = qEnvironmentVariableIsSet("PICTAVO_BENCH_CATALOG")
                             ? qEnvironmentVariable("PICTAVO_BENCH_CATALOG")
                             : QStringLiteral(PICTAVO_BUNDLED_CATALOG);
    if (!QFile::exists(file)) {
        state.SkipWithError("no catalog file");
        return;
    }
    std::vector<double> load, parse, loadPeak, parsePeak;
    const int modeArg = mode;
    const auto run = [&](const char *mode, std::vector<double> &ms, std::vector<double> &peak) {
        QProcess p;
        const bool probe = std::strcmp(mode, "load") == 0;
        if (probe) {
            if (modeArg == 1)
                QDir(cache.path() + QStringLiteral("/pictavo")).removeRecursively();
            p.setProcessEnvironment(env);
        }
        const auto start = std::chrono::steady_clock::now();
        p.start(QStringLiteral(PICTAVO_CATALOG_PROBE), {QString::fromLatin1(mode), file});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return false;
        if (probe)
            whole.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
        if (f.size() < 2)
            return false;
        ms.push_back(f[0].toDouble());
        peak.push_back(f[1].toDouble());
        return true;
    };
    if (mode == 2 && !run("load", load, loadPeak)) { // builds the store the rounds read
        state.SkipWithError("catalog_probe failed");
        return;
    }
    load.clear();
    loadPeak.clear();
    whole.clear();
    for (auto _ : state) {
        if (!run("load", load, loadPeak) || !run("parse", parse, parsePeak)) {
            state.SkipWithError("catalog_probe failed");
            return;
        }
        state.SetIterationTime(load.back() / 1000.0);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double fileMiB = double(QFile(file).size()) / (1024.0 * 1024.0);
    state.counters["load_ms"] = median(load);
    state.counters["floor_parse_ms"] = median(parse);
    state.counters["ratio"] = median(load) / median(parse);
    state.counters["file_MiB"] = fileMiB;
    state.counters["load_peak_MiB"] = median(loadPeak);
    state.counters["floor_parse_peak_MiB"] = median(parsePeak);
    state.counters["load_peak_per_file"] = median(loadPeak) / fileMiB;
    state.counters["whole_ms"] = median(whole);
}

} // namespace

BENCHMARK(BM_FreshProcess)
    ->ArgName("store")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(BM_Decode)
    ->Arg(1500)
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadFile)
    ->Arg(1500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Footprint)->Arg(1500)->Arg(15000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, one_token_common, "arrow")
    ->Arg(1500)
    ->Arg(15000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Filter, one_token_rare, "glyph")
    ->Arg(1500)
    ->Arg(15000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Filter, three_tokens, "arrow up right")
    ->Arg(1500)
    ->Arg(15000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Filter, three_tokens_hyphen, "Bell-ring-door")
    ->Arg(1500)
    ->Arg(15000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
