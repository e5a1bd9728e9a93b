// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Catalog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The catalog the model's parts read, with its icons by id: the selection, the lists and the
// actions look an icon up on every move of the selection, so not by a scan. The index is built
// on first use and dropped by reset() once a new catalog is in.
class CatalogIndex {
public:
    explicit CatalogIndex(const Catalog &catalog) : m_catalog(&catalog) {}

    const Catalog &catalog() const { return *m_catalog; }
    // The icon with this id (ids match exactly), or null.
    const Icon *icon(const QString &id) const;
    // The catalog positions of the ids the catalog has, in their order.
    QList<qsizetype> positions(const QStringList &ids) const;
    void reset();

private:
    const Catalog *m_catalog;
    mutable QHash<QString, qsizetype> m_index;
    mutable bool m_built = false;
};
