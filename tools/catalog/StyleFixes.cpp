// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "StyleFixes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Corrects the icon source in place from a table of swaps and drops, before anything is generated
// from it. Swaps run first, so a drop removes whatever drawing the name holds after them. The
// first bad entry ends the run with an error, and changes made by earlier entries stay in the
// object, so a caller must look at the error before using the icons. The variant list serves
// twice: as the values a swap may name and as the key suffixes a drop tries.
const QStringList kVariants{QStringLiteral("linear"), QStringLiteral("bold-duotone"),
                            QStringLiteral("bold")};

} // namespace

StyleFixes::Outcome StyleFixes::apply(QJsonObject &icons, const QString &path)
{
    Outcome out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return out;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A failed parse gives a null document and a valid array gives a non-null one, which is how
    // the message below tells them apart.
    if (!doc.isObject()) {
        out.error = QStringLiteral("%1: %2").arg(path, doc.isNull()
                                                           ? parseError.errorString()
                                                           : QStringLiteral("not an object"));
        return out;
    }
    auto bad = [&](const QString &what) {
        out.error = QStringLiteral("style-fixes.json: ") + what;
        return out;
    };
    // A missing "swap" or "drop" key reads as an empty array, so either section may be left out.
    for (const QJsonValue &entry : doc.object().value(QStringLiteral("swap")).toArray()) {
        const QJsonArray pair = entry.toObject().value(QStringLiteral("icons")).toArray();
        const QString variant = entry.toObject().value(QStringLiteral("variant")).toString();
        const QString why = entry.toObject().value(QStringLiteral("why")).toString();
        if (pair.size() != 2 || !kVariants.contains(variant) || why.isEmpty())
            return bad(QStringLiteral(
                "a swap needs two icons, a variant (linear, bold-duotone or bold) and why"));
        // The source keys drawings by icon and variant: "cart" with "bold" gives "cart-bold".
        const QString a = pair[0].toString() + QLatin1Char('-') + variant;
        const QString b = pair[1].toString() + QLatin1Char('-') + variant;
        if (!icons.contains(a) || !icons.contains(b))
            return bad(QStringLiteral("the icon source has no %1 drawing to swap")
                           .arg(icons.contains(a) ? b : a));
        // The first drawing is held here because the next insert overwrites it.
        const QJsonValue first = icons.value(a);
        icons.insert(a, icons.value(b));
        icons.insert(b, first);
        out.report.append(QStringLiteral("  %1 and %2 trade their %3 drawings: %4")
                              .arg(pair[0].toString(), pair[1].toString(), variant, why));
    }
    for (const QJsonValue &entry : doc.object().value(QStringLiteral("drop")).toArray()) {
        const QString name = entry.toObject().value(QStringLiteral("icon")).toString();
        const QString why = entry.toObject().value(QStringLiteral("why")).toString();
        if (name.isEmpty() || why.isEmpty())
            return bad(QStringLiteral("a drop needs an icon and why"));
        // One existing variant is enough for a drop. Keys are matched whole, so dropping "cart"
        // leaves "cart-large-bold" alone.
        bool any = false;
        for (const QString &variant : kVariants)
            if (const QString key = name + QLatin1Char('-') + variant; icons.contains(key)) {
                icons.remove(key);
                any = true;
            }
        if (!any)
            return bad(QStringLiteral("the icon source has no %1 to drop").arg(name));
        out.dropped.append({name, QStringLiteral("dropped: ") + why});
    }
    // The heading depends on swaps alone, since drops are returned in their own list.
    if (!out.report.isEmpty())
        out.report.prepend(QStringLiteral("style fixes (style-fixes.json):"));
    return out;
}
