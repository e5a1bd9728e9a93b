// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "CategoryOrder.h"

#include <QJsonObject>

// Splits the icons into lead and rest, then joins them. An empty result also comes from empty
// input, so only error, which is left untouched on success, marks a failure.
QJsonArray CategoryOrder::arrange(const QJsonArray &icons, const QStringList &lead, QString &error)
{
    auto nameOf = [](const QJsonValue &icon) {
        return icon.toObject().value(QStringLiteral("name")).toString();
    };
    QList<QJsonValue> rest;
    for (const QJsonValue &icon : icons) {
        if (lead.contains(nameOf(icon)))
            continue;
        // Ahead of the first variant already placed, else at the end.
        const QString prefix = nameOf(icon) + QLatin1Char('-');
        // With "file-add" then "file" coming in, "file" looks for "file-" and lands at index 0;
        // "file-audio" finds no variant of its own and goes last.
        qsizetype at = rest.size();
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (nameOf(rest[i]).startsWith(prefix)) {
                at = i;
                break;
            }
        rest.insert(at, icon);
    }
    QJsonArray out;
    for (const QString &name : lead) {
        bool found = false;
        // Searches icons, not rest, since the first loop left lead icons out of rest.
        for (const QJsonValue &icon : icons)
            if (nameOf(icon) == name) {
                out.append(icon);
                found = true;
                break;
            }
        if (!found) {
            error = QStringLiteral(
                        "categories.json leads with \"%1\", which is not in that category")
                        .arg(name);
            return {};
        }
    }
    for (const QJsonValue &icon : rest)
        out.append(icon);
    return out;
}
