// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <QTextStream>

// Builds catalog.json from the pinned icon source in node_modules and our own tables.
class CatalogGenerator {
public:
    struct Options {
        QString modulesDir;  // tools/catalog/node_modules
        QString dataDir;     // tools/catalog (tables and package.json)
        QString output;      // catalog.json to write
        double bound = 0.15; // largest deviation a cubic corner may take to become an arc
        // Write the catalog even when the drawing and search checks fail (a reference for the
        // sample sheet, such as one without corner arcs); the report still names each failure.
        bool ignoreChecks = false;
    };

    explicit CatalogGenerator(Options options) : m_options(std::move(options)) {}

    // Writes the catalog and prints the report; false (after a message on err) on any failure,
    // including a failed self-check of the output.
    bool run(QTextStream &out, QTextStream &err);

private:
    Options m_options;
};
