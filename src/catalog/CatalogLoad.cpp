// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/CatalogDecoding.h"
#include "catalog/CatalogStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <simdjson.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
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
    const QString local = QDir::current().absoluteFilePath(
        QStringLiteral("Resources/catalog.json"));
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

// A large catalog's buffer is hundreds of megabytes touched once from end to end: in 2 MiB
// pages the kernel takes a five-hundredth of the page faults to fill it.
void adviseHugePages(QByteArray &buffer)
{
#if defined(MADV_HUGEPAGE)
    constexpr quintptr huge = quintptr(2) << 20;
    const quintptr start = (quintptr(buffer.data()) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(buffer.data()) + quintptr(buffer.size())) & ~(huge - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), size_t(end - start), MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

// Reads size bytes at offset into `to`, or fewer when the file ends first; -1 with errno set on
// an error.
qint64 readAt(int fd, char *to, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, to + done,
                                  size_t(std::min<qint64>(size - done, qint64(1) << 30)),
                                  off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// The whole file in one buffer with simdjson's padding after it (the buffer's size is the
// file's, its capacity that plus the padding), or what went wrong. It is sized by the file and
// not cleared first: a file as long as it said is read with no growth at all (growing on
// reaching the end made the buffer twice the file); only one that grew meanwhile gets more
// room, and no more than the decoder's limit is ever read. A large file is read in parts on
// several threads at once: most of a read's time is the kernel giving the buffer fresh pages
// and copying into them, and that goes as many times faster as there are cores. The bytes are
// the process's own copy, so a file rewritten or cut short later cannot change or break the
// loaded catalog.
std::variant<QByteArray, QString> readPadded(int fd, qsizetype expected)
{
    const qsizetype padding = qsizetype(CatalogDecoding::padding);
    const qsizetype limit = qsizetype(CatalogDecoding::maxBytes);
    QByteArray out(expected + padding, Qt::Uninitialized);
    adviseHugePages(out);
    qsizetype used = 0;
    qsizetype room = expected;
    {
        const size_t parts = CatalogDecoding::workersFor(size_t(expected));
        const qsizetype step = (expected / qsizetype(parts) + (qsizetype(2) << 20) - 1)
                               & ~((qsizetype(2) << 20) - 1);
        std::vector<qint64> got(parts, 0);
        std::vector<int> errors(parts, 0);
        CatalogDecoding::inParallel(parts, [&](size_t part) {
            const qsizetype from = std::min(expected, qsizetype(part) * step);
            const qsizetype to = std::min(expected, from + step);
            got[part] = readAt(fd, out.data() + from, to - from, from);
            if (got[part] < 0)
                errors[part] = errno;
            else if (got[part] < to - from)
                got[part] = -2; // ended early: the file shrank while read
        });
        for (size_t part = 0; part < parts; ++part) {
            if (got[part] == -1)
                return qt_error_string(errors[part]);
        }
        if (std::all_of(got.begin(), got.end(), [](qint64 n) { return n >= 0; })) {
            used = expected;
        } else {
            // Shorter than its size said: read again from the start, one part after the
            // other, so the bytes are the file as it now is and hold no gap.
            const qint64 n = readAt(fd, out.data(), expected, 0);
            if (n < 0)
                return qt_error_string(errno);
            used = qsizetype(n);
        }
    }
    for (;;) {
        if (used == room) {
            // Full: the end of the file, unless it grew since its size was read.
            char probe[65536];
            const qint64 n = readAt(fd, probe, qint64(sizeof probe), used);
            if (n < 0)
                return qt_error_string(errno);
            if (n == 0)
                break;
            if (used + n > limit)
                return CatalogDecoding::tooLarge(quint64(used + n));
            room = std::min(room * 2 + qsizetype(sizeof probe), limit + 1);
            QByteArray grown(room + padding, Qt::Uninitialized);
            std::memcpy(grown.data(), out.constData(), size_t(used));
            std::memcpy(grown.data() + used, probe, size_t(n));
            out = std::move(grown);
            used += qsizetype(n);
            continue;
        }
        const qint64 n = readAt(fd, out.data() + used, qint64(room - used), used);
        if (n < 0)
            return qt_error_string(errno);
        if (n == 0)
            break;
        used += qsizetype(n);
        if (used > limit)
            return CatalogDecoding::tooLarge(quint64(used));
    }
    std::memset(out.data() + used, 0, size_t(padding));
    out.resize(used); // keeps the allocation, so the padding stays behind the text
    return out;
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

    // The compiled store, when there is one that matches this very file.
    const QString storeDir = CatalogStore::folder();
    std::optional<CatalogStore::Source> source;
    bool settled = false;
    if (!storeDir.isEmpty()) {
        if (char *real = ::realpath(QFile::encodeName(path).constData(), nullptr)) {
            source = CatalogStore::Source::of(QByteArray(real), st);
            std::free(real);
        }
        if (source) {
            if (std::optional<Catalog> stored = CatalogStore::open(storeDir, *source))
                return std::move(*stored);
            // A write in the same clock tick as the last one leaves ctime as it is: a store is
            // only built from a file whose ctime is already in the past, so that any write
            // after this moment moves it.
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
            settled = qint64(now.tv_sec) * 1000000000 + now.tv_nsec > source->ctimeNs;
        }
    }
    // Built only from what the decoders accepted, and only when the file is still the one
    // whose identity the store will carry.
    const auto keep = [&](std::variant<Catalog, CatalogError> &&result) {
        struct stat after {};
        if (source && settled && std::holds_alternative<Catalog>(result) && ::fstat(fd, &after) == 0
            && CatalogStore::Source::of(source->path, after) == *source)
            CatalogStore::writeLater(storeDir, *source, std::get<Catalog>(result));
        return std::move(result);
    };

    const auto read = [&]() -> std::variant<QByteArray, CatalogError> {
        try {
            std::variant<QByteArray, QString> got = readPadded(fd, qsizetype(st.st_size));
            if (auto *why = std::get_if<QString>(&got))
                return readError(*why);
            return std::move(std::get<QByteArray>(got));
        } catch (const std::bad_alloc &) {
            return readError(
                QStringLiteral("The catalog file is too large to hold in memory: %1 bytes")
                    .arg(quint64(st.st_size)));
        }
    };
    {
        std::variant<QByteArray, CatalogError> buffer = read();
        if (auto *error = std::get_if<CatalogError>(&buffer))
            return *error;
        // Decoded where it lies: the catalog's drawings are slices of this buffer.
        if (std::optional<Catalog> fast = CatalogDecoding::decodeInPlace(
                std::get<QByteArray>(buffer)))
            return keep(std::move(*fast));
    }
    // Not a catalog the fast path takes whole: the strict decoder judges the file as it is on
    // disk (the fast path may have rewritten drawings in the buffer) and says what is wrong.
    std::variant<QByteArray, CatalogError> again = read();
    if (auto *error = std::get_if<CatalogError>(&again))
        return *error;
    std::optional<QByteArray> buffer = std::move(std::get<QByteArray>(again));
    // Once parsed, the document holds its own copies of the strings: the file's bytes go
    // before the catalog is built, so the two are never in memory together.
    return keep(CatalogDecoding::decodeBuffer(buffer->constData(), size_t(buffer->size()), true,
                                              [&buffer] { buffer.reset(); }));
}

QString Catalog::missingMessage()
{
    return QStringLiteral("The icon catalog is missing from the app.");
}

QString Catalog::unreadableMessage(const CatalogError &error)
{
    return QStringLiteral("Could not read the icon catalog: ") + error.description;
}
