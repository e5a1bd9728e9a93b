#include "catalog/CatalogDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <simdjson.h>

#include <cstring>
#include <vector>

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

std::variant<Catalog, CatalogError> Catalog::load(const QString &path)
{
    const auto readError = [&](const QFile &f) {
        return CatalogError{CatalogError::Read, QStringLiteral("%1 (%2)").arg(f.errorString(), path)};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readError(file);

    // Read straight into a buffer with the parser's padding so it needs no second copy.
    const size_t padding = simdjson::SIMDJSON_PADDING;
    std::vector<char> buffer;
    size_t used = 0;
    const qint64 expected = file.size();
    buffer.resize(size_t(qMax<qint64>(expected, 0)) + padding);
    for (;;) {
        if (buffer.size() - used < padding + 65536)
            buffer.resize(buffer.size() * 2 + 65536);
        const qint64 n = file.read(buffer.data() + used, qint64(buffer.size() - used - padding));
        if (n < 0)
            return readError(file);
        if (n == 0)
            break;
        used += size_t(n);
    }
    std::memset(buffer.data() + used, 0, padding);
    return CatalogDecoding::decodeBuffer(buffer.data(), used, true);
}

QString Catalog::missingMessage()
{
    return QStringLiteral("The icon catalog is missing from the app.");
}

QString Catalog::unreadableMessage(const CatalogError &error)
{
    return QStringLiteral("Could not read the icon catalog: ") + error.description;
}
