// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/CatalogStore.h"

#include "catalog/CatalogDecoding.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Silent unless asked for (QT_LOGGING_RULES="pictavo.catalog.debug=true"): the store is a cache,
// and nothing about it is the user's business while the JSON still answers.

namespace {

// Layout, all integers in the host's byte order (the tag catches a store from another):
//   Header, then the sections at 8-byte aligned offsets in the order of Kind.
//   Text:      UTF-16, every string of the catalog; the icons' search texts and names back to
//              back first, then their ids and keywords (packSearchTexts' order), then the
//              categories' texts and the drawing keys.
//   Sizes:     qint64 each.
//   Categories, Icons, Keywords, Drawings: fixed records (below) pointing into Text or Bytes.
//   Bytes:     the drawings' UTF-8, one after the other.
constexpr char magic[8] = {'P', 'I', 'C', 'T', 'S', 'T', 'O', 'R'};
// Written by a little-endian host, the tag lies in the file as 04 03 02 01; a big-endian reader
// gets 0x04030201 from those bytes, and open() refuses the store before it uses any count or
// offset.
constexpr quint32 byteOrderTag = 0x01020304;

// The values index Header::sections and are also stored in its entries, and open() refuses an
// entry whose kind differs from its index. Adding, removing or moving a value therefore changes
// the layout and calls for a new format number. KindCount must stay last, since it sizes the
// array.
enum Kind : quint64 {
    SourcePath,
    Text,
    Sizes,
    Categories,
    Icons,
    Keywords,
    Drawings,
    Bytes,
    KindCount
};

// offset counts from the start of the file and size excludes the padding in front of the next
// section. An empty section still has an aligned offset, with size 0.
struct Section {
    quint64 kind;
    quint64 offset;
    quint64 size;
};

// Written and read as raw memory, so the members are ordered to leave no padding: 64 bytes up to
// fileSize, 48 for the next six numbers and 8 * 24 for the sections make 304. That is a multiple
// of 8, so the first section starts right after it.
struct Header {
    char magic[8];
    quint64 checksum; // of every byte after this field
    quint32 format;
    quint32 byteOrder;
    quint32 headerBytes;
    quint32 sectionCount;
    char version[32];
    quint64 fileSize;
    quint64 device;
    quint64 inode;
    qint64 size;
    qint64 mtimeNs;
    qint64 ctimeNs;
    Section sections[KindCount];
};
// This is 16: magic and checksum stay outside the sum, which lets write() fill in the checksum
// last without changing the value it has just computed. The rest of the header, section table
// included, is covered.
constexpr quint64 checksummedFrom = offsetof(Header, format);

// A string in Text, in UTF-16 units.
struct Str {
    quint64 offset;
    quint64 length;
};
// hasRep tells a missing rep from one that is an empty string, which a zero length alone could
// not. As a quint64 it also keeps the record at 64 bytes with no padding, so no indeterminate
// bytes reach the file.
struct CategoryRecord {
    Str id, label, rep;
    qint64 count;
    quint64 hasRep;
};
// Keywords and drawings are runs in their own sections: if the first icon has 3 keywords, the
// second has firstKeyword 3. The index is stored even when the count is 0, and may then equal the
// section's record count.
struct IconRecord {
    Str searchText, name, id, categoryID;
    quint64 firstKeyword, keywordCount;
    quint64 firstDrawing, drawingCount;
};
struct DrawingRecord {
    Str key;
    quint64 offset, length; // in Bytes
};

// Pads with zeros, or cuts, to the 32 bytes of Header::version. write() copies that many bytes out
// of the result and open() compares them all, padding included, so the length must follow the
// field.
QByteArray versionText()
{
    return QByteArrayLiteral(PICTAVO_STORE_VERSION).leftJustified(32, '\0', true);
}

// The bytes of the drawings live in the mapping; the icons and the catalog share this so a
// slice of it never outlives the pages it points at.
struct Mapping {
    // Set once mmap has succeeded. MAP_FAILED is not null, so storing it here would make the
    // destructor unmap an address that was never mapped.
    void *address = nullptr;
    size_t length = 0;
    ~Mapping()
    {
        if (address)
            ::munmap(address, length);
    }
};

// xxHash's 64-bit function: fast enough that checking a whole store at open costs a fraction
// of reading it once.
constexpr quint64 P1 = 11400714785074694791ULL, P2 = 14029467366897019727ULL,
                  P3 = 1609587929392839161ULL, P4 = 9650029242287828579ULL,
                  P5 = 2870177450012600261ULL;
// r must lie between 1 and 63: with 0 the right shift would be by 64 bits, which is undefined for
// a 64-bit value.
inline quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}
// memcpy because p may have any alignment; reading through a cast pointer would be undefined. The
// value takes the host's byte order, as the rest of the store does.
inline quint64 read64(const char *p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}
inline quint32 read32(const char *p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}
inline quint64 round64(quint64 acc, quint64 input)
{
    return rotl(acc + input * P2, 31) * P1;
}
inline quint64 merge64(quint64 acc, quint64 v)
{
    return (acc ^ round64(0, v)) * P1 + P4;
}

// Consumes 32-byte stripes, then 8-byte words, one 4-byte word and single bytes. For 70 bytes,
// limit is at 38, so stripes are taken at 0 and 32; of the 6 bytes left, 4 go through read32 and 2
// through the last loop.
quint64 xxh64(const char *p, size_t len, quint64 seed)
{
    const char *const end = p + len;
    quint64 h;
    if (len >= 32) {
        quint64 v1 = seed + P1 + P2, v2 = seed + P2, v3 = seed, v4 = seed - P1;
        // Computed inside this branch because with fewer than 32 bytes it would point before the
        // buffer.
        const char *const limit = end - 32;
        do {
            v1 = round64(v1, read64(p));
            v2 = round64(v2, read64(p + 8));
            v3 = round64(v3, read64(p + 16));
            v4 = round64(v4, read64(p + 24));
            p += 32;
        } while (p <= limit);
        h = rotl(v1, 1) + rotl(v2, 7) + rotl(v3, 12) + rotl(v4, 18);
        h = merge64(merge64(merge64(merge64(h, v1), v2), v3), v4);
    } else {
        h = seed + P5;
    }
    // The length goes in before the tail is mixed, so inputs that differ in length differ in state
    // even when their bytes agree.
    h += quint64(len);
    for (; p + 8 <= end; p += 8)
        h = rotl(h ^ round64(0, read64(p)), 27) * P1 + P4;
    if (p + 4 <= end) {
        h = rotl(h ^ (quint64(read32(p)) * P1), 23) * P2 + P3;
        p += 4;
    }
    // The quint8 cast matters where char is signed: a byte such as 0xE9 would otherwise be
    // sign-extended to a huge 64-bit number, and the sum would depend on the platform.
    for (; p < end; ++p)
        h = rotl(h ^ (quint64(quint8(*p)) * P5), 11) * P1;
    // The final shifts and multiplications let every input bit affect the whole result; without
    // them, short inputs would leave some bits poorly mixed.
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

// Part of the file format: another block size gives other checksums for the same bytes. It is also
// the size of the read buffer each part of fileHash() allocates.
constexpr size_t hashBlock = size_t(1) << 20;

// Hashes the list of block hashes, so a 3 MiB input ends as one pass over 24 bytes. The order of
// the blocks counts, and the total size enters through the seed.
quint64 combine(const std::vector<quint64> &blocks, size_t size, quint64 seed)
{
    return xxh64(reinterpret_cast<const char *>(blocks.data()), blocks.size() * sizeof(quint64),
                 seed ^ quint64(size));
}

// Returns size when everything was read, a smaller number when the file ends first, and -1 on an
// error. pread takes its own offset and leaves the descriptor's position alone, so several threads
// can share one fd.
qint64 readAt(int fd, char *to, size_t size, quint64 offset)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, to + done, size - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    return qint64(done);
}

// The checksum of `size` bytes of the file from `from`, read with pread and not through a
// mapping, so checking a store does not make its drawings part of the process; no value when
// the file ends early or cannot be read.
std::optional<quint64> fileHash(int fd, quint64 from, quint64 size)
{
    // Rounded up, so the last block may be short: 5 MiB and 1 byte make 6 blocks, the last with n
    // = 1.
    const size_t blocks = size_t((size + hashBlock - 1) / hashBlock);
    std::vector<quint64> hashes(blocks, 0);
    std::atomic<bool> failed{false};
    const size_t parts = std::max<size_t>(1, std::min(blocks,
                                                      CatalogDecoding::workersFor(size_t(size))));
    // Blocks per part, rounded up. With 6 blocks and 4 parts it is 2: the first three parts take
    // blocks 0-1, 2-3 and 4-5, and the fourth starts at 6 and has nothing to do.
    const size_t per = (blocks + parts - 1) / std::max<size_t>(parts, 1);
    // The parts write to separate elements of hashes, which was sized beforehand, so they need no
    // lock. failed is the one thing they share, and it also makes the other parts stop at their
    // next block.
    CatalogDecoding::inParallel(parts, [&](size_t part) {
        std::vector<char> buffer(hashBlock);
        for (size_t b = part * per; b < std::min(blocks, (part + 1) * per) && !failed; ++b) {
            const quint64 at = quint64(b) * hashBlock;
            const size_t n = size_t(std::min<quint64>(hashBlock, size - at));
            if (readAt(fd, buffer.data(), n, from + at) != qint64(n)) {
                failed = true;
                return;
            }
            hashes[b] = xxh64(buffer.data(), n, 0);
        }
    });
    if (failed)
        return std::nullopt;
    return combine(hashes, size_t(size), 0);
}

QString errorText()
{
    return qt_error_string(errno);
}

// Compares by subtraction because offset + length can wrap: offset 8 with length 2^64 - 4 sums to
// 4 and would pass against a text of 10 units. An empty string at the very end is accepted.
bool inBounds(const Str &s, quint64 textLength)
{
    return s.offset <= textLength && s.length <= textLength - s.offset;
}

// The folder, made when missing, if it is fit to hold stores: a real directory (no symlink),
// ours, and writable by nobody else, so no one else can plant or swap a file in it.
bool folderIsOurs(const QString &dir, bool create)
{
    const QByteArray path = QFile::encodeName(dir);
    if (create && !QDir().mkpath(QFileInfo(dir).path())) {
        qCDebug(lcCatalog) << "cannot make" << QFileInfo(dir).path();
        return false;
    }
    // The last folder is made here and not by mkpath so that it starts with mode 0700. EEXIST is
    // no failure: whatever already has the name is judged by the checks below.
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qCDebug(lcCatalog) << "cannot make" << dir << errorText();
        return false;
    }
    struct stat st {};
    // lstat looks at a link itself, so a symlink fails S_ISDIR even when it leads to a directory.
    // A missing folder is logged just for a writer; for a reader it is the ordinary state before
    // the first store.
    if (::lstat(path.constData(), &st) != 0) {
        if (create)
            qCDebug(lcCatalog) << "cannot read" << dir << errorText();
        return false;
    }
    // Reading by others is allowed: mode 0755 passes, 0775 does not.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        qCDebug(lcCatalog) << dir << "is not a private directory of ours; no store is used";
        return false;
    }
    return true;
}

// Builds the file's bytes section by section into `out` through a write buffer.
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) { m_buffer.reserve(bufferSize); }

    // Flushing first keeps the file in order when a large block then bypasses the buffer. A block
    // that fits is copied, so the caller may free its data on return. After a false result the
    // file's content is undefined and the writer must be given up.
    bool put(const void *data, size_t size)
    {
        const char *p = static_cast<const char *>(data);
        if (m_buffer.size() + size > bufferSize && !flush())
            return false;
        if (size >= bufferSize)
            return writeAll(p, size);
        m_buffer.insert(m_buffer.end(), p, p + size);
        m_offset += size;
        return true;
    }
    // Writes the object's memory as it is, so T must be trivially copyable, hold no pointers and
    // have no padding.
    template <typename T>
    bool record(const T &value)
    {
        return put(&value, sizeof value);
    }
    // At offset 309 this adds 3 zeros and ends at 312. The zeros belong to no section but are part
    // of the checksummed bytes, so they have to be defined.
    bool align()
    {
        static const char zeros[8] = {};
        const size_t pad = size_t((8 - m_offset % 8) % 8);
        return pad == 0 || put(zeros, pad);
    }
    // Leaves m_offset alone, as put() counted these bytes when it buffered them. The last flush()
    // must come before anything reads the file back.
    bool flush()
    {
        const bool ok = m_buffer.empty() || writeRaw(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
        return ok;
    }
    quint64 offset() const { return m_offset; }

private:
    static constexpr size_t bufferSize = size_t(1) << 20;
    bool writeAll(const char *p, size_t size)
    {
        if (!writeRaw(p, size))
            return false;
        m_offset += size;
        return true;
    }
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // that interrupts it before any byte is written leads to a retry.
    bool writeRaw(const char *p, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, p, std::min<size_t>(size, size_t(1) << 30));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            p += n;
            size -= size_t(n);
        }
        return true;
    }

    int m_fd;
    // Bytes accepted so far, buffered ones included, which makes it the file position of the next
    // byte as long as the descriptor started at 0.
    quint64 m_offset = 0;
    std::vector<char> m_buffer;
};

// The strings laid out in Text, in the order they are written.
class TextTable {
public:
    // Offsets and not pointers are handed out, so they stay valid while m_units grows and moves.
    // Equal strings added here are stored again each time.
    Str add(const QString &s)
    {
        const Str at{quint64(m_units.size()), quint64(s.size())};
        m_units.append(s);
        return at;
    }
    // Strings many records share (category ids, drawing keys) are written once.
    Str shared(const QString &s)
    {
        // Finds just the strings that came through shared(); one stored by add() is not known here
        // and is written a second time.
        auto it = m_shared.constFind(s);
        if (it != m_shared.constEnd())
            return *it;
        const Str at = add(s);
        m_shared.insert(s, at);
        return at;
    }
    const QString &units() const { return m_units; }

private:
    QString m_units;
    QHash<QString, Str> m_shared;
};

// The result is ignored: a temporary file that stays behind is picked up by sweepLeftovers() in a
// later write.
void unlinkQuietly(const QByteArray &path)
{
    ::unlink(path.constData());
}

// Temporary files a process left when it died mid-write; an hour old is long past any write.
void sweepLeftovers(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    DIR *d = ::opendir(path.constData());
    if (!d)
        return;
    const time_t now = ::time(nullptr);
    while (dirent *e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        // Finished stores end in ".store", so they are not touched, and neither is anything else
        // in the folder.
        if (!name.endsWith(".tmp") || !name.startsWith("catalog-"))
            continue;
        struct stat st {};
        // The name is resolved against the open directory and not through its path again, and a
        // symlink is examined itself and fails S_ISREG. A time stamp in the future gives a
        // negative age, so that file stays.
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid() && now - st.st_mtime > 3600)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// Holds the writer threads until someone joins them. Destroying a std::thread that is still
// joinable ends the process, which is why the destructor joins too.
struct PendingWrites {
    std::mutex mutex;
    std::vector<std::thread> threads;
    ~PendingWrites() { joinAll(); }
    // The list is swapped out under the lock and joined without it, so writeLater() can add a
    // thread while this waits. Threads added after the swap are left for the next call.
    void joinAll()
    {
        std::vector<std::thread> now;
        {
            std::lock_guard<std::mutex> lock(mutex);
            now.swap(threads);
        }
        for (std::thread &t : now)
            t.join();
    }
};

PendingWrites &pending()
{
    // The category first: statics go in reverse order, so it outlives the writers' last words.
    lcCatalog();
    static PendingWrites writes;
    return writes;
}

} // namespace

CatalogStore::Source CatalogStore::Source::of(const QByteArray &canonicalPath,
                                              const struct stat &st)
{
    Source s;
    s.path = canonicalPath;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    // Widened to 64 bits before multiplying. 1700000000 s and 5 ns give 1700000000000000005, well
    // inside qint64. The nanoseconds tell apart two writes within one second.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

QString CatalogStore::folder()
{
    // Any other value, or none, leaves the store on. An empty folder name makes open() and write()
    // return at once.
    const QByteArray off = qgetenv("PICTAVO_STORE");
    if (off == "off" || off == "0")
        return {};
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // An unset, empty or relative XDG_CACHE_HOME is passed over, so the result does not depend on
    // the working directory.
    if (!QDir::isAbsolutePath(base)) {
        // The cache specification's default; without a home there is nowhere of ours.
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        base = home + QStringLiteral("/.cache");
    }
    return QDir::cleanPath(base + QStringLiteral("/pictavo"));
}

QString CatalogStore::pathFor(const QString &dir, const QByteArray &canonicalSource)
{
    // 16 hex digits are the first 64 bits of the digest. Two paths could share them, so the full
    // path is stored in SourcePath and open() compares it.
    const QByteArray digest =
        QCryptographicHash::hash(canonicalSource, QCryptographicHash::Sha1).toHex().left(16);
    return dir + QStringLiteral("/catalog-") + QString::fromLatin1(digest)
           + QStringLiteral(".store");
}

// With seed 0 this must give what fileHash() gives for the same bytes: the same blocks, each
// hashed with seed 0, then combine(). A change to one has to be made in the other.
quint64 CatalogStore::hash(const char *data, size_t size, quint64 seed)
{
    const size_t blocks = (size + hashBlock - 1) / hashBlock;
    std::vector<quint64> hashes(blocks);
    for (size_t b = 0; b < blocks; ++b)
        hashes[b] = xxh64(data + b * hashBlock, std::min(hashBlock, size - b * hashBlock), 0);
    return combine(hashes, size, seed);
}

// Runs from cheap checks to dear ones: file type and owner, header, section bounds, then the
// checksum over the whole file, and only then the mapping and the records. Any refusal discards
// what was built so far, and the caller gets no partial catalog.
std::optional<Catalog> CatalogStore::open(const QString &dir, const Source &source)
{
    if (dir.isEmpty() || !folderIsOurs(dir, false))
        return std::nullopt;
    const QString file = pathFor(dir, source.path);
    const QByteArray name = QFile::encodeName(file);
    const auto refuse = [&](const char *why) -> std::optional<Catalog> {
        qCDebug(lcCatalog) << "store" << file << "not used:" << why;
        return std::nullopt;
    };
    // A symlink or a FIFO planted in its place is never followed or waited on.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // No store yet is the normal case on a first run, so it is not logged.
        if (errno == ENOENT)
            return std::nullopt;
        return refuse(errno == ELOOP ? "a symbolic link" : "cannot be opened");
    }
    // Closes on every way out, success included: a mapping stays valid after its descriptor is
    // closed, so the catalog does not hold the fd.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asks about the descriptor and not the name, so the answers concern the very file that is
    // read below, even if the name is given to another one meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse("not a regular file");
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return refuse("owned or writable by someone else");
    if (quint64(st.st_size) < sizeof(Header))
        return refuse("shorter than its header");

    Header h{};
    if (readAt(fd, reinterpret_cast<char *>(&h), sizeof h, 0) != qint64(sizeof h))
        return refuse("header unreadable");
    if (std::memcmp(h.magic, magic, sizeof magic) != 0)
        return refuse("not a store");
    if (h.byteOrder != byteOrderTag || h.format != format || h.headerBytes != sizeof(Header)
        || QByteArray(h.version, sizeof h.version) != versionText() || h.sectionCount != KindCount)
        return refuse("another format or version");
    // From here fileSize is the real size and at least sizeof(Header), so the subtractions from it
    // below cannot wrap.
    if (h.fileSize != quint64(st.st_size))
        return refuse("its size is not the one it was written with");
    if (h.device != source.device || h.inode != source.inode || h.size != source.size
        || h.mtimeNs != source.mtimeNs || h.ctimeNs != source.ctimeNs)
        return refuse("the catalog changed since it was built");
    for (quint64 k = 0; k < KindCount; ++k) {
        const Section &s = h.sections[k];
        // The size is compared with what is left after the offset, so a huge size cannot wrap
        // around: in a file of 1000 bytes, a section at 992 may have at most 8.
        if (s.kind != k || s.offset < sizeof(Header) || s.offset % 8 != 0 || s.offset > h.fileSize
            || s.size > h.fileSize - s.offset)
            return refuse("a section out of bounds");
    }
    const std::optional<quint64> sum = fileHash(fd, checksummedFrom, h.fileSize - checksummedFrom);
    if (!sum)
        return refuse("cut short while read");
    if (*sum != h.checksum)
        return refuse("checksum mismatch");

    // Made before mmap so that once the address is stored, each later refusal unmaps the pages by
    // dropping this pointer.
    auto mapping = std::make_shared<Mapping>();
    // write() replaces a store by renaming a new file over it and does not change a placed one, so
    // these pages keep showing the file checked above even after a newer store takes its name.
    void *address = ::mmap(nullptr, size_t(h.fileSize), PROT_READ, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED)
        return refuse("cannot be mapped");
    mapping->address = address;
    mapping->length = size_t(h.fileSize);
    const char *base = static_cast<const char *>(address);
    const auto section = [&](Kind k) { return base + h.sections[k].offset; };

    // The checksum holds the bytes we wrote; the counts below are still checked against their
    // sections so that no record can point outside the file.
    if (QByteArray(section(SourcePath), qsizetype(h.sections[SourcePath].size)) != source.path)
        return refuse("written for another path");
    const Section &text = h.sections[Text];
    // Whole records only: an Icons section of 192 bytes holds two of 96. The counts below come
    // from these divisions and not from stored numbers, so they cannot exceed what the file holds.
    if (text.size % 2 != 0 || h.sections[Sizes].size % sizeof(qint64) != 0
        || h.sections[Categories].size % sizeof(CategoryRecord) != 0
        || h.sections[Icons].size % sizeof(IconRecord) != 0
        || h.sections[Keywords].size % sizeof(Str) != 0
        || h.sections[Drawings].size % sizeof(DrawingRecord) != 0)
        return refuse("a section of a wrong size");
    const quint64 textLength = text.size / 2;
    const quint64 keywordCount = h.sections[Keywords].size / sizeof(Str);
    const quint64 drawingCount = h.sections[Drawings].size / sizeof(DrawingRecord);
    const quint64 byteCount = h.sections[Bytes].size;
    // Half the maximum, because each unit takes two bytes. write() applies the same limit to the
    // drawings, so it does not produce a store that is refused here for their size.
    if (textLength > quint64(std::numeric_limits<qsizetype>::max() / 2)
        || byteCount > CatalogDecoding::maxBytes)
        return refuse("too large");

    // Every string is a slice of one copy of Text, shared as packSearchTexts shares it: the
    // texts leave the mapping so that a name or id taken from an icon owns its characters.
    QString whole(qsizetype(textLength), Qt::Uninitialized);
    if (textLength)
        std::memcpy(whole.data(), section(Text), size_t(text.size));
    // Refers to the buffer inside whole, which must not be modified or detached once slices have
    // been handed out.
    QString::DataPointer &all = whole.data_ptr();
    bool bad = false;
    // Takes one more reference to the shared buffer for each slice, which the new QString gives
    // back when it goes; without it the buffer would be freed too early. A string out of bounds
    // sets bad and yields an empty one, as the lambda cannot leave open() itself; bad is looked at
    // after the loops.
    const auto str = [&](const Str &s) -> QString {
        if (!inBounds(s, textLength)) {
            bad = true;
            return {};
        }
        // A text of length 0 has no allocated buffer to share, so its slices are plain null
        // strings.
        if (!all.d_ptr())
            return QString();
        all.d_ptr()->ref();
        return QString(
            QString::DataPointer(all.d_ptr(), all.data() + s.offset, qsizetype(s.length)));
    };

    Catalog out;
    out.store = mapping;
    const quint64 sizeCount = h.sections[Sizes].size / sizeof(qint64);
    out.sizes.reserve(qsizetype(sizeCount));
    for (quint64 i = 0; i < sizeCount; ++i) {
        qint64 v;
        // Records are copied out instead of being used in place, which avoids reading the mapping
        // through pointers of another type.
        std::memcpy(&v, section(Sizes) + i * sizeof v, sizeof v);
        out.sizes.append(v);
    }
    const quint64 categoryCount = h.sections[Categories].size / sizeof(CategoryRecord);
    out.categories.reserve(qsizetype(categoryCount));
    for (quint64 i = 0; i < categoryCount; ++i) {
        CategoryRecord r;
        std::memcpy(&r, section(Categories) + i * sizeof r, sizeof r);
        Category c;
        c.id = str(r.id);
        c.label = str(r.label);
        c.count = r.count;
        if (r.hasRep)
            c.rep = str(r.rep);
        out.categories.append(std::move(c));
    }
    const quint64 iconCount = h.sections[Icons].size / sizeof(IconRecord);
    out.icons.reserve(qsizetype(iconCount));
    std::shared_ptr<const void> backing = mapping;
    const char *bytes = section(Bytes);
    // The few distinct keys, each one string all icons share.
    QHash<quint64, QString> keys;
    // A bad string among the categories already keeps this loop from starting and leads to the
    // refusal after it.
    for (quint64 i = 0; i < iconCount && !bad; ++i) {
        IconRecord r;
        std::memcpy(&r, section(Icons) + i * sizeof r, sizeof r);
        if (r.firstKeyword > keywordCount || r.keywordCount > keywordCount - r.firstKeyword
            || r.firstDrawing > drawingCount || r.drawingCount > drawingCount - r.firstDrawing)
            return refuse("an icon's records out of bounds");
        Icon icon;
        icon.searchText = str(r.searchText);
        icon.name = str(r.name);
        icon.id = str(r.id);
        icon.categoryID = str(r.categoryID);
        icon.keywords.reserve(qsizetype(r.keywordCount));
        for (quint64 k = 0; k < r.keywordCount; ++k) {
            Str s;
            std::memcpy(&s, section(Keywords) + (r.firstKeyword + k) * sizeof s, sizeof s);
            icon.keywords.append(str(s));
        }
        icon.svgs.reserve(qsizetype(r.drawingCount));
        for (quint64 k = 0; k < r.drawingCount; ++k) {
            DrawingRecord d;
            std::memcpy(&d, section(Drawings) + (r.firstDrawing + k) * sizeof d, sizeof d);
            if (d.offset > byteCount || d.length > byteCount - d.offset)
                return refuse("a drawing out of bounds");
            // The offset alone does not identify a key: an empty key takes no room, so the next
            // string starts at the same offset. The length tells them apart, and on a mismatch the
            // entry is replaced.
            auto key = keys.find(d.key.offset);
            if (key == keys.end() || key->size() != qsizetype(d.key.length))
                key = keys.insert(d.key.offset, str(d.key));
            // Read from the mapping when drawn: the pages of drawings never shown stay on disk.
            icon.svgs.append(
                {*key, QByteArray::fromRawData(bytes + d.offset, qsizetype(d.length))});
        }
        // fromRawData does not copy, so the svgs point into the mapping. Holding it here keeps
        // them valid in an icon that outlives the catalog it came from.
        icon.backing = backing;
        out.icons.append(std::move(icon));
    }
    if (bad)
        return refuse("a string out of bounds");
    return out;
}

bool CatalogStore::write(const QString &dir, const Source &source, const Catalog &catalog)
{
    if (dir.isEmpty() || !folderIsOurs(dir, true))
        return false;
    sweepLeftovers(dir);
    // The suffix ".store" is 6 characters, so the temporary name is "catalog-" and the 16 digits
    // followed by the process id, 16 random hex digits and ".tmp". It lies in the same folder,
    // which rename needs, and matches what sweepLeftovers() looks for.
    const QString final = pathFor(dir, source.path);
    // Unique, so builders racing for the same store never write into one file; the last
    // rename wins with a file as good as the others.
    const QString temp = final.left(final.size() - 6)
                         + QStringLiteral(".%1.%2.tmp")
                               .arg(::getpid())
                               .arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
    const QByteArray tempName = QFile::encodeName(temp);
    // O_EXCL fails if the name exists, links included. Reading is needed as well as writing
    // because the checksum is computed from the file itself.
    const int fd = ::open(tempName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          0600);
    if (fd < 0) {
        qCDebug(lcCatalog) << "cannot write a store in" << dir << errorText();
        return false;
    }
    // Logs first, since close() and unlink() can overwrite errno. It closes fd, so it must not be
    // used after the close() near the end.
    const auto fail = [&](const char *what) {
        qCDebug(lcCatalog) << "store" << final << "not written:" << what << errorText();
        ::close(fd);
        unlinkQuietly(tempName);
        return false;
    };

    // Text and records first in memory (small beside the drawings), the drawings streamed.
    TextTable text;
    // Kept aside because the search texts and names of all icons come first in Text, while the
    // icon records are built in the next pass.
    std::vector<Str> searchTexts, names;
    searchTexts.reserve(size_t(catalog.icons.size()));
    names.reserve(size_t(catalog.icons.size()));
    for (const Icon &icon : catalog.icons) {
        searchTexts.push_back(text.add(icon.searchText));
        names.push_back(text.add(icon.name));
    }
    std::vector<IconRecord> icons;
    std::vector<Str> keywords;
    std::vector<DrawingRecord> drawings;
    icons.reserve(size_t(catalog.icons.size()));
    for (qsizetype i = 0; i < catalog.icons.size(); ++i) {
        const Icon &icon = catalog.icons[i];
        IconRecord r{};
        r.searchText = searchTexts[size_t(i)];
        r.name = names[size_t(i)];
        r.id = text.add(icon.id);
        // Taken before this icon's keywords are appended, so it is the index of its first one.
        r.firstKeyword = keywords.size();
        r.keywordCount = quint64(icon.keywords.size());
        for (const QString &w : icon.keywords)
            keywords.push_back(text.add(w));
        icons.push_back(r);
    }
    std::vector<CategoryRecord> categories;
    for (const Category &c : catalog.categories) {
        CategoryRecord r{};
        // Registers the ids first, so an icon of a listed category later gets the same offset
        // instead of a second copy.
        r.id = text.shared(c.id);
        r.label = text.add(c.label);
        r.count = c.count;
        r.hasRep = c.rep.has_value();
        if (c.rep)
            r.rep = text.add(*c.rep);
        categories.push_back(r);
    }
    quint64 byteOffset = 0;
    // A second pass over the same icons fills in the fields left at zero above, because category
    // ids and drawing keys follow the categories' texts in Text.
    for (qsizetype i = 0; i < catalog.icons.size(); ++i) {
        const Icon &icon = catalog.icons[i];
        IconRecord &r = icons[size_t(i)];
        r.categoryID = text.shared(icon.categoryID);
        r.firstDrawing = drawings.size();
        r.drawingCount = quint64(icon.svgs.size());
        for (const auto &[key, svg] : icon.svgs) {
            // The offset counts from the start of Bytes: drawings of 300 and 500 bytes get 0 and
            // 300, and the next starts at 800. The loop that writes Bytes must visit them in this
            // same order and add nothing between them.
            drawings.push_back({text.shared(key), byteOffset, quint64(svg.size())});
            byteOffset += quint64(svg.size());
        }
    }
    if (byteOffset > CatalogDecoding::maxBytes)
        return fail("drawings too large");

    Header h{};
    std::memcpy(h.magic, magic, sizeof magic);
    h.format = format;
    h.byteOrder = byteOrderTag;
    h.headerBytes = sizeof(Header);
    h.sectionCount = KindCount;
    const QByteArray version = versionText();
    std::memcpy(h.version, version.constData(), sizeof h.version);
    h.device = source.device;
    h.inode = source.inode;
    h.size = source.size;
    h.mtimeNs = source.mtimeNs;
    h.ctimeNs = source.ctimeNs;

    Writer w(fd);
    // Holds the place of the header. Its offsets, sizes and fileSize are known only after the
    // sections are written, so it is written again below.
    bool ok = w.record(h);
    // Aligns first and then notes the offset, so padding is not counted in a section. Once ok is
    // false nothing more is written, and the offsets noted from then on are discarded with the
    // file.
    const auto begin = [&](Kind k) {
        ok = ok && w.align();
        h.sections[k].kind = k;
        h.sections[k].offset = w.offset();
    };
    const auto end = [&](Kind k) { h.sections[k].size = w.offset() - h.sections[k].offset; };
    // Expects a contiguous container. An empty list writes nothing but still gets its entry, which
    // open() requires.
    const auto records = [&](Kind k, const auto &list) {
        begin(k);
        ok = ok && (list.empty() || w.put(list.data(), list.size() * sizeof(list[0])));
        end(k);
    };
    begin(SourcePath);
    ok = ok && w.put(source.path.constData(), size_t(source.path.size()));
    end(SourcePath);
    begin(Text);
    ok = ok && w.put(text.units().constData(), size_t(text.units().size()) * sizeof(char16_t));
    end(Text);
    records(Sizes, std::vector<qint64>(catalog.sizes.begin(), catalog.sizes.end()));
    records(Categories, categories);
    records(Icons, icons);
    records(Keywords, keywords);
    records(Drawings, drawings);
    begin(Bytes);
    for (const Icon &icon : catalog.icons) {
        for (const auto &entry : icon.svgs)
            ok = ok && w.put(entry.second.constData(), size_t(entry.second.size()));
    }
    end(Bytes);
    ok = ok && w.flush();
    if (!ok)
        return fail("write failed");
    h.fileSize = w.offset();
    // pwrite goes to offset 0 whatever the current position is. This must come before the
    // checksum, which covers the header from format on.
    if (::pwrite(fd, &h, sizeof h, 0) != qint64(sizeof h))
        return fail("header not written");
    const std::optional<quint64> sum = fileHash(fd, checksummedFrom, h.fileSize - checksummedFrom);
    if (!sum)
        return fail("not read back");
    h.checksum = *sum;
    if (::pwrite(fd, &h.checksum, sizeof h.checksum, offsetof(Header, checksum))
        != qint64(sizeof h.checksum))
        return fail("checksum not written");
    if (::fsync(fd) != 0)
        return fail("fsync failed");
    // fail() is not used from here on: the descriptor is gone, and closing the number again could
    // close a file another thread has just opened.
    if (::close(fd) != 0) {
        qCDebug(lcCatalog) << "store" << final << "not written:" << errorText();
        unlinkQuietly(tempName);
        return false;
    }
    // Replaces an older store in one step, so a reader opening the name finds either the old file
    // or the complete new one.
    if (::rename(tempName.constData(), QFile::encodeName(final).constData()) != 0) {
        qCDebug(lcCatalog) << "store" << final << "not placed:" << errorText();
        unlinkQuietly(tempName);
        return false;
    }
    qCDebug(lcCatalog) << "store written" << final << h.fileSize << "bytes";
    return true;
}

void CatalogStore::writeLater(const QString &dir, const Source &source, const Catalog &catalog)
{
    PendingWrites &writes = pending();
    // Guards the list and not the writing: the new thread does not take this lock. The captures
    // are copies, since the caller's arguments may be gone before the thread runs, and the result
    // of write() is dropped because nobody waits for it.
    std::lock_guard<std::mutex> lock(writes.mutex);
    // The catalog is shared, not copied; the thread only reads it.
    writes.threads.emplace_back([dir, source, catalog] { write(dir, source, catalog); });
}

void CatalogStore::waitForWrites()
{
    pending().joinAll();
}
