// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Exit statuses of pictavo-cli; scripts rely on these numbers.
enum class CliStatus : int {
    ok = 0,
    usage = 1,
    notFound =
        2, // no such icon or category, nothing to export, or no drawing (or none that renders)
    catalog = 3, // catalog missing or unreadable
    write = 4,   // a file could not be written
};

// A problem to report on stderr (one line) and the status to end with.
struct CliFailure {
    CliStatus status = CliStatus::usage;
    QString message;
};
