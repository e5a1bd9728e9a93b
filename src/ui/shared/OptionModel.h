// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A list of choices as QML sees it, for a menu or a page of settings: each row a `key` (text,
// unique in the list: the row's name, `menuRow_<key>`), a `label` (what the row says) and a
// `value` (what choosing it sets). Whoever owns it fills it; a list equal to the one it holds
// changes nothing, any other resets the model.
class OptionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An OptionModel comes from the lists that fill it.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Option {
        QString key;
        QString label;
        QVariant value;
        bool operator==(const Option &) const = default;
    };
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, ValueRole };

    explicit OptionModel(QObject *parent = nullptr);

    const QList<Option> &options() const { return m_options; }
    void setOptions(const QList<Option> &options);
    int count() const { return int(m_options.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row whose value is `value` (numbers compare by value whatever their type), -1 for none.
    Q_INVOKABLE int indexOf(const QVariant &value) const;
    // That row's label, "" for none.
    Q_INVOKABLE QString labelOf(const QVariant &value) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<Option> m_options;
};
