// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "DotPaths.h"

#include <algorithm>
#include <cmath>

namespace {

// The bounding box of every number pair of the sub-path [a, b) (arcs: radii and flags skipped).
struct Box {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(double x, double y)
    {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
};

Box bounds(const QList<PathSeg> &path, qsizetype a, qsizetype b)
{
    Box box;
    for (qsizetype k = a; k < b; ++k) {
        const PathSeg &s = path[k];
        if (s.cmd == 'A')
            box.add(s.v[5], s.v[6]);
        else
            for (int i = 0; i + 1 < s.count(); i += 2)
                box.add(s.v[i], s.v[i + 1]);
    }
    return box;
}

PathSeg point(char cmd, double x, double y)
{
    PathSeg s;
    s.cmd = cmd;
    s.v[0] = x;
    s.v[1] = y;
    return s;
}

} // namespace

int DotPaths::widen(QList<DrawItem> &items, bool writtenRound)
{
    int dots = 0;
    for (DrawItem &item : items) {
        if (!item.stroked
            || (!writtenRound && item.lineCap != QLatin1String("round")
                && item.lineCap != QLatin1String("square")))
            continue;
        QList<PathSeg> out;
        const QList<PathSeg> &path = item.path;
        qsizetype a = 0;
        while (a < path.size()) {
            qsizetype b = a + 1;
            while (b < path.size() && path[b].cmd != 'M')
                ++b;
            const Box box = bounds(path, a, b);
            // A lone move draws nothing in any renderer; only a sub-path with a segment is a dot.
            if (path[a].cmd == 'M' && b - a > 1 && box.x1 - box.x0 < kLength
                && box.y1 - box.y0 < kLength) {
                // On the output's 0.001 grid first, so that both ends round alike.
                const double cx = std::round((box.x0 + box.x1) * 500) / 1000;
                const double cy = std::round((box.y0 + box.y1) * 500) / 1000;
                out.append(point('M', cx - kLength / 2, cy));
                out.append(point('L', cx + kLength / 2, cy));
                ++dots;
            } else {
                out.append(path.mid(a, b - a));
            }
            a = b;
        }
        item.path = out;
    }
    return dots;
}
