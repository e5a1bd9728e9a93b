#include "catalog/CatalogDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <simdjson.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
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

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a plain file");
}

} // namespace

std::variant<Catalog, CatalogError> Catalog::load(const QString &path)
{
    const auto readError = [&](const QString &why) {
        return CatalogError{CatalogError::Read, QStringLiteral("%1 (%2)").arg(why, path)};
    };
    // Without blocking: opening a FIFO for reading would otherwise wait for a writer, and the
    // app's load (and its spinner) with it. Only a regular file is read, so the read ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return readError(qt_error_string(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return readError(file.errorString());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return readError(qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return readError(QStringLiteral("Not a regular file, but %1").arg(kindOf(st.st_mode)));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Past the decoder's limit it fails at once, before anything is read.
    if (quint64(st.st_size) > CatalogDecoding::maxBytes)
        return readError(CatalogDecoding::tooLarge(quint64(st.st_size)));

    // Read straight into a buffer with the parser's padding so it needs no second copy. The
    // size is a hint (the file may change while read); no more than the limit is ever read.
    const size_t padding = simdjson::SIMDJSON_PADDING;
    std::vector<char> buffer;
    size_t used = 0;
    try {
        buffer.resize(size_t(st.st_size) + padding);
        for (;;) {
            if (buffer.size() - used < padding + 65536)
                buffer.resize(std::min(buffer.size() * 2 + 65536, CatalogDecoding::maxBytes + 1 + padding));
            const qint64 n = file.read(buffer.data() + used, qint64(buffer.size() - used - padding));
            if (n < 0)
                return readError(file.errorString());
            if (n == 0)
                break;
            used += size_t(n);
            if (used > CatalogDecoding::maxBytes)
                return readError(CatalogDecoding::tooLarge(used));
        }
    } catch (const std::bad_alloc &) {
        return readError(QStringLiteral("The catalog file is too large to hold in memory: %1 bytes")
                             .arg(quint64(st.st_size)));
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
