// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/Search.h"

// Turns the query and either a category or a list into positions in the catalog, worked out on the
// first read and kept until something resets them. The setters store the new filter, drop the kept
// result and call refilter(), which raises the revision and sends the signals. visibleIcons(),
// visibleCount() and visibleIndex() all build on visibleIndexes().
Search::Search(const CatalogIndex &catalog, QObject *parent) : QObject(parent), m_catalog(catalog)
{
}

void Search::setQuery(const QString &q)
{
    if (q == m_query)
        return;
    m_query = q;
    m_visible.reset();
    Q_EMIT queryChanged();
    refilter();
}

void Search::setCategoryID(const std::optional<QString> &id)
{
    const bool leavesCollection = m_collection.has_value();
    // The category already set still counts as a choice while a list is shown: with Favourites up,
    // choosing all categories leaves the list and sends collectionChanged, but not
    // categoryIDChanged.
    if (id == m_categoryID && !leavesCollection)
        return;
    // The label is worked out from the category and the list, so the old one has to be read before
    // either changes.
    const QString oldLabel = categoryLabel();
    const bool changed = id != m_categoryID;
    m_categoryID = id;
    m_collection.reset();
    m_visible.reset(); // before the signals: their handlers read the new list
    if (changed)
        Q_EMIT categoryIDChanged();
    if (leavesCollection)
        Q_EMIT collectionChanged();
    refilter();
    if (categoryLabel() != oldLabel)
        Q_EMIT categoryLabelChanged();
}

void Search::setCollection(const std::optional<IconCollection> &collection)
{
    if (collection == m_collection)
        return;
    const QString oldLabel = categoryLabel();
    m_collection = collection;
    m_visible.reset(); // before any signal: its handlers read the new list
    // A list is shown instead of a category, never inside one.
    const bool leavesCategory = collection && m_categoryID;
    // The category is dropped, not remembered: going back from the list with no collection shows
    // all categories.
    if (leavesCategory)
        m_categoryID.reset();
    Q_EMIT collectionChanged();
    if (leavesCategory)
        Q_EMIT categoryIDChanged();
    refilter();
    if (categoryLabel() != oldLabel)
        Q_EMIT categoryLabelChanged();
}

void Search::refilter()
{
    m_visible.reset();
    // The count is taken again on the next read. The revision goes up before the signals, so a
    // handler that compares it finds its own cache out of date.
    m_visibleCount = -1;
    ++m_revision;
    Q_EMIT visibleCountChanged();
    Q_EMIT visibleChanged();
}

void Search::relabel(const QString &before)
{
    if (categoryLabel() != before)
        Q_EMIT categoryLabelChanged();
}

const QList<qsizetype> &Search::visibleIndexes() const
{
    // The grid and the views' counts all read it after each keystroke: one search for all.
    if (!m_visible) {
        const Catalog &catalog = m_catalog.catalog();
        if (m_collection) {
            const QList<qsizetype> shown = m_listSource ? m_listSource(*m_collection)
                                                        : QList<qsizetype>();
            m_visible = catalog.searchIndexes(shown, m_query);
        } else {
            m_visible = catalog.filterIndexes(m_query, m_categoryID);
        }
    }
    // The reference points into the cache and holds only until the next reset; a caller that
    // changes the filter while looping needs a copy.
    return *m_visible;
}

QList<Icon> Search::visibleIcons() const
{
    const QList<qsizetype> &rows = visibleIndexes();
    const QList<Icon> &icons = m_catalog.catalog().icons;
    QList<Icon> out;
    out.reserve(rows.size());
    for (qsizetype i : rows)
        out.append(icons.at(i));
    return out;
}

int Search::visibleCount() const
{
    // -1 stands for not counted, since 0 is a real result: a search without matches is not counted
    // again.
    if (m_visibleCount < 0)
        m_visibleCount = int(visibleIndexes().size());
    return m_visibleCount;
}

int Search::visibleIndex(const QString &id) const
{
    const QList<Icon> icons = visibleIcons();
    for (qsizetype i = 0; i < icons.size(); ++i)
        if (icons[i].id == id)
            return int(i);
    return -1;
}

QString Search::categoryLabel() const
{
    if (m_collection)
        return IconCollections::label(*m_collection);
    const QString all = tr("All Categories");
    if (!m_categoryID)
        return all;
    for (const Category &c : m_catalog.catalog().categories)
        if (c.id == *m_categoryID)
            return c.label;
    // An id the catalog does not have reads as all categories here, while label() gives back the
    // id itself.
    return all;
}

QString Search::label(const QString &categoryID) const
{
    for (const Category &c : m_catalog.catalog().categories)
        if (c.id == categoryID)
            return c.label;
    return categoryID;
}

void Search::setCategoryIDText(const QString &t)
{
    setCategoryID(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

Search::Shown Search::shownOf(const std::optional<IconCollection> &collection)
{
    if (!collection)
        return Shown::Category;
    return *collection == IconCollection::Favourites ? Shown::Favourites : Shown::Recent;
}

void Search::setShown(Shown shown)
{
    switch (shown) {
    case Shown::Category: setCollection(std::nullopt); return;
    case Shown::Favourites: setCollection(IconCollection::Favourites); return;
    case Shown::Recent: setCollection(IconCollection::Recent); return;
    }
}
