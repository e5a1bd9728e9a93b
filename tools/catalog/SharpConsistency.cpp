// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SharpConsistency.h"

#include "CornerArcs.h"
#include "PathData.h"
#include "catalog/Catalog.h"
#include "render/Renderer.h"
#include "render/SharpCorners.h"

#include <QMutex>
#include <QRegularExpression>
#include <QtConcurrent>

namespace {

// Strokes the 24 px line drawing of each icon once with round and once with sharp corners and
// compares the path data of the two. It also cuts the round version into closed outlines and asks
// the corner folder whether the corners of each fold together. Icons run in parallel, with
// per-icon findings merged under a lock and sorted at the end.
QStringList pathData(const QString &svg)
{
    // The leading space keeps attributes such as id="..." from matching.
    static const QRegularExpression d(QStringLiteral(" d=\"([^\"]*)\""));
    QStringList out;
    for (auto it = d.globalMatch(svg); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

} // namespace

SharpConsistency::Result SharpConsistency::measure(const Catalog &catalog)
{
    Result r;
    QMutex lock;
    const CornerArcs corners(0);
    QtConcurrent::blockingMap(catalog.icons, [&](const Icon &icon) {
        const auto svg = icon.svg(IconStyle::Line, 24);
        if (!svg)
            return;
        const QStringList round = pathData(Renderer::stroked(*svg, 1.5, false));
        const QStringList sharp = pathData(Renderer::stroked(*svg, 1.5, true));
        QStringList mixed, kept;
        int outline = 0;
        for (const QString &d : round) {
            // A path that does not parse is passed over and does not advance the outline number.
            const auto path = PathData::parse(d);
            if (!path)
                continue;
            // Each outline runs from one M up to the next: in M L L Z M L the first covers
            // segments 0 to 3 and the second starts at 4.
            for (qsizetype a = 0; a < path->size();) {
                qsizetype b = a + 1;
                while (b < path->size() && (*path)[b].cmd != 'M')
                    ++b;
                // Open outlines are numbered but not judged.
                ++outline;
                if ((*path)[b - 1].cmd == 'Z') {
                    const CornerArcs::Outline o = corners.sharpOutline(path->mid(a, b - a));
                    const QString where =
                        QStringLiteral("%1 (outline %2)").arg(icon.name).arg(outline);
                    if (o.folds > 0 && o.round > 0)
                        mixed.append(where);
                    else if (o.folds == 0 && o.round > 0)
                        kept.append(where);
                }
                a = b;
            }
        }
        QMutexLocker locked(&lock);
        ++r.icons;
        r.changed += round != sharp;
        r.mixed += mixed;
        r.round += kept;
        r.roundIcons += !kept.isEmpty();
    });
    r.mixed.sort();
    r.round.sort();
    return r;
}
