// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/IconStyle.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

struct Icon {
    QString id; // categoryID + "/" + name
    QString name;
    QString categoryID;
    QStringList keywords;
    // Drawings keyed "<style>-<size>", e.g. "line-24". Kept as UTF-8 to halve the memory of
    // the loaded catalog; converted to QString only when a step needs it.
    QList<std::pair<QString, QByteArray>> svgs;
    QString searchText; // lowercase name words and keywords, for search
    // The compiled store the drawings are slices of, when read from one: every copy of the
    // icon keeps its pages mapped, so no drawing outlives them.
    std::shared_ptr<const void> backing;

    // The stored document for that style and size, or no value. No fallback, no scaling.
    std::optional<QString> svg(IconStyle style, int size) const;
    // Raw lookup by key; null when absent.
    const QByteArray *svgData(const QString &key) const;

    // Identity is the id alone.
    friend bool operator==(const Icon &a, const Icon &b) { return a.id == b.id; }
};

inline size_t qHash(const Icon &icon, size_t seed = 0)
{
    return qHash(icon.id, seed);
}

// Views carry whole records in QVariants (the grid's rows, the tour's mock cells).
Q_DECLARE_METATYPE(Icon)
