// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

struct Category {
    QString id;
    QString label;
    qint64 count = 0;           // icons listed under the category in the file
    std::optional<QString> rep; // name of the icon that stands for the category

    friend bool operator==(const Category &, const Category &) = default;
};

inline size_t qHash(const Category &c, size_t seed = 0)
{
    return qHashMulti(seed, c.id, c.label, c.count, c.rep.value_or(QString()), c.rep.has_value());
}
