// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

struct Catalog;

// The checks of the finished catalog as the app loads, draws and searches it. Any of them below
// its floor fails the build.
namespace CatalogChecks {
struct Outcome {
    QString failure;    // empty when every check passed
    QStringList report; // lines for the generator's report
};
// dataDir holds our tables (tools/catalog).
Outcome run(const Catalog &catalog, const QString &dataDir);
} // namespace CatalogChecks
