#pragma once

#include "PathSeg.h"

#include <QList>

// Rewrites cubic corner roundings as circular arcs so that sharp mode can fold them: the corner
// folder only folds Q and A between two straight edges, and the icon set draws every rounding
// with cubics.
class CornerArcs {
public:
    struct Stats {
        int corners = 0;       // runs written as arcs
        int fitted = 0;        // of which smooth corners given the closest circular corner
        double maxDeviation = 0;
    };

    explicit CornerArcs(double bound) : m_bound(bound) {}

    // A run of one or two cubics between two straight edges becomes one A when it is tangent
    // to both edges, its legs to the corner are equal within the folder's tolerance, and no
    // point of it lies further than the bound from the arc through the same tangent points.
    // A smooth corner that strays further from that arc gets the circular corner, tangent to
    // both edges, that is closest to it (edges drawn on to the new tangent points), when that
    // one stays within the bound.
    QList<PathSeg> convert(const QList<PathSeg> &path, Stats &stats) const;

    // Largest distance between the cubic run from p0 and the arc from p0 to the run's end.
    static double deviation(double p0x, double p0y, const PathSeg *run, int count, const PathSeg &arc);

private:
    double m_bound;
};
