// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Catalog.h"
#include "cli/CliOptions.h"
#include "cli/CliStatus.h"
#include "app/StoredSettings.h"
#include "util/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QSettings;

// Runs one parsed command line: loads the catalog, styles icons with the same chain as the
// app, writes results to stdout or files and reports problems on stderr, one line each.
class Cli {
public:
    // needFonts is called before the first drawing with text is rasterised; it must leave a
    // QGuiApplication in place (shapes alone draw without one).
    explicit Cli(CliOptions options, std::function<void()> needFonts = {});
    ~Cli();

    CliStatus run();

    // Whether the command writes PNG files.
    static bool rasterises(const CliOptions &options);
    // One line on stderr, prefixed with the program name.
    static void report(const QString &message);

private:
    // --catalog, else the catalog rules (PICTAVO_CATALOG first); in SystemPath form.
    std::optional<QString> catalogPath() const;
    static QString currentDirectory();
    // Catalog::load, also for a path Qt's file functions cannot name.
    static std::variant<Catalog, CatalogError> loadFrom(const QString &path);
    std::variant<Catalog, CliFailure> loadCatalog() const;
    // The app's settings store, opened when first needed.
    QSettings &store();
    // The app's saved settings, read once and only when needed.
    const StoredSettings &saved();
    // The catalog's icons of the app's favourites or recent list, in the list's order.
    QList<Icon> collectionIcons(const Catalog &catalog, IconCollection collection);
    // The base settings (defaults, or the saved ones with --settings) plus the options.
    StyleSettings styleSettings();
    // --format, else the saved format with --settings, else svg.
    CodeFormat codeFormat();
    const Icon *resolve(const Catalog &catalog, const QString &ref) const;
    QString noDrawing(const Icon &icon, const StyleSettings &s) const;
    static QString writeFailure(const QString &path, const AtomicFile::Failure &failure);
    // The icon named by the first word and its finished SVG, for svg, code and png.
    struct Finished {
        const Icon *icon;
        StyleSettings settings;
        QString svg;
    };
    std::variant<Finished, CliFailure> finishFirstIcon(const Catalog &catalog);
    void out(const QByteArray &bytes);

    CliStatus list(const Catalog &catalog);
    CliStatus categories(const Catalog &catalog);
    CliStatus text(const Catalog &catalog);
    CliStatus png(const Catalog &catalog);
    CliStatus exportFiles(const Catalog &catalog);
    CliStatus sprite(const Catalog &catalog);
    // The icons export and sprite name: the words, the category or the query's matches.
    std::variant<QList<Icon>, CliFailure> chosenIcons(const Catalog &catalog);
    CliStatus favourites(const Catalog &catalog);

    CliStatus fail(const CliFailure &failure);
    std::optional<QByteArray> pngOf(const QString &svg, int pixels, int points);

    CliOptions m_options;
    std::function<void()> m_needFonts;
    std::unique_ptr<QSettings> m_store;
    std::optional<QString> m_unfitStore; // why the user's settings file is not read
    std::optional<StoredSettings> m_saved;
    bool m_outFailed = false;
    bool m_iconMissing = false; // export: a named icon is not in the catalog
};
