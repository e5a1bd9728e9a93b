// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/CatalogIndex.h"

// Lookups go through a hash from id to catalog position, filled on the first call and again on the
// first after reset().
const Icon *CatalogIndex::icon(const QString &id) const
{
    if (!m_built) {
        m_index.clear();
        m_index.reserve(m_catalog->icons.size());
        // insert() overwrites, so among icons sharing an id the last position wins.
        for (qsizetype i = 0; i < m_catalog->icons.size(); ++i)
            m_index.insert(m_catalog->icons[i].id, i);
        m_built = true;
    }
    const auto it = m_index.constFind(id);
    // Positions may lie past the end if the catalog shrank without a reset().
    if (it == m_index.constEnd() || *it >= m_catalog->icons.size())
        return nullptr;
    const Icon &found = m_catalog->icons[*it];
    return found.id == id ? &found : nullptr; // never another catalog's position
}

// Unknown ids are skipped, so results need not line up with `ids`.
QList<qsizetype> CatalogIndex::positions(const QStringList &ids) const
{
    QList<qsizetype> at;
    at.reserve(ids.size());
    for (const QString &id : ids)
        if (const Icon *found = icon(id))
            at.append(qsizetype(found - m_catalog->icons.constData()));
    return at;
}

void CatalogIndex::reset()
{
    m_index.clear();
    m_built = false;
}
