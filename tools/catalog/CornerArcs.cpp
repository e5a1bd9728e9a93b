// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "CornerArcs.h"

#include "PathData.h"
#include "render/SharpCorners.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

struct V {
    double x = 0, y = 0;
    V operator-(V o) const { return {x - o.x, y - o.y}; }
    V operator+(V o) const { return {x + o.x, y + o.y}; }
    V operator*(double s) const { return {x * s, y * s}; }
    double len() const { return std::hypot(x, y); }
};
double cross(V a, V b)
{
    return a.x * b.y - a.y * b.x;
}
double dot(V a, V b)
{
    return a.x * b.x + a.y * b.y;
}

// The folder's tolerances, so that every arc written here is one it will fold.
constexpr double kMinLength = 0.005;
constexpr double kFolderSine = 0.04;
constexpr double kStart = 0.01;
constexpr double kMinLeg = 0.01;
constexpr double kMaxLeg = 8;
// Tangency is judged more strictly than the folder's corner test: a run that leaves an edge at
// an angle is a shape, not a rounding.
constexpr double kTangentSine = 0.02;
// Shortest straight edge a corner is folded against.
constexpr double kMinEdge = 0.25;
// Sharp mode's outline: the set's 1.5 line, miter joins with SVG's default limit, the 24 view box.
constexpr double kHalfStroke = 0.75;
constexpr double kMiterLimit = 4;
constexpr double kViewBox = 24;

bool sameWay(V u, V v, double maxSine)
{
    const double lu = u.len(), lv = v.len();
    if (lu <= kMinLength || lv <= kMinLength)
        return false;
    return std::abs(cross(u, v)) / (lu * lv) < maxSine && dot(u, v) / (lu * lv) > 0;
}

V endOf(const PathSeg &s)
{
    return {s.endX(), s.endY()};
}

V cubicAt(V p0, const PathSeg &c, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {a * p0.x + b * c.v[0] + d * c.v[2] + e * c.v[4],
            a * p0.y + b * c.v[1] + d * c.v[3] + e * c.v[5]};
}

// Centre of the small arc of radius r from a to b with the given sweep (SVG y-down).
std::optional<V> arcCentre(V a, V b, double r, bool sweep)
{
    const V m = (a + b) * 0.5, ab = b - a;
    const double half = ab.len() / 2;
    if (half <= 0 || r < half)
        return std::nullopt;
    const double h = std::sqrt(r * r - half * half);
    V n{-ab.y / (2 * half), ab.x / (2 * half)}; // left normal of a→b in y-down coordinates
    // A positive (clockwise on screen) turn has its centre on the right of the chord.
    return sweep ? m + n * h : m - n * h;
}

double segmentDistance2(V p, V a, V b)
{
    const V ab = b - a;
    const double l2 = dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0, 1.0) : 0;
    const V d = p - (a + ab * t);
    return dot(d, d);
}

} // namespace

namespace {

QList<V> runPoints(V p0, const PathSeg *run, int count)
{
    constexpr int kSamples = 32;
    QList<V> pts{p0};
    V start = p0;
    for (int i = 0; i < count; ++i) {
        for (int k = 1; k <= kSamples; ++k)
            pts.append(cubicAt(start, run[i], double(k) / kSamples));
        start = endOf(run[i]);
    }
    return pts;
}

// Points of the small arc of radius r from a to b; empty when r cannot span the chord.
QList<V> arcPoints(V a, V b, double r, bool sweep)
{
    constexpr int kSamples = 48;
    const auto c = arcCentre(a, b, r, sweep);
    if (!c)
        return {};
    const double a0 = std::atan2(a.y - c->y, a.x - c->x);
    double span = std::atan2(b.y - c->y, b.x - c->x) - a0;
    while (span > std::numbers::pi)
        span -= 2 * std::numbers::pi;
    while (span < -std::numbers::pi)
        span += 2 * std::numbers::pi;
    QList<V> pts;
    for (int k = 0; k <= kSamples; ++k) {
        const double t = a0 + span * k / kSamples;
        pts.append({c->x + r * std::cos(t), c->y + r * std::sin(t)});
    }
    return pts;
}

// Largest distance of a point of either polyline from the other, so neither strays unseen.
double hausdorff(const QList<V> &p, const QList<V> &q)
{
    // Squared distances throughout; a point already as near as the worst so far cannot change it.
    auto oneWay = [](const QList<V> &from, const QList<V> &to) {
        double worst = 0;
        for (const V &pt : from) {
            double best = INFINITY;
            for (qsizetype i = 0; i + 1 < to.size() && best > worst; ++i)
                best = std::min(best, segmentDistance2(pt, to[i], to[i + 1]));
            worst = std::max(worst, best);
        }
        return std::sqrt(worst);
    };
    if (p.size() < 2 || q.size() < 2)
        return INFINITY;
    return std::max(oneWay(p, q), oneWay(q, p));
}

// Radius of the circular arc from a to b that turns through `turn` radians.
double arcRadius(V a, V b, double turn)
{
    return (b - a).len() / (2 * std::sin(turn / 2));
}

} // namespace

double CornerArcs::deviation(double p0x, double p0y, const PathSeg *run, int count,
                             const PathSeg &arc)
{
    const V p0{p0x, p0y};
    return hausdorff(runPoints(p0, run, count),
                     arcPoints(p0, {arc.v[5], arc.v[6]}, arc.v[0], arc.v[4] == 1));
}

namespace {

// The tangent of a cubic at its start when the curve starts straight there (zero curvature: the
// first two control points lie on one line through the start), as the set's squircle frames and
// smooth corners do where their straight edges run into the curve.
std::optional<V> straightStart(V p0, const PathSeg &c)
{
    const V c1{c.v[0], c.v[1]}, c2{c.v[2], c.v[3]};
    if (!sameWay(c1 - p0, c2 - p0, kTangentSine))
        return std::nullopt;
    return c1 - p0;
}

std::optional<V> straightEnd(V from, const PathSeg &c)
{
    Q_UNUSED(from);
    const V c1{c.v[0], c.v[1]}, c2{c.v[2], c.v[3]}, e = endOf(c);
    if (!sameWay(e - c2, e - c1, kTangentSine))
        return std::nullopt;
    return e - c2;
}

PathSeg lineSeg(V to)
{
    PathSeg l;
    l.cmd = 'L';
    l.v[0] = to.x;
    l.v[1] = to.y;
    return l;
}

// Shortest straight piece drawn in front of or after an arc whose edge lies inside the curve:
// long enough for the folder to take its direction.
constexpr double kMinDrawnEdge = 0.05;

} // namespace

std::optional<CornerArcs::Corner> CornerArcs::corner(const QList<PathSeg> &path, qsizetype a,
                                                     qsizetype b, qsizetype k) const
{
    if (path[k].cmd != 'C')
        return std::nullopt;
    const V s = endOf(path[a]);
    // Pen after segment i.
    auto P = [&](qsizetype i) { return path[i].cmd == 'Z' ? s : endOf(path[i]); };
    const bool closed = path[b - 1].cmd == 'Z';
    const qsizetype last = closed ? b - 2 : b - 1;
    const V p0 = P(k - 1);

    // The edge in: the straight segment before the run, or the run's own straight start.
    std::optional<V> din;
    bool drawnIn = false; // the edge lies inside the curve: a line has to be drawn for it
    if (k - 1 > a) {
        if (path[k - 1].cmd == 'L')
            din = P(k - 1) - P(k - 2);
    } else if (closed && last > a) {
        const V w = P(last);
        if ((w - s).len() > kStart)
            din = s - w;
        else if (path[last].cmd == 'L' && last - 1 >= a)
            din = w - P(last - 1);
    }
    if (!din) {
        din = straightStart(p0, path[k]);
        drawnIn = true;
    }
    if (!din)
        return std::nullopt;

    std::optional<Corner> found;
    for (int n = 1; n <= 2 && !(found && found->replacement); ++n) {
        const qsizetype next = k + n;
        if (next > b || path[k + n - 1].cmd != 'C')
            break;
        const V e = P(next - 1);
        std::optional<V> dout;
        bool drawnOut = false;
        if (next < b && path[next].cmd == 'L')
            dout = P(next) - e;
        else if (next < b && path[next].cmd == 'Z') {
            if ((e - s).len() > kStart)
                dout = s - e;
            else if (a + 1 < b && path[a + 1].cmd == 'L')
                dout = P(a + 1) - s;
        }
        if (!dout) {
            dout = straightEnd(P(next - 2), path[next - 1]);
            drawnOut = true;
        }
        if (!dout)
            continue;
        const PathSeg &first = path[k], &lastC = path[next - 1];
        V t0 = V{first.v[0], first.v[1]} - p0;
        if (t0.len() <= kMinLength)
            t0 = V{first.v[2], first.v[3]} - p0;
        V t1 = e - V{lastC.v[2], lastC.v[3]};
        if (t1.len() <= kMinLength)
            t1 = e - V{lastC.v[0], lastC.v[1]};
        if (!sameWay(*din, t0, kTangentSine) || !sameWay(t1, *dout, kTangentSine))
            continue;
        const double x = cross(*din, *dout);
        if (std::abs(x) <= 1e-6)
            continue;
        const double t = cross(e - p0, *dout) / x;
        const V cornerPoint = p0 + *din * t;
        const double l1 = (cornerPoint - p0).len(), l2 = (e - cornerPoint).len();
        if (l1 <= kMinLeg || l2 <= kMinLeg)
            continue;
        if (!sameWay(*din, cornerPoint - p0, kFolderSine)
            || !sameWay(e - cornerPoint, *dout, kFolderSine))
            continue;
        const double turn = std::acos(
            std::clamp(dot(*din, *dout) / (din->len() * dout->len()), -1.0, 1.0));
        if (turn <= 1e-6 || turn >= std::numbers::pi - 1e-6)
            continue;
        // A stub is no edge: its direction is incidental (the tail of an @ running on into a
        // curve), and folding against it would put a corner into a smooth line.
        if ((!drawnIn && din->len() < kMinEdge) || (!drawnOut && dout->len() < kMinEdge))
            continue;
        // From here on the run is a rounded corner between two edges, converted or not.
        Corner c;
        c.count = n;
        c.miterRatio = 1 / std::cos(turn / 2);
        // The folded point and its miter must stay in the view box, or sharp mode draws a spike
        // cut off at the edge (the wide bends of a route, the tips of a play triangle).
        {
            const V uin = *din * (1 / din->len()), uout = *dout * (1 / dout->len());
            const V outward = uin - uout;
            const double ratio = 1 / std::cos(turn / 2); // miter length per half width
            const double reach = kHalfStroke * (ratio <= kMiterLimit ? ratio : 1);
            const V tip = cornerPoint + outward * (reach / outward.len());
            if (std::min(cornerPoint.x, tip.x) < 0 || std::min(cornerPoint.y, tip.y) < 0
                || std::max(cornerPoint.x, tip.x) > kViewBox
                || std::max(cornerPoint.y, tip.y) > kViewBox) {
                found = c;
                continue;
            }
        }
        const bool sweep = x > 0;
        auto arcTo = [&](V from, V to) {
            PathSeg arc;
            arc.cmd = 'A';
            const double r = arcRadius(from, to, turn);
            arc.v = {r, r, 0, 0, sweep ? 1.0 : 0.0, to.x, to.y};
            return arc;
        };
        const QList<V> original = runPoints(p0, &path[k], n);
        const double m = std::max(l1, l2);
        // The circle through the run's own tangent points, when both edges are segments of
        // their own and the legs are equal as the folder wants them.
        if (!drawnIn && !drawnOut && m <= kMaxLeg && std::abs(l1 - l2) <= 0.06 * m + 0.02) {
            const double dev = hausdorff(original, arcPoints(p0, e, arcRadius(p0, e, turn), sweep));
            if (dev <= m_bound) {
                c.replacement = QList<PathSeg>{arcTo(p0, e)};
                c.deviation = dev;
                found = c;
                continue;
            }
        }
        // A smooth corner eases in over a longer stretch than a circle would; the closest
        // circular corner then touches the edges nearer the corner point, and the edges are
        // drawn on up to it.
        const V uin = *din * (1 / din->len()), uout = *dout * (1 / dout->len());
        auto shape = [&](double tau) {
            const V a0 = cornerPoint - uin * tau, a1 = cornerPoint + uout * tau;
            QList<V> pts;
            for (int i = 0; i <= 8; ++i)
                pts.append(p0 + (a0 - p0) * (i / 8.0));
            pts += arcPoints(a0, a1, arcRadius(a0, a1, turn), sweep);
            for (int i = 0; i <= 8; ++i)
                pts.append(a1 + (e - a1) * (i / 8.0));
            return hausdorff(original, pts);
        };
        // Golden-section search for the tangent length of least deviation.
        double lo = 0.02;
        double hi = std::min(
            {l1 - (drawnIn ? kMinDrawnEdge : 0), l2 - (drawnOut ? kMinDrawnEdge : 0), kMaxLeg});
        if (hi <= lo) {
            found = c;
            continue;
        }
        const double g = (std::sqrt(5.0) - 1) / 2;
        double c1 = hi - g * (hi - lo), c2 = lo + g * (hi - lo);
        double f1 = shape(c1), f2 = shape(c2);
        for (int it = 0; it < 24; ++it) {
            if (f1 < f2) {
                hi = c2, c2 = c1, f2 = f1;
                c1 = hi - g * (hi - lo);
                f1 = shape(c1);
            } else {
                lo = c1, c1 = c2, f1 = f2;
                c2 = lo + g * (hi - lo);
                f2 = shape(c2);
            }
        }
        const double tau = f1 < f2 ? c1 : c2, best = std::min(f1, f2);
        if (best > m_bound) {
            found = c;
            continue;
        }
        const V a0 = cornerPoint - uin * tau, a1 = cornerPoint + uout * tau;
        QList<PathSeg> segs;
        if ((a0 - p0).len() > kMinLength)
            segs.append(lineSeg(a0));
        if ((e - a1).len() > kMinLength) {
            segs.append(arcTo(a0, a1));
            segs.append(lineSeg(e));
        } else {
            segs.append(arcTo(a0, e));
        }
        c.replacement = segs;
        c.deviation = best;
        c.fitted = true;
        found = c;
    }
    return found;
}

CornerArcs::Outline CornerArcs::outline(const QList<PathSeg> &sub) const
{
    auto curves = [](const QList<PathSeg> &path) {
        int n = 0;
        for (const PathSeg &s : path)
            n += s.cmd == 'A' || s.cmd == 'Q';
        return n;
    };
    Outline o;
    if (const auto folded = PathData::parse(SharpCorners::fold(PathData::write(sub))))
        o.folds = curves(sub) - curves(*folded);
    for (qsizetype k = 1; k < sub.size(); ++k)
        o.round += corner(sub, 0, sub.size(), k).has_value();
    return o;
}

CornerArcs::Outline CornerArcs::sharpOutline(const QList<PathSeg> &sub) const
{
    auto curves = [](const QList<PathSeg> &path) {
        int n = 0;
        for (const PathSeg &s : path)
            n += s.cmd == 'A' || s.cmd == 'Q' || s.cmd == 'C';
        return n;
    };
    const QList<PathSeg> folded =
        PathData::parse(SharpCorners::fold(PathData::write(sub))).value_or(sub);
    Outline o;
    o.folds = curves(sub) - curves(folded);
    // A bend past the miter limit is a rounded end, which sharp mode leaves round.
    for (qsizetype k = 1; k < folded.size(); ++k) {
        const std::optional<Corner> c = corner(folded, 0, folded.size(), k);
        o.round += c && c->miterRatio <= kMiterLimit;
    }
    return o;
}

QList<PathSeg> CornerArcs::convert(const QList<PathSeg> &path, Stats &stats) const
{
    QList<PathSeg> out;
    qsizetype a = 0;
    while (a < path.size()) {
        if (path[a].cmd != 'M') {
            out.append(path[a++]);
            continue;
        }
        qsizetype b = a + 1;
        while (b < path.size() && path[b].cmd != 'M')
            ++b;
        const QList<PathSeg> original = path.mid(a, b - a);
        // An edge drawn on to one corner's arc can make the curve next to it a corner too, so
        // the outline is gone over until nothing more converts.
        QList<PathSeg> sub = original;
        QList<bool> fresh(sub.size(), true); // segments not looked at yet with their neighbours
        Stats here;
        for (int pass = 0; pass < 4; ++pass) {
            QList<PathSeg> next{sub[0]};
            QList<bool> nextFresh{false};
            int converted = 0;
            for (qsizetype k = 1; k < sub.size();) {
                // A curve already tried keeps its verdict unless a neighbour changed since.
                const bool retry = fresh[k] || fresh[k - 1] || (k + 1 < sub.size() && fresh[k + 1])
                                   || (k + 2 < sub.size() && fresh[k + 2]);
                const auto c = retry ? corner(sub, 0, sub.size(), k) : std::nullopt;
                if (c && c->replacement) {
                    next += *c->replacement;
                    nextFresh += QList<bool>(c->replacement->size(), true);
                    ++converted;
                    here.fitted += c->fitted;
                    here.maxDeviation = std::max(here.maxDeviation, c->deviation);
                    k += c->count;
                } else {
                    next.append(sub[k++]);
                    nextFresh.append(false);
                }
            }
            here.corners += converted;
            sub = next;
            fresh = nextFresh;
            if (converted == 0)
                break;
        }
        // Sharp mode treats a closed outline as one shape: every rounded corner folds, or none.
        // Judged on the path as written (three decimals), which is what the app folds.
        if (here.corners > 0 && original.last().cmd == 'Z') {
            const Outline o = outline(PathData::parse(PathData::write(sub)).value_or(sub));
            if (o.folds > 0 && o.round > 0) {
                sub = original;
                here = Stats{};
                ++stats.keptRound;
            }
        }
        out += sub;
        stats.corners += here.corners;
        stats.fitted += here.fitted;
        stats.maxDeviation = std::max(stats.maxDeviation, here.maxDeviation);
        a = b;
    }
    return out;
}
