// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace IconCollections {
Q_NAMESPACE

// The user's two lists of icons: favourites, in the order they were added, and the recently
// used ones, newest first. Capitalised so QML reads IconCollection.Favourites.
enum class IconCollection { Favourites, Recent };
Q_ENUM_NS(IconCollection)
} // namespace IconCollections

using IconCollection = IconCollections::IconCollection;

namespace IconCollections {
// "favourites", "recent": the lists as the command line and the screenshot tool name them.
QString raw(IconCollection collection);
std::optional<IconCollection> fromRaw(QStringView text);
// "Favourites", "Recent".
QString label(IconCollection collection);
} // namespace IconCollections

// An ordered list of icon ids without repeats, as the settings store keeps it. Any non-empty
// text is an id: one the catalog does not have (a newer or older catalog) stays in the list,
// so it comes back when the catalog has it again. With a cap, only the first `cap` are kept.
class IconList {
public:
    static constexpr qsizetype noCap = -1;

    IconList() = default;
    // The ids in order; empty texts and repeats (after the first) are dropped.
    explicit IconList(const QStringList &ids, qsizetype cap = noCap);

    const QStringList &ids() const { return m_ids; }
    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    bool contains(const QString &id) const { return m_set.contains(id); }
    qsizetype cap() const { return m_cap; }

    // At the end; false when it is there already or not an id.
    bool append(const QString &id);
    // False when it was not there.
    bool remove(const QString &id);
    // To the front, from wherever it was; the last one falls off past the cap. False when
    // it was at the front already or is not an id.
    bool moveToFront(const QString &id);
    bool clear();

    friend bool operator==(const IconList &a, const IconList &b) { return a.m_ids == b.m_ids; }

private:
    QStringList m_ids;
    QSet<QString> m_set;
    qsizetype m_cap = noCap;
};
