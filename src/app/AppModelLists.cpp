// Favourites and recent icons of AppModel: the two stored lists, what they show of the
// catalog, and the collection shown instead of a category.

#include "app/AppModel.h"
#include "app/StoredSettings.h"

void AppModel::readLists()
{
    // Read as stored and not written back: a list from another catalog keeps every id.
    m_favourites = StoredSettings::iconList(*m_d, IconCollection::Favourites);
    m_recent = StoredSettings::iconList(*m_d, IconCollection::Recent);
}

IconList &AppModel::listOf(IconCollection collection)
{
    return collection == IconCollection::Favourites ? m_favourites : m_recent;
}

void AppModel::editList(IconCollection collection, const std::function<bool(IconList &)> &edit)
{
    // pictavo-cli may have changed the stored list since it was read here; the change applies
    // to that list, so neither is lost. sync() re-reads the file only when it changed.
    m_d->sync();
    IconList stored = StoredSettings::iconList(*m_d, collection);
    IconList &list = listOf(collection);
    bool changed = false;
    if (!(stored == list)) {
        list = std::move(stored);
        changed = true;
    }
    if (edit(list)) {
        StoredSettings::storeIconList(*m_d, collection, list);
        changed = true;
    }
    if (changed)
        announceList(collection);
}

void AppModel::announceList(IconCollection collection)
{
    if (m_collection == collection)
        m_visible.reset(); // before the signals: their handlers read the new list
    if (collection == IconCollection::Favourites) {
        m_favouriteCount = -1;
        Q_EMIT favouritesChanged();
        refreshSelectedFavourite();
    } else {
        m_recentCount = -1;
        Q_EMIT recentChanged();
    }
    if (m_collection == collection)
        invalidateVisible();
}

void AppModel::listsFollowCatalog()
{
    m_iconIndex.clear();
    m_iconIndexBuilt = false;
    m_favouriteCount = -1;
    m_recentCount = -1;
    Q_EMIT favouritesChanged();
    Q_EMIT recentChanged();
    refreshSelectedFavourite();
}

const Icon *AppModel::catalogIcon(const QString &id) const
{
    if (!m_iconIndexBuilt) {
        m_iconIndex.clear();
        m_iconIndex.reserve(m_catalog.icons.size());
        for (qsizetype i = 0; i < m_catalog.icons.size(); ++i)
            m_iconIndex.insert(m_catalog.icons[i].id, i);
        m_iconIndexBuilt = true;
    }
    const auto it = m_iconIndex.constFind(id);
    return it == m_iconIndex.constEnd() ? nullptr : &m_catalog.icons[*it];
}

QList<Icon> AppModel::shownIcons(IconCollection collection) const
{
    QList<Icon> icons;
    for (qsizetype i : shownIndexes(collection))
        icons.append(m_catalog.icons.at(i));
    return icons;
}

QList<qsizetype> AppModel::shownIndexes(IconCollection collection) const
{
    const IconList &list = collection == IconCollection::Favourites ? m_favourites : m_recent;
    QList<qsizetype> at;
    at.reserve(list.size());
    for (const QString &id : list.ids())
        if (const Icon *icon = catalogIcon(id))
            at.append(qsizetype(icon - m_catalog.icons.constData()));
    return at;
}

QStringList AppModel::favouriteIds() const
{
    QStringList ids;
    for (const Icon &icon : shownIcons(IconCollection::Favourites))
        ids.append(icon.id);
    return ids;
}

QStringList AppModel::recentIds() const
{
    QStringList ids;
    for (const Icon &icon : shownIcons(IconCollection::Recent))
        ids.append(icon.id);
    return ids;
}

int AppModel::favouriteCount() const
{
    if (m_favouriteCount < 0) {
        m_favouriteCount = 0;
        for (const QString &id : m_favourites.ids())
            m_favouriteCount += catalogIcon(id) ? 1 : 0;
    }
    return m_favouriteCount;
}

int AppModel::recentCount() const
{
    if (m_recentCount < 0) {
        m_recentCount = 0;
        for (const QString &id : m_recent.ids())
            m_recentCount += catalogIcon(id) ? 1 : 0;
    }
    return m_recentCount;
}

void AppModel::setCollection(const std::optional<IconCollection> &collection)
{
    if (collection == m_collection)
        return;
    const QString oldLabel = categoryLabel();
    m_collection = collection;
    m_visible.reset(); // before any signal: its handlers read the new list
    // A list is shown instead of a category, never inside one.
    const bool leavesCategory = collection && m_categoryID;
    if (leavesCategory)
        m_categoryID.reset();
    Q_EMIT collectionChanged();
    if (leavesCategory)
        Q_EMIT categoryIDChanged();
    invalidateVisible();
    if (categoryLabel() != oldLabel)
        Q_EMIT categoryLabelChanged();
}

QString AppModel::collectionText() const
{
    return m_collection ? IconCollections::raw(*m_collection) : QString();
}

void AppModel::setCollectionText(const QString &t)
{
    if (t.isEmpty())
        setCollection(std::nullopt);
    else if (auto c = IconCollections::fromRaw(t))
        setCollection(*c);
}

bool AppModel::selectedFavourite() const { return m_selectedFavourite; }

void AppModel::refreshSelectedFavourite()
{
    // Only a catalog icon counts, as for every other fact of the selection; of several
    // selected icons, all must be favourites.
    bool now = m_selection && m_favourites.contains(*m_selection) && catalogIcon(*m_selection);
    if (now && m_selected.size() > 1) {
        for (const QString &id : m_selected)
            now = now && (m_favourites.contains(id) || !catalogIcon(id));
    }
    if (now == m_selectedFavourite)
        return;
    m_selectedFavourite = now;
    Q_EMIT selectedFavouriteChanged();
}

bool AppModel::allFavourite(const QStringList &ids) const
{
    if (ids.isEmpty())
        return false;
    for (const QString &id : ids)
        if (!m_favourites.contains(id))
            return false;
    return true;
}

void AppModel::setFavourite(const QString &id, bool on)
{
    if (on && !catalogIcon(id))
        return;
    editList(IconCollection::Favourites,
             [&](IconList &list) { return on ? list.append(id) : list.remove(id); });
}

void AppModel::toggleFavourites(const QStringList &ids)
{
    QStringList icons;
    for (const QString &id : ids)
        if (catalogIcon(id) && !icons.contains(id))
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

void AppModel::clearRecent()
{
    editList(IconCollection::Recent, [](IconList &list) { return list.clear(); });
}

void AppModel::noteUsed(const QString &iconId)
{
    editList(IconCollection::Recent, [&](IconList &list) { return list.moveToFront(iconId); });
}
