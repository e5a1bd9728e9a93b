// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The shared main of the benchmarks that time fresh processes: a run of the benchmarks, or one
// child case that they start as a process of its own.
#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>

namespace ProcessFigures {

// `prog child <args…>` runs one case (at least `childArgs` words after the program's name);
// anything else runs the benchmarks, which start those children.
inline int main(int argc, char **argv, int childArgs, int (*child)(int, char **))
{
    if (argc > childArgs && std::strcmp(argv[1], "child") == 0)
        return child(argc, argv);
    int qargc = 1;
    QCoreApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace ProcessFigures
