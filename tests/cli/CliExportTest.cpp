// pictavo-cli export: file names, atomic writes, the no-overwrite rule and the refusals.
#include "CliProcess.h"

#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const Icon &fixtureIcon(const QString &id)
{
    for (const Icon &icon : CliProcess::fixture().icons)
        if (icon.id == id)
            return icon;
    ADD_FAILURE() << "no fixture icon " << id.toStdString();
    static const Icon none;
    return none;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every file below root, relative, sorted: shows exactly what a run left behind.
QStringList tree(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

class ExportTest : public ::testing::Test {
protected:
    QString out(const QString &name = QString()) const
    {
        const QString dir = QDir(cli.workDir()).filePath("icons");
        return name.isEmpty() ? dir : QDir(dir).filePath(name);
    }
    CliProcess cli;
};

TEST_F(ExportTest, SvgFilesNamedByTheDefaultPattern)
{
    const CliRun r = cli.run({"export", "bell", "arrows/arrow-left", "--out", out(), "--style", "duotone", "--color", "#224466"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(r.out, (out("bell-duotone.svg") + "\n" + out("arrow-left-duotone.svg") + "\n").toUtf8());
    StyleSettings s;
    s.style = IconStyle::duotone;
    s.colorHex = "#224466";
    EXPECT_EQ(readAll(out("bell-duotone.svg")), IconStyling::styledSVG(fixtureIcon("alerts/bell"), s)->toUtf8());
    EXPECT_EQ(readAll(out("arrow-left-duotone.svg")), IconStyling::styledSVG(fixtureIcon("arrows/arrow-left"), s)->toUtf8());
    EXPECT_EQ(tree(cli.workDir()), QStringList({"icons/arrow-left-duotone.svg", "icons/bell-duotone.svg"}));
}

TEST_F(ExportTest, CodeFormatsGiveTheirTextAndExtension)
{
    for (CodeFormat f : {CodeFormat::react, CodeFormat::reactNative, CodeFormat::vue}) {
        const QString dir = out(CodeFormats::raw(f));
        const CliRun r = cli.run({"export", "--category", "arrows", "--out", dir, "--format", CodeFormats::raw(f)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        for (const QString id : {"arrows/arrow-up", "arrows/arrow-left"}) {
            const Icon &icon = fixtureIcon(id);
            const auto code = CodeFormats::code(f, icon.name, *IconStyling::styledSVG(icon, StyleSettings()));
            const QString path = QDir(dir).filePath(icon.name + "-line." + code.ext);
            EXPECT_EQ(readAll(path).toStdString(), code.text.toStdString()) << path.toStdString();
            EXPECT_TRUE(r.out.contains((path + "\n").toUtf8()));
        }
        EXPECT_EQ(r.out.count('\n'), 2);
    }
}

TEST_F(ExportTest, PatternFromOptionThenSavedSettingsThenDefault)
{
    cli.saveSettings({{"exportPattern", "{style}_{name}"}});
    ASSERT_EQ(cli.run({"export", "star", "--out", out("saved")}).status, 0);
    EXPECT_EQ(tree(out("saved")), QStringList({"line_star.svg"}));

    ASSERT_EQ(cli.run({"export", "star", "--out", out("given"), "--pattern", "icon-{name}-{name}"}).status, 0);
    EXPECT_EQ(tree(out("given")), QStringList({"icon-star-star.svg"}));

    // An empty saved pattern is ignored, as the app ignores it.
    cli.saveSettings({{"exportPattern", ""}});
    ASSERT_EQ(cli.run({"export", "star", "--out", out("empty")}).status, 0);
    EXPECT_EQ(tree(out("empty")), QStringList({"star-line.svg"}));
}

TEST_F(ExportTest, QueryExportsTheRankedMatches)
{
    const CliRun r = cli.run({"export", "--query", "arrow up", "--out", out(), "--format", "react"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_EQ(tree(out()).size(), 1);
}

TEST_F(ExportTest, ExistingFileIsKeptUnlessForced)
{
    QDir().mkpath(out());
    writeFile(out("bell-line.svg"), "mine");
    const CliRun kept = cli.run({"export", "bell", "star", "--out", out()});
    EXPECT_EQ(kept.status, 4);
    EXPECT_TRUE(kept.err.contains("kept " + out("bell-line.svg") + ": the file exists (--force replaces it)")) << kept.err.toStdString();
    EXPECT_EQ(kept.err.count('\n'), 1);
    EXPECT_EQ(readAll(out("bell-line.svg")), "mine");
    // The other icon is still written, and only it is reported as written.
    EXPECT_EQ(kept.out, (out("star-line.svg") + "\n").toUtf8());

    const CliRun forced = cli.run({"export", "bell", "star", "--out", out(), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_EQ(readAll(out("bell-line.svg")), IconStyling::styledSVG(fixtureIcon("alerts/bell"), StyleSettings())->toUtf8());
    EXPECT_EQ(tree(out()), QStringList({"bell-line.svg", "star-line.svg"}));
}

TEST_F(ExportTest, DanglingSymlinkCountsAsExisting)
{
    QDir().mkpath(out());
    const QString target = QDir(cli.rootDir()).filePath("elsewhere.svg");
    ASSERT_TRUE(QFile::link(target, out("bell-line.svg")));
    EXPECT_EQ(cli.run({"export", "bell", "--out", out()}).status, 4);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(out("bell-line.svg")).isSymLink());
}

TEST_F(ExportTest, NameWithSlashIsRefusedAndNothingLeavesTheFolder)
{
    const QString before = tree(cli.rootDir()).join(',');
    // An icon name with a slash, and patterns that try to climb out or into a subfolder.
    struct Case { QStringList args; QString name; };
    for (const Case &c : {Case{{"odd/slash/name"}, "slash/name-line.svg"},
                          Case{{"bell", "--pattern", "../{name}"}, "../bell.svg"},
                          Case{{"bell", "--pattern", cli.rootDir() + "/{name}"}, cli.rootDir() + "/bell.svg"},
                          Case{{"bell", "--pattern", "{style}/{name}"}, "line/bell.svg"}}) {
        const CliRun r = cli.run(QStringList{"export"} + c.args + QStringList{"--out", out()});
        EXPECT_EQ(r.status, 4) << c.name.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("the file name \"" + c.name + "\" contains a path separator")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1);
    }
    EXPECT_TRUE(tree(out()).isEmpty());
    EXPECT_EQ(tree(cli.rootDir()).join(','), before);
}

TEST_F(ExportTest, SlashRefusalDoesNotStopTheOthers)
{
    const CliRun r = cli.run({"export", "--category", "odd", "--out", out()});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, (out("bell-line.svg") + "\n").toUtf8());
    EXPECT_EQ(tree(out()), QStringList({"bell-line.svg"}));
}

TEST_F(ExportTest, TwoIconsOneFileNameWritesTheFirstOnly)
{
    // Two icons are named bell; a second write would silently replace the first.
    const CliRun r = cli.run({"export", "--query", "bell", "--pattern", "{name}", "--out", out(), "--force"});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("refused odd/bell: \"bell.svg\" was already written for alerts/bell")) << r.err.toStdString();
    EXPECT_EQ(readAll(out("bell.svg")), IconStyling::styledSVG(fixtureIcon("alerts/bell"), StyleSettings())->toUtf8());
    EXPECT_EQ(tree(out()), QStringList({"alarm.svg", "bell-ring.svg", "bell.svg", "door-bell.svg"}));
}

TEST_F(ExportTest, SameIconTwiceIsWrittenOnce)
{
    const CliRun r = cli.run({"export", "bell", "alerts/bell", "--out", out()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (out("bell-line.svg") + "\n").toUtf8());
}

TEST_F(ExportTest, MissingDrawingIsStatusTwoAfterTheOthers)
{
    const CliRun r = cli.run({"export", "--category", "misc", "--out", out()});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("no drawing of misc/blank for style line at size 20")) << r.err.toStdString();
    EXPECT_EQ(tree(out()), QStringList({"star-line.svg"}));
}

TEST_F(ExportTest, PngFiles)
{
    const CliRun r = cli.run({"export", "bell", "star", "--png", "--pixels", "40", "--out", out(), "--style", "solid"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(tree(out()), QStringList({"bell-solid.png", "star-solid.png"}));
    EXPECT_EQ(QImage(out("star-solid.png"), "PNG").size(), QSize(40, 40));

    ASSERT_EQ(cli.run({"export", "bell", "--png", "--size", "24", "--out", out("big")}).status, 0);
    EXPECT_EQ(QImage(out("big/bell-line.png"), "PNG").size(), QSize(96, 96));
}

TEST_F(ExportTest, OutFolderIsCreatedButMustBeAFolder)
{
    ASSERT_EQ(cli.run({"export", "star", "--out", out("a/b/c")}).status, 0);
    EXPECT_EQ(tree(out("a/b/c")), QStringList({"star-line.svg"}));

    writeFile(QDir(cli.workDir()).filePath("plain"), "x");
    const CliRun r = cli.run({"export", "star", "--out", QDir(cli.workDir()).filePath("plain")});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("cannot create directory " + QDir(cli.workDir()).filePath("plain"))) << r.err.toStdString();
    EXPECT_EQ(readAll(QDir(cli.workDir()).filePath("plain")), "x");
}

TEST_F(ExportTest, UnwritableFolderIsStatusFourAndSaysWhy)
{
    QDir().mkpath(out());
    QFile::setPermissions(out(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(out()).isWritable()) // running as root
        GTEST_SKIP() << "permissions are not enforced for this user";
    const CliRun r = cli.run({"export", "star", "--out", out()});
    QFile::setPermissions(out(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("cannot write " + out("star-line.svg") + ": ")) << r.err.toStdString();
    EXPECT_TRUE(tree(out()).isEmpty());
}

} // namespace
