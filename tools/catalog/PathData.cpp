// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "PathData.h"

#include <QtMath>

#include <cmath>

// Turns SVG path text and basic shapes into lists of absolute M, L, Q, C, A and Z segments, maps
// such lists through affine transforms and writes them back as short text. Parsing pulls tokens
// from a scanner and tracks the pen, the sub-path start and the last control point, so that
// relative and shorthand commands become complete absolute segments. The number of values per
// command steers both transforming and writing, which is why the two loops need no case for Z.
int PathSeg::count() const
{
    switch (cmd) {
    case 'M':
    case 'L': return 2;
    case 'Q': return 4;
    case 'C': return 6;
    case 'A': return 7;
    default: return 0;
    }
}

namespace {

// Reads SVG path data: commands, numbers and the one-character arc flags.
class Scanner {
public:
    // Only a reference is kept, so the text must outlive the scanner.
    explicit Scanner(const QString &text) : m_text(text) {}

    void skipSeparators()
    {
        while (m_pos < m_text.size()
               && (m_text[m_pos].isSpace() || m_text[m_pos] == QLatin1Char(',')))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    // The letter e is left out because it belongs to exponents. A stray one, as in "1e", is then
    // taken for a number, fails to read and makes the whole path malformed.
    bool atCommand()
    {
        skipSeparators();
        return m_pos < m_text.size() && m_text[m_pos].isLetter()
               && m_text[m_pos] != QLatin1Char('e') && m_text[m_pos] != QLatin1Char('E');
    }
    // Does no bounds check: call it only right after atCommand() has returned true, which has also
    // skipped the separators.
    QChar command() { return m_text[m_pos++]; }

    // Takes the longest number at the current position, so tokens may touch: "1.5.5" reads as 1.5
    // and .5, and "10-5" as 10 and -5. Gives no value when there is no digit or the result is not
    // finite.
    std::optional<double> number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        auto digit = [&](qsizetype i) { return i < m_text.size() && m_text[i].isDigit(); };
        if (m_pos < m_text.size()
            && (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
            ++m_pos;
        bool any = false;
        while (digit(m_pos)) {
            ++m_pos;
            any = true;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('.')) {
            ++m_pos;
            while (digit(m_pos)) {
                ++m_pos;
                any = true;
            }
        }
        // A lone sign or point is not a number; the position goes back to where the token began.
        if (!any) {
            m_pos = start;
            return std::nullopt;
        }
        if (m_pos < m_text.size()
            && (m_text[m_pos] == QLatin1Char('e') || m_text[m_pos] == QLatin1Char('E'))) {
            // The exponent is looked at with a separate index and only taken over once a digit
            // follows, so "2e" ends the number after the 2.
            qsizetype e = m_pos + 1;
            if (e < m_text.size()
                && (m_text[e] == QLatin1Char('-') || m_text[e] == QLatin1Char('+')))
                ++e;
            if (digit(e)) {
                while (digit(e))
                    ++e;
                m_pos = e;
            }
        }
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // Arc flags are single characters and may be written without separators ("011").
    std::optional<double> flag()
    {
        skipSeparators();
        if (m_pos < m_text.size()
            && (m_text[m_pos] == QLatin1Char('0') || m_text[m_pos] == QLatin1Char('1')))
            return m_text[m_pos++] == QLatin1Char('1') ? 1.0 : 0.0;
        return std::nullopt;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

// Takes at most seven values, the size of the array. Unused places stay zero, so comparing two
// segments with == depends only on the command and the values given.
PathSeg seg(char cmd, std::initializer_list<double> values)
{
    PathSeg s;
    s.cmd = cmd;
    int i = 0;
    for (double value : values)
        s.v[i++] = value;
    return s;
}

struct Vec {
    double x, y;
};

// Singular values and left rotation of a 2x2 matrix [a b; c d] (column-major as QTransform maps).
void decompose(double a, double b, double c, double d, double &s1, double &s2, double &angle)
{
    // Splits the matrix into a rotation-like part (e, h) and a mirror-like part (f, g); the sum
    // and difference of their lengths are the singular values. For diag(1, 2), q is 1.5 and r is
    // 0.5, giving 2 and 1, and the angle is 90 degrees, because the larger value comes first.
    const double e = (a + d) / 2, f = (a - d) / 2, g = (c + b) / 2, h = (c - b) / 2;
    const double q = std::hypot(e, h), r = std::hypot(f, g);
    s1 = q + r;
    // The difference is negative for a mirroring matrix. Radii must be positive, so the sign is
    // dropped here and the caller accounts for mirroring through the sweep flag.
    s2 = std::abs(q - r);
    const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
    angle = (a2 + a1) / 2;
}

} // namespace

std::optional<QList<PathSeg>> PathData::parse(const QString &d)
{
    Scanner in(d);
    QList<PathSeg> out;
    double cx = 0, cy = 0;   // pen
    double sx = 0, sy = 0;   // sub-path start
    double lcx = 0, lcy = 0; // last control point for S and T
    char lastKind = 0;       // 'C' or 'Q' when the previous segment had a reflectable control
    QChar cmd;
    bool first = true;

    while (!in.atEnd()) {
        // Without a new letter the previous command stays in force, so "L1 1 2 2" gives two
        // line-tos.
        if (in.atCommand())
            cmd = in.command();
        else if (cmd.isNull() || cmd == QLatin1Char('Z') || cmd == QLatin1Char('z'))
            return std::nullopt; // numbers without a command, or after a close
        const char c = cmd.toLatin1();
        const bool rel = QChar(c).isLower();
        const char up = QChar(c).toUpper().toLatin1();
        // Path data has to begin with a move. A leading "m" counts as absolute, since the pen is
        // still at 0,0.
        if (first && up != 'M')
            return std::nullopt;
        first = false;
        // Every coordinate of a segment is relative to the pen as it was before that segment, so
        // the offset is fixed before the cases below move the pen.
        const double ox = rel ? cx : 0, oy = rel ? cy : 0;

        auto nums = [&](int n, double *values) {
            for (int i = 0; i < n; ++i) {
                auto value = in.number();
                if (!value)
                    return false;
                values[i] = *value;
            }
            return true;
        };

        double n[7];
        switch (up) {
        case 'M':
            if (!nums(2, n))
                return std::nullopt;
            cx = n[0] + ox;
            cy = n[1] + oy;
            sx = cx;
            sy = cy;
            out.append(seg('M', {cx, cy}));
            // The case of the letter is kept: "m1 1 2 2" becomes M 1,1 and L 3,3, while "M1 1 2 2"
            // ends at 2,2.
            cmd = rel ? QLatin1Char('l') : QLatin1Char('L'); // further pairs are line-tos
            lastKind = 0;
            break;
        case 'L':
            if (!nums(2, n))
                return std::nullopt;
            cx = n[0] + ox;
            cy = n[1] + oy;
            out.append(seg('L', {cx, cy}));
            lastKind = 0;
            break;
        case 'H':
            if (!nums(1, n))
                return std::nullopt;
            cx = n[0] + ox;
            out.append(seg('L', {cx, cy}));
            lastKind = 0;
            break;
        case 'V':
            if (!nums(1, n))
                return std::nullopt;
            cy = n[0] + oy;
            out.append(seg('L', {cx, cy}));
            lastKind = 0;
            break;
        case 'C':
        case 'S': {
            double x1, y1;
            if (up == 'C') {
                if (!nums(6, n))
                    return std::nullopt;
                x1 = n[0] + ox;
                y1 = n[1] + oy;
                // Moves the second control point and the end point to the front, where S has them
                // anyway, so both commands share the code below.
                n[0] = n[2], n[1] = n[3], n[2] = n[4], n[3] = n[5];
            } else {
                if (!nums(4, n))
                    return std::nullopt;
                // S mirrors the previous second control point about the pen: with the pen at 10
                // and that point at 8, the new one is at 12. After anything but a cubic, the
                // control point is the pen itself.
                x1 = lastKind == 'C' ? 2 * cx - lcx : cx;
                y1 = lastKind == 'C' ? 2 * cy - lcy : cy;
            }
            const double x2 = n[0] + ox, y2 = n[1] + oy, x = n[2] + ox, y = n[3] + oy;
            out.append(seg('C', {x1, y1, x2, y2, x, y}));
            lcx = x2;
            lcy = y2;
            cx = x;
            cy = y;
            lastKind = 'C';
            break;
        }
        case 'Q':
        case 'T': {
            double x1, y1;
            if (up == 'Q') {
                if (!nums(4, n))
                    return std::nullopt;
                x1 = n[0] + ox;
                y1 = n[1] + oy;
                n[0] = n[2], n[1] = n[3];
            } else {
                if (!nums(2, n))
                    return std::nullopt;
                x1 = lastKind == 'Q' ? 2 * cx - lcx : cx;
                y1 = lastKind == 'Q' ? 2 * cy - lcy : cy;
            }
            const double x = n[0] + ox, y = n[1] + oy;
            out.append(seg('Q', {x1, y1, x, y}));
            // T stores its derived control point too, so a run of T commands keeps reflecting from
            // one to the next.
            lcx = x1;
            lcy = y1;
            cx = x;
            cy = y;
            lastKind = 'Q';
            break;
        }
        case 'A': {
            // The reads must stay in this order, as each one advances the scanner. They are
            // checked together afterwards, so one missing value rejects the path.
            auto rx = in.number(), ry = in.number(), rot = in.number();
            auto large = in.flag(), sweep = in.flag();
            auto x = in.number(), y = in.number();
            if (!rx || !ry || !rot || !large || !sweep || !x || !y)
                return std::nullopt;
            const double ex = *x + ox, ey = *y + oy;
            if (ex == cx && ey == cy) {
                // A zero-length arc draws nothing.
            } else if (*rx == 0 || *ry == 0) {
                out.append(seg('L', {ex, ey}));
            } else {
                // SVG ignores the sign of arc radii, so it is dropped here.
                out.append(seg('A', {std::abs(*rx), std::abs(*ry), *rot, *large, *sweep, ex, ey}));
            }
            cx = ex;
            cy = ey;
            lastKind = 0;
            break;
        }
        case 'Z':
            out.append(seg('Z', {}));
            // Closing returns the pen to the start of the sub-path, the point that a following
            // relative command counts from.
            cx = sx;
            cy = sy;
            lastKind = 0;
            break;
        default: return std::nullopt;
        }
    }
    // Only empty or blank text gets here without a segment, since any command that passes the
    // first check appends one or fails.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QList<PathSeg> PathData::ellipse(double cx, double cy, double rx, double ry)
{
    // Two half turns are needed because an arc that ends where it starts draws nothing. The
    // outline starts at the rightmost point and both halves use sweep 1.
    return {seg('M', {cx + rx, cy}), seg('A', {rx, ry, 0, 1, 1, cx - rx, cy}),
            seg('A', {rx, ry, 0, 1, 1, cx + rx, cy}), seg('Z', {})};
}

QList<PathSeg> PathData::rect(double x, double y, double w, double h, double rx, double ry)
{
    // Each radius is limited to half its side, so opposite corners can meet but not overlap. If
    // either radius is then zero or less, all corners are square.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0)
        return {seg('M', {x, y}), seg('L', {x + w, y}), seg('L', {x + w, y + h}),
                seg('L', {x, y + h}), seg('Z', {})};
    QList<PathSeg> p{seg('M', {x + rx, y})};
    // Leaves out straight edges of no length: a 10 by 10 rectangle with radii of 5 becomes four
    // arcs and no line-tos.
    auto edge = [&](double ex, double ey) {
        if (ex != p.last().endX() || ey != p.last().endY())
            p.append(seg('L', {ex, ey}));
    };
    edge(x + w - rx, y);
    p.append(seg('A', {rx, ry, 0, 0, 1, x + w, y + ry}));
    edge(x + w, y + h - ry);
    p.append(seg('A', {rx, ry, 0, 0, 1, x + w - rx, y + h}));
    edge(x + rx, y + h);
    p.append(seg('A', {rx, ry, 0, 0, 1, x, y + h - ry}));
    edge(x, y + ry);
    p.append(seg('A', {rx, ry, 0, 0, 1, x + rx, y}));
    p.append(seg('Z', {}));
    return p;
}

QList<PathSeg> PathData::polyline(const QList<double> &points, bool closed)
{
    QList<PathSeg> p;
    // Takes the numbers in pairs and ignores an odd one at the end, so five numbers make two
    // points. With no full pair the result is empty, even when closed.
    for (qsizetype i = 0; i + 1 < points.size(); i += 2)
        p.append(seg(p.isEmpty() ? 'M' : 'L', {points[i], points[i + 1]}));
    if (closed && !p.isEmpty())
        p.append(seg('Z', {}));
    return p;
}

QList<PathSeg> PathData::transformed(const QList<PathSeg> &path, const QTransform &t)
{
    if (t.isIdentity())
        return path;
    QList<PathSeg> out;
    out.reserve(path.size());
    const bool mirrored = t.determinant() < 0;
    for (PathSeg s : path) {
        if (s.cmd == 'A') {
            // Image of the ellipse R(phi)·diag(rx, ry) under the linear part, decomposed again.
            const double phi = qDegreesToRadians(s.v[2]);
            const double c = std::cos(phi), sn = std::sin(phi);
            const double e11 = c * s.v[0], e12 = -sn * s.v[1], e21 = sn * s.v[0], e22 = c * s.v[1];
            // Multiplies the linear part of the transform by the ellipse matrix. QTransform
            // computes x' as m11 x + m21 y, hence the swapped indices. The translation does not
            // affect the radii and only enters through the end point.
            const double m11 = t.m11() * e11 + t.m21() * e21, m12 = t.m11() * e12 + t.m21() * e22;
            const double m21 = t.m12() * e11 + t.m22() * e21, m22 = t.m12() * e12 + t.m22() * e22;
            double s1, s2, angle;
            decompose(m11, m12, m21, m22, s1, s2, angle);
            s.v[0] = s1;
            s.v[1] = s2;
            s.v[2] = qRadiansToDegrees(angle);
            // A mirror image reverses the direction of travel, so the sweep flag flips; the
            // large-arc flag stays, because an affine map does not turn the shorter part of an
            // ellipse into the longer one.
            if (mirrored)
                s.v[4] = s.v[4] == 1 ? 0 : 1;
            const QPointF e = t.map(QPointF(s.v[5], s.v[6]));
            s.v[5] = e.x();
            s.v[6] = e.y();
        } else {
            // Q and C are mapped point by point, control points included, which is exact for an
            // affine map.
            for (int i = 0; i + 1 < s.count(); i += 2) {
                const QPointF p = t.map(QPointF(s.v[i], s.v[i + 1]));
                s.v[i] = p.x();
                s.v[i + 1] = p.y();
            }
        }
        out.append(s);
    }
    return out;
}

QString PathData::number(double value)
{
    // Rounds the magnitude and restores the sign afterwards, so 1.2346 and -1.2346 both round to
    // 1.235 in size.
    double r = std::round(std::abs(value) * 1000) / 1000;
    if (value < 0)
        r = -r;
    // Also catches negative zero: -0.0004 rounds to -0 and would otherwise come out with a minus
    // sign.
    if (r == 0)
        return QStringLiteral("0");
    // Three decimals are always printed, so there is a point to stop the removal of zeros:
    // "100.000" becomes "100." and then "100", not "1".
    QString text = QString::number(r, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // ".5" and "-.5" read the same everywhere path data is read, and keep the file small.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString PathData::write(const QList<PathSeg> &path)
{
    QString out;
    out.reserve(path.size() * 24);
    for (const PathSeg &s : path) {
        out += QLatin1Char(s.cmd);
        for (int i = 0; i < s.count(); ++i) {
            // Arc flags must be a bare 0 or 1, so they bypass the decimal formatting.
            const QString n = (s.cmd == 'A' && (i == 3 || i == 4)) ? QString::number(int(s.v[i]))
                                                                   : number(s.v[i]);
            // A minus sign already separates two numbers: 1, -2 and 0.5 after an L are written
            // "L1-2 .5".
            if (i > 0 && !n.startsWith(QLatin1Char('-')))
                out += QLatin1Char(' ');
            out += n;
        }
    }
    return out;
}
