// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Category.h"
#include "catalog/Icon.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

// Why a load failed: the file could not be read, or its content is not a valid catalog.
struct CatalogError {
    enum Kind { Read, Decode };
    Kind kind = Decode;
    QString description; // readable, says what and where when known
};

struct Catalog {
    QList<Category> categories;
    QList<Icon> icons;
    QList<qint64> sizes;
    // The mapped store the catalog was read from, or null when it was decoded from the JSON.
    std::shared_ptr<const void> store;

    // What the model holds before the file is read: nothing, sizes 16, 20, 24.
    static Catalog placeholder();

    // PICTAVO_CATALOG (any value), then <exe>/../share/pictavo/catalog.json, then
    // ./Resources/catalog.json when it exists. No side effects.
    static std::optional<QString> locate();
    // The same search with the installed resource directory given (empty: none).
    static std::optional<QString> locate(const QString &resourceDir);
    // Reads and decodes the whole file; never a partial catalog. Thread-safe. The first load of
    // a file writes its compiled store into the user's cache (CatalogStore.h), on a thread of its
    // own; later ones map that store instead, when it still matches the file exactly.
    static std::variant<Catalog, CatalogError> load(const QString &path);
    // What a person is told when there is no catalog, or when it could not be read.
    static QString missingMessage();
    static QString unreadableMessage(const CatalogError &error);

    // Decodes catalog JSON held in memory.
    static std::variant<Catalog, CatalogError> decode(const QByteArray &json);

    // Icons of the category (all when none) matching every query token, best first.
    QList<Icon> filter(const QString &query, const std::optional<QString> &category) const;
    // The icons of `among` matching every query token, best first, by the same ranks; equal
    // ranks keep the order of `among` (all of it for an empty query).
    static QList<Icon> search(const QList<Icon> &among, const QString &query);
    // filter() as positions in `icons`: no icon is copied, which at 150,000 icons is most of
    // the time a keystroke would take.
    QList<qsizetype> filterIndexes(const QString &query,
                                   const std::optional<QString> &category) const;
    // search() over the icons at positions `among` of `icons`, as positions.
    QList<qsizetype> searchIndexes(const QList<qsizetype> &among, const QString &query) const;
    // First icon in catalog order with exactly this name, or null.
    const Icon *icon(const QString &name) const;
};
