// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"
#include "catalog/CatalogDecoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests how a catalog file is read and how its path is chosen. The load tests compare a large file
// with a direct decode of the same bytes, then go through paths that cannot be read or decoded,
// each prepared in its own temporary directory. The locate tests set up the environment variable,
// an installed resource and a file under the working directory, and check which one wins. Those
// settings belong to the whole process, so the fixture saves and restores them around each test.
const QString data = QStringLiteral(PICTAVO_TEST_DATA "/catalog");

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper; the calling test
// carries on with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent directories, so callers can name nested paths such as
    // share/pictavo/catalog.json directly.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // WriteOnly truncates an existing file, which lets a test write the same path twice.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The data is flushed when f is destroyed on return, so the file is complete before the caller
    // loads it.
    f.write(bytes);
}

// --- load ---------------------------------------------------------------------------------

TEST(CatalogLoad, ReadsAndDecodesAFile)
{
    auto result = Catalog::load(data + QStringLiteral("/search.json"));
    ASSERT_TRUE(std::holds_alternative<Catalog>(result));
    const Catalog &c = std::get<Catalog>(result);
    EXPECT_EQ(c.categories.size(), 4);
    EXPECT_EQ(c.icons.size(), 9);
}

// A catalog large enough to be read and decoded in parts on several threads (given two cores):
// 80 categories of one icon with a drawing of a mebibyte. bad: the category whose icon has a
// keyword that is a number.
QByteArray largeCatalog(int bad = -1)
{
    // In these raw literals \" and \n remain two characters each, as JSON needs them, so the
    // decoder has escapes to resolve all through every drawing.
    QByteArray drawing = R"(<svg viewBox=\"0 0 24 24\">)";
    // Stops at the first length of at least 1048576 bytes; 80 such drawings make a file of more
    // than 80 MiB.
    while (drawing.size() < (1 << 20))
        drawing += R"(<path d=\"M12 3v18\"/>\n)";
    QByteArray out = R"({"version":1,"sizes":[24],"categories":[)";
    for (int c = 0; c < 80; ++c) {
        // The number goes into the id, the name and the end of the drawing, so parts joined in the
        // wrong order would show in any of them.
        const QByteArray n = QByteArray::number(c);
        // For the bad category the keywords become ["k",7], which puts the number at keywords[1].
        // The default of -1 matches no category.
        out += QByteArray(c ? "," : "") + R"({"id":"c)" + n + R"(","label":"C","icons":[{"name":"i)"
               + n + R"(","keywords":["k")" + QByteArray(c == bad ? ",7" : "")
               + R"(],"svgs":{"line-24":")" + drawing + n + R"("}}]})";
    }
    return out + "]}";
}

TEST(CatalogLoad, LargeFileInPartsDecodesAsOneWalkAndFailsWithItsMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.json"));
    const QByteArray good = largeCatalog();
    writeFile(path, good);
    auto loaded = Catalog::load(path);
    // Decodes the same bytes straight from memory as the yardstick for the loaded result.
    const auto reference = CatalogDecoding::decodeBuffer(good.constData(), size_t(good.size()),
                                                         false);
    ASSERT_TRUE(std::holds_alternative<Catalog>(loaded));
    ASSERT_TRUE(std::holds_alternative<Catalog>(reference));
    const Catalog &a = std::get<Catalog>(loaded), &b = std::get<Catalog>(reference);
    EXPECT_EQ(a.categories, b.categories);
    ASSERT_EQ(a.icons.size(), 80);
    for (qsizetype i = 0; i < a.icons.size(); ++i) {
        // Fields are compared one by one because icons are equal as soon as their ids are;
        // comparing the lists would miss a damaged drawing.
        EXPECT_EQ(a.icons[i].id, b.icons[i].id);
        EXPECT_EQ(a.icons[i].searchText, b.icons[i].searchText);
        EXPECT_EQ(a.icons[i].svgs, b.icons[i].svgs);
    }

    // Overwrites the good file. Category 41 lies well inside the document, away from both ends.
    writeFile(path, largeCatalog(41));
    auto failed = Catalog::load(path);
    ASSERT_TRUE(std::holds_alternative<CatalogError>(failed));
    // The index must count from the start of the whole catalog, not from the start of the part in
    // which the error was met.
    EXPECT_EQ(std::get<CatalogError>(failed).description,
              QStringLiteral("categories[41].icons[0].keywords[1] is a number, not a string"));
}

// One path that must not load, with the error expected for it.
struct ReadFailure {
    const char *name;
    // An empty string means the situation could not be set up on this machine, and the test is
    // then skipped.
    std::function<QString(const QTemporaryDir &)> prepare; // returns the path to load
    // Read when the bytes could not be obtained, Decode when they were read but are no catalog.
    CatalogError::Kind kind;
    const char *says;
};

// Prints the row's name in GoogleTest's output instead of the struct's bytes.
void PrintTo(const ReadFailure &c, std::ostream *os)
{
    *os << c.name;
}

class CatalogLoadFailure : public testing::TestWithParam<ReadFailure> {};

TEST_P(CatalogLoadFailure, ReportsKindAndDescription)
{
    const ReadFailure &c = GetParam();
    // Has to outlive the load, since its destructor deletes the directory with the prepared file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = c.prepare(dir);
    if (path.isEmpty())
        GTEST_SKIP() << "not testable here";
    auto result = Catalog::load(path);
    ASSERT_TRUE(std::holds_alternative<CatalogError>(result));
    const CatalogError &e = std::get<CatalogError>(result);
    EXPECT_EQ(e.kind, c.kind);
    // Ignores case, unlike the decode table, so the capitalisation of a system message does not
    // matter.
    EXPECT_TRUE(e.description.contains(QLatin1String(c.says), Qt::CaseInsensitive))
        << e.description.toStdString();
}

// The zero-length row expects Decode, not Read: reading nothing succeeds, and it is the decoder
// that objects.
INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogLoadFailure,
    testing::Values(
        ReadFailure{"missing",
                    [](const QTemporaryDir &d) { return d.filePath(QStringLiteral("nope.json")); },
                    CatalogError::Read, "No such file"},
        ReadFailure{"directory", [](const QTemporaryDir &d) { return d.path(); },
                    CatalogError::Read, "Not a regular file, but a directory"},
        // Opening a FIFO for reading waits for a writer; /dev/zero never ends.
        ReadFailure{"named pipe",
                    [](const QTemporaryDir &d) {
                        const QString p = d.filePath(QStringLiteral("pipe.json"));
                        // A file system without FIFO support makes mkfifo fail, which leads to a
                        // skip rather than a failure.
                        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p
                                                                                     : QString();
                    },
                    CatalogError::Read, "Not a regular file, but a named pipe"},
        ReadFailure{"endless device",
                    [](const QTemporaryDir &) { return QStringLiteral("/dev/zero"); },
                    CatalogError::Read, "Not a regular file, but a device (/dev/zero)"},
        // Sparse: nothing is written, and nothing may be read.
        ReadFailure{
            "past the decoder limit",
            [](const QTemporaryDir &d) {
                const QString p = d.filePath(QStringLiteral("huge.json"));
                QFile f(p);
                // The cast comes before the addition: in 32-bit unsigned arithmetic 0xFFFFFFFF + 1
                // would wrap to 0, while here it gives 4294967296, one byte over the limit.
                return f.open(QIODevice::WriteOnly) && f.resize(qint64(0xFFFFFFFF) + 1) ? p
                                                                                        : QString();
            },
            CatalogError::Read,
            "The catalog file is too large: 4294967296 bytes, more than the 4294967295 the decoder can read"},
        ReadFailure{"no permission",
                    [](const QTemporaryDir &d) {
                        if (geteuid() == 0)
                            return QString(); // root reads anything
                        const QString p = d.filePath(QStringLiteral("locked.json"));
                        writeFile(p, "{}");
                        // Takes away every permission bit. The directory can still be cleaned up,
                        // as deleting a file depends on the permissions of its directory.
                        QFile::setPermissions(p, QFileDevice::Permissions());
                        return p;
                    },
                    CatalogError::Read, "Permission denied"},
        ReadFailure{"zero length",
                    [](const QTemporaryDir &d) {
                        const QString p = d.filePath(QStringLiteral("empty.json"));
                        writeFile(p, QByteArray());
                        return p;
                    },
                    CatalogError::Decode, "empty"},
        ReadFailure{"malformed fixture",
                    [](const QTemporaryDir &) { return data + QStringLiteral("/malformed.json"); },
                    CatalogError::Decode,
                    "categories[0].icons[1].keywords[1] is a number, not a string"}),
    [](const testing::TestParamInfo<ReadFailure> &info) {
        // Only spaces are replaced here, so row names must otherwise consist of letters, digits
        // and underscores.
        std::string n = info.param.name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

// --- locate -------------------------------------------------------------------------------

// Runs each case in a fresh working directory with PICTAVO_CATALOG under control.
class CatalogLocate : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCwd = QDir::currentPath();
        // Kept apart from the value because qgetenv returns an empty array both for an unset and
        // for an empty variable.
        m_hadEnv = qEnvironmentVariableIsSet("PICTAVO_CATALOG");
        m_oldEnv = qgetenv("PICTAVO_CATALOG");
        // Keeps a value from the developer's own shell out of the tests.
        qunsetenv("PICTAVO_CATALOG");
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("work"))));
        ASSERT_TRUE(QDir::setCurrent(m_dir.filePath(QStringLiteral("work"))));
    }
    void TearDown() override
    {
        // Leaves the temporary directory before m_dir removes it, which happens later, when the
        // fixture is destroyed.
        QDir::setCurrent(m_oldCwd);
        if (m_hadEnv)
            qputenv("PICTAVO_CATALOG", m_oldEnv);
        else
            qunsetenv("PICTAVO_CATALOG");
    }
    // Cleaned, so that it can be compared as text with the path locate returns.
    QString path(const QString &rel) const { return QDir::cleanPath(m_dir.filePath(rel)); }
    QString resources() const { return path(QStringLiteral("share/pictavo")); }
    // The content "{}" would not decode, having no sizes; for locating, the file only has to
    // exist.
    void makeResource() { writeFile(path(QStringLiteral("share/pictavo/catalog.json")), "{}"); }
    void makeLocal() { writeFile(path(QStringLiteral("work/Resources/catalog.json")), "{}"); }

    QTemporaryDir m_dir;
    QString m_oldCwd;
    bool m_hadEnv = false;
    QByteArray m_oldEnv;
};

TEST_F(CatalogLocate, VariableWinsOverEverythingEvenForAMissingFile)
{
    makeResource();
    makeLocal();
    qputenv("PICTAVO_CATALOG", "/no/such/catalog.json");
    // The missing file is returned as it is. Falling back to one of the two existing files would
    // hide a mistyped variable.
    EXPECT_EQ(Catalog::locate(resources()), QStringLiteral("/no/such/catalog.json"));
}

TEST_F(CatalogLocate, VariableRelativeToWorkingDirectoryAndEmptyMeansIt)
{
    qputenv("PICTAVO_CATALOG", "sub/c.json");
    // The relative path is resolved against the working directory, although no such file exists
    // there.
    EXPECT_EQ(Catalog::locate(resources()), path(QStringLiteral("work/sub/c.json")));
    qputenv("PICTAVO_CATALOG", "");
    const auto empty = Catalog::locate(resources());
    ASSERT_TRUE(empty);
    // Canonical paths are compared because the same directory may be spelled differently, for
    // instance through a symbolic link or a trailing dot.
    EXPECT_EQ(QFileInfo(*empty).canonicalFilePath(),
              QFileInfo(path(QStringLiteral("work"))).canonicalFilePath());
    // ... which then fails to load as a directory, not as "missing".
    auto result = Catalog::load(*empty);
    ASSERT_TRUE(std::holds_alternative<CatalogError>(result));
    EXPECT_EQ(std::get<CatalogError>(result).kind, CatalogError::Read);
}

TEST_F(CatalogLocate, InstalledResourceBeforeWorkingDirectory)
{
    makeResource();
    makeLocal();
    // Both files exist, so this fixes the order between them.
    EXPECT_EQ(Catalog::locate(resources()), path(QStringLiteral("share/pictavo/catalog.json")));
}

TEST_F(CatalogLocate, WorkingDirectoryResources)
{
    makeLocal();
    EXPECT_EQ(Catalog::locate(resources()), path(QStringLiteral("work/Resources/catalog.json")));
    // An empty resource directory is passed over just like one without a catalog in it.
    EXPECT_EQ(Catalog::locate(QString()), path(QStringLiteral("work/Resources/catalog.json")));
}

TEST_F(CatalogLocate, NothingFound)
{
    // Neither file was created and the variable is unset, so there is no path to return.
    EXPECT_FALSE(Catalog::locate(resources()));
    // Without an application object there is no resource directory to ask.
    EXPECT_FALSE(Catalog::locate());
}

} // namespace
