// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Icon.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/AppModel.h"

// The search's visibleIndexes as a list model for the grid (roles iconId, name, categoryID, icon,
// isSelected, favourite).
// It follows the search and the category filter, turning each new list into the removal and
// insertion of the differing middle (the common head and tail stay), so views keep their items
// where nothing changed; a new catalog resets it.
class IconListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        CategoryRole,
        IconRole,
        SelectedRole,
        FavouriteRole
    };

    explicit IconListModel(QObject *parent = nullptr);

    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);

    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Row of the icon with this id, or -1.
    Q_INVOKABLE int indexOf(const QString &id) const;
    Q_INVOKABLE QString idAt(int row) const;
    Q_INVOKABLE QString categoryAt(int row) const;
    // Reads the model's list again now.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void modelChanged();
    void countChanged();
    // Around every change of the list, for views that restore their scroll position.
    void listAboutToChange();
    void listChanged();

private:
    void apply(QList<qsizetype> next);
    // The icon shown at the row, or null.
    const Icon *iconAt(qsizetype row) const;
    void reload();
    // Re-reads which rows are selected and tells the views about the rows that changed.
    void followSelection();
    void readSelection();
    // A list the grid shows changed (refresh), and every row's favourite mark may have.
    void favouritesChanged();
    void recentChanged();

    QPointer<AppModel> m_model;
    QList<qsizetype> m_rows;      // positions in the model's catalog().icons
    std::vector<bool> m_selected; // per row, as last told to the views
};
