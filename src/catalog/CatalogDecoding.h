#pragma once

// Shared by the decoder and the file loader; not part of the catalog's public face.

#include "catalog/Catalog.h"

#include <cstddef>
#include <functional>

namespace CatalogDecoding {

// Decodes size bytes at data. padded: simdjson's padding follows them, so the parser reads the
// buffer in place instead of copying it. parsed, when given, runs once the bytes are parsed and
// no longer read (the caller may free them then).
std::variant<Catalog, CatalogError> decodeBuffer(const char *data, size_t size, bool padded,
                                                 const std::function<void()> &parsed = {});

} // namespace CatalogDecoding
