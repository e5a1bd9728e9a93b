// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The drag source: a file in the drag folder, offered as a URL plus the SVG bytes.

#include "ActionsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drags an icon through the model's actions and compares three results: the mime data handed back,
// the files on disk and the toast. A test first sets what the drag depends on, such as the export
// pattern, TMPDIR, XDG_RUNTIME_DIR or something already sitting at the drag folder's path, and
// drags after that. A drag that works carries a file URL plus the same bytes as SVG and stays
// silent. One that fails carries no formats and shows the text below. The parameterized suites
// keep their scene in a setup function, and where that returns false the test is skipped.
const QString cannotPrepare = QStringLiteral("Could not prepare the drag");

// The caller owns what dragData returns, so it is wrapped at once. A test that ignores the result
// deletes the mime data at the end of that statement, while the written file stays on disk.
std::unique_ptr<QMimeData> drag(AppModel &model, const Icon &icon)
{
    return std::unique_ptr<QMimeData>(model.actions()->dragData(icon));
}

// The drag folder's name in a temporary directory: one per user.
QString userFolder()
{
    // The effective user id is used, so a process of user 1000 expects "PictavoDrag-1000".
    return "PictavoDrag-" + QString::number(::geteuid());
}

// Gives the permission bits of the path itself. lstat does not follow a symlink, so a link put in
// place of a folder is not mistaken for its target.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    // The mask drops the file type: a closed directory has st_mode 040700, which leaves 0700. A
    // failed lstat gives mode_t(-1), a value the mask can never produce, so it cannot pass for a
    // real mode.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

TEST_F(ActionsTest, DragOffersTheWrittenFile)
{
    EXPECT_EQ(IconActions::dragFolder(), tempDir() + "/" + userFolder());
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    const QString file = tempDir() + "/" + userFolder() + "/bell-line.svg";
    // The expected bytes come from the look with the same settings, so the test holds whatever
    // markup the icon has.
    const QByteArray svg = model().look()->styledSVG(icon("bell"))->toUtf8();

    // Sorted so that the comparison does not depend on the order in which the formats were set.
    QStringList formats = data->formats();
    formats.sort();
    EXPECT_EQ(formats, QStringList({"image/svg+xml", "text/uri-list"}));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile(file)}));
    EXPECT_EQ(data->urls().value(0).scheme(), "file");
    EXPECT_EQ(data->data("image/svg+xml"), svg);
    EXPECT_EQ(readFile(file), svg);
    // Masks out the read and write bits of group and others and expects none left. Execute bits
    // are not looked at here; the tests that compare with 0700 cover them.
    EXPECT_EQ(QFileInfo(IconActions::dragFolder()).permissions()
                  & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                     | QFileDevice::WriteGroup),
              QFileDevice::Permissions())
        << "the folder is closed to other users";
    EXPECT_FALSE(model().app()->toast());
}

TEST_F(ActionsTest, DragReplacesAnEarlierFileOfTheSameName)
{
    drag(model(), icon("bell"));
    // A new colour makes the second SVG differ from the first, so a file left over from the first
    // drag would be noticed.
    model().look()->setColorHex(QString("#3366FF"));
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    const QByteArray file = readFile(tempDir() + "/" + userFolder() + "/bell-line.svg");
    EXPECT_TRUE(file.contains("#3366FF"));
    EXPECT_EQ(file, data->data("image/svg+xml"));
    // One path in the whole temporary directory means the second drag made neither a numbered copy
    // nor a second folder.
    EXPECT_EQ(filesBelow(tempDir()), QStringList({userFolder() + "/bell-line.svg"}));
}

TEST_F(ActionsTest, DragFolderIsCreatedWithItsParents)
{
    // Neither "not" nor "not/yet" exists, so three levels have to be made, counting the user's own
    // folder.
    const QString deeper = tempDir() + "/not/yet";
    // Qt takes the temporary path from TMPDIR on Unix, so this must be set before the drag looks
    // for its folder.
    qputenv("TMPDIR", deeper.toLocal8Bit());
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_FALSE(data->urls().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(deeper + "/" + userFolder() + "/bell-line.svg"));
}

// The label doubles as the test's name, the pattern goes to setExportPattern, and the icon is the
// name that is looked up.
struct EscapeCase {
    const char *label;
    QString pattern;
    QString icon;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// the struct's raw bytes.
void PrintTo(const EscapeCase &c, std::ostream *os)
{
    *os << c.label;
}

// Adds the parameter to the existing fixture through WithParamInterface. TestWithParam would bring
// in testing::Test a second time.
class DragRefusal : public ActionsTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(DragRefusal, NameThatIsNotOneFileNameCarriesNothing)
{
    const EscapeCase c = GetParam();
    model().actions()->setExportPattern(c.pattern);
    const std::unique_ptr<QMimeData> data = drag(model(), icon(c.icon));
    EXPECT_EQ(data->formats(), QStringList());
    // Looks through the work folder and not just the drag folder, since a name such as ../bell.svg
    // would land outside the latter.
    EXPECT_EQ(filesBelow(workDir()), QStringList()) << "nothing written anywhere";
    EXPECT_EQ(model().app()->toast(), cannotPrepare);
}

// The patterns still hold a slash once the tokens are filled in: "{name}/{style}" becomes
// bell/line.svg and "{name}-{style}/" becomes bell-line/.svg. The empty first argument leaves the
// suite without a prefix. Labels must be unique and made of letters, digits or underscores,
// because they end up in the test names.
INSTANTIATE_TEST_SUITE_P(, DragRefusal,
                         ::testing::Values(EscapeCase{"SlashInPattern", "{name}/{style}", "bell"},
                                           EscapeCase{"ParentInPattern", "../{name}", "bell"},
                                           EscapeCase{"TwoUpInPattern", "../../{name}", "bell"},
                                           EscapeCase{"AbsolutePattern", "/{name}", "bell"},
                                           EscapeCase{"SlashAfterName", "{name}/x", "bell"},
                                           EscapeCase{"TrailingSlash", "{name}-{style}/", "bell"}),
                         [](const auto &info) { return std::string(info.param.label); });

// The file cannot be had: the drag carries nothing, says so, and nothing lands elsewhere.
struct BlockedCase {
    const char *label;
    // A plain function pointer, so the lambdas given for it cannot capture. What they need comes
    // in as arguments: the model to spoil the name, the directory to spoil the folder.
    void (*setup)(AppModel &, const QString &tempDir);
};

void PrintTo(const BlockedCase &c, std::ostream *os)
{
    *os << c.label;
}

class DragBlocked : public ActionsTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(DragBlocked, CarriesNothingAndSaysSo)
{
    GetParam().setup(model(), tempDir());
    // Taken after the setup, which may itself write a file; the comparison at the end is then
    // about the drag alone.
    const QStringList before = filesBelow(workDir());
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_EQ(data->formats(), QStringList());
    EXPECT_EQ(model().app()->toast(), cannotPrepare);
    EXPECT_EQ(filesBelow(workDir()), before);
}

INSTANTIATE_TEST_SUITE_P(, DragBlocked,
                         ::testing::Values(BlockedCase{"NameTooLong",
                                                       [](AppModel &model, const QString &) {
                                                           // 300 characters plus ".svg" make 304 bytes, more
                                                           // than the 255 that Linux allows for one name.
                                                           model.actions()->setExportPattern(
                                                               QString(300, 'x')); // over NAME_MAX
                                                       }},
                                           BlockedCase{"NoFolderCanBeMade",
                                                       [](AppModel &, const QString &tmp) {
                                                           // A regular file cannot have children, so making
                                                           // "file/below" fails for root as well. Permission
                                                           // bits would not stop root.
                                                           writeFile(tmp + "/file", "x");
                                                           qputenv("TMPDIR",
                                                                   QFile::encodeName(
                                                                       tmp + "/file/below"));
                                                       }}),
                         [](const auto &info) { return std::string(info.param.label); });

// Something other than our own closed folder holds the drag folder's name. It is left exactly
// as it is (not tightened, not emptied, not followed) and the drag goes to a fresh folder
// beside it, which later drags keep using.
struct UntrustedCase {
    const char *label;
    // Puts it at `folder`; `outside` holds the file a planted link points to. False: skip.
    bool (*setup)(const QString &folder, const QString &outside);
};

void PrintTo(const UntrustedCase &c, std::ostream *os)
{
    *os << c.label;
}

// Makes a real folder with the given mode and, under the very name the drag would write, a link to
// target.svg. Writing through that link would overwrite the file outside. The first step that
// fails ends the chain and returns false.
bool openFolderWithPlantedLink(const QString &folder, const QString &outside, mode_t mode)
{
    // The mode is set by chmod because mkdir is subject to the umask: with 022, a requested 0777
    // would come out as 0755.
    return QDir().mkdir(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0
           && QFile::link(outside + "/target.svg", folder + "/bell-line.svg");
}

class DragFolderUntrusted : public ActionsTest,
                            public ::testing::WithParamInterface<UntrustedCase> {};

TEST_P(DragFolderUntrusted, IsLeftAloneForAFreshOne)
{
    const QString outside = path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // Known content, compared after the drag to show that no link was written through.
    writeFile(outside + "/target.svg", "precious");
    // Asking for the path must not create anything, because the setups put their own file, link or
    // folder there and mkdir or link fails on a taken name.
    const QString folder = IconActions::dragFolder();
    if (!GetParam().setup(folder, outside))
        GTEST_SKIP() << "needs root to give a folder to another user";
    const QFileInfo before(folder);
    const mode_t modeBefore = modeOf(folder);
    // Listed only for a real folder. isDir follows links, so without the second test a link would
    // list its target. System brings in dangling links and Hidden the dot files.
    const QStringList inside = before.isDir() && !before.isSymLink()
                                   ? QDir(folder).entryList(QDir::AllEntries | QDir::System
                                                            | QDir::Hidden | QDir::NoDotAndDotDot)
                                   : QStringList();

    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    // Stops here when there is no URL, since first() below needs one; the toast is printed as the
    // reason.
    ASSERT_EQ(data->urls().size(), 1) << model().app()->toast().value_or("").toStdString();
    const QString file = data->urls().first().toLocalFile();
    const QString fresh = QFileInfo(file).path();
    // The fresh folder is a sibling whose name extends the taken one, as in
    // PictavoDrag-1000-something.
    EXPECT_TRUE(fresh.startsWith(folder + "-")) << fresh.toStdString();
    EXPECT_EQ(QFileInfo(file).fileName(), "bell-line.svg");
    EXPECT_EQ(readFile(file), data->data("image/svg+xml"));
    EXPECT_EQ(modeOf(fresh), mode_t(0700));
    EXPECT_FALSE(QFileInfo(fresh).isSymLink());
    EXPECT_FALSE(model().app()->toast());

    EXPECT_EQ(readFile(outside + "/target.svg"), "precious");
    // Catches a file created through a link: bell-line.svg if the folder link was followed, or
    // not-yet if the dangling one was.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"target.svg"}));
    EXPECT_EQ(modeOf(folder), modeBefore) << "not repaired";
    EXPECT_EQ(QFileInfo(folder).isSymLink(), before.isSymLink());
    // Filled only in the planted-link cases. A file, a link or an empty folder gives nothing to
    // compare.
    if (!inside.isEmpty()) {
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                         | QDir::NoDotAndDotDot),
                  inside);
    }

    // The taken name is still in the way, so equal URLs show that the second drag found the fresh
    // folder again and did not make another.
    const std::unique_ptr<QMimeData> again = drag(model(), icon("bell"));
    EXPECT_EQ(again->urls(), data->urls()) << "one fresh folder, not one per drag";
}

INSTANTIATE_TEST_SUITE_P(
    , DragFolderUntrusted,
    ::testing::Values(UntrustedCase{"IsAFile",
                                    [](const QString &folder, const QString &) {
                                        writeFile(folder, "not a folder");
                                        return true;
                                    }},
                      UntrustedCase{"IsASymlinkToAFolder",
                                    [](const QString &folder, const QString &outside) {
                                        // QFile::link takes the target first and the new link's
                                        // name second.
                                        return QFile::link(outside, folder);
                                    }},
                      UntrustedCase{"IsADanglingSymlink",
                                    [](const QString &folder, const QString &outside) {
                                        // The target is never made. A check that follows links
                                        // sees nothing at this path, yet the name is taken.
                                        return QFile::link(outside + "/not-yet", folder);
                                    }},
                      UntrustedCase{"WasOpenToEveryoneAndHoldsAPlantedLink",
                                    [](const QString &folder, const QString &outside) {
                                        return openFolderWithPlantedLink(folder, outside, 0777);
                                    }},
                      UntrustedCase{"WasOpenToTheGroupAndHoldsAPlantedLink",
                                    [](const QString &folder, const QString &outside) {
                                        // Others have no access at 0770, but write access for the
                                        // group is already enough to have the folder passed over.
                                        return openFolderWithPlantedLink(folder, outside, 0770);
                                    }},
                      UntrustedCase{"BelongsToAnotherUser",
                                    [](const QString &folder, const QString &) {
                                        // Giving a folder away takes root, so other users skip
                                        // this case before anything is created.
                                        if (::geteuid() != 0)
                                            return false;
                                        return QDir().mkdir(folder)
                                               && ::chown(QFile::encodeName(folder).constData(),
                                                          65534, 65534)
                                                      == 0;
                                    }}),
    [](const auto &info) { return std::string(info.param.label); });

// The counterpart of the group and everyone cases: at 0755 nobody but the owner could have put
// entries inside. The folder is therefore kept under its plain name and its mode tightened to
// 0700, with no sibling made.
TEST_F(ActionsTest, DragFolderOthersCouldOnlyReadIsClosedAndUsed)
{
    const QString folder = IconActions::dragFolder();
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile(folder + "/bell-line.svg")}));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
}

// The runtime directory is preferred when it is the user's own; otherwise the temporary one.
struct RuntimeCase {
    const char *label;
    bool (*setup)(const QString &dir); // makes the directory XDG_RUNTIME_DIR names; false: skip
    // True when the drag folder is expected inside the runtime directory, false when it should
    // fall back to the temporary one.
    bool used;
};

void PrintTo(const RuntimeCase &c, std::ostream *os)
{
    *os << c.label;
}

class DragRuntimeDirectory : public ActionsTest,
                             public ::testing::WithParamInterface<RuntimeCase> {};

TEST_P(DragRuntimeDirectory, IsUsedOnlyWhenOursAndClosed)
{
    const RuntimeCase &c = GetParam();
    const QString runtime = path("run");
    if (!c.setup(runtime))
        GTEST_SKIP() << "needs root to give a folder to another user";
    // Set after the setup has run and before dragFolder is asked, since the answer depends on both
    // the variable and what exists at that path.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Inside the runtime directory, which belongs to one user, the folder name carries no user id.
    // In the temporary directory, which users may share, it does.
    const QString expected = c.used ? runtime + "/PictavoDrag" : tempDir() + "/" + userFolder();
    EXPECT_EQ(IconActions::dragFolder(), expected);
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile(expected + "/bell-line.svg")}));
}

// chmod follows mkdir so that the umask cannot change the mode under test.
bool makeRuntime(const QString &dir, mode_t mode)
{
    return QDir().mkdir(dir) && ::chmod(QFile::encodeName(dir).constData(), mode) == 0;
}

// Own is the one row that leads to the runtime directory. Missing sets the variable to a path that
// was never made, and its setup returns true so that the test still runs.
INSTANTIATE_TEST_SUITE_P(
    , DragRuntimeDirectory,
    ::testing::Values(
        RuntimeCase{"Own", [](const QString &dir) { return makeRuntime(dir, 0700); }, true},
        RuntimeCase{"Missing", [](const QString &) { return true; }, false},
        RuntimeCase{"OpenToEveryone", [](const QString &dir) { return makeRuntime(dir, 01777); },
                    false},
        RuntimeCase{"AFile",
                    [](const QString &dir) {
                        writeFile(dir, "x");
                        return true;
                    },
                    false},
        RuntimeCase{"AnotherUsers",
                    [](const QString &dir) {
                        // The user id is tested first, so nothing is made without root. The mode
                        // is 0700 as in Own, which leaves the owner as the sole difference.
                        return ::geteuid() == 0 && makeRuntime(dir, 0700)
                               && ::chown(QFile::encodeName(dir).constData(), 65534, 65534) == 0;
                    },
                    false}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ActionsTest, DragRuntimeDirectoryMustBeAbsolute)
{
    // A relative value would mean a different folder for every working directory; the XDG rules
    // have such a value ignored.
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    EXPECT_EQ(IconActions::dragFolder(), tempDir() + "/" + userFolder());
}

// Two ordinary users drag on one machine, one after the other, with one temporary directory:
// each gets a folder of their own and both drags carry the file.
TEST_F(ActionsTest, DragWorksForEveryUserOfTheMachine)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "needs root and setpriv to act as two ordinary users";
    const QString shared = path("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0); // as /tmp
    // The work folder is root's and owner-only: the users must reach the shared one inside.
    QFile::setPermissions(workDir(), QFile::permissions(workDir()) | QFileDevice::ExeOther);
    // The second user runs with the first one's folder already in the shared directory, so a name
    // common to both would collide.
    for (const unsigned user : {4242u, 4343u}) {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", shared);
        // The home directory inherited from root would not be writable for these users.
        env.insert("HOME", shared);
        // Removed so that the temporary directory decides where the folder goes.
        env.remove("XDG_RUNTIME_DIR");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        probe.setProcessEnvironment(env);
        probe.setWorkingDirectory(shared);
        const QString id = QString::number(user);
        // The group id and the supplementary groups are dropped along with the user id, so the
        // probe keeps none of root's group rights.
        probe.start("setpriv",
                    {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", DRAG_PROBE});
        // Ends the test if the probe does not start or runs longer than 30 seconds; the exit code
        // means nothing before it has finished.
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(probe.exitCode(), 0)
            << "user " << user << ": " << probe.readAllStandardError().toStdString();
        const QString folder = shared + "/PictavoDrag-" + id;
        // The probe prints the path of its file, and trimmed removes the line end. User 4242
        // should give PictavoDrag-4242/bell-line.svg below the shared directory.
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
                  folder + "/bell-line.svg");
        EXPECT_EQ(QFileInfo(folder).ownerId(), user);
        EXPECT_EQ(modeOf(folder), mode_t(0700));
    }
}

} // namespace
