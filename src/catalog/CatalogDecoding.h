#pragma once

// Shared by the decoder and the file loader; not part of the catalog's public face.

#include "catalog/Catalog.h"

#include <cstddef>

namespace CatalogDecoding {

// Decodes size bytes at data. padded: simdjson's padding follows them, so the parser reads the
// buffer in place instead of copying it.
std::variant<Catalog, CatalogError> decodeBuffer(const char *data, size_t size, bool padded);

} // namespace CatalogDecoding
