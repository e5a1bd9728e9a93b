// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-cli export: file names, atomic writes, the no-overwrite rule and the refusals.
#include "CliProcess.h"

#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

// An id no account has, for runs as an ordinary user (root only).
constexpr unsigned ordinaryUser = 4242;

// Every file below root, relative, sorted: shows exactly what a run left behind.
QStringList tree(const QString &root)
{
    QStringList files;
    // Hidden brings in a temporary file left behind, whose name starts with a dot; System brings
    // in FIFOs, sockets, devices and broken links. Folders are not listed, so a missing root and
    // an empty one both give an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order. The sort goes by UTF-16 code unit, so lists compared with
    // this one must be written in that order: '-' before '.', and small letters before '{'.
    files.sort();
    return files;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own CliProcess
// and nothing planted by one test reaches the next.
class ExportTest : public ::testing::Test {
protected:
    // Gives a path in the "icons" folder of the work directory, or that folder itself for an empty
    // name. It creates nothing: tests that plant an entry there call mkpath first, the others
    // leave the folder to the command.
    QString out(const QString &name = QString()) const
    {
        const QString dir = QDir(cli.workDir()).filePath("icons");
        return name.isEmpty() ? dir : QDir(dir).filePath(name);
    }
    // What a test sets here, such as saved settings, stays in force for its later runs, so the
    // order of calls within a test matters.
    CliProcess cli;
};

TEST_F(ExportTest, SvgFilesNamedByTheDefaultPattern)
{
    // One icon is given by its bare name and one with its category; both forms must lead to a file
    // named by the bare name.
    const CliRun r = cli.run({"export", "bell", "arrows/arrow-left", "--out", out(), "--style",
                              "duotone", "--color", "#224466"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    // Paths are printed in argument order, bell first, although the sorted listing below has
    // arrow-left first.
    EXPECT_EQ(r.out,
              (out("bell-duotone.svg") + "\n" + out("arrow-left-duotone.svg") + "\n").toUtf8());
    StyleSettings s;
    s.style = IconStyle::Duotone;
    s.colorHex = "#224466";
    // The expected bytes come from the library called in this process, so the test holds the
    // command to the shared styling code and not to a stored copy of the drawing.
    EXPECT_EQ(readAll(out("bell-duotone.svg")),
              IconStyling::styledSVG(CliProcess::fixtureIcon("alerts/bell"), s)->toUtf8());
    EXPECT_EQ(readAll(out("arrow-left-duotone.svg")),
              IconStyling::styledSVG(CliProcess::fixtureIcon("arrows/arrow-left"), s)->toUtf8());
    // Listing the work directory instead of the output folder also shows a file written beside
    // that folder.
    EXPECT_EQ(tree(cli.workDir()),
              QStringList({"icons/arrow-left-duotone.svg", "icons/bell-duotone.svg"}));
}

TEST_F(ExportTest, CodeFormatsGiveTheirTextAndExtension)
{
    for (CodeFormat f : {CodeFormat::React, CodeFormat::ReactNative, CodeFormat::Vue}) {
        // A folder for each format: should two formats share an extension, the second run would
        // otherwise find the first one's files and keep them.
        const QString dir = out(CodeFormats::raw(f));
        const CliRun r = cli.run(
            {"export", "--category", "arrows", "--out", dir, "--format", CodeFormats::raw(f)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        for (const QString id : {"arrows/arrow-up", "arrows/arrow-left"}) {
            const Icon &icon = CliProcess::fixtureIcon(id);
            // The command got no style options, so default settings must reproduce its text; they
            // are also why the file names below carry "line".
            const auto code = CodeFormats::code(f, icon.name,
                                                *IconStyling::styledSVG(icon, StyleSettings()),
                                                StyleSettings());
            const QString path = QDir(dir).filePath(icon.name + "-line." + code.ext);
            EXPECT_EQ(readAll(path).toStdString(), code.text.toStdString()) << path.toStdString();
            EXPECT_TRUE(r.out.contains((path + "\n").toUtf8()));
        }
        // Two printed lines mean the two icons checked above are the whole category, with nothing
        // extra exported.
        EXPECT_EQ(r.out.count('\n'), 2);
    }
}

// Names that make one component name: the files of one export still declare different ones,
// in order, and the Angular selectors follow them.
TEST_F(ExportTest, ComponentNamesAreUniqueWithinOneExport)
{
    // Only the names matter here, so all the icons borrow one drawing. Its key "line-20" matches
    // the default style and the single size the catalog declares.
    const QString shape = *CliProcess::fixtureIcon("arrows/arrow-up").svg(IconStyle::Line, 20);
    QJsonArray icons;
    for (const char *name : {"bell", "Bell", "bell_"})
        icons.append(QJsonObject{
            {"name", name}, {"keywords", QJsonArray()}, {"svgs", QJsonObject{{"line-20", shape}}}});
    const QJsonObject catalog{
        {"sizes", QJsonArray{20}},
        {"categories",
         QJsonArray{
             QJsonObject{{"id", "bells"}, {"label", "Bells"}, {"rep", "bell"}, {"icons", icons}}}}};
    const QString catalogPath = QDir(cli.rootDir()).filePath("bells.json");
    writeFile(catalogPath, QJsonDocument(catalog).toJson());
    // Each text runs on past the name, so a numbered name cannot pass for the plain one: "export
    // const BellIcon = " is not found in "export const BellIcon2 = ".
    const struct {
        const char *format;
        const char *declares; // %1: the component name
    } cases[] = {
        {"react", "export const %1 = "},
        {"react-ts", "export const %1 = forwardRef"},
        {"solid", "export function %1("},
        {"angular", "export class %1 {"},
    };
    for (const auto &c : cases) {
        // With {name} alone as pattern the files are bell, Bell and bell_ plus the extension. The
        // first two differ in case only, so the test needs a case-sensitive file system.
        const CliRun r = cli.run({"export", "--category", "bells", "--catalog", catalogPath,
                                  "--out", out(c.format), "--format", c.format, "--pattern",
                                  "{name}"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QString ext = CodeFormats::ext(*CodeFormats::fromRaw(QString::fromLatin1(c.format)));
        const QStringList files = {"bell", "Bell", "bell_"};
        // The first taker of a component name gets it bare and later ones are numbered from 2 in
        // catalog order: bell gives BellIcon, Bell gives BellIcon2, bell_ gives BellIcon3.
        const QStringList names = {"BellIcon", "BellIcon2", "BellIcon3"};
        for (qsizetype k = 0; k < files.size(); ++k) {
            const QByteArray text = readAll(QDir(out(c.format)).filePath(files[k] + u'.' + ext));
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.declares).arg(names[k]).toUtf8()))
                << c.format << ' ' << names[k].toStdString() << '\n'
                << text.toStdString();
        }
    }
}

TEST_F(ExportTest, PatternFromOptionThenSavedSettingsThenDefault)
{
    // This pattern puts the style first and joins with an underscore, so its result,
    // line_star.svg, cannot be mistaken for the default star-line.svg.
    cli.saveSettings({{"exportPattern", "{style}_{name}"}});
    ASSERT_EQ(cli.run({"export", "star", "--out", out("saved")}).status, 0);
    EXPECT_EQ(tree(out("saved")), QStringList({"line_star.svg"}));

    // The saved pattern is still in place during this run, so the result shows the option winning
    // over it. Using {name} twice checks that each occurrence is filled in.
    ASSERT_EQ(cli.run({"export", "star", "--out", out("given"), "--pattern", "icon-{name}-{name}"})
                  .status,
              0);
    EXPECT_EQ(tree(out("given")), QStringList({"icon-star-star.svg"}));

    // An empty saved pattern is ignored, as the app ignores it.
    cli.saveSettings({{"exportPattern", ""}});
    // With the empty pattern passed over, the name falls back to the default form, the icon's
    // name, a hyphen and the style.
    ASSERT_EQ(cli.run({"export", "star", "--out", out("empty")}).status, 0);
    EXPECT_EQ(tree(out("empty")), QStringList({"star-line.svg"}));
}

TEST_F(ExportTest, QueryExportsTheRankedMatches)
{
    const CliRun r = cli.run(
        {"export", "--query", "arrow up", "--out", out(), "--format", "react"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // One line and one file: the fixtures also hold arrow-left, which matches "arrow" but not
    // "up", so both words have to count.
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_EQ(tree(out()).size(), 1);
}

TEST_F(ExportTest, ExistingFileIsKeptUnlessForced)
{
    // The file is planted before the command runs, so its folder has to be made here.
    QDir().mkpath(out());
    writeFile(out("bell-line.svg"), "mine");
    // Asks for the blocked icon first, so a run that stopped at the first problem would leave star
    // unwritten.
    const CliRun kept = cli.run({"export", "bell", "star", "--out", out()});
    EXPECT_EQ(kept.status, 4);
    EXPECT_TRUE(kept.err.contains("kept " + out("bell-line.svg")
                                  + ": the file exists (--force replaces it)"))
        << kept.err.toStdString();
    // A single line of errors: star, which was written, must not be mentioned here.
    EXPECT_EQ(kept.err.count('\n'), 1);
    EXPECT_EQ(readAll(out("bell-line.svg")), "mine");
    // The other icon is still written, and only it is reported as written.
    EXPECT_EQ(kept.out, (out("star-line.svg") + "\n").toUtf8());

    // By now star-line.svg exists too, left by the first run, so --force has two files to replace.
    const CliRun forced = cli.run({"export", "bell", "star", "--out", out(), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_EQ(
        readAll(out("bell-line.svg")),
        IconStyling::styledSVG(CliProcess::fixtureIcon("alerts/bell"), StyleSettings())->toUtf8());
    // The listing includes hidden files, so it also shows that replacing left no temporary behind.
    EXPECT_EQ(tree(out()), QStringList({"bell-line.svg", "star-line.svg"}));
}

TEST_F(ExportTest, DanglingSymlinkCountsAsExisting)
{
    QDir().mkpath(out());
    const QString target = QDir(cli.rootDir()).filePath("elsewhere.svg");
    // The link is made while its target does not exist. An existence test that follows links would
    // call the name free, and a plain open for writing would then create the target.
    ASSERT_TRUE(QFile::link(target, out("bell-line.svg")));
    EXPECT_EQ(cli.run({"export", "bell", "--out", out()}).status, 4);
    // Nothing may have been written through the link.
    EXPECT_FALSE(QFile::exists(target));
    // isSymLink looks at the entry itself, so it holds although the target is missing.
    EXPECT_TRUE(QFileInfo(out("bell-line.svg")).isSymLink());
}

TEST_F(ExportTest, NameWithSlashIsRefusedAndNothingLeavesTheFolder)
{
    // Taken from the sandbox root, not the output folder, because the patterns below aim at places
    // outside that folder.
    const QString before = tree(cli.rootDir()).join(',');
    // Patterns that put a slash after the name, or try to climb out or into a subfolder.
    struct Case {
        QStringList args;
        QString name;
    };
    // Each pattern is expanded first and the result judged as a whole: "{style}/{name}" becomes
    // "line/bell.svg", refused although it would stay inside the folder. An absolute path is
    // refused by the same rule, for the slashes in it.
    for (const Case &c :
         {Case{{"bell", "--pattern", "{name}/x"}, "bell/x.svg"},
          Case{{"bell", "--pattern", "../{name}"}, "../bell.svg"},
          Case{{"bell", "--pattern", cli.rootDir() + "/{name}"}, cli.rootDir() + "/bell.svg"},
          Case{{"bell", "--pattern", "{style}/{name}"}, "line/bell.svg"}}) {
        const CliRun r = cli.run(QStringList{"export"} + c.args + QStringList{"--out", out()});
        EXPECT_EQ(r.status, 4) << c.name.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("the file name \"" + c.name + "\" contains a path separator"))
            << r.err.toStdString();
        // One icon gives one refusal, with no second message from a later attempt to write.
        EXPECT_EQ(r.err.count('\n'), 1);
    }
    EXPECT_TRUE(tree(out()).isEmpty());
    EXPECT_EQ(tree(cli.rootDir()).join(','), before);
}

TEST_F(ExportTest, SlashRefusalIsReportedForEachIcon)
{
    // One of the two names in this category holds a backslash, which is an ordinary character in a
    // file name here; the refusal is for the slash that the pattern adds.
    const CliRun r = cli.run(
        {"export", "--category", "odd", "--pattern", "{name}/x", "--out", out()});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.out.isEmpty());
    // Compared as a whole to fix the count and the order of the refusals. The raw string keeps the
    // backslash single, as it is printed: only control characters are shown escaped.
    EXPECT_EQ(
        r.err.toStdString(),
        R"(pictavo-cli: refused odd/back\slash: the file name "back\slash/x.svg" contains a path separator
pictavo-cli: refused odd/bell: the file name "bell/x.svg" contains a path separator
)");
    EXPECT_TRUE(tree(out()).isEmpty());
}

TEST_F(ExportTest, TwoIconsOneFileNameWritesTheFirstOnly)
{
    // Two icons are named bell; a second write would silently replace the first.
    const CliRun r = cli.run(
        {"export", "--query", "bell", "--pattern", "{name}", "--out", out(), "--force"});
    // --force does not lift this refusal. It covers files found on disk, while a name already used
    // earlier in the same run stays refused.
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(
        r.err.contains("refused odd/bell: \"bell.svg\" was already written for alerts/bell"))
        << r.err.toStdString();
    // The first match keeps the file, so it must hold the drawing of alerts/bell and not that of
    // odd/bell.
    EXPECT_EQ(
        readAll(out("bell.svg")),
        IconStyling::styledSVG(CliProcess::fixtureIcon("alerts/bell"), StyleSettings())->toUtf8());
    // The clash costs odd/bell its file alone; the other matches of the query are written as
    // usual.
    EXPECT_EQ(tree(out()),
              QStringList({"alarm.svg", "bell-ring.svg", "bell.svg", "door-bell.svg"}));
}

TEST_F(ExportTest, SameIconTwiceIsWrittenOnce)
{
    // Both arguments lead to alerts/bell. Unlike two different icons with one file name, a
    // repeated icon is dropped without a message and the status stays 0.
    const CliRun r = cli.run({"export", "bell", "alerts/bell", "--out", out()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (out("bell-line.svg") + "\n").toUtf8());
}

TEST_F(ExportTest, MissingDrawingIsStatusTwoAfterTheOthers)
{
    const CliRun r = cli.run({"export", "--category", "misc", "--out", out()});
    // Status 2 although star was written: a drawing that is missing counts as a problem with the
    // request, where a file that could not be written gives 4.
    EXPECT_EQ(r.status, 2);
    // The run named neither style nor size, so the message shows the defaults it looked for.
    EXPECT_TRUE(r.err.contains("no drawing of misc/blank for style line at size 20"))
        << r.err.toStdString();
    EXPECT_EQ(tree(out()), QStringList({"star-line.svg"}));
}

// A problem with one icon never costs the others their files; each problem is its own line.
TEST_F(ExportTest, UnknownIconsAreReportedAndTheOthersWritten)
{
    // The case's name is also the name of its output folder, so no case finds files left by the
    // one before.
    const struct {
        const char *name;
        QStringList icons;
        QStringList files;
        QStringList errors;
    } cases[] = {
        {"first unknown", {"nosuch", "bell"}, {"bell-line.svg"}, {"no such icon: nosuch"}},
        {"two unknown around one",
         {"nope", "star", "misc/nothing"},
         {"star-line.svg"},
         {"no such icon: nope", "no such icon: misc/nothing"}},
        {"only unknown", {"nope"}, {}, {"no such icon: nope"}},
    };
    for (const auto &c : cases) {
        const QString dir = out(QString::fromUtf8(c.name));
        const CliRun r = cli.run(QStringList{"export"} + c.icons + QStringList{"--out", dir});
        EXPECT_EQ(r.status, 2) << c.name;
        // For the case with no known icon the list is empty whether or not the command made the
        // folder.
        EXPECT_EQ(tree(dir), c.files) << c.name;
        // Splitting and dropping the prefix leaves the bare messages. Comparing the whole list
        // then fixes their number and their order, which follows the arguments.
        QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : lines)
            line.remove(QStringLiteral("pictavo-cli: "));
        EXPECT_EQ(lines, c.errors) << c.name << ": " << r.err.toStdString();
    }
}

TEST_F(ExportTest, UnknownIconAndUnwrittenFileEndWithFour)
{
    // Sets up the second problem: the file made here is what the next run has to keep.
    ASSERT_EQ(cli.run({"export", "bell", "--out", out()}).status, 0);
    const CliRun r = cli.run({"export", "nope", "bell", "star", "--out", out()});
    // The unknown icon alone would give 2 and the kept file alone 4; with both in one run, 4 wins.
    EXPECT_EQ(r.status, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("no such icon: nope"));
    EXPECT_TRUE(r.err.contains("kept "));
    EXPECT_EQ(tree(out()), QStringList({"bell-line.svg", "star-line.svg"}));
}

TEST_F(ExportTest, EmptyCategoryIsNothingToExportAndSaysSo)
{
    const CliRun r = cli.run({"export", "--category", "empty", "--out", out()});
    // A category that exists but has no icons ends like an unknown icon, so a script does not take
    // an empty result for success.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, QStringLiteral("pictavo-cli: no icons in category empty\n"));
    EXPECT_TRUE(tree(out()).isEmpty());
}

TEST_F(ExportTest, PngFiles)
{
    const CliRun r = cli.run(
        {"export", "bell", "star", "--png", "--pixels", "40", "--out", out(), "--style", "solid"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(tree(out()), QStringList({"bell-solid.png", "star-solid.png"}));
    const QImage star(out("star-solid.png"), "PNG");
    EXPECT_EQ(star.size(), QSize(40, 40));
    // The resolution is stored in dots per metre: 40 pixels for 20 points is a scale of 2, so 2 ×
    // 96 = 192 dpi, and 192 / 0.0254 rounds to 7559.
    EXPECT_EQ(star.dotsPerMeterX(), 7559) << "192 dpi: 40 pixels for a 20-point icon";

    ASSERT_EQ(cli.run({"export", "bell", "--png", "--size", "24", "--out", out("big")}).status, 0);
    const QImage big(out("big/bell-line.png"), "PNG");
    // Without --pixels the image has four pixels to a point: 24 × 4 = 96. That is 384 dpi, and 384
    // / 0.0254 rounds to 15118.
    EXPECT_EQ(big.size(), QSize(96, 96));
    EXPECT_EQ(big.dotsPerMeterX(), 15118);
}

// Shapes are drawn with no GUI application and no display. Text is outside the drawing subset:
// a drawing with text between shapes is drawn as its shapes alone.
TEST_F(ExportTest, PngOfADrawingWithTextBetweenShapes)
{
    const QString shape = *CliProcess::fixtureIcon("arrows/arrow-up").svg(IconStyle::Line, 20);
    QString text = shape;
    // Puts the text just inside the closing tag, after the shapes, leaving the rest of the drawing
    // unchanged.
    text.replace(
        "</svg>",
        "<text x=\"1\" y=\"22\" font-size=\"20\" stroke=\"none\" fill=\"currentColor\">Ag</text></svg>");
    QJsonArray icons;
    // The drawing with text sits between two plain ones, so the icon after it would show any
    // effect it had on later drawings in the same process.
    for (const auto &[name, svg] :
         {std::pair{"before", shape}, std::pair{"label", text}, std::pair{"after", shape}})
        icons.append(QJsonObject{
            {"name", name}, {"keywords", QJsonArray()}, {"svgs", QJsonObject{{"line-20", svg}}}});
    const QJsonObject catalog{{"sizes", QJsonArray{20}},
                              {"categories", QJsonArray{QJsonObject{{"id", "mixed"},
                                                                    {"label", "Mixed"},
                                                                    {"rep", "before"},
                                                                    {"icons", icons}}}}};
    const QString catalogPath = QDir(cli.rootDir()).filePath("mixed.json");
    writeFile(catalogPath, QJsonDocument(catalog).toJson());
    // With both variables gone, code that needed a display would fail here even on a developer's
    // desktop.
    cli.unsetEnv("DISPLAY");
    cli.unsetEnv("WAYLAND_DISPLAY");

    const CliRun r = cli.run(
        {"export", "--category", "mixed", "--png", "--catalog", catalogPath, "--out", out()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The expected image is drawn in this process with the command's defaults: 80 pixels for size
    // 20, four to a point.
    const QByteArray shapePng = *Renderer::png(
        IconStyling::styledSVG(CliProcess::fixtureIcon("arrows/arrow-up"), StyleSettings())
            ->toUtf8(),
        80, 20);
    // Whole files are compared, not pixels, so size, resolution and encoding have to agree as
    // well.
    EXPECT_EQ(readAll(out("before-line.png")), shapePng);
    EXPECT_EQ(readAll(out("after-line.png")), shapePng);

    // The text is dropped: the same pixels as the shape alone.
    EXPECT_EQ(readAll(out("label-line.png")), shapePng);

    // The png command alone draws it the same.
    const QString single = QDir(cli.workDir()).filePath("label.png");
    // Written beside the export folder, so the two results can be compared without one replacing
    // the other.
    ASSERT_EQ(cli.run({"png", "label", "-o", single, "--catalog", catalogPath}).status, 0);
    EXPECT_EQ(readAll(single), readAll(out("label-line.png")));
}

TEST_F(ExportTest, OutFolderIsCreatedButMustBeAFolder)
{
    // None of the three levels exists yet, nor does the folder above them, so the command has to
    // create the whole chain.
    ASSERT_EQ(cli.run({"export", "star", "--out", out("a/b/c")}).status, 0);
    EXPECT_EQ(tree(out("a/b/c")), QStringList({"star-line.svg"}));

    // A plain file now holds the name that --out asks for; it must be reported and left as it was.
    writeFile(QDir(cli.workDir()).filePath("plain"), "x");
    const CliRun r = cli.run({"export", "star", "--out", QDir(cli.workDir()).filePath("plain")});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("cannot create directory " + QDir(cli.workDir()).filePath("plain")))
        << r.err.toStdString();
    EXPECT_EQ(readAll(QDir(cli.workDir()).filePath("plain")), "x");
}

TEST_F(ExportTest, UnwritableFolderIsStatusFourAndSaysWhy)
{
    QDir().mkpath(out());
    // Takes away the owner's write permission but leaves reading and entering to others, so that
    // the run as another user can reach the folder and fails at the write itself.
    QFile::setPermissions(out(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Root writes anywhere: as root the run is made as an ordinary user.
    if (CliProcess::canRunAsOthers())
        cli.runAs(ordinaryUser);
    else if (QFileInfo(out()).isWritable())
        GTEST_SKIP() << "permissions are not enforced for this user";
    const CliRun r = cli.run({"export", "star", "--out", out()});
    // Write permission comes back before the checks, so the folder can be cleaned up whatever they
    // find.
    QFile::setPermissions(out(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.status, 4);
    // The reason after the path is the system's own text for the error, which tells a permission
    // problem from, say, a full disk.
    EXPECT_TRUE(r.err.contains("cannot write " + out("star-line.svg") + ": Permission denied"))
        << r.err.toStdString();
    EXPECT_TRUE(tree(out()).isEmpty());
}

// ---- --force replaces the entry in DIR, never what a symlink there points to ---------------

// Every entry below root but outside `except`, with what it holds: shows any change outside.
QStringList snapshot(const QString &root, const QString &except)
{
    QStringList entries;
    // Unlike tree(), this lists folders as well, so even an empty folder created outside would
    // show.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The added slash limits the skip to what lies inside: with "icons" excluded,
        // "icons/a.svg" is skipped but "icons-old" is not.
        if (path == except || path.startsWith(except + '/'))
            continue;
        const QFileInfo info(path);
        // One line per entry in one of three forms: "name -> target", "name/" or "name = hex". The
        // link test comes first because isDir follows links and would record a link to a folder as
        // a folder. Contents are cut to 64 hex digits, the first 32 bytes; "precious" needs 16
        // digits and fits.
        QString line = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            line += " -> " + info.symLinkTarget();
        else if (info.isDir())
            line += "/";
        else
            line += " = " + QString::fromLatin1(readAll(path).toHex().left(64));
        entries.append(line);
    }
    entries.sort();
    return entries;
}

// One place a planted link can lead to. Each value becomes a test of its own below.
struct LinkCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *label;
    const char *target; // where the link in DIR points, relative to the sandbox root
    bool makeTarget;    // the target is a file that exists
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.label;
}

// The parameter comes through WithParamInterface because ExportTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class ForceOverLink : public ExportTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ForceOverLink, ReplacesTheLinkAndNothingOutside)
{
    const LinkCase &c = GetParam();
    const QString target = QDir(cli.rootDir()).filePath(c.target);
    QDir().mkpath(out());
    // Only the folder above the target is made, so a link can be planted whose target is missing.
    QDir().mkpath(QFileInfo(target).path());
    if (c.makeTarget)
        writeFile(target, "precious");
    struct Run {
        QStringList args;
        QString entry;
        // What the command prints: export lists the path it wrote, while png with -o prints
        // nothing.
        QByteArray out;
    };
    // Both commands take the same link rule, one with a folder to write into and one with a full
    // file path.
    const Run runs[] = {
        {{"export", "bell", "--out", out(), "--force"},
         out("bell-line.svg"),
         (out("bell-line.svg") + "\n").toUtf8()},
        {{"png", "bell", "-o", out("bell.png"), "--force"}, out("bell.png"), QByteArray()},
    };
    for (const Run &run : runs) {
        ASSERT_TRUE(QFile::link(target, run.entry));
        // Taken after the target and the link are in place and just before the run, so a
        // difference can only come from the command.
        const QStringList before = snapshot(cli.rootDir(), out());
        const CliRun r = cli.run(run.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, run.out) << "the path printed is the entry in DIR";
        // This check has to stand beside the next one: isFile follows links, so alone it would
        // also accept a link still pointing at a file.
        EXPECT_FALSE(QFileInfo(run.entry).isSymLink()) << run.entry.toStdString();
        EXPECT_TRUE(QFileInfo(run.entry).isFile());
        EXPECT_EQ(snapshot(cli.rootDir(), out()).join('\n').toStdString(),
                  before.join('\n').toStdString())
            << "nothing outside DIR is created or changed";
    }
    // The entry holds the drawing itself, so the link was not merely removed.
    EXPECT_EQ(
        readAll(out("bell-line.svg")),
        IconStyling::styledSVG(CliProcess::fixtureIcon("alerts/bell"), StyleSettings())->toUtf8());
    EXPECT_EQ(QImage(out("bell.png"), "PNG").size(), QSize(80, 80));
    // Both entries are there and no hidden temporary file is left from either replacement.
    EXPECT_EQ(tree(out()), QStringList({"bell-line.svg", "bell.png"}));
}

// The first argument is empty, so the tests run without an instance prefix; the lambda appends the
// label in place of a number.
INSTANTIATE_TEST_SUITE_P(
    , ForceOverLink,
    ::testing::Values(LinkCase{"ToAFileOutside", "elsewhere/notes.txt", true},
                      LinkCase{"DanglingOutside", "elsewhere/not-yet.txt", false},
                      LinkCase{"ToAFileInTheWorkFolder", "work/kept.svg", true},
                      LinkCase{"ToAFolderOutside", "elsewhere", false}),
    [](const auto &info) { return std::string(info.param.label); });

// --force replaces a file or a link, never a device, a FIFO, a socket or a folder: as root,
// renaming over /dev/full would take it away from every program.
TEST_F(ExportTest, ForceNeverReplacesASpecialFile)
{
    struct Kind {
        const char *label;
        // Creates the entry at the given path and returns whether that worked; a false result
        // skips the run.
        std::function<bool(const QString &)> make;
        // These are the texts AtomicFile::place() gives: kindOf() supplies the words for a FIFO or
        // a device, and a folder has a message of its own.
        QString said; // after "cannot write PATH: "
    };
    const Kind kinds[] = {
        {"fifo",
         [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "it is a FIFO, not a regular file or a symlink"},
        {"device",
         [](const QString &p) {
             // Making a device node needs a privilege that ordinary users lack, so this one may
             // return false.
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
         },
         "it is a character device, not a regular file or a symlink"},
        {"folder", [](const QString &p) { return QDir().mkpath(p); },
         "Filename refers to a directory"},
    };
    QDir().mkpath(out());
    for (const Kind &kind : kinds) {
        struct Run {
            QStringList args;
            QString entry;
        };
        // Three commands that write files, each checked against each kind, since the rule must
        // hold whichever one does the writing.
        const Run runs[] = {
            {{"png", "bell", "-o", out("bell.png"), "--force"}, out("bell.png")},
            {{"sprite", "bell", "-o", out("sprite.svg"), "--force"}, out("sprite.svg")},
            {{"export", "bell", "--out", out(), "--force"}, out("bell-line.svg")},
        };
        for (const Run &run : runs) {
            SCOPED_TRACE(std::string(kind.label) + " " + run.args.first().toStdString());
            if (!kind.make(run.entry)) {
                // Lack of privilege excuses the device alone. If a FIFO or a folder cannot be
                // made, this check fails, so those cases are not skipped unnoticed.
                EXPECT_STREQ(kind.label, "device") << "only a device node needs root";
                continue;
            }
            struct stat before {};
            // lstat describes the entry itself and does not open it, which matters for a FIFO:
            // opening one can block until the other end is opened.
            ASSERT_EQ(::lstat(QFile::encodeName(run.entry).constData(), &before), 0);
            const CliRun r = cli.run(run.args);
            EXPECT_EQ(r.status, 4);
            EXPECT_TRUE(r.out.isEmpty());
            // The whole error text is compared, so a second message, or a different reason, fails
            // the test.
            EXPECT_EQ(r.err, "pictavo-cli: cannot write " + run.entry + ": " + kind.said + "\n");
            struct stat after {};
            ASSERT_EQ(::lstat(QFile::encodeName(run.entry).constData(), &after), 0);
            // A file renamed over the entry would bring its own inode number, so an equal number
            // and mode show that the entry was left in place.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the entry is still the one made";
            EXPECT_EQ(after.st_mode, before.st_mode);
            // Clears the name for the next kind, which uses the same paths. remove() takes the
            // FIFO or device and fails on a folder; rmdir() then takes the folder. Whichever does
            // not apply does nothing.
            QFile::remove(run.entry);
            QDir().rmdir(run.entry);
        }
    }
    EXPECT_EQ(tree(out()), QStringList());
}

// The pattern is expanded once: a word in an icon's name is part of the name.
TEST_F(ExportTest, ThePatternsWordsInANameAreNotExpanded)
{
    const QString svg = *CliProcess::fixtureIcon("arrows/arrow-up").svg(IconStyle::Line, 20);
    QJsonArray icons;
    // Names that are themselves placeholders. Filling in {name} first and searching the result
    // again would turn the icon "{style}" into "line".
    for (const char *name : {"{style}", "{name}", "a{name}b{style}"})
        icons.append(QJsonObject{
            {"name", name}, {"keywords", QJsonArray()}, {"svgs", QJsonObject{{"line-20", svg}}}});
    const QJsonObject catalog{
        {"sizes", QJsonArray{20}},
        {"categories",
         QJsonArray{QJsonObject{{"id", "braces"}, {"label", "Braces"}, {"icons", icons}}}}};
    const QString catalogPath = QDir(cli.rootDir()).filePath("braces.json");
    writeFile(catalogPath, QJsonDocument(catalog).toJson());
    // {name} stands both before and after {style}, so neither order of repeated replacing could
    // give the right result by chance.
    const CliRun r = cli.run({"export", "--category", "braces", "--catalog", catalogPath, "--out",
                              out(), "--pattern", "{name}.{style}.{name}"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Traced for the icon "{style}": the pattern "{name}.{style}.{name}" gives
    // "{style}.line.{style}", where repeated expansion would end in "line.line.line".
    EXPECT_EQ(tree(out()), QStringList({"a{name}b{style}.line.a{name}b{style}.svg",
                                        "{name}.line.{name}.svg", "{style}.line.{style}.svg"}));
}

// In a folder every user can write to (sticky, like /tmp) someone else plants a link named
// like an output file, pointing at a file of the user who exports. As an ordinary user the run
// may not replace another user's entry there; it must fail, not write through the link.
TEST_F(ExportTest, ForceInASharedFolderNeverWritesThroughAnotherUsersLink)
{
    if (!CliProcess::canRunAsOthers())
        GTEST_SKIP() << "needs root and setpriv to act as two ordinary users";
    // Two different ids, neither of them root: root may replace anyone's entry, so the sticky rule
    // would not show.
    const unsigned exporter = ordinaryUser;
    const unsigned planter = ordinaryUser + 1;
    const QString shared = QDir(cli.rootDir()).filePath("shared");
    const QString home = QDir(cli.rootDir()).filePath("home");
    ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(home));
    // Set with chmod because mkpath applies the umask. The sticky bit lets an entry be renamed
    // over or removed only by its owner, the folder's owner or root, and the exporter is none of
    // these here.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // The exporter owns both this folder and the file in it, so writing through the link would
    // succeed if it were tried, and the check of the contents would catch it.
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), exporter, exporter), 0);
    const QString notes = QDir(home).filePath("notes.txt");
    writeFile(notes, "mine");
    ASSERT_EQ(::chown(QFile::encodeName(notes).constData(), exporter, exporter), 0);
    const QString link = QDir(shared).filePath("bell-line.svg");
    ASSERT_TRUE(QFile::link(notes, link));
    // lchown changes the link itself. chown would follow it and hand notes.txt to the other user,
    // which would spoil the set-up.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), planter, planter), 0);

    // Switched last, since the ownership changes above need root.
    cli.runAs(exporter);
    const CliRun r = cli.run({"export", "bell", "star", "--out", shared, "--force"});
    EXPECT_EQ(r.status, 4);
    // This is the error of the refused rename in a sticky folder. It differs from "Permission
    // denied", which would mean that the folder could not be written at all.
    EXPECT_TRUE(r.err.contains("cannot write " + link + ": Operation not permitted"))
        << r.err.toStdString();
    EXPECT_EQ(r.out, (QDir(shared).filePath("star-line.svg") + "\n").toUtf8())
        << "the other icon is written";
    EXPECT_EQ(readAll(notes), "mine");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Nothing was added beside the notes, so no temporary file was made in the folder of the
    // link's target.
    EXPECT_EQ(tree(home), QStringList({"notes.txt"}));
}

// ---- Runs side by side into one folder: each name is written by exactly one --------------

// A catalog of `count` icons that all have the same drawing, for runs long enough to overlap.
QString manyIconsCatalog(const QString &dir, int count)
{
    // The drawing comes from the fixtures, so the catalog needs no drawing of its own; names are
    // numbered from icon-000.
    const Icon &model = CliProcess::fixtureIcon("arrows/arrow-up");
    QJsonArray icons;
    for (int i = 0; i < count; ++i)
        icons.append(
            QJsonObject{{"name", QString("icon-%1").arg(i, 3, 10, QChar('0'))},
                        {"keywords", QJsonArray()},
                        {"svgs", QJsonObject{{"line-20", *model.svg(IconStyle::Line, 20)}}}});
    const QJsonObject catalog{{"sizes", QJsonArray{20}},
                              {"categories", QJsonArray{QJsonObject{{"id", "many"},
                                                                    {"label", "Many"},
                                                                    {"rep", "icon-000"},
                                                                    {"icons", icons}}}}};
    const QString path = QDir(dir).filePath("many.json");
    writeFile(path, QJsonDocument(catalog).toJson(QJsonDocument::Compact));
    return path;
}

TEST_F(ExportTest, ConcurrentRunsNeverReplaceEachOthersFiles)
{
    // The runs ask for the same names in the same order, and 300 files apiece give them time to
    // meet.
    constexpr int runs = 8;
    constexpr int icons = 300;
    const QString catalogPath = manyIconsCatalog(cli.rootDir(), icons);
    // The same catalog is loaded here as well, so the expected contents can be worked out below
    // for whichever run wrote a file.
    auto loaded = Catalog::load(catalogPath);
    ASSERT_TRUE(std::holds_alternative<Catalog>(loaded));
    // A reference into `loaded`, which has to stay alive and unchanged until the end of the test.
    const Catalog &catalog = std::get<Catalog>(loaded);
    ASSERT_EQ(catalog.icons.size(), icons);

    // Each run has its own ink, so a file shows which run wrote it.
    const auto ink = [](int run) {
        // Run 0 gives 15, so #00000F; run 7 gives 7 × 16 + 15 = 127, so #00007F. Two hex digits
        // are enough for up to 16 runs.
        return QString("#0000%1").arg(run * 16 + 15, 2, 16, QChar('0')).toUpper();
    };
    std::vector<std::unique_ptr<QProcess>> processes;
    // All are started before any is waited for; finishing each one here would leave nothing to
    // race.
    for (int run = 0; run < runs; ++run)
        processes.push_back(cli.start({"export", "--category", "many", "--catalog", catalogPath,
                                       "--out", out(), "--color", ink(run)}));
    QHash<QString, QList<int>> writers; // path -> the runs that printed it
    int keptReports = 0;
    for (int run = 0; run < runs; ++run) {
        const CliRun r = CliProcess::finish(*processes[size_t(run)]);
        const QStringList written = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        const QStringList reports = r.err.split('\n', Qt::SkipEmptyParts);
        for (const QString &path : written)
            writers[path].append(run);
        for (const QString &line : reports)
            EXPECT_TRUE(line.startsWith("pictavo-cli: kept ")
                        && line.endsWith(": the file exists (--force replaces it)"))
                << line.toStdString();
        // Holds for each run alone: an icon passed over in silence, or both written and reported,
        // would upset the sum.
        EXPECT_EQ(written.size() + reports.size(), icons)
            << "each icon is written or reported as existing";
        EXPECT_EQ(r.status, reports.isEmpty() ? 0 : 4);
        keptReports += int(reports.size());
    }
    // The runs handle 8 × 300 = 2400 icons between them. With 300 written once, 7 × 300 = 2100
    // must be reported as kept.
    EXPECT_EQ(keptReports, (runs - 1) * icons);
    ASSERT_EQ(writers.size(), icons);
    int shared = 0;
    for (auto it = writers.constBegin(); it != writers.constEnd(); ++it) {
        // A name printed by two runs means one replaced the other's file. These are counted, not
        // checked for content, since they have no single writer to compare with.
        if (it->size() != 1) {
            ++shared;
            continue;
        }
        StyleSettings s;
        s.colorHex = ink(it->first());
        // Gets the icon's index back from the file name: in "icon-042-line.svg" the three
        // characters after the five of "icon-" are "042", so 42.
        const Icon &icon = catalog.icons.at(QFileInfo(it.key()).fileName().mid(5, 3).toInt());
        // The ink is that of the run that printed the path, so a file mixing two runs' bytes, or
        // cut short, does not match.
        EXPECT_EQ(readAll(it.key()), IconStyling::styledSVG(icon, s)->toUtf8())
            << it.key().toStdString();
    }
    EXPECT_EQ(shared, 0) << "names written by more than one run";
    EXPECT_EQ(tree(out()).size(), icons) << "no temporary file is left";
}

// ---- Names that would not print as one line ------------------------------------------------

TEST_F(ExportTest, NamesWithControlCharactersAreRefusedAndShownEscaped)
{
    // The catalog's names hold none (the loader refuses them), so they come from the saved
    // pattern, which may hold a NUL as no argument can.
    struct Case {
        // A QString, because a C string would end at the NUL that one of the cases holds.
        QString pattern;
        const char *message;
    };
    // The messages are raw strings: \x0A in them is four printed characters, not a line feed. The
    // last case has both a slash and a line feed; the separator is the reason given, and the name
    // is still shown escaped.
    const Case cases[] = {
        {"two\nlines-{name}",
         R"(refused alerts/bell: the file name "two\x0Alines-bell.svg" contains a control character)"},
        {"back\rspace-{name}",
         R"(refused alerts/bell: the file name "back\x0Dspace-bell.svg" contains a control character)"},
        {"tab\t{name}",
         R"(refused alerts/bell: the file name "tab\x09bell.svg" contains a control character)"},
        {QString("nul") + QChar(0) + "{name}",
         R"(refused alerts/bell: the file name "nul\x00bell.svg" contains a NUL character)"},
        {"esc\x1b[2J{name}",
         R"(refused alerts/bell: the file name "esc\x1B[2Jbell.svg" contains a control character)"},
        {QString("c1") + QChar(0x85) + "{name}",
         R"(refused alerts/bell: the file name "c1\x85bell.svg" contains a control character)"},
        {"slash/and\n{name}",
         R"(refused alerts/bell: the file name "slash/and\x0Abell.svg" contains a path separator)"},
    };
    for (const Case &c : cases) {
        // Each case replaces the saved pattern of the one before, so the run needs no --pattern
        // option.
        cli.saveSettings({{"exportPattern", c.pattern}});
        const CliRun r = cli.run({"export", "alerts/bell", "--out", out()});
        EXPECT_EQ(r.status, 4);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.toStdString(), std::string("pictavo-cli: ") + c.message + "\n");
        // A line feed may appear only as the end of the message. This loop covers characters below
        // 0x20; the 0x85 case rests on the exact comparison above.
        for (const QChar ch : r.err)
            EXPECT_TRUE(ch == '\n' || ch.unicode() >= 0x20)
                << "raw control character " << int(ch.unicode());
    }
    EXPECT_TRUE(tree(out()).isEmpty());
    // A good name is one printed line, the file's path.
    cli.saveSettings({{"exportPattern", "{name}"}});
    // The same icon and folder now succeed, so the refusals came from the patterns and not from
    // the set-up.
    const CliRun fine = cli.run({"export", "alerts/bell", "--out", out()});
    EXPECT_EQ(fine.out, (out("bell.svg") + "\n").toUtf8()) << fine.err.toStdString();
}

} // namespace
