#include "ui/grid/IconListModel.h"

#include "app/AppModel.h"
#include "ui/common/ModelLink.h"

IconListModel::IconListModel(QObject *parent) : QAbstractListModel(parent) {}

void IconListModel::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &AppModel::queryChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::categoryIDChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::catalogChanged, this, &IconListModel::reload);
        connect(m_model, &AppModel::stateChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::selectedIdsChanged, this, &IconListModel::followSelection);
        connect(m_model, &AppModel::collectionChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::favouritesChanged, this, &IconListModel::favouritesChanged);
        connect(m_model, &AppModel::recentChanged, this, &IconListModel::recentChanged);
    }
    Q_EMIT modelChanged();
    refresh();
}

void IconListModel::refresh()
{
    apply(m_model ? m_model->visibleIcons() : QList<Icon>());
}

void IconListModel::favouritesChanged()
{
    if (m_model && m_model->collection() == IconCollection::favourites)
        refresh();
    // Only the cells that exist read their row again.
    if (!m_icons.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_icons.size()) - 1), {FavouriteRole});
}

void IconListModel::recentChanged()
{
    if (m_model && m_model->collection() == IconCollection::recent)
        refresh();
}

void IconListModel::reload()
{
    // A new catalog may keep ids but change drawings: every row is new.
    QList<Icon> next = m_model ? m_model->visibleIcons() : QList<Icon>();
    Q_EMIT listAboutToChange();
    beginResetModel();
    m_icons = std::move(next);
    readSelection();
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

void IconListModel::apply(QList<Icon> next)
{
    const qsizetype oldCount = m_icons.size();
    const qsizetype newCount = next.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && m_icons[head].id == next[head].id)
        ++head;
    qsizetype tail = 0;
    while (tail < oldCount - head && tail < newCount - head
           && m_icons[oldCount - 1 - tail].id == next[newCount - 1 - tail].id)
        ++tail;
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    if (removed == 0 && inserted == 0) {
        m_icons = std::move(next); // the same ids in the same order
        return;
    }

    Q_EMIT listAboutToChange();
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_icons.remove(head, removed);
        m_selected.erase(m_selected.begin() + head, m_selected.begin() + head + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        m_icons = std::move(next);
        readSelection();
        endInsertRows();
    } else {
        m_icons = std::move(next);
    }
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

void IconListModel::readSelection()
{
    m_selected.assign(size_t(m_icons.size()), false);
    if (!m_model || m_model->selectedSet().isEmpty())
        return;
    const QSet<QString> &ids = m_model->selectedSet();
    for (qsizetype i = 0; i < m_icons.size(); ++i)
        m_selected[size_t(i)] = ids.contains(m_icons[i].id);
}

void IconListModel::followSelection()
{
    static const QList<int> roles{SelectedRole};
    const QSet<QString> empty;
    const QSet<QString> &ids = m_model ? m_model->selectedSet() : empty;
    // One change per run of rows that flipped: a range selection is one signal.
    qsizetype runStart = -1;
    for (qsizetype i = 0; i <= m_icons.size(); ++i) {
        bool flipped = false;
        if (i < m_icons.size()) {
            const bool now = !ids.isEmpty() && ids.contains(m_icons[i].id);
            flipped = now != m_selected[size_t(i)];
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
    return parent.isValid() ? 0 : int(m_icons.size());
}

QVariant IconListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_icons.size())
        return {};
    const Icon &icon = m_icons[index.row()];
    switch (role) {
    case IdRole:
        return icon.id;
    case NameRole:
        return icon.name;
    case CategoryRole:
        return icon.categoryID;
    case IconRole:
        return QVariant::fromValue(icon);
    case SelectedRole:
        return bool(m_selected[size_t(index.row())]);
    case FavouriteRole:
        return m_model && m_model->isFavourite(icon.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> IconListModel::roleNames() const
{
    return {{IdRole, "iconId"}, {NameRole, "name"}, {CategoryRole, "categoryID"}, {IconRole, "icon"},
            {SelectedRole, "isSelected"},
            {FavouriteRole, "favourite"}};
}

int IconListModel::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_icons.size(); ++i)
        if (m_icons[i].id == id)
            return int(i);
    return -1;
}

QString IconListModel::idAt(int row) const
{
    return row >= 0 && row < m_icons.size() ? m_icons[row].id : QString();
}

QString IconListModel::categoryAt(int row) const
{
    return row >= 0 && row < m_icons.size() ? m_icons[row].categoryID : QString();
}
