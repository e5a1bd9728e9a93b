// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "util/AtomicFile.h"

#include "util/SystemPath.h"

#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

std::optional<QString> write(const QString &path, const QByteArray &data)
{
    // Unbuffered on purpose: Qt 6.4's buffered QSaveFile drops a short write made while
    // committing (a full disk, a quota) and renames the truncated file over the old one anyway.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return file.errorString(); // not committed: the temporary file goes with `file`
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now: on some file systems (NFS) a failed write is only reported here.
    int close()
    {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

Failure systemFailure(int error)
{
    return Failure{qt_error_string(error)};
}

const QString directoryMessage = QStringLiteral("Filename refers to a directory");


// Every byte, then on disk: a later rename must never put a partial file under the name.
std::optional<Failure> writeAll(Fd &fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemFailure(n < 0 ? errno : ENOSPC);
        p += n;
        left -= n;
    }
    // Some file systems cannot sync; their data is as safe as it gets already.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return systemFailure(errno);
    if (fd.close() != 0 && errno != EINTR)
        return systemFailure(errno);
    return std::nullopt;
}

// A fresh hidden file in the folder, never an existing one.
std::optional<Failure> createTemporary(int dir, Fd &fd, QByteArray &name)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short whatever the final name: a name near the length limit still gets one.
        name = QByteArrayLiteral(".pictavo-");
        for (int i = 0; i < 10; ++i)
            name += alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))];
        fd.reset(::openat(dir, name.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd)
            return std::nullopt;
        if (errno != EEXIST)
            return systemFailure(errno);
    }
    return systemFailure(EEXIST);
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP
           || error == EPERM;
}

// The exclusive create of the name itself: no temporary file, so a reader may see the file
// while it is being written, but never one writer's bytes under another's name.
std::optional<Failure> createExclusive(int dir, const QByteArray &name, const QByteArray &data)
{
    Fd fd(::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   0666));
    if (!fd) {
        if (errno == EEXIST)
            return Failure{qt_error_string(EEXIST), true};
        return systemFailure(errno);
    }
    if (auto failure = writeAll(fd, data)) {
        ::unlinkat(dir, name.constData(), 0); // ours: it did not exist a moment ago
        return failure;
    }
    return std::nullopt;
}

} // namespace

QString kindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISLNK(mode))
        return QStringLiteral("a symlink");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

std::optional<Failure> place(const QString &path, const QByteArray &data, Taken taken)
{
    return place(path, data, taken, Claim::renameNoReplace);
}

std::optional<Failure> place(const QString &path, const QByteArray &data, Taken taken, Claim first)
{
    const QByteArray native = SystemPath::encode(path);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : native.left(slash);
    const QByteArray name = native.mid(slash + 1);
    if (native.contains('\0'))
        return systemFailure(EINVAL);

    // Everything below happens in this one folder, whatever is renamed meanwhile.
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return systemFailure(errno);
    if (name.isEmpty() || name == "." || name == "..")
        return Failure{directoryMessage};

    struct stat existing {};
    const bool exists = ::fstatat(dir.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return systemFailure(errno);
    if (exists) {
        if (taken == Taken::keep)
            return Failure{qt_error_string(EEXIST),
                           true}; // the cheap answer; the claim below decides races
        if (S_ISDIR(existing.st_mode))
            return Failure{directoryMessage};
        // A device or a FIFO is someone's endpoint, not a file of ours: renaming over it would
        // take /dev/full away from everyone, or leave a FIFO's reader with nothing.
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
            return Failure{QStringLiteral("it is %1, not a regular file or a symlink")
                               .arg(kindOf(existing.st_mode))};
        // As the save dialog's writer does: a file made read-only is not replaced behind its back.
        if (S_ISREG(existing.st_mode)
            && ::faccessat(dir.get(), name.constData(), W_OK, AT_EACCESS) != 0)
            return Failure{QStringLiteral("Existing file %1 is not writable").arg(path)};
    }
    if (taken == Taken::keep && first == Claim::exclusiveCreate)
        return createExclusive(dir.get(), name, data);

    Fd fd;
    QByteArray temporary;
    if (auto failure = createTemporary(dir.get(), fd, temporary))
        return failure;
    const auto discard = [&] { ::unlinkat(dir.get(), temporary.constData(), 0); };
    if (exists && S_ISREG(existing.st_mode) && ::fchmod(fd.get(), existing.st_mode & 07777) != 0) {
        const int error = errno;
        discard();
        return systemFailure(error);
    }
    if (auto failure = writeAll(fd, data)) {
        discard();
        return failure;
    }

    if (taken == Taken::replace) {
        if (::renameat(dir.get(), temporary.constData(), dir.get(), name.constData()) != 0) {
            const int error = errno;
            discard();
            return error == EISDIR ? Failure{directoryMessage} : systemFailure(error);
        }
        return std::nullopt;
    }

    if (first == Claim::renameNoReplace) {
        if (::renameat2(dir.get(), temporary.constData(), dir.get(), name.constData(),
                        RENAME_NOREPLACE)
            == 0)
            return std::nullopt;
        const int error = errno;
        if (!unsupported(error)) {
            discard();
            return error == EEXIST ? Failure{qt_error_string(EEXIST), true} : systemFailure(error);
        }
    }
    // link() never replaces either, and it is older than renameat2.
    if (::linkat(dir.get(), temporary.constData(), dir.get(), name.constData(), 0) == 0) {
        discard();
        return std::nullopt;
    }
    const int error = errno;
    discard();
    if (!unsupported(error) && error != EMLINK)
        return error == EEXIST ? Failure{qt_error_string(EEXIST), true} : systemFailure(error);
    return createExclusive(dir.get(), name, data);
}

} // namespace AtomicFile
