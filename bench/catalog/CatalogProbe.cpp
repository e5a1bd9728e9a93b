// One fresh process that reads a catalog and exits, for whole-process timings of the load
// against its floor (a raw simdjson parse of the same file, which builds no catalog):
//   catalog_probe load <file>    Catalog::load
//   catalog_probe parse <file>   simdjson::padded_string::load + dom::parser::parse
// Prints the milliseconds since the kernel started the process and the peak resident set
// (VmHWM) in MiB.
#include "catalog/Catalog.h"

#include <simdjson.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::size_t pos = s.rfind(')');
    for (int field = 2; field < 22 && pos != std::string::npos; ++field)
        pos = s.find(' ', pos + 1);
    const double ticks = std::stod(s.substr(pos + 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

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
