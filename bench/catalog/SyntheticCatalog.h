// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A catalog.json shaped like the bundled one: 50 icons a category, 12 drawings an icon (four
// styles at 16, 20, 24) of about 1.28 KB each, so about 16 KB an icon; hyphenated names of
// about 12 characters and 12 keywords, which makes search texts of about 100 characters (the
// bundled catalog's average 106).
QByteArray syntheticCatalog(int icons);

// The same text handed to `sink` in pieces of about one category, for catalogs too large to
// hold twice (150,000 icons are about 2.4 GB).
void writeSyntheticCatalog(int icons, const std::function<void(const QByteArray &)> &sink);

// Writes it to a file; false with a message on stderr when that fails.
bool writeSyntheticCatalogFile(int icons, const QString &path);
