#include "catalog/CatalogDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <simdjson.h>

#include <cstring>
#include <memory>

Catalog Catalog::placeholder()
{
    Catalog c;
    c.sizes = {16, 20, 24};
    return c;
}

std::optional<QString> Catalog::locate()
{
    QString resources;
    if (QCoreApplication::instance())
        resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pictavo");
    return locate(resources);
}

std::optional<QString> Catalog::locate(const QString &resourceDir)
{
    if (qEnvironmentVariableIsSet("PICTAVO_CATALOG")) {
        // Taken as given; a wrong path shows up as a read error when loading.
        const QString value = qEnvironmentVariable("PICTAVO_CATALOG");
        return value.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(value);
    }
    if (!resourceDir.isEmpty()) {
        const QString installed = QDir::cleanPath(resourceDir + QStringLiteral("/catalog.json"));
        if (QFileInfo::exists(installed))
            return installed;
    }
    const QString local = QDir::current().absoluteFilePath(QStringLiteral("Resources/catalog.json"));
    if (QFileInfo::exists(local))
        return local;
    return std::nullopt;
}

namespace {

// The whole file in one buffer with simdjson's padding after it. The buffer is sized by the
// file and not cleared first: a file as long as it said is read with no growth at all (growing
// on reaching the end made the buffer twice the file); only one that grew meanwhile gets room.
struct PaddedBuffer {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

std::optional<PaddedBuffer> readPadded(QFile &file, size_t expected)
{
    const size_t padding = simdjson::SIMDJSON_PADDING;
    PaddedBuffer out;
    size_t room = expected;
    out.data.reset(new char[room + padding]);
    for (;;) {
        if (out.size == room) {
            // Full: the end of the file, unless it grew since its size was read.
            char probe[65536];
            const qint64 n = file.read(probe, qint64(sizeof probe));
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            room = room * 2 + sizeof probe;
            std::unique_ptr<char[]> grown(new char[room + padding]);
            std::memcpy(grown.get(), out.data.get(), out.size);
            std::memcpy(grown.get() + out.size, probe, size_t(n));
            out.data = std::move(grown);
            out.size += size_t(n);
            continue;
        }
        const qint64 n = file.read(out.data.get() + out.size, qint64(room - out.size));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        out.size += size_t(n);
    }
    std::memset(out.data.get() + out.size, 0, padding);
    return out;
}

} // namespace

std::variant<Catalog, CatalogError> Catalog::load(const QString &path)
{
    const auto readError = [&](const QFile &f) {
        return CatalogError{CatalogError::Read, QStringLiteral("%1 (%2)").arg(f.errorString(), path)};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readError(file);

    // Read straight into a buffer with the parser's padding so it needs no second copy.
    std::optional<PaddedBuffer> buffer = readPadded(file, size_t(qMax<qint64>(file.size(), 0)));
    if (!buffer)
        return readError(file);
    // Once parsed, the document holds its own copies of the strings: the file's bytes go
    // before the catalog is built, so the two are never in memory together.
    return CatalogDecoding::decodeBuffer(buffer->data.get(), buffer->size, true, [&buffer] { buffer.reset(); });
}

QString Catalog::missingMessage()
{
    return QStringLiteral("The icon catalog is missing from the app.");
}

QString Catalog::unreadableMessage(const CatalogError &error)
{
    return QStringLiteral("Could not read the icon catalog: ") + error.description;
}
