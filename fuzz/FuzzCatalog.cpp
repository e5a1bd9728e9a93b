// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"
#include "catalog/CatalogDecoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// What the fast path takes, the strict decoder must take too, with the same catalog: in one walk
// and with its categories split between threads.
void checkAgainstStrict(const char *data, size_t size, size_t parts)
{
    QByteArray buffer(qsizetype(size + CatalogDecoding::padding), Qt::Uninitialized);
    std::memcpy(buffer.data(), data, size);
    std::memset(buffer.data() + size, 0, CatalogDecoding::padding);
    buffer.resize(qsizetype(size));
    const std::optional<Catalog> fast = CatalogDecoding::decodeInPlace(buffer, parts);
    if (!fast)
        return;
    const auto strict = CatalogDecoding::decodeBuffer(data, size, false);
    const Catalog *s = std::get_if<Catalog>(&strict);
    if (!s || s->sizes != fast->sizes || s->categories != fast->categories
        || s->icons.size() != fast->icons.size())
        std::abort();
    for (qsizetype i = 0; i < s->icons.size(); ++i) {
        const Icon &a = s->icons[i], &b = fast->icons[i];
        if (a.id != b.id || a.keywords != b.keywords || a.searchText != b.searchText
            || a.svgs != b.svgs)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    // Borrows the fuzzer's bytes uncopied, with no terminating zero guaranteed.
    const auto result = Catalog::decode(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)result;
    for (size_t parts : {1, 3})
        checkAgainstStrict(reinterpret_cast<const char *>(data), size, parts);
    return 0;
}
