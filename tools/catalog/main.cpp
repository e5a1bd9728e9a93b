// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-catalog: writes catalog.json from the pinned icon source. Run by the build.
#include "CatalogGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// Reads the command line, checks it and hands the settings to the generator, which does the actual
// work and reports through the two streams it is given. The exit code tells a build what happened:
// 0 for success, 1 when the generator fails and 2 for a command line that cannot be used.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates the Pictavo icon catalog."));
    parser.addHelpOption();
    const QCommandLineOption modules(QStringLiteral("modules"),
                                     QStringLiteral("node_modules of tools/catalog."),
                                     QStringLiteral("dir"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Folder of the generator's tables."),
                                  QStringLiteral("dir"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("catalog.json to write."),
                                    QStringLiteral("file"));
    // The default is text and goes through the same number check as a value given by the user.
    const QCommandLineOption bound(
        QStringLiteral("bound"),
        QStringLiteral("Largest deviation of a corner written as an arc, in units."),
        QStringLiteral("units"), QStringLiteral("0.15"));
    const QCommandLineOption ignoreChecks(
        QStringLiteral("ignore-checks"),
        QStringLiteral("Write the catalog even when its drawing and search checks fail "
                       "(a reference for catalog-sheet)."));
    parser.addOptions({modules, data, output, bound, ignoreChecks});
    // Handles --help and unknown options itself by ending the program, so the code below sees a
    // parsed command line.
    parser.process(app);

    QTextStream out(stdout), err(stderr);
    if (!parser.isSet(modules) || !parser.isSet(data) || !parser.isSet(output)) {
        err << "usage: pictavo-catalog --modules DIR --data DIR --output FILE [--bound UNITS] [--ignore-checks]"
            << Qt::endl;
        return 2;
    }
    bool ok = false;
    const double b = parser.value(bound).toDouble(&ok);
    // Unreadable text converts to 0, which would pass as a bound, so the flag has to be tested as
    // well.
    if (!ok || b < 0) {
        err << "--bound takes a non-negative number" << Qt::endl;
        return 2;
    }
    // The settings are matched by position and the first three are all strings, so a changed order
    // would still compile.
    CatalogGenerator generator({parser.value(modules), parser.value(data), parser.value(output), b,
                                parser.isSet(ignoreChecks)});
    return generator.run(out, err) ? 0 : 1;
}
