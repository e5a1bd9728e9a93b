// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Icon.h"

// Finds a stored drawing by scanning the keys in order, and decodes its bytes only on a hit.
const QByteArray *Icon::svgData(const QString &key) const
{
    // The pointer returned reaches into svgs, so changing that list can invalidate it.
    for (const auto &entry : svgs)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

std::optional<QString> Icon::svg(IconStyle style, int size) const
{
    const QString key = IconStyles::raw(style) + QLatin1Char('-') + QString::number(size);
    if (const QByteArray *data = svgData(key))
        return QString::fromUtf8(*data);
    return std::nullopt;
}
