// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// One fresh process that reads a catalog and exits, for whole-process timings of the load
// against its floor (a raw simdjson parse of the same file, which builds no catalog):
//   catalog_probe load <file>    Catalog::load
//   catalog_probe parse <file>   simdjson::padded_string::load + dom::parser::parse
// Prints the milliseconds since the kernel started the process and the peak resident set
// (VmHWM) in MiB.
#include "catalog/Catalog.h"
#include "common/ProcessFigures.h"

#include <simdjson.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using ProcessFigures::sinceProcessStart;
using ProcessFigures::peakMiB;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalog_probe load|parse <file>\n");
        return 2;
    }
    bool ok = false;
    size_t icons = 0;
    if (std::strcmp(argv[1], "load") == 0) {
        auto result = Catalog::load(QString::fromLocal8Bit(argv[2]));
        if (auto *c = std::get_if<Catalog>(&result)) {
            ok = true;
            icons = size_t(c->icons.size());
        }
    } else if (std::strcmp(argv[1], "parse") == 0) {
        simdjson::padded_string json;
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        ok = simdjson::padded_string::load(argv[2]).get(json) == simdjson::SUCCESS
             && parser.parse(json).get(root) == simdjson::SUCCESS;
    }
    if (!ok) {
        std::fprintf(stderr, "catalog_probe: %s failed\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %.1f %zu\n", sinceProcessStart(), peakMiB(), icons);
    return 0;
}
