// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/IconList.h"
#include "catalog/IconStyle.h"
#include "cli/CliStatus.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

enum class CliCommand { list, categories, svg, code, png, exportFiles, favourites, sprite };

// What `favourites` does: list them, or add or remove the ICONs.
enum class FavouritesAction { list, add, remove };

// What the command line asked for, with every value already checked.
struct CliOptions {
    // Style options given on the command line, in the order given; each one replaces a field
    // of the base look (the app's defaults, or its saved settings with --settings).
    struct StyleOverrides {
        QList<std::function<void(StyleSettings &)>> edits;

        template <typename T>
        void set(T StyleSettings::*field, T value)
        {
            edits.append([field, value](StyleSettings &s) { s.*field = value; });
        }
        void applyTo(StyleSettings &s) const;
    };

    bool help = false;
    bool version = false;
    CliCommand command = CliCommand::list;

    QStringList words;               // list: query words; svg/code/png: the icon; export, sprite,
                                     // favourites add/remove: icons
    std::optional<QString> category; // list, export, sprite
    std::optional<IconCollection> collection; // list, export, sprite: --favourites or --recent
    FavouritesAction favouritesAction = FavouritesAction::list;
    std::optional<QString> query; // export, sprite
    // Paths are in SystemPath form: the bytes given, even where they are not UTF-8.
    std::optional<QString> catalogPath;
    std::optional<QString> output;    // png -o, sprite -o
    std::optional<QString> outDir;    // export --out
    std::optional<CodeFormat> format; // code, export
    bool png = false;                 // export --png
    std::optional<int> pixels;        // png, export --png
    std::optional<QString> pattern;   // export
    bool force = false;               // png, export, sprite: replace an existing file
    StyleOverrides overrides;         // --dark is one of them
    bool useSettings = false;

    // args without the program name. A usage failure names the argument at fault.
    static std::variant<CliOptions, CliFailure> parse(const QStringList &args);

    static QString helpText();
    static QString versionText();

    // Largest PNG edge accepted; 8192 x 8192 ARGB is already 256 MB.
    static constexpr int maxPixels = 8192;
};
