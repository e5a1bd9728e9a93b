#include "CatalogChecks.h"

#include "PaintedPixels.h"
#include "catalog/Catalog.h"

#include <QElapsedTimer>

CatalogChecks::Outcome CatalogChecks::run(const Catalog &catalog, const QString &dataDir)
{
    Q_UNUSED(dataDir);
    Outcome out;
    QElapsedTimer timer;
    timer.start();
    const QStringList blank = PaintedPixels::blank(catalog);
    out.report.append(QStringLiteral("painted pixels: %1 drawings paint nothing at %2 px (%3 s)")
                          .arg(blank.size()).arg(PaintedPixels::kPixels).arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    for (const QString &line : blank.mid(0, 20))
        out.report.append(QStringLiteral("  ") + line);
    if (!blank.isEmpty() && out.failure.isEmpty())
        out.failure = blank.first() + (blank.size() > 1 ? QStringLiteral(" (and %1 more)").arg(blank.size() - 1) : QString());
    return out;
}
