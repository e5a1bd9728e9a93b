#include "render/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace NumberText {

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
    // From 2^52 on every double is integral, and scaling could overflow: nothing to round.
    if (std::fabs(value) < 4503599627370496.0) {
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        rounded = std::round(value * scale) / scale; // std::round: halves away from zero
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
