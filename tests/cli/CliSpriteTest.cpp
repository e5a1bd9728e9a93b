// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-cli sprite: the same sprite the app copies for several icons, read back by real SVG
// tools (xmllint parses it, rsvg-convert draws each symbol as the icon itself draws).
#include "CliProcess.h"

#include "render/IconStyling.h"
#include "render/Sprite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// What the library gives for these icons: the bytes the app puts on the clipboard.
QByteArray expectedSprite(const QStringList &ids, const StyleSettings &s = StyleSettings())
{
    // Names, not ids, are handed on, so two icons named bell arrive alike and Sprite::build has to
    // tell them apart. The order of ids is the order of the symbols.
    QList<Sprite::Drawing> drawings;
    for (const QString &id : ids) {
        const Icon &icon = CliProcess::fixtureIcon(id);
        // An icon without a drawing goes in as empty text, so the lists passed here leave such
        // icons out.
        drawings.append({icon.name, IconStyling::styledSVG(icon, s).value_or(QString())});
    }
    return Sprite::build(drawings).toUtf8();
}

// A tool scripts/setup installs; its absence is a broken setup, not a reason to skip.
QString tool(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromUtf8(name));
    // EXPECT is used because ASSERT can't stand in a function that returns a value; callers check
    // for the empty path themselves.
    EXPECT_FALSE(path.isEmpty()) << name << " is missing: run scripts/setup";
    return path;
}

// Runs a tool on a file; its standard output, or empty on failure (reported).
QByteArray runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Waiting also covers a tool that did not start: the wait then fails and the program's name is
    // shown.
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Draws at 40 by 40, twice the default size of 20. Converting to one pixel format lets two images
// be compared directly; output that is no PNG gives a null image.
QImage render(const QString &rsvg, const QString &svgPath)
{
    QImage image;
    image.loadFromData(runTool(rsvg, {"--width", "40", "--height", "40", svgPath}), "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(CliSprite, TheIconsOfTheCommandLineInOrder)
{
    CliProcess cli;
    // Each case pairs what is typed with the full ids it must resolve to, in the order the symbols
    // must have.
    struct Case {
        QStringList args;
        QStringList ids;
    } cases[] = {
        {{"sprite", "arrow-left", "bell", "star"},
         {"arrows/arrow-left", "alerts/bell", "misc/star"}},
        {{"sprite", "--category", "arrows"}, {"arrows/arrow-up", "arrows/arrow-left"}},
        // Two icons named bell: "bell" and "bell-2".
        {{"sprite", "--query", "bell"},
         {"alerts/bell", "odd/bell", "alerts/bell-ring", "alerts/door-bell", "alerts/alarm"}},
        // The same icon twice is one symbol.
        {{"sprite", "star", "misc/star"}, {"misc/star"}},
    };
    for (const Case &c : cases) {
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        // Compared as std::string so that a mismatch is shown as readable text.
        EXPECT_EQ(r.out.toStdString(), expectedSprite(c.ids).toStdString())
            << c.args.join(' ').toStdString();
    }
    const CliRun bells = cli.run({"sprite", "--query", "bell"});
    // The comparison above would also hold if the library itself gave both symbols one id, so the
    // two ids are checked literally.
    EXPECT_TRUE(bells.out.contains("<symbol id=\"bell\" "));
    EXPECT_TRUE(bells.out.contains("<symbol id=\"bell-2\" "));

    StyleSettings duo;
    duo.style = IconStyle::Duo;
    // The command line below gives this colour in lower case; equal output means the CLI brings it
    // to the upper-case form first.
    duo.colorHex = QStringLiteral("#2F6BFF");
    const CliRun styled = cli.run(
        {"sprite", "bell", "star", "--style", "duo", "--color", "#2f6bff"});
    EXPECT_EQ(styled.status, 0) << styled.err.toStdString();
    EXPECT_EQ(styled.out.toStdString(),
              expectedSprite({"alerts/bell", "misc/star"}, duo).toStdString());
}

// The sprite parses as SVG, every symbol has its unique id and view box, and each symbol drawn
// through <use> is pixel for pixel the icon's own document drawn alone.
TEST(CliSprite, RealSvgToolsReadEverySymbolAsTheIcon)
{
    const QString xmllint = tool("xmllint");
    const QString rsvg = tool("rsvg-convert");
    // The missing tool was already recorded as a failure by tool(), so returning here does not let
    // the test pass.
    if (xmllint.isEmpty() || rsvg.isEmpty())
        return;
    CliProcess cli;
    // These names try the id rules: "bell" and "odd/bell" share a name and must become bell and
    // bell-2, and the backslash in "back\slash" must become a hyphen.
    const QStringList names{"arrow-up", "arrow-left", "bell", "odd/bell", "back\\slash", "star"};
    QStringList args{"sprite"};
    args += names;
    args += {"--style", "duo", "--color", "#224466", "--tint", "#CC3300", "--corners", "sharp"};
    const CliRun r = cli.run(args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString spritePath = QDir(cli.workDir()).filePath("sprite.svg");
    writeFile(spritePath, r.out);
    // With --noout xmllint only parses, so its exit status, checked in runTool, is the result.
    runTool(xmllint, {"--noout", spritePath});

    QXmlStreamReader xml(r.out);
    // The first call enters the root element; the calls in the loop then go through its direct
    // children.
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"svg");
    EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
    QStringList ids;
    while (xml.readNextStartElement()) {
        EXPECT_EQ(xml.name(), u"symbol");
        EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), u"0 0 24 24");
        // A symbol carries a view box but no width: its size is set where it is used.
        EXPECT_FALSE(xml.attributes().hasAttribute(QStringLiteral("width")));
        ids.append(xml.attributes().value(QStringLiteral("id")).toString());
        // Moves past the end of this symbol. Without it the next call would step into the symbol's
        // own shapes and take them for symbols.
        xml.skipCurrentElement();
    }
    // The loop also ends on a parse error, so this check is what shows that the whole text was
    // read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(ids, QStringList({"arrow-up", "arrow-left", "bell", "bell-2", "back-slash", "star"}));

    // Everything but the closing tag, so that a use element and a new closing tag can be appended
    // for each icon.
    const QByteArray body = r.out.left(r.out.lastIndexOf("</svg>"));
    for (qsizetype k = 0; k < names.size(); ++k) {
        // The sprite's own text with one <use> of the symbol, at the icon's size.
        const QString usePath = QDir(cli.workDir()).filePath(QStringLiteral("use-%1.svg").arg(k));
        QByteArray use = body;
        // The root gets the icon's size and the xlink prefix that the use element needs. The text
        // searched for must match the sprite's opening tag exactly, or nothing is replaced.
        use.replace(
            "<svg xmlns=\"http://www.w3.org/2000/svg\">",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">");
        // The use box of 20 by 20 scales the symbol's 24-unit view box just as the icon's own
        // document does at its default size.
        use += "<use xlink:href=\"#" + ids[k].toUtf8() + "\" width=\"20\" height=\"20\"/></svg>";
        writeFile(usePath, use);
        const QString alonePath =
            QDir(cli.workDir()).filePath(QStringLiteral("alone-%1.svg").arg(k));
        // The style options must repeat those of the sprite run above, or the two pictures differ
        // for a reason other than the sprite.
        const CliRun alone = cli.run({"svg", names[k], "--style", "duo", "--color", "#224466",
                                      "--tint", "#CC3300", "--corners", "sharp"});
        ASSERT_EQ(alone.status, 0);
        writeFile(alonePath, alone.out);
        const QImage fromSprite = render(rsvg, usePath);
        const QImage fromIcon = render(rsvg, alonePath);
        // Two null images compare as equal, so the reference picture has to be a real one first.
        ASSERT_FALSE(fromIcon.isNull());
        EXPECT_EQ(fromSprite.size(), fromIcon.size());
        int opaque = 0;
        for (int y = 0; y < fromIcon.height(); ++y)
            for (int x = 0; x < fromIcon.width(); ++x)
                opaque += qAlpha(fromIcon.pixel(x, y)) > 0;
        // Two blank pictures would match as well. Of the 1600 pixels more than 20 must have some
        // opacity before equality means anything.
        EXPECT_GT(opaque, 20) << "the icon draws something: " << names[k].toStdString();
        EXPECT_TRUE(fromSprite == fromIcon)
            << "symbol " << ids[k].toStdString() << " draws as the icon";
    }
}

TEST(CliSprite, IntoAFileKeptUnlessForced)
{
    CliProcess cli;
    const QString path = QDir(cli.workDir()).filePath("icons.svg");
    CliRun r = cli.run({"sprite", "bell", "star", "-o", path});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // With -o the sprite goes to the file alone and standard output stays empty.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(readAll(path), expectedSprite({"alerts/bell", "misc/star"}));

    // The content is swapped for a short marker, so a file that was kept can be told from one
    // written again with a sprite.
    writeFile(path, "old");
    r = cli.run({"sprite", "bell", "-o", path});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("kept " + path + ": the file exists (--force replaces it)"))
        << r.err.toStdString();
    EXPECT_EQ(readAll(path), "old");
    r = cli.run({"sprite", "bell", "-o", path, "--force"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readAll(path), expectedSprite({"alerts/bell"}));

    // The missing parent folder is not created for -o: writing fails with the same status 4 as a
    // kept file, but with another message.
    r = cli.run({"sprite", "bell", "-o", QDir(cli.workDir()).filePath("missing/icons.svg")});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.startsWith("pictavo-cli: cannot write ")) << r.err.toStdString();
}

TEST(CliSprite, AnIconWithoutADrawingIsReportedAndLeftOut)
{
    CliProcess cli;
    // blank is in the catalog but has no drawing. The status is 2, yet the sprite of the other two
    // is still printed.
    CliRun r = cli.run({"sprite", "bell", "blank", "star"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              QStringLiteral("pictavo-cli: no drawing of misc/blank for style line at size 20\n"));
    EXPECT_EQ(r.out, expectedSprite({"alerts/bell", "misc/star"}));
    // With its only icon left out nothing remains, and no empty sprite is printed.
    r = cli.run({"sprite", "blank"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(CliSprite, UsageAndLookupErrors)
{
    CliProcess cli;
    // Status 1 stands for a wrong command line, status 2 for a correct one that finds nothing. An
    // unknown icon beside a known one prints no sprite at all, unlike an icon that merely lacks a
    // drawing.
    const struct {
        QStringList args;
        int status;
        const char *err;
    } cases[] = {
        {{"sprite"}, 1, "sprite needs icons, --category ID, --query Q, --favourites or --recent"},
        {{"sprite", "--favourites", "--category", "misc"}, 1, "not more than one"},
        {{"sprite", "--favourites"}, 2, "no favourites for the sprite"},
        {{"sprite", "--recent"}, 2, "no recent icons for the sprite"},
        {{"sprite", "bell", "--query", "bell"}, 1, "not more than one"},
        {{"sprite", "bell", "--force"}, 1, "\"--force\" needs \"-o\""},
        {{"sprite", "bell", "--format", "react"}, 1, "\"--format\" does not apply to sprite"},
        {{"sprite", "bell", "--out", "x"}, 1, "\"--out\" does not apply to sprite"},
        {{"sprite", "bell", "nope"}, 2, "no such icon: nope"},
        {{"sprite", "--category", "nope"}, 2, "no such category: nope"},
        {{"sprite", "--query", "zebra"}, 2, "no icon matches the query \"zebra\""},
        {{"sprite", "--category", "empty"}, 2, "no icons in category empty"},
    };
    for (const auto &c : cases) {
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        // Exactly one line break means that a failure gives one message, even where several
        // arguments are involved.
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}

} // namespace
