// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Our corrections of the icon source where the style agreement check found an icon whose styles
// show different pictures (style-fixes.json):
//   "swap": [{"icons": [a, b], "variant": "bold-duotone", "why": "..."}]  the two icons trade
//           that variant's drawing (the source has them the wrong way round)
//   "drop": [{"icon": a, "why": "..."}]  the icon is left out of the catalog, with the reason
namespace StyleFixes {
struct Dropped {
    QString name;
    QString why;
};
struct Outcome {
    QString error; // the table cannot be read or names what the source does not have
    QList<Dropped> dropped;
    QStringList report; // one line per fix
};
// Applies the table at `path` to the source's icons (variant name → {"body": ...}).
Outcome apply(QJsonObject &sourceIcons, const QString &path);
} // namespace StyleFixes
