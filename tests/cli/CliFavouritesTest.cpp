// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-cli and the app's favourites and recent icons: listing and changing the favourites in
// the app's settings store, and list and export over both lists.
#include "CliProcess.h"

#include "app/StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Only builds the path and creates nothing. Tests that put their own file, link or folder there
// make config/Pictavo first.
QString storePath(const CliProcess &cli)
{
    return QDir(cli.rootDir()).filePath("config/Pictavo/Pictavo.conf");
}

// Gives the raw bytes, so two calls can show that a run left the file exactly as it was. A file
// that cannot be opened gives the same empty result as an empty one.
QByteArray storeText(const CliProcess &cli)
{
    QFile file(storePath(cli));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The favourites as the app reads them at its next start, unknown ids included.
QStringList appFavourites(const CliProcess &cli)
{
    // A copy under a new name: this process may hold an older parse of the file itself.
    static int copies = 0;
    // The counter is shared by all calls in this process, giving read-1.conf, read-2.conf and so
    // on. QFile::copy refuses to overwrite, so a reused name would fail at the next line.
    const QString copy = QDir(cli.rootDir()).filePath("read-%1.conf").arg(++copies);
    // The store has to exist by now. A call before anything was saved fails here, even where an
    // empty list is expected.
    EXPECT_TRUE(QFile::copy(storePath(cli), copy));
    const QSettings store(copy, QSettings::IniFormat);
    // Read through the app's own StoredSettings instead of the command's output, so a list the CLI
    // can read back but the app cannot would still fail.
    return StoredSettings::iconList(store, IconCollection::Favourites).ids();
}

// The output expected for a list: each id ends with a newline, the last one too. An empty list
// gives an empty array, which matches a run that prints nothing.
QByteArray lines(const QStringList &ids)
{
    QByteArray out;
    for (const QString &id : ids)
        out += id.toUtf8() + '\n';
    return out;
}

TEST(CliFavourites, AddListAndRemoveInTheAppsStore)
{
    CliProcess cli;
    // Nothing has been saved yet, so this is the list of a user without favourites: no output, and
    // still status 0.
    CliRun r = cli.run({"favourites"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QByteArray());

    // An id or a name (the first icon of that name), added at the end, each once.
    r = cli.run({"favourites", "add", "alarm", "arrows/arrow-up", "odd/bell"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty() && r.err.isEmpty());
    // "bell" means alerts/bell even though odd/bell is already a favourite, so it is added as a
    // fourth entry. "alarm" is already stored as alerts/alarm and keeps its first place.
    EXPECT_EQ(cli.run({"favourites", "add", "bell", "alarm"}).status, 0);
    const QStringList added{"alerts/alarm", "arrows/arrow-up", "odd/bell", "alerts/bell"};
    EXPECT_EQ(cli.run({"favourites"}).out, lines(added));
    EXPECT_EQ(appFavourites(cli), added);

    // One argument is a name and the other a full id. Taking out odd/bell must leave alerts/bell,
    // which has the same name, so two of the four remain in their old order.
    EXPECT_EQ(cli.run({"favourites", "remove", "arrow-up", "odd/bell"}).status, 0);
    // Not a favourite: nothing to take out, and no fault.
    EXPECT_EQ(cli.run({"favourites", "remove", "star"}).status, 0);
    EXPECT_EQ(cli.run({"favourites"}).out, lines({"alerts/alarm", "alerts/bell"}));
    EXPECT_EQ(appFavourites(cli), QStringList({"alerts/alarm", "alerts/bell"}));
}

TEST(CliFavourites, AnUnknownIconChangesNothing)
{
    CliProcess cli;
    cli.saveSettings({{"favourites", QStringList{"alerts/bell", "gone/icon"}}, {"theme", "dark"}});
    const QByteArray before = storeText(cli);
    // Each command has valid icons beside the unknown one. "star" comes before "nosuch" and "bell"
    // before "misc/nosuch", so a run that saved as it went would have changed the store before it
    // met the fault.
    for (const QStringList &args : {QStringList{"favourites", "add", "star", "nosuch", "arrow-up"},
                                    QStringList{"favourites", "remove", "bell", "misc/nosuch"}}) {
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        // One newline means one message, with no second line for the icons that were fine.
        EXPECT_EQ(r.err.count(u'\n'), 1);
        EXPECT_TRUE(r.err.startsWith("pictavo-cli: no such icon: ")) << r.err.toStdString();
        // Comparing bytes also covers the theme setting and gone/icon, which the catalog lacks.
        EXPECT_EQ(storeText(cli), before);
    }
}

TEST(CliFavourites, IdsTheCatalogLacksStayButAreNotListed)
{
    CliProcess cli;
    cli.saveSettings({{"favourites", QStringList{"gone/icon", "alerts/alarm", "new/one"}},
                      {"recent", QStringList{"new/one", "misc/star"}}});
    EXPECT_EQ(cli.run({"favourites"}).out, lines({"alerts/alarm"}));
    EXPECT_EQ(cli.run({"list", "--recent"}).out, lines({"misc/star"}));
    // The add rewrites a list of which only one entry can be listed. The two unknown ids must keep
    // their places, with misc/star going after them.
    EXPECT_EQ(cli.run({"favourites", "add", "star"}).status, 0);
    EXPECT_EQ(appFavourites(cli),
              QStringList({"gone/icon", "alerts/alarm", "new/one", "misc/star"}));
    // A stored id of another catalog can be taken out as it is written.
    EXPECT_EQ(cli.run({"favourites", "remove", "gone/icon"}).status, 0);
    EXPECT_EQ(appFavourites(cli), QStringList({"alerts/alarm", "new/one", "misc/star"}));
}

TEST(CliFavourites, ListSearchesInsideTheLists)
{
    CliProcess cli;
    const QStringList favourites{"misc/star", "alerts/door-bell", "alerts/alarm", "alerts/bell",
                                 "arrows/arrow-up"};
    const QStringList recent{"arrows/arrow-left", "alerts/bell-ring", "misc/star"};
    cli.saveSettings({{"favourites", favourites}, {"recent", recent}});
    EXPECT_EQ(cli.run({"list", "--favourites"}).out, lines(favourites));
    EXPECT_EQ(cli.run({"list", "--recent"}).out, lines(recent));

    // The query ranks inside the list, as the search does inside a category.
    const auto ranked = [](const QStringList &ids, const QString &query) {
        QList<Icon> among;
        // Ids are the outer loop so that the icons reach the search in the order of the list, not
        // in that of the catalog.
        for (const QString &id : ids)
            for (const Icon &icon : CliProcess::fixture().icons)
                if (icon.id == id)
                    among.append(icon);
        QStringList out;
        for (const Icon &icon : Catalog::search(among, query))
            out.append(icon.id);
        return out;
    };
    const QStringList bells = ranked(favourites, "bell");
    // In the stored list alerts/door-bell comes before alerts/bell. With alerts/bell first here,
    // the ranked order differs from the stored one, and the check below can tell ranking from
    // plain filtering. value(0) gives an empty string for an empty list, so that case fails
    // without an out of range access.
    ASSERT_EQ(bells.value(0), "alerts/bell");
    ASSERT_TRUE(bells.contains("alerts/door-bell"));
    EXPECT_EQ(cli.run({"list", "--favourites", "bell"}).out, lines(bells));
    EXPECT_EQ(cli.run({"list", "--recent", "arrow"}).out, lines(ranked(recent, "arrow")));
    // A query without a match is not an error: status 0 and no output.
    const CliRun none = cli.run({"list", "--favourites", "zebra"});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.out.isEmpty());
}

TEST(CliFavourites, ExportWritesTheListsIcons)
{
    CliProcess cli;
    cli.saveSettings({{"favourites", QStringList{"alerts/alarm", "gone/icon", "arrows/arrow-up"}},
                      {"recent", QStringList{"misc/star"}}});
    const QString out = QDir(cli.workDir()).filePath("mine");
    CliRun r = cli.run({"export", "--favourites", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // One path is printed for each file, in list order. gone/icon has no icon to draw and is
    // passed over without failing the export.
    EXPECT_EQ(r.out, (out + "/alarm-line.svg\n" + out + "/arrow-up-line.svg\n").toUtf8());
    r = cli.run({"export", "--recent", "--out", out, "--png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (out + "/star-line.png\n").toUtf8());
}

TEST(CliFavourites, ExportOfAnEmptyListSaysSo)
{
    CliProcess cli;
    // The list holds one id, but none that the catalog knows, so the export treats it as empty.
    // The recent list is not stored at all and must end the same way.
    cli.saveSettings({{"favourites", QStringList{"gone/icon"}}});
    const QString out = QDir(cli.workDir()).filePath("none");
    for (const auto &[option, message] : {std::pair{"--favourites", "no favourites to export"},
                                          std::pair{"--recent", "no recent icons to export"}}) {
        const CliRun r = cli.run({"export", option, "--out", out});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, QString("pictavo-cli: ") + message + "\n");
    }
    EXPECT_FALSE(QFile::exists(out)) << "nothing is written";
}

TEST(CliFavourites, ASettingsFileThatCannotBeWrittenIsReported)
{
    CliProcess cli;
    // A folder where the file should be: not even root can write it.
    ASSERT_TRUE(QDir().mkpath(storePath(cli)));
    // "bell" is a known icon, so the run gets past the lookup, which would end with status 2, and
    // fails at the store with status 4.
    const CliRun r = cli.run({"favourites", "add", "bell"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err, "pictavo-cli: cannot write the settings file " + storePath(cli) + "\n");
}

// Eight runs at once, each adding (then removing) an icon of its own: QSettings alone would
// write each run's whole list over the others'.
TEST(CliFavourites, ConcurrentChangesAreAllKept)
{
    const QStringList ids{"arrows/arrow-up",  "arrows/arrow-left", "alerts/bell",
                          "alerts/bell-ring", "alerts/door-bell",  "alerts/alarm",
                          "misc/star",        "misc/blank"};
    CliProcess cli;
    const auto together = [&](const char *action) {
        // All the processes are started before the first is waited for. Finishing each one in the
        // loop that starts it would run them one after another and test nothing concurrent.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString &id : ids)
            runs.push_back(cli.start({"favourites", action, id}));
        for (auto &run : runs) {
            const CliRun r = CliProcess::finish(*run);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
        }
    };
    // A lost update depends on timing, so one good round proves little. Each round begins with the
    // empty list that the removals of the round before must leave.
    for (int round = 0; round < 4; ++round) {
        together("add");
        QStringList stored = appFavourites(cli);
        // The runs may save in any order, so only the set of ids can be compared. An id stored
        // twice would still show as an extra entry.
        stored.sort();
        QStringList expected = ids;
        expected.sort();
        EXPECT_EQ(stored, expected) << "round " << round;
        together("remove");
        // A removal overwritten by another run's older list would leave its icon behind here.
        EXPECT_EQ(appFavourites(cli), QStringList()) << "round " << round;
    }
}

// A settings file that is no regular file, or is far too large, is never read (a FIFO would
// hang the run) nor written over.
TEST(CliFavourites, ASettingsFileThatIsNoFileOrTooLargeIsLeftAlone)
{
    struct Case {
        const char *label;
        // Creates the odd file at the given path. It returns void because the ASSERT macros inside
        // need that, and a failed one leaves only this function, not the test.
        std::function<void(const QString &)> make;
        QString kind; // what the message says the file is
    };
    const Case cases[] = {
        {"fifo",
         [](const QString &path) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         "is a FIFO, not a regular file"},
        {"socket",
         [](const QString &path) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Zeroed, so the path copied in below without its terminator still ends in a null
             // byte. The strict less-than check keeps room for it.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray native = QFile::encodeName(path);
             ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
             std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
             // Binding is what creates the entry in the file system, and it stays there after the
             // descriptor is closed.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
             ::close(fd);
         },
         "is a socket, not a regular file"},
        {"huge",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // A readable setting at the very start: a run that read even part of the file could
             // list alerts/bell, while the checks below expect no output.
             file.write("favourites=alerts/bell\n");
             // 3 * 2^30 is 3,221,225,472 bytes, far over the limit of 1,048,576. The LL suffix is
             // needed because the result does not fit a 32-bit int.
             ASSERT_TRUE(file.resize(3LL << 30)); // sparse: no disk taken
         },
         "is larger than 1 MiB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        CliProcess cli;
        // Short enough for a socket's name.
        QDir().mkpath(QDir(cli.rootDir()).filePath("config/Pictavo"));
        c.make(storePath(cli));
        struct stat before {};
        // Also stops the test if the case could not create its file. stat does not open the path,
        // so it cannot hang on the FIFO.
        ASSERT_EQ(::stat(QFile::encodeName(storePath(cli)).constData(), &before), 0);
        const QString why = "the settings file " + storePath(cli) + ' ' + c.kind;

        CliRun r = cli.run({"favourites", "add", "bell"});
        EXPECT_EQ(r.status, 4);
        EXPECT_EQ(r.err, "pictavo-cli: favourites not changed: " + why + "\n");
        // Reading goes on where changing gives up: the same fault is only a warning here, with
        // status 0 and the empty default list.
        for (const QStringList &args :
             {QStringList{"favourites"}, QStringList{"list", "--favourites"}}) {
            r = cli.run(args);
            EXPECT_EQ(r.status, 0) << args.join(' ').toStdString();
            EXPECT_EQ(r.out, QByteArray());
            EXPECT_EQ(r.err,
                      "pictavo-cli: " + why + "; it is not read, and the defaults are used\n");
        }
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(storePath(cli)).constData(), &after), 0);
        // The inode shows a file swapped in by renaming, the size one written in place. The mode
        // below includes the file type, so a FIFO has to remain a FIFO.
        EXPECT_EQ(after.st_ino, before.st_ino) << "nothing was written over it";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

TEST(CliFavourites, ASymlinkToASettingsFileIsFollowed)
{
    CliProcess cli;
    const QString real = QDir(cli.rootDir()).filePath("real.conf");
    writeFile(real, "[General]\nfavourites=alerts/alarm\n");
    QDir().mkpath(QFileInfo(storePath(cli)).path());
    // The first argument is the target and the second the link to create, whose folder must
    // already exist.
    ASSERT_TRUE(QFile::link(real, storePath(cli)));
    EXPECT_EQ(cli.run({"favourites"}).out, lines({"alerts/alarm"}));
    const CliRun r = cli.run({"favourites", "add", "bell"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(cli.run({"favourites"}).out, lines({"alerts/alarm", "alerts/bell"}));
}

// A file QSettings cannot parse would be written back with only what parsed: the lists and
// every other setting after the fault would be gone.
TEST(CliFavourites, ASettingsFileThatDoesNotParseIsNotRewritten)
{
    for (const QByteArray &garbage :
         {QByteArray("\x89PNG\r\n\x1a\n[IHDR\x00\x01\nfavourites=alerts/bell\nrecent=misc/star\n"),
          QByteArray("[General]\nfavourites=alerts/bell\nnot a setting\nonboarded=true\n"),
          QByteArray("[General]\nfavourites=alerts/bell\n[Other]\njunk\nrecent=misc/star\n")}) {
        CliProcess cli;
        QDir().mkpath(QFileInfo(storePath(cli)).path());
        writeFile(storePath(cli), garbage);
        // Both commands would change a list that held alerts/bell: alarm is new to it and bell is
        // in it. An unchanged file therefore means the run refused, not that it had nothing to do.
        for (const QStringList &args : {QStringList{"favourites", "add", "alarm"},
                                        QStringList{"favourites", "remove", "bell"}}) {
            const CliRun r = cli.run(args);
            EXPECT_EQ(r.status, 4) << args.join(' ').toStdString() << ": " << garbage.toStdString();
            EXPECT_EQ(r.err, "pictavo-cli: favourites not changed: the settings file "
                                 + storePath(cli)
                                 + " is not in the settings format; it is left as it is\n");
            EXPECT_EQ(storeText(cli), garbage);
        }
    }
}

} // namespace
