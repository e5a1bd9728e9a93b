// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>

#include <QStringView>

#include <cstdio>
#include <string>

// Test names stay printable ASCII: anything else is written as \uXXXX.
inline std::string quoted(QStringView text)
{
    std::string out = "\"";
    for (QChar c : text) {
        if (c.unicode() >= 0x21 && c.unicode() < 0x7F) {
            out += char(c.unicode());
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c.unicode()));
            out += buf;
        }
    }
    return out + '"';
}

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << quoted(s);
}
