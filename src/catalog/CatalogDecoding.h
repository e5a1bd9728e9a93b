// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

// Shared by the decoder and the file loader; not part of the catalog's public face.

#include "catalog/Catalog.h"

#include <cstddef>
#include <functional>

namespace CatalogDecoding {

// The largest document simdjson's parser takes (4 GiB - 1).
inline constexpr size_t maxBytes = 0xFFFFFFFF;
// What a person is told about a file past that.
QString tooLarge(quint64 bytes);

// Decodes size bytes at data. padded: simdjson's padding follows them, so the parser reads the
// buffer in place instead of copying it. parsed, when given, runs once the bytes are parsed and
// no longer read (the caller may free them then).
std::variant<Catalog, CatalogError> decodeBuffer(const char *data, size_t size, bool padded,
                                                 const std::function<void()> &parsed = {});

// Bytes readable after the text that simdjson's parsers need (SIMDJSON_PADDING).
inline constexpr size_t padding = 64;

// The fast path: decodes the JSON in `buffer` (its capacity holds simdjson's padding after the
// text) where it lies, the drawings becoming slices that share the buffer. Gives a value only
// for a catalog the strict decoder would decode to the same result; no value tells nothing
// about why (the buffer may then be partly rewritten): decodeBuffer on the original bytes is
// the judge of those.
// parts: how many threads share the categories; 0 picks by the buffer's size (workersFor), 1 is
// one walk over the whole file, more split it at categories (never more parts than categories).
std::optional<Catalog> decodeInPlace(QByteArray &buffer, size_t parts = 0);

// Moves every icon's search text and name, then its id and keywords, into one shared string in
// catalog order, each keeping a slice of it: the search scans every search text (and the
// names of the matches) on each keystroke, and back to back they stream through the cache
// instead of being fetched from wherever each was allocated; the rest lose an allocation each.
void packSearchTexts(QList<Icon> &icons);

// How many threads share work on `bytes` of the file: one per 32 MiB, at most one per core it may
// use and never more than eight (past that the memory bus, not the cores, sets the pace).
size_t workersFor(size_t bytes);
// Runs work(0) ... work(parts - 1), each on its own thread (part 0 on the caller's), and returns
// when all have; where a thread cannot be started its part runs on the caller's. The first
// exception a part threw is rethrown on the caller's thread.
void inParallel(size_t parts, const std::function<void(size_t)> &work);

// The fields both decoders derive from an icon's name, keywords and category: its id and its
// search text.
void finishIcon(Icon &icon);

// Why a category id or icon name cannot be part of an id ("a \"/\"", "a NUL", "a control
// character"), or null: a "/" would let two icons share one, a line break split a printed one.
const char *unfitIdPart(QStringView text);
// The positions of the first two icons with one id, or no value.
std::optional<std::pair<qsizetype, qsizetype>> sharedId(const QList<Icon> &icons);

} // namespace CatalogDecoding
