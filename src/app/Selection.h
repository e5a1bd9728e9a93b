// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/CatalogIndex.h"
#include "catalog/Icon.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Search;

// The selected icons: a set, its lead (the icon last clicked or moved to, the one icon when
// only one is selected) and an anchor, where a range starts (the icon last clicked without
// Shift). Ranges run over the icons the search shows, in grid order; a change of what it shows
// keeps the selected icons still shown and drops the others.
//
// The lead is exposed to QML as "" for none.
class Selection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lead READ leadText WRITE setLeadText NOTIFY leadChanged)
    // Every selected icon in grid order.
    Q_PROPERTY(QStringList ids READ ids NOTIFY idsChanged)
    Q_PROPERTY(int count READ count NOTIFY idsChanged)
    // The lead names a catalog icon.
    Q_PROPERTY(bool hasSelectedIcon READ hasSelectedIcon NOTIFY selectedIconChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedIconChanged)

public:
    Selection(const CatalogIndex &catalog, const Search &search, QObject *parent = nullptr);

    std::optional<QString> lead() const { return m_lead; }
    // Selects this one icon (or none): the lead, the anchor and the whole selection.
    void setLead(const std::optional<QString> &id);

    // The visible ones as the filter ranks them, then any the filter does not show (set from
    // outside the grid), sorted; cached until the set or what is visible changes.
    QStringList ids() const;
    int count() const { return int(m_selected.size()); }
    const QSet<QString> &idSet() const { return m_selected; }
    Q_INVOKABLE bool isSelected(const QString &id) const { return m_selected.contains(id); }
    // Adds the icon, or takes it out when it is in (Ctrl+click); it becomes the anchor.
    Q_INVOKABLE void toggleSelected(const QString &id);
    // The visible icons from the anchor to `id` in grid order (Shift+click, Shift+arrows);
    // `id` becomes the lead, the anchor stays.
    Q_INVOKABLE void selectRange(const QString &id);
    // Every visible icon (Ctrl+A in the grid); the lead stays when it is visible.
    Q_INVOKABLE void selectAllVisible();
    // These icons, with `lead` as the lead (the first when it is none or not among them).
    void setSelectedIds(const QStringList &ids, const std::optional<QString> &lead = std::nullopt);

    // The selected catalog icons in grid order.
    QList<Icon> selectedIcons() const;
    // The lead's catalog icon.
    std::optional<Icon> selectedIcon() const;
    bool hasSelectedIcon() const { return m_lead && m_catalog.icon(*m_lead); }
    QString selectedName() const;
    // The lead when it names a catalog icon, else "".
    Q_INVOKABLE QString selectedIconId() const;

    // A new catalog is in: the lead may name another icon, or none, now.
    void followCatalog() { Q_EMIT selectedIconChanged(); }

Q_SIGNALS:
    void leadChanged();
    void idsChanged();
    // The lead or the catalog changed, so the selected icon may have.
    void selectedIconChanged();
    // Once after every change of the lead or the set, when their own signals are out.
    void changed();

private:
    QString leadText() const { return m_lead.value_or(QString()); }
    void setLeadText(const QString &t);
    // Writes the selection and says what changed.
    void apply(QSet<QString> ids, std::optional<QString> lead, std::optional<QString> anchor);
    // After a change of what is visible: only the visible ones stay.
    void keepVisible();

    const CatalogIndex &m_catalog;
    const Search &m_search;
    std::optional<QString> m_lead;
    QSet<QString> m_selected;
    std::optional<QString> m_anchor;
    mutable QStringList m_order; // ids(), in grid order
    mutable bool m_orderValid = true;
    mutable int m_orderRevision = 0; // the search's revision the order was taken at
};
