// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "DrawItem.h"

#include <QList>
#include <QString>

#include <variant>

// The four stored styles of one icon, each as the 24-unit drawing without its root element.
struct StyleBodies {
    QString line;
    QString duo;
    QString duotone;
    QString solid;
};

// Writes the styles from the flattened linear, bold-duotone and bold variants. The line drawing
// and the two-tone secondary layer are expected to have had their corner arcs converted already.
// Stroked dots (sub-paths that go nowhere) are written as DotPaths makes them.
namespace StyleWriter {
using Result = std::variant<StyleBodies, QString>;
Result write(QList<DrawItem> linear, QList<DrawItem> boldDuotone, QList<DrawItem> bold,
             const QList<DrawItem> &duoSecondary);

// Translucent layers of the bold-duotone variant, or the bold shape when it has none.
QList<DrawItem> secondaryLayers(const QList<DrawItem> &boldDuotone, const QList<DrawItem> &bold);

// The whole document at a pixel size.
QString document(const QString &body, int size);
} // namespace StyleWriter
