// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

// The compiled store: a catalog the decoders accepted, written once into the user's cache and
// mapped by every later process instead of parsing the JSON again. Private to the loader.

#include "catalog/Catalog.h"

#include <QByteArray>
#include <QLoggingCategory>
#include "catalog/CatalogLog.h"

#include <QString>

#include <cstdint>
#include <optional>

struct stat;

namespace CatalogStore {

// Bumped whenever the layout changes or the decoders come to refuse what they took, so that a
// store of another format is rebuilt (2: ids with a "/", a control character or a NUL in a
// part, and two icons with one id, are refused).
inline constexpr quint32 format = 2;

// What a store must match about its source to be believed: where it is, which file it is
// and every time stamp a write moves (ctime cannot be set back).
struct Source {
    QByteArray path; // canonical, as the file system names it
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;

    static Source of(const QByteArray &canonicalPath, const struct stat &st);
    friend bool operator==(const Source &, const Source &) = default;
};

// The folder stores live in: $XDG_CACHE_HOME/pictavo, else $HOME/.cache/pictavo; empty when
// there is neither, or when PICTAVO_STORE is "off" or "0".
QString folder();
// The store's file for a source in `dir`.
QString pathFor(const QString &dir, const QByteArray &canonicalSource);

// The catalog held in the store for `source`, or no value when there is none or it cannot be
// believed (stale, damaged, foreign, another version); why goes to lcCatalog.
std::optional<Catalog> open(const QString &dir, const Source &source);
// Writes the store for `source` atomically (temporary file, fsync, rename). False when it could
// not be written; the reason goes to lcCatalog.
bool write(const QString &dir, const Source &source, const Catalog &catalog);
// write() on a thread of its own; the process waits for it at exit, so a short-lived command
// still leaves its store behind.
void writeLater(const QString &dir, const Source &source, const Catalog &catalog);
// Returns once every writeLater() started so far has finished.
void waitForWrites();

// The checksum a store carries: a 64-bit hash of 1 MiB blocks, hashed again in order, so it is
// computed on several threads at once. Exposed for the tests.
quint64 hash(const char *data, size_t size, quint64 seed = 0);

} // namespace CatalogStore
