// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/CatalogIndex.h"
#include "app/IconList.h"
#include "catalog/Icon.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the grid shows: the icons of the category, or of a list shown instead of one, that match
// the query, best first. Filtered once per change of the query, the category, the list or the
// catalog, however many read it.
//
// The category is exposed to QML as "" for none; `collection` as Search.Favourites,
// Search.Recent or Search.Category (no list: a category, or all of them, is shown).
class Search : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(
        QString categoryID READ categoryIDText WRITE setCategoryIDText NOTIFY categoryIDChanged)
    Q_PROPERTY(Shown collection READ shown WRITE setShown NOTIFY collectionChanged)
    Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY categoryLabelChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)

public:
    // The optional collection as QML names it: an enum of its own with a value for none, so
    // IconCollection stays the two lists that C++ picks between.
    enum class Shown { Category, Favourites, Recent };
    Q_ENUM(Shown)

    // A list's icons as catalog positions, in the list's order.
    using ListSource = std::function<QList<qsizetype>(IconCollection)>;

    explicit Search(const CatalogIndex &catalog, QObject *parent = nullptr);

    // Where a shown list's icons come from (IconLists); without one, a list shows nothing.
    void setListSource(ListSource source) { m_listSource = std::move(source); }

    QString query() const { return m_query; }
    void setQuery(const QString &q);
    std::optional<QString> categoryID() const { return m_categoryID; }
    // Choosing a category (all of them too) leaves a list that was shown.
    void setCategoryID(const std::optional<QString> &id);
    std::optional<IconCollection> collection() const { return m_collection; }
    // Shows a list instead of a category; setCategoryID leaves it again.
    void setCollection(const std::optional<IconCollection> &collection);
    // The same as QML writes it; a value that is none of the three (a number) is refused.
    Shown shown() const { return shownOf(m_collection); }
    void setShown(Shown shown);
    static Shown shownOf(const std::optional<IconCollection> &collection);

    // Icons the filter lets through, best first.
    QList<Icon> visibleIcons() const;
    // The same as positions in the catalog's icons, without copying an icon.
    const QList<qsizetype> &visibleIndexes() const;
    // How many icons the filter lets through; counted once per change.
    int visibleCount() const;
    // Row of the icon among the visible ones, or -1.
    Q_INVOKABLE int visibleIndex(const QString &id) const;
    // The category's label, "All Categories", or the shown list's.
    QString categoryLabel() const;
    // The label of any category of the catalog; the id itself when it has none.
    Q_INVOKABLE QString label(const QString &categoryID) const;

    // Counts every change of what is visible; a reader's cache of it is good while it stays.
    int revision() const { return m_revision; }
    // The catalog or the shown list changed under the filter: the next read filters anew.
    // Called before their own signals, so those signals' handlers read the new icons.
    void forgetVisible() { m_visible.reset(); }
    // What is visible changed: counted anew (visibleCountChanged), then visibleChanged.
    void refilter();
    // After a new catalog: categoryLabelChanged when the label is no longer `before`.
    void relabel(const QString &before);

Q_SIGNALS:
    void queryChanged();
    void categoryIDChanged();
    void collectionChanged();
    void categoryLabelChanged();
    void visibleCountChanged();
    // After visibleCountChanged, at every change of what is visible (the selection keeps only
    // the icons still shown).
    void visibleChanged();

private:
    QString categoryIDText() const { return m_categoryID.value_or(QString()); }
    void setCategoryIDText(const QString &t);

    const CatalogIndex &m_catalog;
    ListSource m_listSource;
    QString m_query;
    std::optional<QString> m_categoryID;
    std::optional<IconCollection> m_collection;
    // visibleIndexes() for the current catalog and filter; none until first asked.
    mutable std::optional<QList<qsizetype>> m_visible;
    mutable int m_visibleCount = -1; // -1 until counted for the current filter and catalog
    int m_revision = 0;
};
