// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/OptionModel.h"

namespace {

// Only these types are compared by value in same(). Bool is not among them, so true does not equal
// 1.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// As QML's ===: a number from QML may arrive as an int or a double.
bool same(const QVariant &a, const QVariant &b)
{
    // An int 2 equals a double 2.0 here, while the string "2" fails the type check below.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    return a.typeId() == b.typeId() && a == b;
}

} // namespace

OptionModel::OptionModel(QObject *parent) : QAbstractListModel(parent) {}

// An equal list causes no reset, so views keep their state.
void OptionModel::setOptions(const QList<Option> &options)
{
    if (options == m_options)
        return;
    // Compared before the assignment below overwrites the old size; the signal waits until the
    // reset has ended, so its handlers see the new rows.
    const bool resized = options.size() != m_options.size();
    beginResetModel();
    m_options = options;
    endResetModel();
    if (resized)
        Q_EMIT countChanged();
}

int OptionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : count();
}

QVariant OptionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Option &o = m_options.at(index.row());
    switch (role) {
    case KeyRole: return o.key;
    case LabelRole:
    case Qt::DisplayRole: return o.label;
    case ValueRole: return o.value;
    default: return {};
    }
}

QHash<int, QByteArray> OptionModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {ValueRole, "value"}};
}

// With duplicate values the first row wins. The -1 for no match becomes an empty string in
// labelOf().
int OptionModel::indexOf(const QVariant &value) const
{
    for (int i = 0; i < count(); ++i) {
        if (same(m_options.at(i).value, value))
            return i;
    }
    return -1;
}

QString OptionModel::labelOf(const QVariant &value) const
{
    const int i = indexOf(value);
    return i < 0 ? QString() : m_options.at(i).label;
}
