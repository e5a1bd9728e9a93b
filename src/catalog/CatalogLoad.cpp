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

// The whole file in one buffer with simdjson's padding after it (the buffer's size is the
// file's, its capacity that plus the padding). It is sized by the file and not cleared first:
// a file as long as it said is read with no growth at all (growing on reaching the end made
// the buffer twice the file); only one that grew meanwhile gets more room.
std::optional<QByteArray> readPadded(QFile &file, qsizetype expected)
{
    const qsizetype padding = qsizetype(simdjson::SIMDJSON_PADDING);
    QByteArray out(expected + padding, Qt::Uninitialized);
    qsizetype used = 0;
    qsizetype room = expected;
    for (;;) {
        if (used == room) {
            // Full: the end of the file, unless it grew since its size was read.
            char probe[65536];
            const qint64 n = file.read(probe, qint64(sizeof probe));
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            room = room * 2 + qsizetype(sizeof probe);
            QByteArray grown(room + padding, Qt::Uninitialized);
            std::memcpy(grown.data(), out.constData(), size_t(used));
            std::memcpy(grown.data() + used, probe, size_t(n));
            out = std::move(grown);
            used += qsizetype(n);
            continue;
        }
        const qint64 n = file.read(out.data() + used, qint64(room - used));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        used += qsizetype(n);
    }
    std::memset(out.data() + used, 0, size_t(padding));
    out.resize(used); // keeps the allocation, so the padding stays behind the text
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

    {
        std::optional<QByteArray> buffer = readPadded(file, qMax<qint64>(file.size(), 0));
        if (!buffer)
            return readError(file);
        // Decoded where it lies: the catalog's drawings are slices of this buffer.
        if (std::optional<Catalog> fast = CatalogDecoding::decodeInPlace(*buffer))
            return std::move(*fast);
    }
    // Not a catalog the fast path takes whole: the strict decoder judges the file as it is on
    // disk (the fast path may have rewritten drawings in the buffer) and says what is wrong.
    if (!file.seek(0))
        return readError(file);
    std::optional<QByteArray> buffer = readPadded(file, qMax<qint64>(file.size(), 0));
    if (!buffer)
        return readError(file);
    // Once parsed, the document holds its own copies of the strings: the file's bytes go
    // before the catalog is built, so the two are never in memory together.
    return CatalogDecoding::decodeBuffer(buffer->constData(), size_t(buffer->size()), true,
                                         [&buffer] { buffer.reset(); });
}

QString Catalog::missingMessage()
{
    return QStringLiteral("The icon catalog is missing from the app.");
}

QString Catalog::unreadableMessage(const CatalogError &error)
{
    return QStringLiteral("Could not read the icon catalog: ") + error.description;
}
