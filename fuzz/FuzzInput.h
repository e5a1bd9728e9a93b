// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Fuzz bytes as text. Odd-length input is read as raw UTF-16 (lone surrogates and all), the rest
// as UTF-8, so both the byte-level and the unit-level oddities are reached.
inline QString fuzzText(const std::uint8_t *data, size_t size)
{
    if (size % 2 == 1) {
        QString text(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data + 1, size - 1);
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}
