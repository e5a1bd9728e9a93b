// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// AtomicFile::place: the entry itself is written, never what a symlink there points to, and a
// name claimed without replacing goes to exactly one of several writers.
#include "util/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

using AtomicFile::Claim;
using AtomicFile::Taken;

// Checks AtomicFile::place on a real temporary folder with two parts: one where names are written,
// and one outside it that must stay as it was. A table puts something different under the name
// first and drives both the replacing and the keeping mode. Those tests compare listings and
// contents afterwards, so a stray temporary file or a write through a symlink shows. Separate
// tests cover permissions, failure messages and threads competing for one name.
std::string claimName(Claim c)
{
    switch (c) {
    case Claim::renameNoReplace: return "RenameNoReplace";
    case Claim::link: return "Link";
    case Claim::exclusiveCreate: return "ExclusiveCreate";
    }
    return {};
}

// A file that cannot be opened yields a marker instead of failing, so a before and after
// comparison also works for a target that does not exist: it reads as the marker both times unless
// the write created it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Every entry of the folder (hidden ones too), sorted: a temporary file left behind shows.
QStringList entries(const QString &dir)
{
    // QDir::System is what lists a symlink whose target does not exist; without it the dangling
    // link would look like an empty folder.
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class PlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath("dir"));
        ASSERT_TRUE(QDir(m_root.path()).mkpath("outside"));
    }
    QString dir(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_root.filePath("dir") : m_root.filePath("dir/" + name);
    }
    QString outside(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_root.filePath("outside") : m_root.filePath("outside/" + name);
    }

private:
    QTemporaryDir m_root;
};

// What holds the name before the write, and what each mode must leave.
struct EntryCase {
    const char *label;
    // A plain function pointer, so the lambdas in the table capture nothing; they return void
    // because the ASSERT macros need that.
    void (*setup)(const QString &entry, const QString &outsideFile);
    bool replaceWrites;         // Taken::replace writes the new bytes under the name
    const char *replaceMessage; // otherwise, the message
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.label;
}

const EntryCase entryCases[] = {
    {"Free", [](const QString &, const QString &) {}, true, nullptr},
    {"File", [](const QString &entry, const QString &) { ASSERT_TRUE(writeFile(entry, "old")); },
     true, nullptr},
    {"SymlinkToOutsideFile",
     [](const QString &entry, const QString &target) {
         ASSERT_TRUE(writeFile(target, "precious"));
         ASSERT_TRUE(QFile::link(target, entry));
     },
     true, nullptr},
    {"DanglingSymlinkToOutside",
     [](const QString &entry, const QString &target) { ASSERT_TRUE(QFile::link(target, entry)); },
     true, nullptr},
    {"SymlinkToOutsideFolder",
     [](const QString &entry, const QString &target) {
         // Links to the folder that holds the target, not to the target, so a write that followed
         // the link could show up as a new entry outside.
         ASSERT_TRUE(QFile::link(QFileInfo(target).path(), entry));
     },
     true, nullptr},
    {"Folder", [](const QString &entry, const QString &) { ASSERT_TRUE(QDir().mkdir(entry)); },
     false, "Filename refers to a directory"},
};

class PlaceEntry : public PlaceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PlaceEntry, ReplaceWritesTheEntryAndNothingOutside)
{
    const EntryCase &c = GetParam();
    const QString entry = dir("bell.svg");
    c.setup(entry, outside("target.svg"));
    // Taken after the setup, which may itself create target.svg, and before the write, so that
    // only the write can make a difference.
    const QStringList outsideBefore = entries(outside());
    const QByteArray outsideContent = readAll(outside("target.svg"));

    const auto failure = AtomicFile::place(entry, "new", Taken::replace);
    if (c.replaceWrites) {
        ASSERT_FALSE(failure) << failure->message.toStdString();
        // isSymLink looks at the entry itself while isFile follows a link, so both are needed to
        // prove that a regular file took the link's place.
        EXPECT_FALSE(QFileInfo(entry).isSymLink());
        EXPECT_TRUE(QFileInfo(entry).isFile());
        EXPECT_EQ(readAll(entry), "new");
    } else {
        ASSERT_TRUE(failure);
        EXPECT_FALSE(failure->taken);
        EXPECT_EQ(failure->message, c.replaceMessage);
    }
    EXPECT_EQ(entries(dir()), QStringList({"bell.svg"})) << "no temporary file is left";
    EXPECT_EQ(entries(outside()), outsideBefore);
    EXPECT_EQ(readAll(outside("target.svg")), outsideContent);
}

TEST_P(PlaceEntry, KeepWritesOnlyAFreeName)
{
    const EntryCase &c = GetParam();
    const QString entry = dir("bell.svg");
    c.setup(entry, outside("target.svg"));
    // exists follows links and says false for a dangling one, hence the second test: a dangling
    // symlink still occupies the name.
    const bool free = !QFileInfo(entry).exists() && !QFileInfo(entry).isSymLink();
    const QFileInfo before(entry);
    const QStringList outsideBefore = entries(outside());
    const QByteArray outsideContent = readAll(outside("target.svg"));

    for (const Claim claim : {Claim::renameNoReplace, Claim::link, Claim::exclusiveCreate}) {
        const auto failure = AtomicFile::place(entry, "new", Taken::keep, claim);
        if (free) {
            ASSERT_FALSE(failure) << failure->message.toStdString();
            EXPECT_EQ(readAll(entry), "new");
            // Frees the name for the next claim method, which would otherwise find this file and
            // report the name as taken.
            QFile::remove(entry);
        } else {
            ASSERT_TRUE(failure) << claimName(claim);
            EXPECT_TRUE(failure->taken);
            EXPECT_EQ(QFileInfo(entry).isSymLink(), before.isSymLink());
            EXPECT_EQ(QFileInfo(entry).isDir(), before.isDir());
            // isFile is also true for a link to a file, so links are left out; what remains is the
            // File case, whose setup wrote "old".
            if (before.isFile() && !before.isSymLink()) {
                EXPECT_EQ(readAll(entry), "old");
            }
        }
        EXPECT_EQ(entries(dir()), free ? QStringList() : QStringList({"bell.svg"}))
            << claimName(claim);
        EXPECT_EQ(entries(outside()), outsideBefore);
        EXPECT_EQ(readAll(outside("target.svg")), outsideContent);
    }
}

INSTANTIATE_TEST_SUITE_P(, PlaceEntry, ::testing::ValuesIn(entryCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(PlaceTest, ReplacedFileKeepsItsPermissionsNewFileGetsTheUsualOnes)
{
    const QString entry = dir("bell.svg");
    ASSERT_TRUE(writeFile(entry, "old"));
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement that
    // did not carry the mode over would show.
    ASSERT_EQ(::chmod(QFile::encodeName(entry).constData(), 0640), 0);
    ASSERT_FALSE(AtomicFile::place(entry, "new", Taken::replace));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(entry).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // The umask belongs to the whole process, so a known one is set for this call and the old one
    // put back after it. The expected mode is then 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ASSERT_FALSE(AtomicFile::place(dir("star.svg"), "new", Taken::keep));
    ::umask(mask);
    ASSERT_EQ(::stat(QFile::encodeName(dir("star.svg")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(PlaceTest, FailuresSayWhyAndLeaveNothing)
{
    struct Case {
        QString path;
        QString message;
    };
    // The paths fail for a missing parent, an existing folder, a missing folder named with a
    // slash, and a name of 300 characters, past the 255 bytes common file systems allow.
    for (const Case &c : {Case{dir("missing/bell.svg"), "No such file or directory"},
                          Case{dir() + "/", "Filename refers to a directory"},
                          Case{dir("missing/"), "No such file or directory"},
                          Case{dir(QString(300, 'x')), "File name too long"}}) {
        const auto failure = AtomicFile::place(c.path, "new", Taken::replace);
        ASSERT_TRUE(failure) << c.path.toStdString();
        EXPECT_EQ(failure->message, c.message);
        EXPECT_FALSE(failure->taken);
    }
    EXPECT_EQ(entries(dir()), QStringList());
}

TEST_F(PlaceTest, ReadOnlyFileIsNotReplaced)
{
    const QString entry = dir("bell.svg");
    ASSERT_TRUE(writeFile(entry, "old"));
    // Renaming over a file needs write permission on its folder, not on the file, so the refusal
    // has to come from looking at the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(entry).constData(), 0444), 0);
    // A privileged user such as root may write in spite of the mode, and the refusal could not be
    // observed.
    if (QFileInfo(entry).isWritable())
        GTEST_SKIP() << "permissions are not enforced for this user";
    const auto failure = AtomicFile::place(entry, "new", Taken::replace);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Existing file " + entry + " is not writable");
    EXPECT_EQ(readAll(entry), "old");
}

class PlaceRace : public PlaceTest, public ::testing::WithParamInterface<Claim> {};

// Many writers, one name each round: exactly one writes it, whole; the others are told.
TEST_P(PlaceRace, ExactlyOneWriterGetsEachName)
{
    constexpr int writers = 8;
    constexpr int names = 40;
    for (int n = 0; n < names; ++n) {
        const QString entry = dir(QString("icon-%1.svg").arg(n));
        std::atomic<int> ready{0};
        // Each thread writes only its own element, which needs no lock with int; a vector of bool
        // packs its elements together and would race.
        std::vector<int> outcome(writers, -1); // 1 written, 0 taken, 2 other failure
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w) {
            threads.emplace_back([&, w] {
                ++ready;
                // Spins until every writer has started, so that the calls to place overlap instead
                // of running one after another.
                while (ready < writers) {
                }
                // Each writer fills its 4096 bytes with a letter of its own, a to h, so the
                // content names the writer and a mixture of two would show.
                const auto failure = AtomicFile::place(entry, QByteArray(4096, char('a' + w)),
                                                       Taken::keep, GetParam());
                outcome[size_t(w)] = !failure ? 1 : failure->taken ? 0 : 2;
            });
        }
        // Joining comes before the first assertion: a fatal one returns from the test, and
        // destroying a thread that is still joinable ends the program.
        for (std::thread &t : threads)
            t.join();
        int winner = -1;
        for (int w = 0; w < writers; ++w) {
            ASSERT_NE(outcome[size_t(w)], 2) << entry.toStdString();
            if (outcome[size_t(w)] == 1) {
                ASSERT_EQ(winner, -1) << "two writers of " << entry.toStdString();
                winner = w;
            }
        }
        ASSERT_NE(winner, -1) << entry.toStdString();
        EXPECT_EQ(readAll(entry), QByteArray(4096, char('a' + winner)));
    }
    EXPECT_EQ(entries(dir()).size(), names) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(, PlaceRace,
                         ::testing::Values(Claim::renameNoReplace, Claim::link,
                                           Claim::exclusiveCreate),
                         [](const auto &info) { return claimName(info.param); });

} // namespace
