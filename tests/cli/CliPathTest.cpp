// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Paths that are not UTF-8 reach the file they name: pictavo-cli takes them as the bytes given.
#include "CliProcess.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Byte-level file helpers: Qt's own would turn the names into other names.
QByteArrayList namesIn(const QByteArray &dir)
{
    // When the folder can't be opened the list stays empty, so a test that expects a name in it
    // still fails.
    QByteArrayList names;
    if (DIR *d = ::opendir(dir.constData())) {
        while (const dirent *e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                names.append(e->d_name);
        ::closedir(d);
    }
    // readdir gives names in no fixed order; sorting makes the list comparable with an expected
    // one.
    std::sort(names.begin(), names.end());
    return names;
}

// An unreadable file gives a marker text that is neither a PNG nor the start of an SVG, so the
// checks on the content fail instead of seeing an empty file.
QByteArray readBytes(const QByteArray &path)
{
    QByteArray data;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    char buffer[65536];
    ssize_t n;
    // read returns 0 at the end of the file, which ends the loop; until then each block is
    // appended with the length actually read.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    ::close(fd);
    return data;
}

// O_EXCL makes this fail when the name is already taken, so a true result means this call created
// the file.
bool writeBytes(const QByteArray &path, const QByteArray &data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // One write call has to take all the bytes; a shorter count is reported as failure, and so is
    // a failing close.
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && ok;
}

const QByteArray allIds =
    "arrows/arrow-up\narrows/arrow-left\nalerts/bell\nalerts/bell-ring\n"
    "alerts/door-bell\nalerts/alarm\nmisc/star\nmisc/blank\nodd/back\\slash\nodd/bell\n";

// Runs the CLI through /bin/sh instead of directly and compares folder listings, file contents and
// messages as bytes.
class PathBytesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sandbox path is turned into bytes once, so that expected paths are built by joining
        // bytes and no part passes through QString again.
        m_work = QFile::encodeName(cli.workDir());
        // From here on cli.run starts the shell. The binary and the folder reach the scripts as
        // variables, and exec in a script makes the exit status that of the CLI itself.
        cli.setProgram("/bin/sh");
        cli.setEnv("CLI", PICTAVO_CLI);
        cli.setEnv("WORK", cli.workDir());
    }
    // QProcess passes only text, so the shell makes the bytes: `script` writes them with
    // printf escapes (\351 is the Latin-1 é, never valid UTF-8 on its own).
    CliRun sh(const QString &script) const { return cli.run({"-c", script}); }
    // Without a name this is the working folder itself, with no slash added: work() lists it,
    // work("b.png") names a file in it.
    QByteArray work(const QByteArray &name = {}) const
    {
        return name.isEmpty() ? m_work : m_work + '/' + name;
    }

    CliProcess cli;

private:
    QByteArray m_work;
};

TEST_F(PathBytesTest, OutFolderAndPatternAreCreatedExactly)
{
    // printf turns \351 into the byte E9 and \377 into FF, so the folder is caf plus E9 and the
    // pattern {name}- plus FF. With {name} filled in and the extension added, the file is bell-,
    // FF, .svg.
    const CliRun r = sh(
        R"sh(exec "$CLI" export bell --out "$WORK/$(printf 'caf\351')" --pattern "$(printf '{name}-\377')")sh");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // A hex escape in a C++ literal takes in all hex digits that follow it. Here a quote, a dot or
    // a slash ends it; a letter from a to f right after it would change the byte.
    EXPECT_EQ(namesIn(work()), QByteArrayList({"caf\xE9"}));
    EXPECT_EQ(namesIn(work("caf\xE9")), QByteArrayList({"bell-\xFF.svg"}));
    EXPECT_EQ(r.out, work("caf\xE9/bell-\xFF.svg") + '\n')
        << "the path printed is the bytes of the file";
    EXPECT_TRUE(readBytes(work("caf\xE9/bell-\xFF.svg")).startsWith("<svg"));
}

TEST_F(PathBytesTest, PngOutputIsWrittenExactly)
{
    const CliRun r = sh(R"sh(exec "$CLI" png bell -o "$WORK/$(printf 'b\377.png')")sh");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(namesIn(work()), QByteArrayList({"b\xFF.png"}));
    // 80 is the default icon size 20 times 4, the pixel count used when --pixels is not given.
    EXPECT_EQ(QImage::fromData(readBytes(work("b\xFF.png")), "PNG").size(), QSize(80, 80));
    // And the no-replace rule holds for it, reported with the name as it is.
    const CliRun again = sh(R"sh(exec "$CLI" png bell -o "$WORK/$(printf 'b\377.png')")sh");
    EXPECT_EQ(again.status, 4);
    // The raw bytes are compared because decoding stderr as UTF-8 would replace the FF byte and
    // hide what was printed.
    EXPECT_EQ(again.rawErr, "pictavo-cli: kept " + work("b\xFF.png")
                                + ": the file exists (--force replaces it)\n");
}

struct CatalogCase {
    const char *label;
    const char *script;
};

// GoogleTest finds this by its argument type and shows the label instead of the bytes of the
// struct.
void PrintTo(const CatalogCase &c, std::ostream *os)
{
    *os << c.label;
}

// The shell fixture is a plain Test, so the parameter interface is added beside it to give the
// body both sh() and GetParam().
class CatalogAtBytes : public PathBytesTest, public ::testing::WithParamInterface<CatalogCase> {};

TEST_P(CatalogAtBytes, Loads)
{
    QFile fixture(CliProcess::fixturePath());
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The fixture is copied under a name with a lone E9 byte, so the ids listed must be those of
    // the whole fixture.
    ASSERT_TRUE(writeBytes(work("cat\xE9.json"), fixture.readAll()));
    const CliRun r = sh(GetParam().script);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, allIds);
}

// The labels become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , CatalogAtBytes,
    ::testing::Values(
        CatalogCase{"Option", R"sh(exec "$CLI" list --catalog "$WORK/$(printf 'cat\351.json')")sh"},
        CatalogCase{"Variable",
                    R"sh(PICTAVO_CATALOG="$WORK/$(printf 'cat\351.json')" exec "$CLI" list)sh"},
        CatalogCase{
            "RelativeVariable",
            R"sh(cd "$WORK" && PICTAVO_CATALOG="$(printf 'cat\351.json')" exec "$CLI" list)sh"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(PathBytesTest, MissingCatalogIsNamedAsGiven)
{
    // The missing file is named once by option and once by variable; both must give status 3 and
    // the same message. The variable set in the script replaces the one from the sandbox.
    for (const QString &script :
         {QString(R"sh(exec "$CLI" list --catalog "$WORK/$(printf 'no\351.json')")sh"),
          QString(R"sh(PICTAVO_CATALOG="$WORK/$(printf 'no\351.json')" exec "$CLI" list)sh")}) {
        const CliRun r = sh(script);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.rawErr,
                  "pictavo-cli: Could not read the icon catalog: No such file or directory ("
                      + work("no\xE9.json") + ")\n");
    }
}

} // namespace
