// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PathSeg.h"

#include <QList>

#include <optional>

// Rewrites cubic corner roundings as circular arcs so that sharp mode can fold them: the corner
// folder only folds Q and A between two straight edges, and the icon set draws every rounding
// with cubics.
class CornerArcs {
public:
    struct Stats {
        int corners = 0; // runs written as arcs
        int fitted = 0;  // of which smooth corners given the closest circular corner
        double maxDeviation = 0;
        int keptRound = 0; // closed outlines left whole because some corner would not fit
    };

    // A rounded corner of a path: a run of one or two cubics between two straight edges (a
    // segment of their own, or the straight start and end of the run itself, as in squircle
    // frames) tangent to both. replacement holds the arc (with the edges drawn on to it) when
    // one fits within the bound and folds, else it has none.
    struct Corner {
        int count = 1; // cubics in the run
        std::optional<QList<PathSeg>> replacement;
        double deviation = 0;
        bool fitted = false;
        double miterRatio = 1; // miter length per half width at the corner point
    };
    // How sharp mode treats one closed outline: arcs and quadratics the app's folder makes
    // sharp, and rounded corners (as corner() finds them) it leaves round.
    struct Outline {
        int folds = 0;
        int round = 0;
    };
    Outline outline(const QList<PathSeg> &closedSubpath) const;
    // The same as sharp mode draws it now: every curve the folder rewrites (cubic corners
    // too) folds, and only rounded corners still there after the fold stay round. outline()
    // is the rule the conversion keeps to, so that round drawings stay as they were.
    Outline sharpOutline(const QList<PathSeg> &closedSubpath) const;

    // The corner whose run starts at segment k of the sub-path [a, b), or no value when that
    // segment starts none.
    std::optional<Corner> corner(const QList<PathSeg> &path, qsizetype a, qsizetype b,
                                 qsizetype k) const;

    explicit CornerArcs(double bound) : m_bound(bound) {}

    // Every corner becomes one A when its legs to the corner point are equal within the
    // folder's tolerance and no point of it lies further than the bound from the arc through the
    // same tangent points; otherwise it gets the circular corner, tangent to both edges, that is
    // closest to it (edges drawn on to the new tangent points), when that one stays within the
    // bound. A closed outline whose corners do not all fit keeps all of them as they are.
    QList<PathSeg> convert(const QList<PathSeg> &path, Stats &stats) const;

    // Largest distance between the cubic run from p0 and the arc from p0 to the run's end.
    static double deviation(double p0x, double p0y, const PathSeg *run, int count,
                            const PathSeg &arc);

private:
    double m_bound;
};
