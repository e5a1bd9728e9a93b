// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/grid/IconListModel.h"

#include "app/AppModel.h"
#include "ui/shared/ModelLink.h"

// Keeps the grid's rows in step with the search: setModel connects the signals, refresh fetches
// the visible catalog positions, and apply turns the difference into row removals and insertions.
// reload resets the list when the catalog itself changes. m_rows holds positions, not icons, so
// iconAt looks the icon up at each read. m_selected runs parallel to m_rows, and both must have
// the same length again before endRemoveRows, endInsertRows or endResetModel lets views read.
IconListModel::IconListModel(QObject *parent) : QAbstractListModel(parent) {}

void IconListModel::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model->search(), &Search::queryChanged, this, &IconListModel::refresh);
        connect(m_model->search(), &Search::categoryIDChanged, this, &IconListModel::refresh);
        // This signal goes to reload because positions only compare within one catalog: a row
        // could hold position 7 before and after yet stand for another icon, and apply would leave
        // it untouched.
        connect(m_model, &AppModel::catalogChanged, this, &IconListModel::reload);
        connect(m_model, &AppModel::stateChanged, this, &IconListModel::refresh);
        connect(m_model->selection(), &Selection::idsChanged, this,
                &IconListModel::followSelection);
        connect(m_model->search(), &Search::collectionChanged, this, &IconListModel::refresh);
        connect(m_model->lists(), &IconLists::favouritesChanged, this,
                &IconListModel::favouritesChanged);
        connect(m_model->lists(), &IconLists::recentChanged, this, &IconListModel::recentChanged);
    }
    Q_EMIT modelChanged();
    refresh();
}

void IconListModel::refresh()
{
    // Without a model the new list is empty, so apply removes whatever rows are left.
    apply(m_model ? m_model->search()->visibleIndexes() : QList<qsizetype>());
}

void IconListModel::favouritesChanged()
{
    // With the favourites on show, rows may come or go, so they are updated first and the range
    // below is built from the new m_rows.
    if (m_model && m_model->search()->collection() == IconCollection::Favourites)
        refresh();
    // Only the cells that exist read their row again.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {FavouriteRole});
}

void IconListModel::recentChanged()
{
    // No role reports recent use, so rows of another collection have nothing to read again.
    if (m_model && m_model->search()->collection() == IconCollection::Recent)
        refresh();
}

void IconListModel::reload()
{
    // A new catalog may keep ids but change drawings: every row is new.
    QList<qsizetype> next = m_model ? m_model->search()->visibleIndexes() : QList<qsizetype>();
    // Sent before the reset begins, while listeners can still read the old rows.
    Q_EMIT listAboutToChange();
    beginResetModel();
    m_rows = std::move(next);
    readSelection();
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

// Finds the common head and tail and replaces what lies between. From {2, 5, 7, 9} to {2, 6, 9},
// head and tail are both 1, so rows 1 to 2 are removed and one row is inserted at 1.
void IconListModel::apply(QList<qsizetype> next)
{
    // Positions in the same catalog (a new one resets instead): equal positions, same icon.
    const QList<qsizetype> &old = m_rows;
    // The counts are taken now because `old` refers to m_rows itself, which is replaced further
    // down.
    const qsizetype oldCount = old.size();
    const qsizetype newCount = next.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && old.at(head) == next.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail may not reach into the head: for two equal lists of 5 the head is 5, and a tail of
    // 5 as well would make removed -5.
    while (tail < oldCount - head && tail < newCount - head
           && old.at(oldCount - 1 - tail) == next.at(newCount - 1 - tail))
        ++tail;
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    if (removed == 0 && inserted == 0) {
        m_rows = std::move(next); // the same icons in the same order
        return;
    }

    Q_EMIT listAboutToChange();
    if (removed > 0) {
        // What stays between the removal and the insertion: the common head and tail.
        QList<qsizetype> kept;
        kept.reserve(head + tail);
        kept.append(old.constBegin(), old.constBegin() + head);
        kept.append(old.constEnd() - tail, old.constEnd());
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows = std::move(kept);
        // Cuts the same range out of the flags, so the remaining rows keep theirs at the right
        // index.
        m_selected.erase(m_selected.begin() + head, m_selected.begin() + head + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        m_rows = std::move(next);
        // Brings the flags to the new length before endInsertRows, since data reads m_selected by
        // row as soon as views ask for the new cells.
        readSelection();
        endInsertRows();
    } else {
        m_rows = std::move(next);
    }
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

const Icon *IconListModel::iconAt(qsizetype row) const
{
    // Checks twice: the row against m_rows here, then the position against the catalog, which may
    // have shrunk before reload ran. The pointer leads into the catalog's list, so don't keep it
    // across a catalog change.
    if (!m_model || row < 0 || row >= m_rows.size())
        return nullptr;
    const QList<Icon> &icons = m_model->catalog().icons;
    const qsizetype at = m_rows.at(row);
    return at >= 0 && at < icons.size() ? &icons.at(at) : nullptr;
}

// Emits nothing, unlike followSelection; its callers run it between a begin and an end call of the
// model.
void IconListModel::readSelection()
{
    m_selected.assign(size_t(m_rows.size()), false);
    if (!m_model || m_model->selection()->idSet().isEmpty())
        return;
    const QSet<QString> &ids = m_model->selection()->idSet();
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (const Icon *icon = iconAt(i))
            m_selected[size_t(i)] = ids.contains(icon->id);
}

void IconListModel::followSelection()
{
    static const QList<int> roles{SelectedRole};
    const QSet<QString> empty;
    const QSet<QString> &ids = m_model ? m_model->selection()->idSet() : empty;
    // One change per run of rows that flipped: a range selection is one signal.
    qsizetype runStart = -1;
    // Goes one step past the last row, where flipped stays false, to close a run that reaches the
    // end: if rows 2 to 4 of 5 flip, step 5 emits 2 to 4.
    for (qsizetype i = 0; i <= m_rows.size(); ++i) {
        bool flipped = false;
        if (i < m_rows.size()) {
            const Icon *icon = iconAt(i);
            const bool now = icon && !ids.isEmpty() && ids.contains(icon->id);
            flipped = now != m_selected[size_t(i)];
            // Stored before the run is announced, so data already gives the new value when views
            // react.
            m_selected[size_t(i)] = now;
        }
        if (flipped && runStart < 0)
            runStart = i;
        if (!flipped && runStart >= 0) {
            Q_EMIT dataChanged(index(int(runStart)), index(int(i - 1)), roles);
            runStart = -1;
        }
    }
}

int IconListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IconListModel::data(const QModelIndex &index, int role) const
{
    const Icon *found = index.isValid() ? iconAt(index.row()) : nullptr;
    if (!found)
        return {};
    const Icon &icon = *found;
    switch (role) {
    case IdRole: return icon.id;
    case NameRole: return icon.name;
    case CategoryRole: return icon.categoryID;
    case IconRole: return QVariant::fromValue(icon);
    // iconAt has already checked the row, so the index is in range; bool() turns the vector's
    // proxy into a plain value for QVariant.
    case SelectedRole: return bool(m_selected[size_t(index.row())]);
    case FavouriteRole: return m_model && m_model->lists()->isFavourite(icon.id);
    default: return {};
    }
}

QHash<int, QByteArray> IconListModel::roleNames() const
{
    return {{IdRole, "iconId"}, {NameRole, "name"},           {CategoryRole, "categoryID"},
            {IconRole, "icon"}, {SelectedRole, "isSelected"}, {FavouriteRole, "favourite"}};
}

int IconListModel::indexOf(const QString &id) const
{
    // A linear search over the rows on show, so an icon the search filters out gives -1 even if
    // the catalog has it.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (const Icon *icon = iconAt(i); icon && icon->id == id)
            return int(i);
    return -1;
}

QString IconListModel::idAt(int row) const
{
    // iconAt takes any row, so the -1 of indexOf can be passed straight in and gives an empty
    // string.
    const Icon *icon = iconAt(row);
    return icon ? icon->id : QString();
}

QString IconListModel::categoryAt(int row) const
{
    const Icon *icon = iconAt(row);
    return icon ? icon->categoryID : QString();
}
