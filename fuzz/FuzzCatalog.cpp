#include "catalog/Catalog.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const auto result = Catalog::decode(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)result;
    return 0;
}
