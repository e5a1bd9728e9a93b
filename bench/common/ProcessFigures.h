// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// What the whole-process benchmarks and their probes read about themselves.
#pragma once

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace ProcessFigures {

// Milliseconds since the kernel started this process (its start time is in clock ticks).
inline double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime) counts from after the command name's closing parenthesis.
    std::size_t pos = s.rfind(')');
    for (int field = 2; field < 22 && pos != std::string::npos; ++field)
        pos = s.find(' ', pos + 1);
    const double ticks = std::stod(s.substr(pos + 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/self/status in kB, as MiB.
inline double statusMiB(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ':';
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}

// The process's peak resident memory so far.
inline double peakMiB()
{
    return statusMiB("VmHWM");
}

// The process's resident memory now: its own pages and the file pages it has touched.
inline double residentMiB()
{
    return statusMiB("VmRSS");
}

} // namespace ProcessFigures
