// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/Selection.h"

#include "app/Search.h"

#include <algorithm>

// Keeps the set of selected ids together with its lead and its anchor, and lets clicks, ranges and
// filter changes alter them. Each change works out a new set, lead and anchor and hands all three
// to apply(), the one place that writes them and signals. Grid order comes from the search: ids()
// and selectedIcons() walk its visible icons, and its visibleChanged runs keepVisible().
Selection::Selection(const CatalogIndex &catalog, const Search &search, QObject *parent)
    : QObject(parent), m_catalog(catalog), m_search(search), m_orderRevision(search.revision())
{
    // What the filter no longer shows leaves the selection.
    connect(&search, &Search::visibleChanged, this, &Selection::keepVisible);
}

void Selection::setLead(const std::optional<QString> &id)
{
    QSet<QString> ids;
    if (id)
        ids.insert(*id);
    apply(std::move(ids), id, id);
}

void Selection::setLeadText(const QString &t)
{
    setLead(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

// The members are written before the first signal, so a handler reads the new lead and the new set
// together. The anchor has no signal: a call that moves only the anchor is silent.
void Selection::apply(QSet<QString> ids, std::optional<QString> lead, std::optional<QString> anchor)
{
    m_anchor = std::move(anchor);
    const bool setMoved = ids != m_selected;
    const bool leadMoved = lead != m_lead;
    if (setMoved) {
        m_selected = std::move(ids);
        // The cached order belongs to the old set; ids() has to rebuild it when a handler of
        // idsChanged asks.
        m_orderValid = false;
    }
    if (leadMoved)
        m_lead = std::move(lead);
    if (leadMoved)
        Q_EMIT leadChanged();
    if (setMoved)
        Q_EMIT idsChanged();
    if (leadMoved)
        Q_EMIT selectedIconChanged();
    if (leadMoved || setMoved)
        Q_EMIT changed();
}

QStringList Selection::ids() const
{
    // The flag covers changes of the set, the revision changes of what is visible; the cache is
    // good only when both hold.
    if (m_orderValid && m_orderRevision == m_search.revision())
        return m_order;
    QStringList order;
    order.reserve(m_selected.size());
    if (!m_selected.isEmpty()) {
        for (const Icon &icon : m_search.visibleIcons())
            if (m_selected.contains(icon.id))
                order.append(icon.id);
        // Ids the filter does not show (set from outside the grid) follow, sorted.
        if (order.size() < m_selected.size()) {
            QStringList rest;
            for (const QString &id : m_selected)
                if (!order.contains(id))
                    rest.append(id);
            // A QSet has no fixed order, so sorting keeps the hidden ids in the same order from
            // one rebuild to the next.
            rest.sort();
            order += rest;
        }
    }
    m_order = order;
    m_orderValid = true;
    m_orderRevision = m_search.revision();
    return m_order;
}

QList<Icon> Selection::selectedIcons() const
{
    QList<Icon> out;
    if (m_selected.isEmpty())
        return out;
    out.reserve(m_selected.size());
    for (const Icon &icon : m_search.visibleIcons())
        if (m_selected.contains(icon.id))
            out.append(icon);
    if (out.size() < m_selected.size()) {
        const QStringList order = ids();
        // ids() starts with the same visible icons, so with 5 selected and 3 shown the hidden ones
        // begin at index 3. Ids without a catalog icon are skipped, so the result can be shorter
        // than the set.
        for (qsizetype i = out.size(); i < order.size(); ++i)
            if (const Icon *icon = m_catalog.icon(order[i]))
                out.append(*icon);
    }
    return out;
}

void Selection::toggleSelected(const QString &id)
{
    if (id.isEmpty())
        return;
    QSet<QString> ids = m_selected;
    std::optional<QString> lead = m_lead;
    if (ids.remove(id)) {
        if (lead == id) {
            lead.reset();
            // The next lead is the first one left in grid order.
            for (const Icon &icon : m_search.visibleIcons())
                if (ids.contains(icon.id)) {
                    lead = icon.id;
                    break;
                }
            // When none of the remaining icons is visible, an arbitrary id of the set takes over,
            // so a selection that is not empty still gets a lead.
            if (!lead && !ids.isEmpty())
                lead = *ids.constBegin();
        }
    } else {
        ids.insert(id);
        lead = id;
    }
    apply(std::move(ids), std::move(lead), id);
}

void Selection::selectRange(const QString &id)
{
    const QList<Icon> icons = m_search.visibleIcons();
    const auto indexOf = [&icons](const QString &which) {
        for (qsizetype i = 0; i < icons.size(); ++i)
            if (icons[i].id == which)
                return int(i);
        return -1;
    };
    const int to = indexOf(id);
    if (to < 0)
        return;
    // Without an anchor the lead starts the range. When that start is not visible, or there is
    // none, the range is just the icon asked for, which becomes the anchor.
    const std::optional<QString> start = m_anchor ? m_anchor : m_lead;
    int from = start ? indexOf(*start) : -1;
    std::optional<QString> anchor = start;
    if (from < 0) {
        from = to;
        anchor = id;
    }
    QSet<QString> ids;
    ids.reserve(std::abs(to - from) + 1);
    // Runs from the lower row to the higher, so the direction does not matter: from row 5 to row 2
    // it takes rows 2 to 5, four ids.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        ids.insert(icons[i].id);
    apply(std::move(ids), id, std::move(anchor));
}

void Selection::selectAllVisible()
{
    const QList<Icon> icons = m_search.visibleIcons();
    if (icons.isEmpty())
        return;
    QSet<QString> ids;
    ids.reserve(icons.size());
    for (const Icon &icon : icons)
        ids.insert(icon.id);
    std::optional<QString> lead = m_lead && ids.contains(*m_lead) ? m_lead
                                                                  : std::optional(icons.first().id);
    std::optional<QString> anchor = m_anchor && ids.contains(*m_anchor) ? m_anchor : lead;
    apply(std::move(ids), std::move(lead), std::move(anchor));
}

void Selection::setSelectedIds(const QStringList &list, const std::optional<QString> &lead)
{
    QSet<QString> ids(list.begin(), list.end());
    ids.remove(QString());
    std::optional<QString> chosen = lead && ids.contains(*lead) ? lead : std::nullopt;
    if (!chosen && !list.isEmpty() && !list.first().isEmpty())
        chosen = list.first();
    apply(std::move(ids), chosen, chosen);
}

void Selection::keepVisible()
{
    if (m_selected.isEmpty())
        return;
    QSet<QString> kept;
    std::optional<QString> first;
    for (const Icon &icon : m_search.visibleIcons())
        if (m_selected.contains(icon.id)) {
            kept.insert(icon.id);
            if (!first)
                first = icon.id;
        }
    // The kept ids are a subset of the selection, so equal sizes mean that nothing was lost and
    // the lead and anchor can stay.
    if (kept.size() == m_selected.size())
        return;
    // A lead that is no longer shown passes to the first kept icon in grid order, or to none when
    // nothing is kept.
    std::optional<QString> lead = m_lead && kept.contains(*m_lead) ? m_lead : first;
    std::optional<QString> anchor = m_anchor && kept.contains(*m_anchor) ? m_anchor : lead;
    apply(std::move(kept), std::move(lead), std::move(anchor));
}

std::optional<Icon> Selection::selectedIcon() const
{
    // By the catalog's index: the keys ask for it at every move of the selection.
    const Icon *icon = m_lead ? m_catalog.icon(*m_lead) : nullptr;
    return icon ? std::optional<Icon>(*icon) : std::nullopt;
}

QString Selection::selectedName() const
{
    const Icon *icon = m_lead ? m_catalog.icon(*m_lead) : nullptr;
    return icon ? icon->name : QString();
}

QString Selection::selectedIconId() const
{
    const Icon *icon = m_lead ? m_catalog.icon(*m_lead) : nullptr;
    return icon ? icon->id : QString();
}
