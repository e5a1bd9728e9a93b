// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/IconLists.h"

#include "app/Search.h"
#include "app/Selection.h"
#include "app/StoredSettings.h"

#include <QDebug>

IconLists::IconLists(QSettings &store, const CatalogIndex &catalog, Search *search,
                     const Selection *selection, QObject *parent)
    : QObject(parent), m_store(store), m_catalog(catalog), m_search(search), m_selection(selection)
{
    // Read as stored and not written back: a list from another catalog keeps every id.
    m_favourites = StoredSettings::iconList(m_store, IconCollection::Favourites);
    m_recent = StoredSettings::iconList(m_store, IconCollection::Recent);
    if (m_selection)
        connect(m_selection, &Selection::changed, this, &IconLists::refreshSelectedFavourite);
}

IconList &IconLists::listOf(IconCollection collection)
{
    return collection == IconCollection::Favourites ? m_favourites : m_recent;
}

void IconLists::editList(IconCollection collection, const std::function<bool(IconList &)> &edit)
{
    // Under the store's lock, on the list as stored right now: a change pictavo-cli made
    // meanwhile is kept, and so is this one when it runs beside us.
    StoredSettings::ListChange change = StoredSettings::changeIconList(m_store, collection, edit);
    if (change.failure) {
        qWarning().noquote() << *change.failure;
        return;
    }
    IconList &list = listOf(collection);
    if (change.list == list)
        return;
    list = std::move(change.list);
    announceList(collection);
}

void IconLists::announceList(IconCollection collection)
{
    const auto shown = [this, collection] {
        return m_search && m_search->collection() == collection;
    };
    if (shown())
        m_search->forgetVisible(); // before the signals: their handlers read the new list
    if (collection == IconCollection::Favourites) {
        m_favouriteCount = -1;
        Q_EMIT favouritesChanged();
        refreshSelectedFavourite();
    } else {
        m_recentCount = -1;
        Q_EMIT recentChanged();
    }
    if (shown())
        m_search->refilter();
}

void IconLists::followCatalog()
{
    m_favouriteCount = -1;
    m_recentCount = -1;
    Q_EMIT favouritesChanged();
    Q_EMIT recentChanged();
    refreshSelectedFavourite();
}

QList<qsizetype> IconLists::shownIndexes(IconCollection collection) const
{
    return m_catalog.positions(
        (collection == IconCollection::Favourites ? m_favourites : m_recent).ids());
}

QStringList IconLists::favouriteIds() const
{
    QStringList ids;
    const QList<Icon> &icons = m_catalog.catalog().icons;
    for (qsizetype i : shownIndexes(IconCollection::Favourites))
        ids.append(icons.at(i).id);
    return ids;
}

QStringList IconLists::recentIds() const
{
    QStringList ids;
    const QList<Icon> &icons = m_catalog.catalog().icons;
    for (qsizetype i : shownIndexes(IconCollection::Recent))
        ids.append(icons.at(i).id);
    return ids;
}

int IconLists::inCatalog(const IconList &list) const
{
    int count = 0;
    for (const QString &id : list.ids())
        count += m_catalog.icon(id) ? 1 : 0;
    return count;
}

int IconLists::favouriteCount() const
{
    if (m_favouriteCount < 0)
        m_favouriteCount = inCatalog(m_favourites);
    return m_favouriteCount;
}

int IconLists::recentCount() const
{
    if (m_recentCount < 0)
        m_recentCount = inCatalog(m_recent);
    return m_recentCount;
}

void IconLists::refreshSelectedFavourite()
{
    // Only a catalog icon counts, as for every other fact of the selection; of several
    // selected icons, all must be favourites.
    const std::optional<QString> lead = m_selection ? m_selection->lead() : std::nullopt;
    bool now = lead && m_favourites.contains(*lead) && m_catalog.icon(*lead);
    if (now && m_selection->count() > 1) {
        for (const QString &id : m_selection->idSet())
            now = now && (m_favourites.contains(id) || !m_catalog.icon(id));
    }
    if (now == m_selectedFavourite)
        return;
    m_selectedFavourite = now;
    Q_EMIT selectedFavouriteChanged();
}

bool IconLists::allFavourite(const QStringList &ids) const
{
    if (ids.isEmpty())
        return false;
    for (const QString &id : ids)
        if (!m_favourites.contains(id))
            return false;
    return true;
}

void IconLists::setFavourite(const QString &id, bool on)
{
    if (on && !m_catalog.icon(id))
        return;
    editList(IconCollection::Favourites,
             [&](IconList &list) { return on ? list.append(id) : list.remove(id); });
}

void IconLists::toggleFavourites(const QStringList &ids)
{
    QStringList icons;
    for (const QString &id : ids)
        if (m_catalog.icon(id) && !icons.contains(id))
            icons.append(id);
    if (icons.isEmpty())
        return;
    editList(IconCollection::Favourites, [&](IconList &list) {
        // Decided on the list as stored now.
        bool all = true;
        for (const QString &id : std::as_const(icons))
            all = all && list.contains(id);
        bool changed = false;
        for (const QString &id : std::as_const(icons))
            changed = (all ? list.remove(id) : list.append(id)) || changed;
        return changed;
    });
}

void IconLists::clearRecent()
{
    editList(IconCollection::Recent, [](IconList &list) { return list.clear(); });
}

void IconLists::noteUsed(const QString &iconId)
{
    editList(IconCollection::Recent, [&](IconList &list) { return list.moveToFront(iconId); });
}

void IconLists::noteUsed(const QStringList &iconIds)
{
    if (iconIds.isEmpty())
        return;
    editList(IconCollection::Recent, [&](IconList &list) {
        // The last given first, so the first given ends at the front; past the cap the last
        // given fall off.
        bool changed = false;
        for (auto it = iconIds.crbegin(); it != iconIds.crend(); ++it)
            changed = list.moveToFront(*it) || changed;
        return changed;
    });
}
