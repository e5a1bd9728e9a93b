// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/CatalogIndex.h"
#include "app/IconList.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>

class Search;
class Selection;

// The user's lists of icons: favourites and the recently used ones, held as stored (ids the
// catalog lacks included) and shown as the catalog icons they name. Every change is made to the
// list as stored right then, so a change another program (pictavo-cli) made meanwhile is kept,
// and stored at once.
class IconLists : public QObject {
    Q_OBJECT
    // The lists' ids the catalog has.
    Q_PROPERTY(int favouriteCount READ favouriteCount NOTIFY favouritesChanged)
    Q_PROPERTY(int recentCount READ recentCount NOTIFY recentChanged)
    // Every selected catalog icon is a favourite.
    Q_PROPERTY(bool selectedFavourite READ selectedFavourite NOTIFY selectedFavouriteChanged)

public:
    // Reads both lists from the store, writing nothing. `search` is told when the list it shows
    // changes; `selectedFavourite` follows `selection`. Either may be null.
    IconLists(QSettings &store, const CatalogIndex &catalog, Search *search = nullptr,
              const Selection *selection = nullptr, QObject *parent = nullptr);

    const IconList &favourites() const { return m_favourites; }
    const IconList &recent() const { return m_recent; }
    int favouriteCount() const;
    int recentCount() const;
    bool selectedFavourite() const { return m_selectedFavourite; }
    Q_INVOKABLE bool isFavourite(const QString &id) const { return m_favourites.contains(id); }
    // Whether every one of the ids is a favourite (false for none).
    Q_INVOKABLE bool allFavourite(const QStringList &ids) const;
    // Adds at the end or removes; only catalog icons are added.
    Q_INVOKABLE void setFavourite(const QString &id, bool on);
    // All of them added when any is not a favourite yet, else all removed: the one toggle of a
    // single icon and of many.
    Q_INVOKABLE void toggleFavourites(const QStringList &ids);
    Q_INVOKABLE void clearRecent();
    // The recent list's front: every copy, save, export and drag of an icon.
    void noteUsed(const QString &iconId);
    // Several icons taken at once (a sprite, an export, a drag): all at the front in the order
    // given, the first newest, stored in one write.
    void noteUsed(const QStringList &iconIds);
    // The lists' catalog icons in their order, as ids: favourites as added, recent newest first.
    Q_INVOKABLE QStringList favouriteIds() const;
    Q_INVOKABLE QStringList recentIds() const;
    // The same as catalog positions: what the search shows of a list.
    QList<qsizetype> shownIndexes(IconCollection collection) const;

    // A new catalog is in: the lists may show other icons now.
    void followCatalog();

Q_SIGNALS:
    // The stored list changed (here, or in the store by another program when it is next
    // written here), or the catalog did, so the shown icons may have.
    void favouritesChanged();
    void recentChanged();
    void selectedFavouriteChanged();

private:
    IconList &listOf(IconCollection collection);
    // Runs `edit` on the list as stored now (a change pictavo-cli made meanwhile included),
    // under the store's lock (StoredSettings::changeIconList); stores and announces the result
    // when it changed. A refused change is logged and leaves the list as it was.
    void editList(IconCollection collection, const std::function<bool(IconList &)> &edit);
    void announceList(IconCollection collection);
    void refreshSelectedFavourite();

    QSettings &m_store;
    const CatalogIndex &m_catalog;
    Search *m_search;
    const Selection *m_selection;
    IconList m_favourites;
    IconList m_recent;
    bool m_selectedFavourite = false;
    // How many of the list's ids the catalog has.
    int inCatalog(const IconList &list) const;
    mutable int m_favouriteCount = -1; // -1 until counted for the list and catalog
    mutable int m_recentCount = -1;
};
