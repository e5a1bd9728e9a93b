#pragma once

// Shared by the decoder and the file loader; not part of the catalog's public face.

#include "catalog/Catalog.h"

#include <cstddef>

namespace CatalogDecoding {

// The largest document simdjson's parser takes (4 GiB - 1).
inline constexpr size_t maxBytes = 0xFFFFFFFF;
// What a person is told about a file past that.
QString tooLarge(quint64 bytes);

// Decodes size bytes at data. padded: simdjson's padding follows them, so the parser reads the
// buffer in place instead of copying it.
std::variant<Catalog, CatalogError> decodeBuffer(const char *data, size_t size, bool padded);

} // namespace CatalogDecoding
