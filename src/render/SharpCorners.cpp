// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/SharpCorners.h"

#include "render/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <locale.h>
#include <string>

namespace SharpCorners {

namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Length in UTF-16 units of a decimal digit outside ASCII at i (0 when there is none). Such
// digits count, as in the pattern engine's \d; they never read as numbers, so those paths stay.
Q_NEVER_INLINE qsizetype wideDigitAt(QStringView s, qsizetype i)
{
    const char16_t c = s[i].unicode();
    // A surrogate pair is judged as one character and counts two units, so a scan never stops in
    // the middle of it.
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return QChar::isDigit(QChar::surrogateToUcs4(c, s[i + 1].unicode())) ? 2 : 0;
    return QChar::isDigit(char32_t(c)) ? 1 : 0;
}

inline qsizetype digitAt(QStringView s, qsizetype i)
{
    // The bound check lives here so that callers may pass an index at or past the end, as
    // numberAt() does after a sign or a point.
    if (i >= s.size())
        return 0;
    const char16_t c = s[i].unicode();
    if (c < 0x80)
        return c >= u'0' && c <= u'9' ? 1 : 0;
    return wideDigitAt(s, i);
}

qsizetype digitsFrom(QStringView s, qsizetype i)
{
    while (const qsizetype n = digitAt(s, i))
        i += n;
    return i;
}

// End of the number text starting at i, or i when none starts there.
qsizetype numberAt(QStringView s, qsizetype i)
{
    const qsizetype n = s.size();
    qsizetype j = i;
    if (j < n && s[j] == u'-')
        ++j;
    if (digitAt(s, j)) {
        j = digitsFrom(s, j);
        // Digits after the point are optional here, so "1." is one number, while a point with no
        // digit on either side starts none.
        if (j < n && s[j] == u'.')
            j = digitsFrom(s, j + 1);
    } else if (j < n && s[j] == u'.' && digitAt(s, j + 1)) {
        j = digitsFrom(s, j + 1);
    } else {
        return i;
    }
    if (j < n && (s[j] == u'e' || s[j] == u'E')) {
        // The exponent is taken only when a digit follows: "1e5" is one number, but "1e" ends
        // after the 1 and leaves the e to be read as a command letter.
        qsizetype k = j + 1;
        if (k < n && (s[k] == u'+' || s[k] == u'-'))
            ++k;
        if (digitAt(s, k))
            j = digitsFrom(s, k);
    }
    return j;
}

// Calls f(token) for every token, left to right; stops early when f returns false.
template <typename F>
bool forEachToken(QStringView s, F &&f)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        if (isAsciiLetter(s[i].unicode())) {
            if (!f(s.sliced(i, 1)))
                return false;
            ++i;
            continue;
        }
        // Numbers need no separator between them: "10-5" gives 10 and -5, and "1.5.5" gives 1.5
        // and .5. A character that starts neither a letter nor a number is stepped over like a
        // space or comma.
        const qsizetype j = numberAt(s, i);
        if (j > i) {
            if (!f(s.sliced(i, j - i)))
                return false;
            i = j;
        } else {
            ++i;
        }
    }
    return true;
}

// Created once and kept for the life of the process; null if the system cannot provide it, which
// slowNumber() handles.
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

double length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}
double dist(P a, P b)
{
    return length(a.x - b.x, a.y - b.y);
}
P minus(P a, P b)
{
    return {a.x - b.x, a.y - b.y};
}

constexpr QStringView lineText = u"L";

// Cubic roundings are judged against the drawing as the set draws it: the 24 view box and the
// 1.5 line with miter joins at SVG's default limit, whatever stroke is chosen later, so that a
// path folds the same way at every stroke.
constexpr double kViewBox = 24;
constexpr double kHalfStroke = 0.75;
constexpr double kMiterLimit = 4;
// An edge shorter than this is a stub whose direction is incidental (the tail of an @).
constexpr double kMinEdge = 0.25;

// Same direction within the sine given, both longer than 0.005 (the generator's tangency test).
bool sameWay(P u, P v, double maxSine)
{
    const double lu = length(u.x, u.y), lv = length(v.x, v.y);
    if (!(lu > 0.005) || !(lv > 0.005))
        return false;
    return std::fabs(u.x * v.y - u.y * v.x) / (lu * lv) < maxSine && (u.x * v.x + u.y * v.y) > 0;
}
constexpr double kTangentSine = 0.02;

bool inBox(P p)
{
    return p.x >= 0 && p.y >= 0 && p.x <= kViewBox && p.y <= kViewBox;
}

// Largest d >= 0 with o + u * d inside the view box (o inside it), or a negative value when o
// lies outside.
double reachInBox(P o, P u)
{
    if (!inBox(o))
        return -1;
    double d = std::numeric_limits<double>::infinity();
    for (const auto &[at, step] : {std::pair{o.x, u.x}, std::pair{o.y, u.y}}) {
        if (step > 1e-12)
            d = std::min(d, (kViewBox - at) / step);
        else if (step < -1e-12)
            d = std::min(d, -at / step);
    }
    return d;
}

} // namespace

// The views point into d, so they are valid only as long as its characters are.
std::vector<QStringView> tokens(QStringView d)
{
    std::vector<QStringView> out;
    forEachToken(d, [&](QStringView t) {
        out.push_back(t);
        return true;
    });
    return out;
}

// Turns the numbers gathered since cmd into segments, one per group of arity(cmd) numbers. False
// means malformed data: numbers before the first command, an unknown command, a missing group or
// an incomplete one.
bool flush(std::optional<QChar> cmd, QVarLengthArray<QStringView, 16> &pending,
           std::vector<Seg> &segs)
{
    if (!cmd)
        return pending.isEmpty();
    const char16_t c = cmd->unicode();
    const int n = arity(c);
    if (n < 0)
        return false;
    if (n == 0) {
        segs.push_back(Seg{*cmd, {}});
        return pending.isEmpty();
    }
    if (pending.isEmpty() || pending.size() % n != 0)
        return false;
    for (qsizetype g = 0; g < pending.size(); g += n) {
        // Further pairs after a moveto are implicit lines: "M 0 0 10 0" becomes M 0 0 and L 10 0.
        // Other commands simply repeat.
        Seg &seg = segs.emplace_back(Seg{(c == u'M' && g > 0) ? QChar(u'L') : *cmd, {}});
        for (int i = 0; i < n; ++i)
            seg.nums.append(pending[g + i]);
    }
    return true;
}

std::optional<std::vector<Seg>> parse(QStringView d)
{
    std::optional<QChar> cmd;
    QVarLengthArray<QStringView, 16> pending;
    std::vector<Seg> segs;
    segs.reserve(size_t(d.size() / 8) + 4);
    const bool ok = forEachToken(d, [&](QStringView t) {
        const char16_t c = t[0].unicode();
        if (t.size() == 1 && isAsciiLetter(c)) {
            // A letter completes the command before it, so the last command has no letter to flush
            // it and needs the extra flush after the loop.
            if (arity(c) < 0 || !flush(cmd, pending, segs))
                return false;
            cmd = QChar(c);
            pending.clear();
        } else {
            pending.append(t);
        }
        return true;
    });
    if (!ok || !flush(cmd, pending, segs))
        return std::nullopt;
    // The subpath loop in fold() and the start point in foldSubpath() rely on the first segment
    // being an M.
    if (segs.empty() || segs.front().cmd != u'M')
        return std::nullopt;
    return segs;
}

namespace {

// Plain decimals of up to 15 significant digits without exponent: mantissa and power of ten are
// both exact doubles, so one division gives the correctly rounded value, as strtod would.
bool fastDecimal(QStringView t, double &out)
{
    const char16_t *p = t.utf16();
    const char16_t *const e = p + t.size();
    // Reads the first character unchecked, so the text must not be empty.
    const bool negative = *p == u'-';
    p += negative;
    std::uint64_t mantissa = 0;
    int digits = 0;    // significant digits so far
    int fraction = -1; // digits after the point, -1 before it
    bool any = false;
    for (; p < e; ++p) {
        // Characters below '0' wrap to large unsigned values, so one comparison tests both ends of
        // the digit range.
        const unsigned d = unsigned(*p) - unsigned(u'0');
        if (d < 10) {
            // Leading zeros do not count: "0.05" has one significant digit, mantissa 5 and
            // fraction 2, giving 5 / 100.
            digits += (digits > 0) | (d != 0);
            mantissa = mantissa * 10 + d;
            any = true;
            fraction += fraction >= 0;
        } else if (*p == u'.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    // The mantissa may have wrapped on a long run of digits, but then digits is above 15 and the
    // value is discarded here.
    if (!any || digits > 15 || fraction > 22)
        return false;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double value = double(mantissa);
    if (fraction > 0)
        value /= powers[fraction];
    out = negative ? -value : value;
    return true;
}

} // namespace

namespace {

// Anything the fast path does not take: out of range, a sign, hex, text that is no number.
Q_NEVER_INLINE std::optional<double> slowNumber(QStringView text)
{
    const qsizetype n = text.size();
    char small[64];
    std::string large;
    char *buf = small;
    // One place is kept for the terminating NUL that strtod needs, so 63 characters still fit the
    // small buffer.
    if (n >= qsizetype(sizeof small)) {
        large.resize(size_t(n) + 1);
        buf = large.data();
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // Nothing outside ASCII (nor a NUL) is part of a numeral in the C locale.
        if (c == 0 || c >= 0x80)
            return std::nullopt;
        buf[i] = char(c);
    }
    buf[n] = '\0';
    // strtod skips leading white space, which would let " 5" pass as a numeral.
    const char first = buf[0];
    if (first == ' ' || (first >= '\t' && first <= '\r'))
        return std::nullopt;
    double value = 0;
    // from_chars reports "1e999" as out of range and stops after the 0 of "0x10"; both go on to
    // strtod, which yields infinity and 16.
    const auto r = std::from_chars(buf, buf + n, value);
    if (r.ec == std::errc() && r.ptr == buf + n)
        return value;
    // The C library decides the rest, in the C locale whatever the process locale is.
    char *endp = nullptr;
    const locale_t c = cLocale();
    value = c ? strtod_l(buf, &endp, c) : std::strtod(buf, &endp);
    // The whole text must be consumed; a numeral followed by anything else is no number.
    if (endp != buf + n)
        return std::nullopt;
    return value;
}

// number() for the folder's own hot loops, where the fast path should inline.
inline bool readNumber(QStringView text, double &value)
{
    // Both readers depend on this test: fastDecimal() reads the first character, and slowNumber()
    // would accept an empty text as 0 because strtod stops where it began.
    if (text.isEmpty())
        return false;
    if (fastDecimal(text, value))
        return true;
    const std::optional<double> slow = slowNumber(text);
    if (slow)
        value = *slow;
    return bool(slow);
}

} // namespace

std::optional<double> number(QStringView text)
{
    double value;
    if (readNumber(text, value))
        return value;
    return std::nullopt;
}

// The end point is the last two numbers of the segment, so "A 2 2 0 0 1 12 10" ends at 12, 10. A
// segment with fewer than two numbers, or with unreadable ones, has none.
std::optional<P> end(const Seg &seg)
{
    const qsizetype n = seg.nums.size();
    P p;
    if (n < 2 || !readNumber(seg.nums[n - 2], p.x) || !readNumber(seg.nums[n - 1], p.y))
        return std::nullopt;
    return p;
}

bool inLine(P u, P v)
{
    const double lu = length(u.x, u.y);
    const double lv = length(v.x, v.y);
    // Too short a vector has no reliable direction. The negated comparisons also turn NaN away.
    if (!(lu > 0.005) || !(lv > 0.005))
        return false;
    const double l = lu * lv;
    // The cross product over the lengths is the sine of the angle, so 0.04 allows about 2.3
    // degrees; the positive dot product rules out opposite directions. (10, 0) and (2, 0.05) give
    // about 0.025 and pass, (10, 0) and (2, 0.1) give about 0.05 and fail.
    return std::fabs(u.x * v.y - u.y * v.x) / l < 0.04 && (u.x * v.x + u.y * v.y) / l > 0;
}

QString fmt(double value)
{
    return NumberText::text(value, 2);
}

// Returns a view into the arena's own storage. A full chunk is left in place and a new one added,
// so earlier views stay valid while the arena lives.
QStringView TextArena::number(double value)
{
    char buf[NumberText::maxLength];
    const int n = NumberText::write(value, 2, buf);
    if (m_chunks.empty() || m_used + n > m_size) {
        // Small first, since most paths fold a handful of corners; always above one numeral.
        m_size = std::max<qsizetype>(m_chunks.empty() ? 256 : 4096, n);
        m_chunks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(m_size)));
        m_used = 0;
    }
    char16_t *at = m_chunks.back().get() + m_used;
    for (int i = 0; i < n; ++i)
        at[i] = char16_t(static_cast<unsigned char>(buf[i]));
    m_used += n;
    return QStringView(at, n);
}

std::optional<std::pair<P, P>> cutTip(P p0, P corner, P e)
{
    const P in = minus(corner, p0), outEdge = minus(e, corner);
    const double lin = length(in.x, in.y), lout = length(outEdge.x, outEdge.y);
    if (!(lin > 0) || !(lout > 0))
        return std::nullopt;
    const P uin{in.x / lin, in.y / lin}, uout{outEdge.x / lout, outEdge.y / lout};
    const P bis{uin.x - uout.x, uin.y - uout.y};
    const double lb = length(bis.x, bis.y);
    if (!(lb > 1e-9))
        return std::nullopt;
    const P outward{bis.x / lb, bis.y / lb};
    // cos of half the turn is the sine of half the corner's own angle.
    const double cosHalfTurn = std::sqrt(std::max(0.0, (1 + uin.x * uout.x + uin.y * uout.y) / 2));
    const double sinHalfTurn = std::sqrt(std::max(0.0, (1 - uin.x * uout.x - uin.y * uout.y) / 2));
    if (!(cosHalfTurn > 1e-9) || !(sinHalfTurn > 1e-9))
        return std::nullopt;
    const double ratio = 1 / cosHalfTurn; // miter length per half width
    const double reach = kHalfStroke * (ratio <= kMiterLimit ? ratio : 1);
    const P tip{corner.x + outward.x * reach, corner.y + outward.y * reach};
    if (inBox(corner) && inBox(tip))
        return std::nullopt;

    // The rounding's circle: tangent to both edges at the legs' mean length from the corner.
    const double leg = (lin + lout) / 2;
    const double r = leg * cosHalfTurn / sinHalfTurn;
    const double toCorner = r * ratio; // from the centre to the corner point
    const P centre{corner.x - outward.x * toCorner, corner.y - outward.y * toCorner};
    // Sharp up to where a miter of the limit would be cut (the rounding's radius as the half
    // width), and never so far that the line drawn along the cut leaves the view box; at least
    // to the round corner's own apex.
    // The point itself is what reached out (its miter, beyond the line), so a cut stays, at
    // least wide enough for the numbers' two decimals to show it.
    double d = std::min(kMiterLimit * r, reachInBox(centre, outward) - kHalfStroke);
    d = std::max(r, std::min(d, toCorner - 0.05));
    if (!(d < toCorner - 0.01))
        return std::nullopt;
    // The bevel's ends, for a cut at distance d from the centre.
    auto ends = [&](double at) {
        const double back = (toCorner - at) / sinHalfTurn; // along each edge from the corner point
        return std::pair{P{corner.x - uin.x * back, corner.y - uin.y * back},
                         P{corner.x + uout.x * back, corner.y + uout.y * back}};
    };
    // A slanted bevel reaches further along an axis at its ends than at its middle: the cut
    // moves in until the line along it stays inside there too, but no further than the apex.
    auto inside = [](P p) {
        return p.x >= kHalfStroke && p.y >= kHalfStroke && p.x <= kViewBox - kHalfStroke
               && p.y <= kViewBox - kHalfStroke;
    };
    auto fits = [&](double at) {
        const auto [a, b] = ends(at);
        return inside(a) && inside(b);
    };
    if (!fits(d)) {
        double lo = r, hi = d;
        for (int i = 0; i < 40 && hi - lo > 1e-4; ++i) {
            const double mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        d = lo;
    }
    const double back = (toCorner - d) / sinHalfTurn;
    if (back > lin || back > lout)
        return std::nullopt;
    return ends(d);
}

bool foldSubpath(const std::vector<Seg> &segs, size_t a, size_t b, Output &out)
{
    const std::optional<P> start = end(segs[a]);
    if (!start || b - a < 2)
        return false;
    const P S = *start;

    // Pen position after each segment, and its own end point where it has one.
    const size_t n = b - a;
    QVarLengthArray<P, 64> pen(static_cast<qsizetype>(n));
    QVarLengthArray<std::optional<P>, 64> ends(static_cast<qsizetype>(n));
    P at = S;
    for (size_t i = 0; i < n; ++i) {
        const Seg &seg = segs[a + i];
        ends[i] = end(seg);
        if (seg.cmd == u'Z')
            at = S;
        else if (ends[i])
            at = *ends[i];
        pen[i] = at;
    }
    auto penAt = [&](size_t k) { return pen[qsizetype(k - a)]; };

    const bool closed = segs[b - 1].cmd == u'Z';
    const size_t lastDrawing = closed ? b - 2 : b - 1;

    // Folds the curve k, or the run of cubics k to last, into out.segs when it is a corner.
    auto foldRun = [&](size_t k, size_t last) -> bool {
        const Seg &seg = segs[k];
        const bool quad = seg.cmd == u'Q';
        const bool cubic = seg.cmd == u'C';
        const P P0 = penAt(k - 1);
        if (!ends[qsizetype(k - a)] || !ends[qsizetype(last - a)])
            return false;
        const P E = *ends[qsizetype(last - a)];

        std::optional<P> edgeIn;
        if (k - 1 != a) {
            if (segs[k - 1].cmd == u'L')
                edgeIn = minus(penAt(k - 1), penAt(k - 2));
        } else if (closed && lastDrawing > a) {
            const P W = penAt(lastDrawing);
            if (dist(W, S) > 0.01)
                edgeIn = minus(S, W);
            else if (segs[lastDrawing].cmd == u'L')
                edgeIn = minus(W, penAt(lastDrawing - 1));
        }
        std::optional<P> edgeOut;
        if (last + 1 < b) {
            const QChar next = segs[last + 1].cmd;
            if (next == u'L') {
                edgeOut = minus(penAt(last + 1), penAt(last));
            } else if (next == u'Z') {
                if (dist(penAt(last), S) > 0.01)
                    edgeOut = minus(S, penAt(last));
                else if (segs[a + 1].cmd == u'L')
                    edgeOut = minus(penAt(a + 1), S);
            }
        }
        // A cubic may also meet its edge inside itself: a run that starts or ends straight
        // (its first two control points in line with its end), as the set's smooth corners do.
        if (!cubic && (!edgeIn || !edgeOut))
            return false;

        // Read only now: most curves already failed a cheaper test above.
        QVarLengthArray<double, 7> v;
        for (QStringView t : seg.nums) {
            double x;
            if (readNumber(t, x))
                v.append(x);
        }
        // The run's last control points, from the second cubic when there are two.
        QVarLengthArray<double, 7> w;
        if (last != k)
            for (QStringView t : segs[last].nums) {
                double x;
                if (readNumber(t, x))
                    w.append(x);
            }
        if (cubic && (v.size() != 6 || (last != k && w.size() != 6)))
            return false;
        const bool drawnIn = !edgeIn, drawnOut = !edgeOut;
        if (drawnIn) {
            const P c1{v[0], v[1]}, c2{v[2], v[3]};
            if (!sameWay(minus(c1, P0), minus(c2, P0), kTangentSine))
                return false;
            edgeIn = minus(c1, P0);
        }
        if (drawnOut) {
            const QVarLengthArray<double, 7> &lastCubic = last != k ? w : v;
            const P c1{lastCubic[0], lastCubic[1]}, c2{lastCubic[2], lastCubic[3]};
            if (!sameWay(minus(E, c2), minus(E, c1), kTangentSine))
                return false;
            edgeOut = minus(E, c2);
        }
        const P din = *edgeIn, dout = *edgeOut;

        P C;
        double limit;
        if (cubic) {
            // One cubic tangent to both edges, its control points on the legs to the corner
            // point: the set's own rounding, kept as a cubic where an arc would not do.
            if ((!drawnIn && length(din.x, din.y) < kMinEdge)
                || (!drawnOut && length(dout.x, dout.y) < kMinEdge))
                return false;
            const double X = din.x * dout.y - din.y * dout.x;
            if (!(std::fabs(X) > 0.000001))
                return false;
            const double t = ((E.x - P0.x) * dout.y - (E.y - P0.y) * dout.x) / X;
            C = {P0.x + t * din.x, P0.y + t * din.y};
            P c1{v[0], v[1]};
            if (dist(c1, P0) <= 0.005)
                c1 = {v[2], v[3]};
            P c2 = last != k ? P{w[2], w[3]} : P{v[2], v[3]};
            if (dist(c2, E) <= 0.005)
                c2 = last != k ? P{w[0], w[1]} : P{v[0], v[1]};
            if (!sameWay(din, minus(c1, P0), kTangentSine)
                || !sameWay(minus(E, c2), dout, kTangentSine))
                return false;
            // Where two cubics meet lies inside the corner: on the inner side of both legs.
            if (last != k) {
                const P M{v[4], v[5]};
                const double side = X > 0 ? 1 : -1;
                auto inner = [&](P from, P dir, P p) {
                    return side * (dir.x * (p.y - from.y) - dir.y * (p.x - from.x)) >= -0.01;
                };
                if (!inner(P0, din, M) || !inner(E, dout, M))
                    return false;
            }
            limit = kViewBox; // any size of rounding the view box holds
        } else if (quad) {
            if (v.size() != 4)
                return false;
            C = {v[0], v[1]};
            limit = 3;
        } else {
            if (v.size() != 7 || !(std::fabs(v[0] - v[1]) < 0.01) || v[3] != 0)
                return false;
            const double X = din.x * dout.y - din.y * dout.x;
            if (!(std::fabs(X) > 0.000001))
                return false;
            if (v[4] == 1 ? !(X > 0) : !(X < 0))
                return false;
            const double t = ((E.x - P0.x) * dout.y - (E.y - P0.y) * dout.x) / X;
            C = {P0.x + t * din.x, P0.y + t * din.y};
            limit = 8;
        }

        const double l1 = dist(P0, C);
        const double l2 = dist(C, E);
        const double m = std::max(l1, l2);
        // A cubic corner's legs may differ: the set eases some in over a longer stretch.
        if (!(l1 > 0.01) || !(l2 > 0.01) || !(m <= limit)
            || !(cubic || std::fabs(l1 - l2) <= 0.06 * m + 0.02))
            return false;
        if (!inLine(din, minus(C, P0)) || !inLine(minus(E, C), dout))
            return false;
        // A bend so tight that a stroke's miter limit would cut its join (under 29 degrees, the
        // rounded bottom of a cup) is a rounded end rather than a corner, and stays round.
        if (cubic) {
            const double cosTurn = (din.x * dout.x + din.y * dout.y)
                                   / (length(din.x, din.y) * length(dout.x, dout.y));
            if (!(std::sqrt(std::max(0.0, (1 + cosTurn) / 2)) * kMiterLimit >= 1))
                return false;
        }

        if (cubic) {
            // The corner point and the tangent point; where the point is cut, the bevel's two
            // ends instead of the corner point. The tangent point may be left out after a bevel
            // when a straight edge follows (it lies on that edge), and must stay when a curve
            // starts there.
            QVarLengthArray<P, 3> points{C, E};
            if (const std::optional<std::pair<P, P>> cut = cutTip(P0, C, E))
                points = {cut->first, cut->second, E};
            if (points.size() == 3 && last == k) {
                if (drawnOut)
                    return false;
                points.removeLast();
            }
            auto write = [&](Seg &to, const P *from, qsizetype count) {
                to = Seg{QChar(u'L'), {}};
                for (qsizetype i = 0; i < count; ++i) {
                    if (i > 0)
                        to.nums.append(lineText);
                    to.nums.append(out.texts.number(from[i].x));
                    to.nums.append(out.texts.number(from[i].y));
                }
            };
            if (last == k) {
                write(out.segs[k], points.data(), points.size());
            } else {
                write(out.segs[k], points.data(), points.size() - 1);
                write(out.segs[last], points.data() + points.size() - 1, 1);
            }
            return true;
        }
        Seg corner{QChar(u'L'), {}};
        corner.nums.append(out.texts.number(C.x));
        corner.nums.append(out.texts.number(C.y));
        corner.nums.append(lineText);
        corner.nums.append(out.texts.number(E.x));
        corner.nums.append(out.texts.number(E.y));
        out.segs[k] = std::move(corner);
        return true;
    };

    bool folded = false;
    for (size_t k = a + 1; k < b; ++k) {
        const QChar cmd = segs[k].cmd;
        if (cmd != u'Q' && cmd != u'A' && cmd != u'C')
            continue;
        if (foldRun(k, k)) {
            folded = true;
        } else if (cmd == u'C' && k + 1 < b && segs[k + 1].cmd == u'C' && foldRun(k, k + 1)) {
            // A cubic rounding may be drawn as two cubics, as the tips of a star are.
            folded = true;
            ++k;
        }
    }
    return folded;
}

namespace {

// One pass over the path: every corner folded against the segments as written.
bool foldOnce(QStringView d, QString &result)
{
    std::optional<std::vector<Seg>> parsed = parse(d);
    if (!parsed)
        return false;
    const std::vector<Seg> &segs = *parsed;

    Output out{segs, {}};

    bool any = false;
    const size_t n = segs.size();
    for (size_t i = 0; i < n;) {
        if (segs[i].cmd != u'M') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < n && segs[j].cmd != u'M')
            ++j;
        any = foldSubpath(segs, i, j, out) || any;
        i = j;
    }
    if (!any)
        return false;

    // Exact length first, then one pass of plain copies.
    qsizetype length = 0;
    for (const Seg &s : out.segs) {
        // letter, spaces between the numbers, and the space before the next segment
        length += 2 + (s.nums.isEmpty() ? 0 : s.nums.size() - 1);
        for (QStringView t : s.nums)
            length += t.size();
    }
    length -= 1; // no space before the first segment
    const qsizetype base = result.size();
    result.resize(base + length);
    char16_t *w = reinterpret_cast<char16_t *>(result.data()) + base;
    for (size_t i = 0; i < n; ++i) {
        const Seg &s = out.segs[i];
        if (i > 0)
            *w++ = u' ';
        *w++ = s.cmd.unicode();
        for (qsizetype j = 0; j < s.nums.size(); ++j) {
            if (j > 0)
                *w++ = u' ';
            const QStringView t = s.nums[j];
            std::copy(t.utf16(), t.utf16() + t.size(), w);
            w += t.size();
        }
    }
    return true;
}

} // namespace

bool fold(QStringView d, QString &result)
{
    // A cubic corner that meets its edge inside the curve leaves a straight edge when it folds,
    // and the curve beside it may then be a corner between straight edges too: the path is
    // folded again until nothing more folds (a few passes; each one folds at least one curve).
    QString folded;
    if (!foldOnce(d, folded))
        return false;
    for (int pass = 1; pass < 8; ++pass) {
        QString again;
        if (!foldOnce(folded, again))
            break;
        folded = std::move(again);
    }
    result += folded;
    return true;
}

QString fold(const QString &d)
{
    QString out;
    // The explicit view selects the appending overload; without a fold the caller gets d back
    // unchanged, spacing included.
    if (fold(QStringView(d), out))
        return out;
    return d;
}

} // namespace SharpCorners
