// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SameCatalog.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Escapes, text outside ASCII, an icon without keywords or drawings, a category without a
// representative and one with a null one: what the store must give back as the JSON does.
const QByteArray fixture = R"({"sizes":[16,20,24],"categories":[
 {"id":"arrows","label":"Arrows","rep":"up","icons":[
  {"name":"up","keywords":["north","Upload"],"svgs":{"line-24":"<svg a=\"1\"/>","solid-16":"<svg \u00e9/>"}},
  {"name":"down","keywords":[],"svgs":{}}]},
 {"id":"caf\u00e9","label":"Caf\u00e9 \u2615","icons":[
  {"name":"cup","keywords":["tea","hot drink"],"svgs":{"duo-20":"<svg>\n\t\"cup\"</svg>","line-24":"<svg/>"}}]},
 {"id":"empty","label":"Nothing","rep":null,"icons":[]}]})";

// Gives each test a temporary directory with its own source file and cache. The usual cycle is a
// load that parses the JSON, waitForWrites until the store is on disk, and a second load that
// reads the store; the catalog's store member tells which of the two answered.
class CatalogStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test's body, so no test goes on
        // without its directory.
        ASSERT_TRUE(m_dir.isValid());
        // Set before the first load, so stores land in the test's directory and not in the cache
        // of whoever runs the tests.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))));
        // A value inherited from the shell could turn stores off, and loadFromStore would then
        // fail.
        qunsetenv("PICTAVO_STORE");
        m_source = m_dir.filePath(QStringLiteral("catalog.json"));
        writeSource(fixture);
    }
    // gtest calls this before it destroys the fixture, so a write still under way ends before
    // m_dir removes the directory and before the next test changes the environment.
    void TearDown() override { CatalogStore::waitForWrites(); }

    // The file, then a wait until the clock that stamps files has moved past it: a store is
    // only built from a file whose last change is in the past.
    void writeSource(const QByteArray &bytes)
    {
        QFile f(m_source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        settle();
    }
    void settle()
    {
        // Compares the change time and not the modification time: a program can set the latter to
        // whatever it likes, as one test here does with futimens.
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(m_source).constData(), &st), 0);
        for (;;) {
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
            // Strictly later: at an equal stamp another write could still follow within the same
            // clock tick and leave the same change time. Seconds decide first, since 11 s and 0 ns
            // is later than 10 s and 996,000,000 ns.
            if (now.tv_sec > st.st_ctim.tv_sec
                || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
                return;
            ::usleep(1000);
        }
    }
    QString storePath() const
    {
        // The store's name derives from the resolved path, so a temporary directory reached
        // through a symlink must be resolved here too. realpath allocates its result; the
        // QByteArray copies it before it is freed.
        char *real = ::realpath(QFile::encodeName(m_source).constData(), nullptr);
        const QByteArray canonical(real);
        std::free(real);
        return CatalogStore::pathFor(CatalogStore::folder(), canonical);
    }
    Catalog load()
    {
        auto result = Catalog::load(m_source);
        // ASSERT macros cannot be used in a function that returns a value, so an error is recorded
        // as a failure and the test goes on with an empty catalog.
        if (auto *error = std::get_if<CatalogError>(&result)) {
            ADD_FAILURE() << error->description.toStdString();
            return {};
        }
        return std::get<Catalog>(std::move(result));
    }
    // Loads once from the JSON, waits for its store and loads again from the store.
    Catalog loadFromStore()
    {
        // The wait must stand between the two loads, or the second could run before the store is
        // written and be answered from the JSON.
        load();
        CatalogStore::waitForWrites();
        Catalog c = load();
        EXPECT_TRUE(c.store) << "not read from its store";
        return c;
    }
    // Empty when the store is absent or cannot be opened, so a caller checks for that before it
    // edits the bytes.
    QByteArray storeBytes() const
    {
        QFile f(storePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes into the existing file, which keeps its owner and permissions: a store altered this
    // way can be refused for its content only.
    void writeStore(const QByteArray &bytes) const
    {
        QFile f(storePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    QString m_source;
};

// The reference the loads are compared with: decoded from memory, with neither a file nor a store
// involved. JSON that does not decode gives an empty catalog.
Catalog decoded(const QByteArray &json)
{
    auto result = Catalog::decode(json);
    return std::holds_alternative<Catalog>(result) ? std::get<Catalog>(result) : Catalog{};
}

// The header's checksum field and where it starts counting (the fields after it).
constexpr qsizetype checksumAt = 8;
// The sum fills bytes 8 to 15 and counts from 16 on, so the first eight bytes, the magic among
// them, lie outside it.
constexpr qsizetype checksummedFrom = 16;

// A store edited and then given a right checksum, so only the checks behind it can refuse it.
QByteArray resealed(QByteArray bytes)
{
    // Must run after the edit, since the sum is taken over the bytes as they now are.
    const quint64 sum = CatalogStore::hash(bytes.constData() + checksummedFrom,
                                           size_t(bytes.size() - checksummedFrom));
    std::memcpy(bytes.data() + checksumAt, &sum, sizeof sum);
    return bytes;
}

TEST_F(CatalogStoreTest, GivesBackWhatTheJsonSaysAndSearchesAlike)
{
    // The cache starts out empty, so this load can only come from the JSON.
    const Catalog fromJson = load();
    EXPECT_FALSE(fromJson.store);
    CatalogStore::waitForWrites();
    ASSERT_TRUE(QFileInfo::exists(storePath()));
    const Catalog fromStore = load();
    ASSERT_TRUE(fromStore.store);
    expectSame(fromStore, fromJson);
    expectSame(fromStore, decoded(fixture));
    // Positions are compared, not just icons, so the order must agree too. "hot dr" runs across
    // the space in a keyword and ends inside its second word; "CUP" differs from the name in case.
    for (const QString &query :
         {QString(), QStringLiteral("up"), QStringLiteral("hot dr"), QStringLiteral("CUP")})
        EXPECT_EQ(fromStore.filterIndexes(query, std::nullopt),
                  fromJson.filterIndexes(query, std::nullopt));
    EXPECT_EQ(fromStore.icon(QStringLiteral("cup"))->svg(IconStyle::Duo, 20),
              QStringLiteral("<svg>\n\t\"cup\"</svg>"));
    // The store's file is private to its owner.
    EXPECT_EQ(QFileInfo(storePath()).permissions()
                  & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther),
              0);
}

TEST_F(CatalogStoreTest, DrawingsOutliveTheCatalogTheyCameFrom)
{
    // Leaves a store on disk, so that the load in the block below is answered from it.
    loadFromStore();
    Icon kept;
    {
        const Catalog c = load();
        ASSERT_TRUE(c.store);
        kept = *c.icon(QStringLiteral("up"));
    }
    // The catalog and its mapping went; the icon's copy still holds the pages.
    EXPECT_EQ(kept.svg(IconStyle::Line, 24), QStringLiteral("<svg a=\"1\"/>"));
    EXPECT_EQ(kept.svg(IconStyle::Solid, 16), QString::fromUtf8("<svg \xc3\xa9/>"));
}

// Every damage is refused: the load answers from the JSON and builds the store again.
TEST_F(CatalogStoreTest, DamagedOrForeignStoresAreRebuiltFromTheJson)
{
    const Catalog truth = decoded(fixture);
    struct Case {
        const char *what;
        std::function<QByteArray(QByteArray)> damage;
    };
    // The unsealed cases leave the checksum as it was, while the sealed ones recompute it and so
    // need a check of the field itself. Flips use XOR with a nonzero mask, which changes the byte
    // whatever it held.
    const QList<Case> cases = {
        {"a flipped byte in the magic",
         [](QByteArray b) {
             b[0] = char(b[0] ^ 0x20);
             return b;
         }},
        {"a flipped byte in the header",
         [](QByteArray b) {
             b[40] = char(b[40] ^ 1);
             return b;
         }},
        {"a flipped byte in the middle",
         [](QByteArray b) {
             b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
             return b;
         }},
        {"a flipped byte in the last drawing",
         [](QByteArray b) {
             b[b.size() - 2] = char(b[b.size() - 2] ^ 1);
             return b;
         }},
        {"cut to half", [](QByteArray b) { return b.left(b.size() / 2); }},
        {"cut inside the header", [](QByteArray b) { return b.left(20); }},
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"longer than written", [](QByteArray b) { return b + QByteArray(100, '\0'); }},
        {"an older format, sealed",
         [](QByteArray b) {
             // Offset 16 is the first byte the checksum covers, so without resealing the sum alone
             // would refuse this edit.
             b[16] = char(b[16] - 1);
             return resealed(b);
         }},
        {"another program version, sealed",
         [](QByteArray b) {
             b[32] = 'x';
             return resealed(b);
         }},
        {"the other byte order, sealed",
         [](QByteArray b) {
             std::swap(b[20], b[23]);
             return resealed(b);
         }},
        {"a section past the end, sealed",
         [](QByteArray b) {
             // The first section's offset, after the fixed fields and the source's identity.
             const quint64 far = quint64(b.size()) + 8;
             // The section table starts at 112 with 24 bytes to an entry; the offset lies 8 bytes
             // into an entry and the size 16. This overwrites bytes 120 to 127, the offset of
             // entry 0, with a place 8 bytes beyond the file's end.
             std::memcpy(b.data() + 112 + 8, &far, sizeof far);
             return resealed(b);
         }},
        {"a section's size past the end, sealed",
         [](QByteArray b) {
             // This is 2^64 - 8, so adding it to an offset wraps round: 512 plus this size gives
             // 504, which looks as if it lay inside the file. A bounds check that merely sums the
             // two would let it pass. The field written is the size of entry 7, at 112 + 168 + 16
             // = 296.
             const quint64 huge = ~quint64(0) - 7;
             std::memcpy(b.data() + 112 + 24 * 7 + 16, &huge, sizeof huge);
             return resealed(b);
         }},
        {"another source's identity, sealed",
         [](QByteArray b) {
             b[72] = char(b[72] ^ 1);
             return resealed(b);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round begins with a store that has just been read successfully, so the refusal
        // below comes from this round's damage.
        loadFromStore();
        const QByteArray good = storeBytes();
        ASSERT_FALSE(good.isEmpty());
        writeStore(c.damage(good));
        const Catalog got = load();
        EXPECT_FALSE(got.store);
        expectSame(got, truth);
        CatalogStore::waitForWrites();
        EXPECT_EQ(storeBytes().size(), good.size()) << "not rebuilt";
    }
}

// Path, inode, size and modification time all stay the same here; the change time is what gives
// the rewrite away.
TEST_F(CatalogStoreTest, ASourceRewrittenInPlaceWithItsSizeAndMtimeIsReadAgain)
{
    loadFromStore();
    struct stat before {};
    const QByteArray name = QFile::encodeName(m_source);
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    QByteArray changed = fixture;
    // The replacement has the same length, which the check below confirms; otherwise the size
    // would already show the change.
    changed.replace("\"tea\"", "\"tee\"");
    ASSERT_EQ(changed.size(), fixture.size());
    {
        // In place: same inode, same size, and the old mtime put back.
        const int fd = ::open(name.constData(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, changed.constData(), size_t(changed.size()), 0), changed.size());
        // futimens sets the access and modification times only. The change time cannot be set this
        // way: the call itself moves it to the present.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
    }
    // The file has just changed, and a store is built only from one whose last change is in the
    // past; without the wait the final load might find no store.
    settle();
    const Catalog got = load();
    EXPECT_FALSE(got.store);
    EXPECT_EQ(got.icon(QStringLiteral("cup"))->keywords,
              QStringList({QStringLiteral("tee"), QStringLiteral("hot drink")}));
    // And the store that follows is the new content's.
    CatalogStore::waitForWrites();
    const Catalog again = load();
    ASSERT_TRUE(again.store);
    EXPECT_EQ(again.icon(QStringLiteral("cup"))->keywords,
              QStringList({QStringLiteral("tee"), QStringLiteral("hot drink")}));
}

TEST_F(CatalogStoreTest, ABadCatalogFailsAsBeforeAndWritesNoStore)
{
    // The icon's name is a number, which the decoder refuses.
    writeSource(R"({"sizes":[24],"categories":[{"id":"a","label":"A","icons":[{"name":7}]}]})");
    auto result = Catalog::load(m_source);
    ASSERT_TRUE(std::holds_alternative<CatalogError>(result));
    // With stores off the error comes from the plain JSON path, the reference for the message a
    // user should see either way.
    qputenv("PICTAVO_STORE", "off");
    auto without = Catalog::load(m_source);
    ASSERT_TRUE(std::holds_alternative<CatalogError>(without));
    EXPECT_EQ(std::get<CatalogError>(result).description,
              std::get<CatalogError>(without).description);
    // Any write still pending has to finish first, or its file could appear after the checks for
    // none.
    CatalogStore::waitForWrites();
    qunsetenv("PICTAVO_STORE");
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    // A folder that was never created lists as empty as well, so both outcomes pass.
    EXPECT_EQ(QDir(CatalogStore::folder())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList());
}

// A store that is not plainly ours is never opened, whatever it holds.
TEST_F(CatalogStoreTest, SymlinksFifosAndOtherUsersStoresAreNotOpened)
{
    const Catalog truth = decoded(fixture);
    struct Case {
        const char *what;
        std::function<bool(const QString &store, const QString &elsewhere)> plant; // false: skip
    };
    // The store's content stays good except in the FIFO case, so what gets it refused is the kind
    // of file, its owner or mode, or those of its folder.
    const QList<Case> cases = {
        {"a symlink to a good store",
         [](const QString &store, const QString &elsewhere) {
             // The good store moves aside and a link takes its name; following the link would find
             // a store that is valid in every byte.
             return QFile::rename(store, elsewhere) && QFile::link(elsewhere, store);
         }},
        {"a FIFO",
         [](const QString &store, const QString &) {
             // A plain open of a FIFO for reading blocks until a writer comes, so a loader that
             // opened it that way would hang here.
             return QFile::remove(store)
                    && ::mkfifo(QFile::encodeName(store).constData(), 0600) == 0;
         }},
        {"writable by the group",
         [](const QString &store, const QString &) {
             return ::chmod(QFile::encodeName(store).constData(), 0620) == 0;
         }},
        {"owned by another user",
         [](const QString &store, const QString &) {
             // Only root can give a file away. For others the first test is false, nothing is
             // changed and the case is skipped.
             return ::geteuid() == 0
                    && ::chown(QFile::encodeName(store).constData(), 4242, 4242) == 0;
         }},
        {"a folder writable by others",
         [](const QString &store, const QString &) {
             // The store itself stays as written, but in a folder with mode 0777 other users could
             // put a file of their own in its place.
             return ::chmod(QFile::encodeName(QFileInfo(store).path()).constData(), 0777) == 0;
         }},
        {"a folder owned by another user",
         [](const QString &store, const QString &) {
             return ::geteuid() == 0
                    && ::chown(QFile::encodeName(QFileInfo(store).path()).constData(), 4242, 4242)
                           == 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left a link, a FIFO or a store with another owner, so the
        // folder is built anew.
        QDir(CatalogStore::folder()).removeRecursively();
        loadFromStore();
        const QString elsewhere = m_dir.filePath(QStringLiteral("planted.store"));
        // QFile::rename does not overwrite, so a file left from an earlier symlink case would make
        // planting fail.
        QFile::remove(elsewhere);
        if (!c.plant(storePath(), elsewhere)) {
            std::printf("skipped: %s (needs root)\n", c.what);
            continue;
        }
        const Catalog got = load();
        EXPECT_FALSE(got.store);
        expectSame(got, truth);
        // Lets a rebuild that the load started finish while the folder is still as planted, before
        // owner and mode are put back.
        CatalogStore::waitForWrites();
        // Restored for the next case.
        ::chmod(QFile::encodeName(CatalogStore::folder()).constData(), 0700);
        ::chown(QFile::encodeName(CatalogStore::folder()).constData(), ::geteuid(), ::getegid());
    }
}

// Nowhere to write: every load still answers from the JSON.
TEST_F(CatalogStoreTest, ACacheThatCannotBeWrittenLeavesTheJson)
{
    const Catalog truth = decoded(fixture);
    const QString file = m_dir.filePath(QStringLiteral("a-file"));
    // Creates an empty regular file; no directory can be made beneath it, so a cache path that
    // runs through it must fail.
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        const char *what;
        std::function<void()> set;
        // Undoes only what belongs to the case, such as the switch or the size limit; the loop
        // puts HOME and XDG_CACHE_HOME back for all cases.
        std::function<void()> reset;
    };
    // /proc/self serves as the read-only cache because nobody can create directories there, not
    // even root, whom ordinary permission bits would not stop.
    const QList<Case> cases = {
        {"a cache under a file", [&] { qputenv("XDG_CACHE_HOME", QFile::encodeName(file)); },
         [] {}},
        {"a read-only cache", [] { qputenv("XDG_CACHE_HOME", "/proc/self"); }, [] {}},
        {"no cache and no home",
         [] {
             // HOME has to go as well, since the usual fallback for an unset XDG_CACHE_HOME is
             // .cache under it.
             qunsetenv("XDG_CACHE_HOME");
             qunsetenv("HOME");
         },
         [] {}},
        {"turned off", [] { qputenv("PICTAVO_STORE", "off"); }, [] { qunsetenv("PICTAVO_STORE"); }},
        {"a full disk",
         [] {
             // Writes past a few bytes fail as on a full file system.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops to 64 bytes, less than the store's header; the hard one
             // stays unlimited, so reset can raise it again without privileges. With SIGXFSZ
             // ignored, a write past the limit returns an error instead of killing the process.
             rlimit small{64, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [] {
             rlimit none{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &none);
         }},
    };
    const QByteArray home = qgetenv("HOME");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // The second round would be answered from a store if the first had managed to leave one.
        for (int round = 0; round < 2; ++round) {
            const Catalog got = load();
            EXPECT_FALSE(got.store);
            expectSame(got, truth);
            // A pending write must end under the case's settings; after the reset it could succeed
            // and leave a store.
            CatalogStore::waitForWrites();
        }
        c.reset();
        qputenv("HOME", home);
        qputenv("XDG_CACHE_HOME", cache);
        // No half-written store or temporary file is left behind.
        if (QDir(CatalogStore::folder()).exists()) {
            EXPECT_TRUE(QDir(CatalogStore::folder()).isEmpty()) << c.what;
        }
    }
}

TEST_F(CatalogStoreTest, BuildersAtOnceLeaveOneGoodStore)
{
    const Catalog truth = decoded(fixture);
    char *real = ::realpath(QFile::encodeName(m_source).constData(), nullptr);
    struct stat st {};
    ::stat(real, &st);
    // One identity, taken from a single stat, is shared by all the builders, so they compete for
    // the same store. The path is copied into a QByteArray, which is why real can be freed right
    // after.
    const CatalogStore::Source source = CatalogStore::Source::of(QByteArray(real), st);
    std::free(real);
    std::vector<std::thread> builders;
    // Calls write directly on eight threads instead of going through load, so that the writes
    // overlap. The lambdas capture source and truth by reference, and both must outlive the joins
    // below.
    for (int i = 0; i < 8; ++i)
        builders.emplace_back(
            [&] { EXPECT_TRUE(CatalogStore::write(CatalogStore::folder(), source, truth)); });
    for (std::thread &t : builders)
        t.join();
    // The same source leads to the same name, so eight writes end as one file; a temporary file
    // left by any of them would raise the count.
    EXPECT_EQ(QDir(CatalogStore::folder()).entryList(QDir::Files | QDir::System).size(), 1);
    // A count of one does not show the file is whole, so it must also be accepted by a load and
    // match the JSON.
    const Catalog got = load();
    ASSERT_TRUE(got.store);
    expectSame(got, truth);
}

} // namespace
