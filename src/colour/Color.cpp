// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "colour/Color.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Converts colours between hex text, channel values from 0 to 1 and HSV. Reading comes in two
// kinds: fromHex takes what scanHex can make of the text and always gives a colour, while typedHex
// tidies the text with cleanHex and refuses what is not three or six digits. hexString and fromHSV
// bring values outside the range back into it. The functions share no state.
int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

int channelByte(double component)
{
    // Clamped so the text is always six digits, whatever a caller computed.
    const double scaled = std::round(component * 255.0);
    // Written as a negation so that NaN lands here too; converting it to int would be undefined.
    // In range, 0.5 gives 127.5, rounded to 128.
    if (!(scaled > 0))
        return 0;
    return scaled >= 255 ? 255 : int(scaled);
}

} // namespace

// Reads digits up to the first other character, so "12G4" gives 0x12 and text without digits gives
// 0.
std::uint64_t Color::scanHex(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    // The prefix counts only when a digit follows; "0x" alone still reads the 0.
    if (i + 2 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')
        && hexDigitValue(text[i + 2]) >= 0)
        i += 2;
    std::uint64_t value = 0;
    bool saturated = false;
    for (; i < n; ++i) {
        const int d = hexDigitValue(text[i]);
        if (d < 0)
            break;
        // Above this limit the top four bits are in use and a shift would lose them. value then
        // stays as it is, so the result remains saturated.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4))
            saturated = true;
        else
            value = (value << 4) | std::uint64_t(d);
    }
    return saturated ? std::numeric_limits<std::uint64_t>::max() : value;
}

Color Color::fromHex(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u'#')
        ++start;
    while (end > start && text[end - 1] == u'#')
        --end;
    // Only the low 24 bits count, and short forms are not doubled: "F00" is read as 0x000F00, a
    // dark green. typedHex does double them.
    const std::uint64_t n = scanHex(text.mid(start, end - start));
    return Color{double((n >> 16) & 0xFF) / 255.0, double((n >> 8) & 0xFF) / 255.0,
                 double(n & 0xFF) / 255.0, 1.0};
}

QString Color::hexString() const
{
    return QStringLiteral("#%1%2%3")
        .arg(channelByte(r), 2, 16, QLatin1Char('0'))
        .arg(channelByte(g), 2, 16, QLatin1Char('0'))
        .arg(channelByte(b), 2, 16, QLatin1Char('0'))
        .toUpper();
}

Color Color::fromHSV(double h, double s, double v, double alpha)
{
    // Out-of-range input (a drag past an edge, a bad binding) must still give a colour.
    if (!std::isfinite(h))
        h = 0;
    // NaN needs its own test, because clamp would pass it on.
    s = std::isnan(s) ? 0 : std::clamp(s, 0.0, 1.0);
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
    // Hue is a fraction of a turn and wraps: -0.25 acts as 0.75. At 0.5, h6 is 3 and f is 0, which
    // at full s and v gives cyan.
    const double h6 = (h - std::floor(h)) * 6.0;
    const double sector = std::floor(h6);
    const double f = h6 - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    // A tiny negative hue can round up to a full turn, making sector 6; the remainder brings it
    // back to 0.
    switch (int(sector) % 6) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

Color::Hsv Color::toHSV() const
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double delta = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0 ? delta / mx : 0;
    // Greys have no hue, and this also avoids dividing by zero below.
    if (delta <= 0)
        return out;
    double h;
    if (mx == r)
        h = (g - b) / delta;
    else if (mx == g)
        h = 2 + (b - r) / delta;
    else
        h = 4 + (r - g) / delta;
    h /= 6;
    if (h < 0)
        h += 1;
    // Adding 1 to a tiny negative hue can round to exactly 1, so this keeps the hue below 1.
    if (h >= 1)
        h -= 1;
    out.h = h;
    return out;
}

QString Color::cleanHex(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    QString t = text.mid(start, end - start);
    // Removes "#" anywhere, not just in front. The digits are not checked here.
    t.remove(QLatin1Char('#'));
    return t.toUpper();
}

bool Color::isSixHexDigits(QStringView text)
{
    if (text.size() != 6)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F')
                         || (u >= u'a' && u <= u'f');
        if (!hex)
            return false;
    }
    return true;
}

std::optional<QString> Color::typedHex(const QString &text)
{
    QString t = cleanHex(text);
    // "#1af" arrives as "1AF" and becomes "11AAFF". Letters that are not hex are doubled too and
    // fail the test below.
    if (t.size() == 3) {
        QString doubled;
        for (QChar c : std::as_const(t))
            doubled.append(c).append(c);
        t = doubled;
    }
    if (!isSixHexDigits(t))
        return std::nullopt;
    return QLatin1Char('#') + t;
}
