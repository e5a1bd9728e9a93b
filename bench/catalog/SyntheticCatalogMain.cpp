// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Writes a synthetic catalog for the benchmarks (never committed: 15,000 icons are about
// 240 MB, 150,000 about 2.4 GB):
//   synthetic_catalog <icons> <out.json>
#include "SyntheticCatalog.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: synthetic_catalog <icons> <out.json>\n");
        return 2;
    }
    return writeSyntheticCatalogFile(std::atoi(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
