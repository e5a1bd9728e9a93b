// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace NumberText {

namespace {

// scaled / 10^decimals in positional notation, trailing zeros of the fraction dropped; the
// caller guarantees the value is not integral.
int writeScaled(std::int64_t scaled, int decimals, char *buf)
{
    char digits[24];
    std::uint64_t u = scaled < 0 ? std::uint64_t(-scaled) : std::uint64_t(scaled);
    int n = 0;
    while (u > 0 || n <= decimals) {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    }
    int skip = 0; // trailing zeros of the fraction
    while (skip < decimals && digits[skip] == '0')
        ++skip;
    int len = 0;
    if (scaled < 0)
        buf[len++] = '-';
    for (int i = n - 1; i >= decimals; --i)
        buf[len++] = digits[i];
    buf[len++] = '.';
    for (int i = decimals - 1; i >= skip; --i)
        buf[len++] = digits[i];
    return len;
}

} // namespace

int write(double value, int decimals, char *buf)
{
    if (std::isnan(value)) {
        std::memcpy(buf, "nan", 3);
        return 3;
    }
    // Infinity has no numeral; the largest finite value is the nearest one any SVG reader takes.
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);

    double rounded = value;
    double scaled = HUGE_VAL;
    // From 2^52 on every double is integral, and scaling could overflow: nothing to round.
    if (std::fabs(value) < 4503599627370496.0) {
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        scaled = std::round(value * scale); // std::round: halves away from zero
        rounded = scaled / scale;
    }

    char *const last = buf + maxLength;
    if (std::trunc(rounded) == rounded) {
        if (rounded == 0) {
            buf[0] = '0';
            return 1;
        }
        if (std::fabs(rounded) < 9223372036854775808.0) {
            const auto r = std::to_chars(buf, last, static_cast<std::int64_t>(rounded));
            return int(r.ptr - buf);
        }
        // Beyond 2^63: still a plain integer numeral, the shortest that reads back.
        const auto r = std::to_chars(buf, last, rounded, std::chars_format::fixed);
        return int(r.ptr - buf);
    }
    // Below 2^49 units of the last decimal, the digits of the scaled integer with the point put
    // back are already the shortest numeral that reads back: any other numeral of at most that
    // many decimals is at least one unit away, far outside the double's rounding interval.
    if (std::fabs(scaled) < 562949953421312.0)
        return writeScaled(std::int64_t(scaled), decimals, buf);
    const auto r = std::to_chars(buf, last, rounded, std::chars_format::fixed);
    return int(r.ptr - buf);
}

QString text(double value, int decimals)
{
    char buf[maxLength];
    const int n = write(value, decimals, buf);
    return QString::fromLatin1(buf, n);
}

void append(QString &out, double value, int decimals)
{
    char buf[maxLength];
    const int n = write(value, decimals, buf);
    out.append(QLatin1StringView(buf, n));
}

} // namespace NumberText
