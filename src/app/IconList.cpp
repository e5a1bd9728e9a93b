// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/IconList.h"

#include <QCoreApplication>

#include <algorithm>

// Maps the two collections to fixed words and translated labels, and implements a capped id list
// without repeats. The list holds the order while a set beside it answers membership, so each edit
// updates both. The edits return whether anything changed.
QString IconCollections::raw(IconCollection collection)
{
    switch (collection) {
    case IconCollection::Favourites: return QStringLiteral("favourites");
    case IconCollection::Recent: return QStringLiteral("recent");
    }
    return {};
}

std::optional<IconCollection> IconCollections::fromRaw(QStringView text)
{
    // The match is exact and case-sensitive, so "Recent" gives nullopt.
    if (text == u"favourites")
        return IconCollection::Favourites;
    if (text == u"recent")
        return IconCollection::Recent;
    return std::nullopt;
}

QString IconCollections::label(IconCollection collection)
{
    switch (collection) {
    case IconCollection::Favourites:
        return QCoreApplication::translate("IconCollections", "Favourites");
    case IconCollection::Recent: return QCoreApplication::translate("IconCollections", "Recent");
    }
    return {};
}

IconList::IconList(const QStringList &ids, qsizetype cap) : m_cap(cap)
{
    // noCap is -1, so it must bypass std::min, which would return -1.
    const qsizetype room = cap == noCap ? ids.size() : std::min(cap, ids.size());
    m_ids.reserve(room);
    m_set.reserve(room);
    for (const QString &id : ids) {
        // The cap counts kept ids, not inputs: a, a, b, c with cap 2 gives a, b.
        if (cap != noCap && m_ids.size() >= cap)
            break;
        if (id.isEmpty() || m_set.contains(id))
            continue;
        m_set.insert(id);
        m_ids.append(id);
    }
}

bool IconList::append(const QString &id)
{
    if (id.isEmpty() || m_set.contains(id))
        return false;
    // A full list refuses the new id here, whereas moveToFront drops the last one.
    if (m_cap != noCap && m_ids.size() >= m_cap)
        return false;
    m_set.insert(id);
    m_ids.append(id);
    return true;
}

bool IconList::remove(const QString &id)
{
    if (!m_set.remove(id))
        return false;
    m_ids.removeOne(id);
    return true;
}

bool IconList::moveToFront(const QString &id)
{
    // With cap 0 the list is empty, and takeLast below needs an element.
    if (id.isEmpty() || m_cap == 0)
        return false;
    if (!m_ids.isEmpty() && m_ids.first() == id)
        return false;
    if (m_set.contains(id)) {
        m_ids.removeOne(id);
    } else {
        m_set.insert(id);
        // With cap 3, moving d to the front of a, b, c drops c and gives d, a, b.
        if (m_cap != noCap && m_ids.size() >= m_cap)
            m_set.remove(m_ids.takeLast());
    }
    m_ids.prepend(id);
    return true;
}

bool IconList::clear()
{
    if (m_ids.isEmpty())
        return false;
    m_ids.clear();
    m_set.clear();
    return true;
}
