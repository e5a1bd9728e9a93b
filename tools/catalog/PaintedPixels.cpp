// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "PaintedPixels.h"

#include "catalog/Catalog.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QImage>
#include <QMutex>
#include <QtConcurrent>

namespace {

// Renders each icon in every style and stored size at a fixed small pixel size and reports the
// drawings that leave almost nothing visible. Icons are handled in parallel: a worker styles one
// icon through all its combinations, rasterises each result and sums its coverage. It keeps its
// findings to itself until the icon is finished and then adds them to the shared list under a
// lock.
double ink(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(line[x]);
    }
    // Full alpha is 255, so the result is in fully covered pixels: two pixels with alpha 128 and
    // 64 give 192 / 255, about 0.75, which passes a minimum of 0.5.
    return sum / 255;
}

} // namespace

QStringList PaintedPixels::blank(const Catalog &catalog)
{
    QStringList problems;
    QMutex lock;
    QtConcurrent::blockingMap(catalog.icons, [&](const Icon &icon) {
        QStringList here;
        for (IconStyle style : IconStyles::all)
            for (qint64 size : catalog.sizes)
                for (double stroke : {1.0, 2.0})
                    for (int round : {2, 0}) {
                        // Width and corners mean nothing to the filled styles: draw them once.
                        if (!IconStyles::stroked(style) && (stroke != 1.0 || round != 2))
                            continue;
                        // A stroked style gets here four times per size (two widths, two corner
                        // kinds), a filled one once, with stroke 1 and round 2.
                        StyleSettings s;
                        s.style = style;
                        s.stroke = stroke;
                        s.round = round;
                        s.colorHex = QStringLiteral("#000000");
                        s.duoHex = QStringLiteral("#000000");
                        s.size = int(size);
                        const auto svg = IconStyling::styledSVG(icon, s);
                        if (!svg) {
                            here.append(QStringLiteral("%1 %2-%3: no drawing")
                                            .arg(icon.name, IconStyles::raw(style))
                                            .arg(size));
                            continue;
                        }
                        if (ink(Renderer::rasterise(*svg, kPixels)) < kMinimumInk)
                            here.append(
                                QStringLiteral("%1 %2-%3 (line %4 px, %5): paints nothing at %6 px")
                                    .arg(icon.name, IconStyles::raw(style))
                                    .arg(size)
                                    .arg(stroke)
                                    .arg(round ? QStringLiteral("round") : QStringLiteral("sharp"))
                                    .arg(kPixels));
                    }
        // The lock is taken at most once per icon, and not at all when every drawing shows.
        if (!here.isEmpty()) {
            QMutexLocker locked(&lock);
            problems += here;
        }
    });
    // Workers finish in no fixed order, so sorting keeps the report the same from run to run.
    problems.sort();
    return problems;
}
