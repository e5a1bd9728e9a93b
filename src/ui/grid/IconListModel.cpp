#include "ui/grid/IconListModel.h"

#include "app/AppModel.h"

IconListModel::IconListModel(QObject *parent) : QAbstractListModel(parent) {}

void IconListModel::setModel(AppModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (m_model) {
        connect(m_model, &AppModel::queryChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::categoryIDChanged, this, &IconListModel::refresh);
        connect(m_model, &AppModel::catalogChanged, this, &IconListModel::reload);
        connect(m_model, &AppModel::stateChanged, this, &IconListModel::refresh);
    }
    Q_EMIT modelChanged();
    refresh();
}

void IconListModel::refresh()
{
    apply(m_model ? m_model->visibleIcons() : QList<Icon>());
}

void IconListModel::reload()
{
    // A new catalog may keep ids but change drawings: every row is new.
    QList<Icon> next = m_model ? m_model->visibleIcons() : QList<Icon>();
    Q_EMIT listAboutToChange();
    beginResetModel();
    m_icons = std::move(next);
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

void IconListModel::apply(QList<Icon> next)
{
    // The list is shared with the model's cached result: read it through const access only, so
    // nothing here copies all of it.
    const QList<Icon> &old = m_icons;
    const qsizetype oldCount = old.size();
    const qsizetype newCount = next.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && old.at(head).id == next.at(head).id)
        ++head;
    qsizetype tail = 0;
    while (tail < oldCount - head && tail < newCount - head
           && old.at(oldCount - 1 - tail).id == next.at(newCount - 1 - tail).id)
        ++tail;
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    if (removed == 0 && inserted == 0) {
        m_icons = std::move(next); // the same ids in the same order
        return;
    }

    Q_EMIT listAboutToChange();
    if (removed > 0) {
        // What stays between the removal and the insertion: the common head and tail.
        QList<Icon> kept;
        kept.reserve(head + tail);
        kept.append(old.constBegin(), old.constBegin() + head);
        kept.append(old.constEnd() - tail, old.constEnd());
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_icons = std::move(kept);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        m_icons = std::move(next);
        endInsertRows();
    } else {
        m_icons = std::move(next);
    }
    Q_EMIT countChanged();
    Q_EMIT listChanged();
}

int IconListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_icons.size());
}

QVariant IconListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_icons.size())
        return {};
    const Icon &icon = m_icons.at(index.row());
    switch (role) {
    case IdRole:
        return icon.id;
    case NameRole:
        return icon.name;
    case CategoryRole:
        return icon.categoryID;
    case IconRole:
        return QVariant::fromValue(icon);
    default:
        return {};
    }
}

QHash<int, QByteArray> IconListModel::roleNames() const
{
    return {{IdRole, "iconId"}, {NameRole, "name"}, {CategoryRole, "categoryID"}, {IconRole, "icon"}};
}

int IconListModel::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_icons.size(); ++i)
        if (m_icons.at(i).id == id)
            return int(i);
    return -1;
}

QString IconListModel::idAt(int row) const
{
    return row >= 0 && row < m_icons.size() ? m_icons.at(row).id : QString();
}

QString IconListModel::categoryAt(int row) const
{
    return row >= 0 && row < m_icons.size() ? m_icons.at(row).categoryID : QString();
}
