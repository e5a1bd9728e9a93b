// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-cli as scripts see it: output, exit status and the one-line messages.
#include "CliProcess.h"

#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Gives the bytes the CLI should print, straight from the library. The settings are taken by value
// so that dark can be set here without touching the caller's.
QByteArray styled(const QString &id, StyleSettings s, bool dark = false)
{
    s.dark = dark;
    const auto svg = IconStyling::styledSVG(CliProcess::fixtureIcon(id), s);
    // A missing drawing is reported here and becomes empty text, so the comparison in the caller
    // still runs.
    EXPECT_TRUE(svg.has_value()) << id.toStdString();
    return svg.value_or(QString()).toUtf8();
}

void expectOneLine(const CliRun &r)
{
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("pictavo-cli: "))) << r.err.toStdString();
    // One line break in all, together with a message that ends in one, means the text is a single
    // complete line.
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(u'\n'));
}

// ---- Commands and their exit statuses -------------------------------------------------------

struct CommandCase {
    const char *name;
    QStringList args;
    int status;
    // An empty value still demands empty output; only a missing one skips the check.
    std::optional<QByteArray> out; // exact stdout when given
    QString errHas;                // part of the message; empty means stderr stays empty
};

// GoogleTest uses this to show the case by its name in messages.
void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTest, OutputAndStatus)
{
    const CommandCase &c = GetParam();
    // Each case gets a fresh sandbox, so files written by one export can't affect another.
    CliProcess cli;
    const CliRun r = cli.run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err.toStdString();
    if (c.out) {
        EXPECT_EQ(r.out.toStdString(), c.out->toStdString());
    }
    if (c.errHas.isEmpty()) {
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    } else {
        EXPECT_TRUE(r.err.contains(c.errHas)) << r.err.toStdString();
        // Any expected message must also have the program's prefix and fill just one line.
        expectOneLine(r);
    }
}

// All ten ids in catalog order. misc/blank is listed too, although it has no drawing.
const QByteArray allIds =
    "arrows/arrow-up\narrows/arrow-left\nalerts/bell\nalerts/bell-ring\n"
    "alerts/door-bell\nalerts/alarm\nmisc/star\nmisc/blank\nodd/back\\slash\nodd/bell\n";

// Status 2 marks something named that was not found, status 3 a catalog that can't be read. A list
// that matches nothing is a normal empty answer with status 0, while an export that matches
// nothing is status 2.
INSTANTIATE_TEST_SUITE_P(
    Cli, CommandTest,
    ::testing::Values(
        CommandCase{"ListAll", {"list"}, 0, allIds, {}},
        // Exact name, prefix, contains, keyword only; equal ranks keep catalog order.
        CommandCase{
            "ListRanked",
            {"list", "bell"},
            0,
            QByteArray("alerts/bell\nodd/bell\nalerts/bell-ring\nalerts/door-bell\nalerts/alarm\n"),
            {}},
        // Words are one query: both must match, and "ring-bell" ranks nothing first.
        CommandCase{"ListWordsJoined",
                    {"list", "ring", "bell"},
                    0,
                    QByteArray("alerts/bell-ring\nalerts/alarm\n"),
                    {}},
        CommandCase{"ListKeyword", {"list", "UPLOAD"}, 0, QByteArray("arrows/arrow-up\n"), {}},
        CommandCase{"ListCategory",
                    {"list", "--category", "arrows"},
                    0,
                    QByteArray("arrows/arrow-up\narrows/arrow-left\n"),
                    {}},
        CommandCase{"ListCategoryAndQuery",
                    {"list", "--category=arrows", "up"},
                    0,
                    QByteArray("arrows/arrow-up\n"),
                    {}},
        CommandCase{"ListEmptyCategory", {"list", "--category", "empty"}, 0, QByteArray(), {}},
        CommandCase{"ListNoMatch", {"list", "zebra"}, 0, QByteArray(), {}},
        CommandCase{"ListQueryAfterDashes", {"list", "--", "--category"}, 0, QByteArray(), {}},
        CommandCase{"ListUnknownCategory",
                    {"list", "--category", "nope"},
                    2,
                    QByteArray(),
                    "no such category: nope"},
        CommandCase{
            "Categories",
            {"categories"},
            0,
            QByteArray("arrows\tArrows\t2\nalerts\tAlerts & Bells\t4\nmisc\tMiscellaneous\t2\n"
                       "odd\tOdd Names\t2\nempty\tNothing Yet\t0\n"),
            {}},
        CommandCase{"SvgUnknownIcon", {"svg", "nope"}, 2, QByteArray(), "no such icon: nope"},
        CommandCase{"SvgUnknownId",
                    {"svg", "arrows/bell"},
                    2,
                    QByteArray(),
                    "no such icon: arrows/bell"},
        CommandCase{"SvgNoDrawings",
                    {"svg", "blank"},
                    2,
                    QByteArray(),
                    "no drawing of misc/blank for style line at size 20"},
        CommandCase{"SvgSizeNotDrawn",
                    {"svg", "arrow-up", "--size", "16", "--style", "solid"},
                    2,
                    QByteArray(),
                    "no drawing of arrows/arrow-up for style solid at size 16"},
        CommandCase{"CodeUnknownIcon",
                    {"code", "nope", "--format", "vue"},
                    2,
                    QByteArray(),
                    "no such icon: nope"},
        CommandCase{"PngUnknownIcon",
                    {"png", "nope", "-o", "x.png"},
                    2,
                    QByteArray(),
                    "no such icon: nope"},
        // The others are still written; the unknown one is reported and makes the status 2.
        CommandCase{"ExportUnknownIcon",
                    {"export", "bell", "nope", "--out", "o"},
                    2,
                    QByteArray("o/bell-line.svg\n"),
                    "no such icon: nope"},
        CommandCase{"ExportUnknownCategory",
                    {"export", "--category", "nope", "--out", "o"},
                    2,
                    QByteArray(),
                    "no such category: nope"},
        CommandCase{"ExportQueryMatchesNothing",
                    {"export", "--query", "zebra", "--out", "o"},
                    2,
                    QByteArray(),
                    "no icon matches the query \"zebra\""},
        CommandCase{"Version",
                    {"--version"},
                    0,
                    QByteArray("pictavo-cli " PICTAVO_CLI_VERSION "\n"),
                    {}},
        CommandCase{"CatalogMissingFile",
                    {"list", "--catalog", "/nonexistent/catalog.json"},
                    3,
                    QByteArray(),
                    "pictavo-cli: Could not read the icon catalog: "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Cli, HelpWinsAnywhereAndGoesToStdout)
{
    CliProcess cli;
    // The last case also holds a size that is not a number. Status 0 there shows that a request
    // for help comes before any complaint about option values.
    for (const QStringList &args : {QStringList{"--help"}, QStringList{"svg", "--help"},
                                    QStringList{"export", "--size", "oops", "-h"}}) {
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString();
        // Only the opening and a few passages are compared, so other parts of the help text can
        // change without touching this test.
        EXPECT_TRUE(r.out.startsWith(
            "Usage:\n  pictavo-cli list [--category ID | --favourites | --recent] [QUERY...]\n"));
        EXPECT_TRUE(r.out.contains("\n  pictavo-cli favourites [add ICON... | remove ICON...]\n"));
        EXPECT_TRUE(r.out.contains("--tint-alpha A"));
        EXPECT_TRUE(r.out.contains(
            "  pictavo-cli png ICON -o FILE [--pixels N] [--force] [STYLE OPTIONS]\n"
            "      a PNG file; N defaults to size x 4; an existing FILE is kept unless --force\n"));
        EXPECT_TRUE(r.err.isEmpty());
    }
}

// ---- Usage errors name the argument at fault ------------------------------------------------

struct UsageCase {
    // Used as the test name, so it may hold only letters and digits.
    const char *name;
    QStringList args;
    // Any part of the message will do; it is looked for with contains().
    QString errHas;
};

void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, StatusOneAndNamesTheArgument)
{
    CliProcess cli;
    const CliRun r = cli.run(GetParam().args);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    // A wrong command line must leave standard output empty, so a script never takes an error for
    // a drawing.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(GetParam().errHas)) << r.err.toStdString();
    expectOneLine(r);
}

// The number cases sit outside the ranges the messages name: 0 and 4096 for a size from 1 to 2048,
// 0 and 9000 for pixels from 1 to 8192. Values are given both as "--size 4096" and as "--size=0",
// so both forms are covered.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given"},
        UsageCase{"UnknownCommand", {"show", "bell"}, "unknown command \"show\""},
        UsageCase{"OptionBeforeCommand", {"--dark", "svg", "bell"}, "\"--dark\""},
        UsageCase{"UnknownOption",
                  {"svg", "bell", "--colour", "#FFFFFF"},
                  "unknown option \"--colour\""},
        UsageCase{"OptionOfAnotherCommand",
                  {"list", "--style", "solid"},
                  "\"--style\" does not apply to list"},
        UsageCase{"MissingValue", {"svg", "bell", "--size"}, "\"--size\" needs a value"},
        UsageCase{"FlagWithValue", {"svg", "bell", "--dark=yes"}, "\"--dark\" takes no value"},
        UsageCase{
            "BadStyle",
            {"svg", "bell", "--style", "outline"},
            "--style: expected line, two-tone (duo), duotone or fill (solid), got \"outline\""},
        UsageCase{"StyleWithSpace", {"svg", "bell", "--style", "two tone"}, "--style: expected"},
        UsageCase{"SizeNotANumber",
                  {"svg", "bell", "--size", "abc"},
                  "--size: expected a whole number from 1 to 2048, got \"abc\""},
        UsageCase{"SizeZero",
                  {"svg", "bell", "--size=0"},
                  "--size: expected a whole number from 1 to 2048, got \"0\""},
        UsageCase{"SizeTooLarge", {"svg", "bell", "--size", "4096"}, "got \"4096\""},
        UsageCase{"SizeFraction", {"svg", "bell", "--size", "20.5"}, "got \"20.5\""},
        UsageCase{"StrokeNegative",
                  {"svg", "bell", "--stroke", "-1"},
                  "--stroke: expected a positive number, got \"-1\""},
        UsageCase{"StrokeZero",
                  {"svg", "bell", "--stroke", "0"},
                  "--stroke: expected a positive number"},
        UsageCase{"StrokeNotFinite",
                  {"svg", "bell", "--stroke", "inf"},
                  "--stroke: expected a positive number, got \"inf\""},
        UsageCase{"StrokeNaN", {"svg", "bell", "--stroke", "nan"}, "got \"nan\""},
        UsageCase{"BadCorners",
                  {"svg", "bell", "--corners", "square"},
                  "--corners: expected round or sharp"},
        UsageCase{
            "ColourName",
            {"svg", "bell", "--color", "red"},
            "--color: expected a hex colour (#RRGGBB, RRGGBB, #RGB or RGB) or auto, got \"red\""},
        // Only what the app's hex field takes: nothing else reaches the drawing.
        UsageCase{"ColourTrailingNewline",
                  {"svg", "bell", "--color", "#000000\n"},
                  "--color: expected a hex colour"},
        UsageCase{"ColourInnerSpace",
                  {"svg", "bell", "--color", "#00 0000"},
                  "--color: expected a hex colour"},
        UsageCase{"ColourCarriageReturn",
                  {"svg", "bell", "--tint", "fff\r"},
                  "--tint: expected a hex colour"},
        UsageCase{"ColourFourDigits",
                  {"svg", "bell", "--tint", "#FFFF"},
                  "--tint: expected a hex colour"},
        UsageCase{"ColourSevenDigits",
                  {"svg", "bell", "--color", "#1234567"},
                  "--color: expected a hex colour"},
        UsageCase{"ColourNotHex",
                  {"svg", "bell", "--color", "#GGGGGG"},
                  "--color: expected a hex colour"},
        UsageCase{"ColourOnlyHash",
                  {"svg", "bell", "--color", "#"},
                  "--color: expected a hex colour"},
        UsageCase{"AlphaAboveOne",
                  {"svg", "bell", "--alpha", "1.5"},
                  "--alpha: expected a number from 0 to 1, got \"1.5\""},
        UsageCase{"TintAlphaNegative",
                  {"svg", "bell", "--tint-alpha", "-0.1"},
                  "--tint-alpha: expected a number from 0 to 1"},
        UsageCase{
            "BadFormat",
            {"code", "bell", "--format", "jsx"},
            "--format: expected svg, react, react-native, vue, react-ts, svelte, solid, angular, data-uri or symbol"},
        UsageCase{"SvgWithoutIcon", {"svg"}, "svg needs an ICON"},
        UsageCase{"SvgTwoIcons", {"svg", "bell", "star"}, "unexpected argument \"star\""},
        UsageCase{"CategoriesWithArgument", {"categories", "misc"}, "unexpected argument \"misc\""},
        UsageCase{"PngWithoutOutput", {"png", "bell"}, "png needs -o FILE"},
        UsageCase{"PixelsZero",
                  {"png", "bell", "-o", "b.png", "--pixels", "0"},
                  "--pixels: expected a whole number from 1 to 8192"},
        UsageCase{"PixelsTooMany",
                  {"png", "bell", "-o", "b.png", "--pixels", "9000"},
                  "got \"9000\""},
        UsageCase{"ExportWithoutSource",
                  {"export", "--out", "o"},
                  "export needs icons, --category ID, --query Q, --favourites or --recent"},
        UsageCase{"ExportListAndQuery",
                  {"export", "--favourites", "--query", "bell", "--out", "o"},
                  "not more than one"},
        UsageCase{"ExportListAndIcons",
                  {"export", "bell", "--recent", "--out", "o"},
                  "not more than one"},
        UsageCase{"BothLists",
                  {"list", "--favourites", "--recent"},
                  "\"--favourites\" and \"--recent\" cannot be combined"},
        UsageCase{"ListAndCategory",
                  {"list", "--category", "alerts", "--recent"},
                  "\"--category\" cannot be combined with \"--recent\""},
        UsageCase{"ListOptionElsewhere",
                  {"svg", "bell", "--favourites"},
                  "\"--favourites\" does not apply to svg"},
        UsageCase{"FavouritesUnknownAction",
                  {"favourites", "toggle", "bell"},
                  "unexpected argument \"toggle\": favourites takes add or remove"},
        UsageCase{"FavouritesAddNothing", {"favourites", "add"}, "favourites add needs an ICON"},
        UsageCase{"FavouritesRemoveNothing",
                  {"favourites", "remove"},
                  "favourites remove needs an ICON"},
        UsageCase{"FavouritesStyle",
                  {"favourites", "add", "bell", "--style", "duo"},
                  "\"--style\" does not apply to favourites"},
        UsageCase{"ExportTwoSources",
                  {"export", "bell", "--query", "bell", "--out", "o"},
                  "not more than one"},
        UsageCase{"ExportWithoutOut", {"export", "bell"}, "export needs --out DIR"},
        UsageCase{"ExportFormatAndPng",
                  {"export", "bell", "--out", "o", "--png", "--format", "vue"},
                  "\"--format\" cannot be combined with \"--png\""},
        UsageCase{"ExportPixelsWithoutPng",
                  {"export", "bell", "--out", "o", "--pixels", "64"},
                  "\"--pixels\" needs \"--png\""},
        UsageCase{"EmptyCatalogPath", {"list", "--catalog="}, "--catalog: expected a file path"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- svg and code give exactly what the library gives ---------------------------------------

struct StyleCase {
    const char *name;
    // May be a bare name or a full id. "bell" must give alerts/bell, the first of the two icons
    // with that name in the catalog.
    QString icon; // as passed on the command line
    QString id;   // the icon it must resolve to
    QStringList options;
    // The settings the options must amount to. The expected drawing is computed from these and not
    // from the option text.
    StyleSettings expected;
    // Kept apart from the settings because styled() sets the dark flag itself and would overwrite
    // one given there.
    bool dark = false;
};

void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << c.name;
}

// Starts from the defaults, so each case states only what its options change and follows the
// defaults if they move.
StyleSettings with(std::function<void(StyleSettings &)> change)
{
    StyleSettings s;
    change(s);
    return s;
}

class SvgTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(SvgTest, EqualsStyledSVG)
{
    const StyleCase &c = GetParam();
    CliProcess cli;
    // The options come after the icon here; the settings test further down also puts them before
    // it.
    const CliRun r = cli.run(QStringList{"svg", c.icon} + c.options);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    // Byte equality with the library's own drawing also rules out an added line break, since
    // output goes through a pipe here.
    EXPECT_EQ(r.out.toStdString(), styled(c.id, c.expected, c.dark).toStdString());
}

// A case with plain StyleSettings() claims that its options cancel out or change nothing. In
// LastValueWins, solid is replaced by line and #111111 by auto, which leaves the defaults.
INSTANTIATE_TEST_SUITE_P(
    Cli, SvgTest,
    ::testing::Values(
        StyleCase{"Defaults", "bell", "alerts/bell", {}, StyleSettings()},
        StyleCase{"ById", "odd/bell", "odd/bell", {}, StyleSettings()},
        StyleCase{"NameWithBackslash", "back\\slash", "odd/back\\slash", {}, StyleSettings()},
        StyleCase{"Size16Stroke125",
                  "bell",
                  "alerts/bell",
                  {"--size", "16", "--stroke", "1.25"},
                  with([](StyleSettings &s) {
                      // Both numbers must arrive: the size picks which drawing is used and the
                      // stroke is written into it.
                      s.size = 16;
                      s.stroke = 1.25;
                  })},
        StyleCase{"SharpThickAt24",
                  "arrow-up",
                  "arrows/arrow-up",
                  {"--corners", "sharp", "--stroke=2", "--size", "24"},
                  with([](StyleSettings &s) {
                      // Sharp corners are stored as 0 in round. The options mix the "=" form with
                      // the separate form, and both must be read.
                      s.round = 0;
                      s.stroke = 2;
                      s.size = 24;
                  })},
        StyleCase{"OddStroke", "star", "misc/star", {"--stroke", "1.3"}, with([](StyleSettings &s) {
                      // 1.3 is accepted from the command line, while the same number in the saved
                      // settings is ignored, as a later test shows.
                      s.stroke = 1.3;
                  })},
        StyleCase{"DuoColours",
                  "bell-ring",
                  "alerts/bell-ring",
                  {"--style", "duo", "--color", "#2f6bff", "--alpha", "0.5", "--tint", "#FF8800",
                   "--tint-alpha", "0.4"},
                  with([](StyleSettings &s) {
                      // --color and --alpha fill colorHex and colorAlpha, --tint and --tint-alpha
                      // fill duoHex and duoAlpha. The lower-case #2f6bff must come out as #2F6BFF.
                      s.style = IconStyle::Duo;
                      s.colorHex = "#2F6BFF";
                      s.colorAlpha = 0.5;
                      s.duoHex = "#FF8800";
                      s.duoAlpha = 0.4;
                  })},
        StyleCase{"DuotoneDarkAuto",
                  "bell",
                  "alerts/bell",
                  {"--style", "duotone", "--dark"},
                  with([](StyleSettings &s) { s.style = IconStyle::Duotone; }),
                  true},
        StyleCase{"DuotoneTintFollowsInk",
                  "bell",
                  "alerts/bell",
                  {"--style", "duotone", "--color", "#123456", "--tint", "auto"},
                  with([](StyleSettings &s) {
                      // No tint is set in the expected settings: "--tint auto" has to equal
                      // leaving the tint out, even with a colour chosen.
                      s.style = IconStyle::Duotone;
                      s.colorHex = "#123456";
                  })},
        StyleCase{"SolidIgnoresStroke",
                  "door-bell",
                  "alerts/door-bell",
                  {"--style", "solid", "--stroke", "2", "--corners", "sharp", "--alpha", "0"},
                  with([](StyleSettings &s) {
                      // Stroke and corners are given on the command line but left out here, so the
                      // bytes match only if the solid style does not use them. The alpha of 0
                      // still counts.
                      s.style = IconStyle::Solid;
                      s.colorAlpha = 0;
                  })},
        StyleCase{"DarkWithColourKeepsColour",
                  "alarm",
                  "alerts/alarm",
                  {"--dark", "--color", "#ABCDEF"},
                  with([](StyleSettings &s) { s.colorHex = "#ABCDEF"; }),
                  true},
        // The app's words for the styles and the forms its hex field takes.
        StyleCase{"StyleFill",
                  "bell",
                  "alerts/bell",
                  {"--style", "fill"},
                  with([](StyleSettings &s) { s.style = IconStyle::Solid; })},
        StyleCase{"StyleTwoToneAnyCase",
                  "bell-ring",
                  "alerts/bell-ring",
                  {"--style", "Two-Tone"},
                  with([](StyleSettings &s) { s.style = IconStyle::Duo; })},
        StyleCase{"StyleRawUpperCase",
                  "bell",
                  "alerts/bell",
                  {"--style=DUOTONE"},
                  with([](StyleSettings &s) { s.style = IconStyle::Duotone; })},
        StyleCase{"StyleLabelLine",
                  "bell",
                  "alerts/bell",
                  {"--style", "solid", "--style", "Line"},
                  StyleSettings()},
        StyleCase{"ColourThreeDigits",
                  "bell",
                  "alerts/bell",
                  {"--color", "f00"},
                  with([](StyleSettings &s) { s.colorHex = "#FF0000"; })},
        StyleCase{"ColourThreeDigitsHash",
                  "bell-ring",
                  "alerts/bell-ring",
                  {"--style", "duo", "--tint", "#fff"},
                  with([](StyleSettings &s) {
                      // Each digit of a short colour is doubled, so #fff becomes #FFFFFF and f00
                      // becomes #FF0000.
                      s.style = IconStyle::Duo;
                      s.duoHex = "#FFFFFF";
                  })},
        StyleCase{"ColourWithoutHash",
                  "bell",
                  "alerts/bell",
                  {"--color", "FF0000"},
                  with([](StyleSettings &s) { s.colorHex = "#FF0000"; })},
        StyleCase{"ColourTrimmedAsTheField",
                  "bell",
                  "alerts/bell",
                  {"--color", " \t#2f6bff  "},
                  with([](StyleSettings &s) { s.colorHex = "#2F6BFF"; })},
        StyleCase{"LastValueWins",
                  "bell",
                  "alerts/bell",
                  {"--style", "solid", "--style", "line", "--color", "#111111", "--color", "auto"},
                  StyleSettings()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Cli, OptionsReallyChangeTheOutput)
{
    // Guards the table above against a pipeline that ignores what it is given.
    CliProcess cli;
    // The drawing with no options at all is what each variation below must differ from.
    const QByteArray plain = cli.run({"svg", "arrow-up"}).out;
    // Each option is tried alone, so one without effect can't hide behind another that works.
    for (const QStringList &opts :
         {QStringList{"--corners", "sharp"}, QStringList{"--stroke", "2"}, QStringList{"--dark"},
          QStringList{"--alpha", "0.5"}, QStringList{"--size", "24"}})
        EXPECT_NE(cli.run(QStringList{"svg", "arrow-up"} + opts).out, plain)
            << opts.join(' ').toStdString();
}

TEST(Cli, CodeFormatsWrapTheSameText)
{
    CliProcess cli;
    // Style and colour differ from the defaults, so a format that dropped the options would be
    // noticed.
    const StyleSettings s = with([](StyleSettings &s) {
        s.style = IconStyle::Duo;
        s.colorHex = "#336699";
    });
    const QString svg = QString::fromUtf8(styled("alerts/bell-ring", s));
    // Going through the library's own list means that a format added there is tested without a
    // change here.
    for (CodeFormat f : CodeFormats::all) {
        const CliRun r = cli.run({"code", "bell-ring", "--style", "duo", "--color", "#336699",
                                  "--format", CodeFormats::raw(f)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // The library wraps the drawing computed above, so this checks both the wrapper and the
        // drawing inside it.
        EXPECT_EQ(r.out.toStdString(), CodeFormats::code(f, "bell-ring", svg, s).text.toStdString())
            << CodeFormats::raw(f).toStdString();
    }
    // Without --format the text is the SVG itself.
    EXPECT_EQ(cli.run({"code", "bell-ring", "--style", "duo", "--color", "#336699"}).out,
              svg.toUtf8());
}

// ---- --settings: the app's saved settings, under the same acceptance rules -------------------

TEST(Cli, SettingsStartFromTheSavedOnes)
{
    CliProcess cli;
    // These keys and values are what the CLI must find in the store. Each drawing value has its
    // counterpart in the settings below, and the two lists must be changed together.
    cli.saveSettings({{"style", "duo"},
                      {"size", 24},
                      {"stroke", 2.0},
                      {"round", 0},
                      {"colorHex", "#112233"},
                      {"colorAlpha", 0.8},
                      {"duoHex", "#445566"},
                      {"duoAlpha", 0.5},
                      {"codeFormat", "vue"}});
    const StyleSettings saved = with([](StyleSettings &s) {
        s.style = IconStyle::Duo;
        s.size = 24;
        s.stroke = 2;
        s.round = 0;
        s.colorHex = "#112233";
        s.colorAlpha = 0.8;
        s.duoHex = "#445566";
        s.duoAlpha = 0.5;
    });

    // Were one saved value ignored, its default would be used and the drawing would no longer
    // match.
    EXPECT_EQ(cli.run({"svg", "bell", "--settings"}).out, styled("alerts/bell", saved));
    // Options apply on top, wherever they stand.
    StyleSettings over = saved;
    // Only the style and the colour are overridden. Size 24, stroke 2 and sharp corners still come
    // from the saved settings.
    over.style = IconStyle::Line;
    // "--color auto" must clear the saved #112233 and not fall back to it, which is why the value
    // is unset here.
    over.colorHex.reset();
    EXPECT_EQ(cli.run({"svg", "--style", "line", "bell", "--settings", "--color", "auto"}).out,
              styled("alerts/bell", over));
    // Without --settings the saved ones play no part.
    EXPECT_EQ(cli.run({"svg", "bell"}).out, styled("alerts/bell", StyleSettings()));
    // The saved export format is the default of code with --settings.
    EXPECT_EQ(cli.run({"code", "bell", "--settings"}).out.toStdString(),
              CodeFormats::code(CodeFormat::Vue, "bell",
                                QString::fromUtf8(styled("alerts/bell", saved)), saved)
                  .text.toStdString());
}

TEST(Cli, SettingsAreOnlyRead)
{
    CliProcess cli;
    // Refused values stay as they are: the app would write its defaults back, the CLI must not.
    cli.saveSettings({{"size", 18}, {"style", "duo"}, {"theme", "Dark"}});
    // The same file that saveSettings writes; the two paths must stay in step.
    QFile file(QDir(cli.rootDir()).filePath("config/Pictavo/Pictavo.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed and opened again later, so that the second read takes the content from the disk after
    // the runs.
    file.close();
    ASSERT_EQ(cli.run({"svg", "bell", "--settings"}).status, 0);
    // A command that writes files is run as well as one that only prints, since both load the
    // settings.
    ASSERT_EQ(cli.run({"export", "bell", "--settings", "--out", QDir(cli.workDir()).filePath("o")})
                  .status,
              0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing all the bytes also catches a file that was saved again with equal values but in
    // another order.
    EXPECT_EQ(file.readAll(), before);
}

TEST(Cli, InvalidSavedSettingsAreIgnoredLikeTheAppDoes)
{
    CliProcess cli;
    // Here the store is stricter than the command line: the saved style "Solid" is refused for its
    // capital, while --style takes any case. The colour text holds quotes and tags, and equality
    // with the default colour shows that none of it gets into the drawing.
    cli.saveSettings({{"style", "Solid"},
                      {"size", 18},
                      {"stroke", 1.3},
                      {"round", 5},
                      {"colorAlpha", 3.0},
                      {"colorHex", "red\"/><image href=\"/etc/hostname\"/><g a=\""},
                      {"duoHex", "#ABC"}});
    // Style, size and stroke keep their defaults; round 5 reads as round; alpha is taken unchecked;
    // colours that are not the picker's hex form are automatic.
    const CliRun r = cli.run({"svg", "bell", "--settings"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // One single difference from the defaults is left, the alpha of 3.0, which lies outside the
    // range that --alpha accepts.
    EXPECT_EQ(r.out, styled("alerts/bell", with([](StyleSettings &s) { s.colorAlpha = 3.0; })));
}

// ---- Finding the catalog -------------------------------------------------------------------

TEST(Cli, CatalogOptionOverridesTheLocationRules)
{
    CliProcess cli;
    // The variable names a file that is not there, so a run that relies on it has to fail.
    cli.setEnv("PICTAVO_CATALOG", "/nonexistent/catalog.json");
    const CliRun viaEnv = cli.run({"categories"});
    EXPECT_EQ(viaEnv.status, 3);
    EXPECT_TRUE(viaEnv.err.startsWith("pictavo-cli: Could not read the icon catalog: "))
        << viaEnv.err.toStdString();
    expectOneLine(viaEnv);

    // The bad variable is still set; success shows that the option is enough without it.
    const CliRun viaOption = cli.run({"categories", "--catalog", CliProcess::fixturePath()});
    EXPECT_EQ(viaOption.status, 0) << viaOption.err.toStdString();
    EXPECT_TRUE(viaOption.out.startsWith("arrows\tArrows\t2\n"));
}

// An icon set written by anyone: what the CLI writes is the drawing subset, and a drawing it
// cannot read safely is refused like a missing one.
TEST(Cli, DrawingsFromAnIconSetPassTheGate)
{
    CliProcess cli;
    // One path surrounded by things that are not drawing: event attributes, a processing
    // instruction, a script, foreign content and a reference to another document.
    const QString hostile = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 24 24\" onload=\"alert(0)\">"
        "<?xml-stylesheet href=\"a.css\"?><script>alert(1)</script><path onclick=\"alert(2)\" d=\"M4 4L20 20\"/>"
        "<foreignObject><div xmlns=\"http://www.w3.org/1999/xhtml\">alert(3)</div></foreignObject>"
        "<use href=\"http://x.test/a.svg#b\"/></svg>");
    // This drawing declares an entity of its own, which is refused as a whole instead of being
    // trimmed.
    const QString entities = QStringLiteral(
        "<!DOCTYPE svg [<!ENTITY e \"alert(4)\">]>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><title>&e;</title></svg>");
    const QString catalog = QStringLiteral(
        "{\"sizes\": [20], \"categories\": [{\"id\": \"odd\", \"label\": \"Odd\", \"rep\": \"hostile\", \"icons\": ["
        "{\"name\": \"hostile\", \"keywords\": [], \"svgs\": {\"line-20\": %1}},"
        "{\"name\": \"entities\", \"keywords\": [], \"svgs\": {\"line-20\": %2}}]}]}");
    // Makes a JSON string out of a drawing. Only double quotes are escaped, which is enough as
    // long as the drawings hold no backslashes or control characters.
    const auto quoted = [](const QString &s) {
        return QString(u'"' + QString(s).replace(u'"', QStringLiteral("\\\"")) + u'"');
    };
    const QString path = QDir(cli.rootDir()).filePath("odd.json");
    // Passing both values to one arg() call fills %1 and %2 in a single pass, so a percent sign
    // within a drawing is not taken for a place marker.
    writeFile(path, catalog.arg(quoted(hostile), quoted(entities)).toUtf8());

    for (const char *format :
         {"svg", "react", "react-ts", "vue", "svelte", "solid", "angular", "symbol"}) {
        // Each format wraps the drawing in other text, so what was taken out is looked for in each
        // result and not only in the plain SVG.
        const CliRun r = cli.run({"code", "hostile", "--format", format, "--catalog", path});
        ASSERT_EQ(r.status, 0) << format << ' ' << r.err.toStdString();
        // "onClick" is looked for beside "onclick" because JSX spells attributes in camel case.
        // The script tag is matched with its content, so a script element belonging to a component
        // wrapper would not count.
        for (const char *active : {"alert", "onload", "onclick", "onClick", "<script>alert",
                                   "foreignObject", "<?", "x.test"})
            EXPECT_FALSE(r.out.contains(active)) << format << ' ' << active << '\n'
                                                 << r.out.toStdString();
    }
    // The exact result: the path keeps its shape but loses its event attribute, and the use
    // element stays without its outside reference.
    EXPECT_EQ(
        cli.run({"svg", "hostile", "--catalog", path}).out,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 24 24\">"
        "<path d=\"M4 4L20 20\"/><use/></svg>");

    const CliRun refused = cli.run({"svg", "entities", "--catalog", path});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    // Only the start is compared, because the reason for the refusal follows the colon.
    EXPECT_TRUE(refused.err.startsWith(
        "pictavo-cli: refused the drawing of odd/entities for style line at size 20: "))
        << refused.err.toStdString();
    expectOneLine(refused);
    // The sprite leaves it out and stays well-formed.
    const CliRun sprite = cli.run({"sprite", "--category", "odd", "--catalog", path});
    // Status 2 reports the refused icon, while the sprite with the other one is printed all the
    // same.
    EXPECT_EQ(sprite.status, 2);
    EXPECT_TRUE(sprite.out.contains("<symbol id=\"hostile\" ") && !sprite.out.contains("entities")
                && !sprite.out.contains("DOCTYPE"))
        << sprite.out.toStdString();
}

TEST(Cli, UndecodableCatalogIsStatusThree)
{
    CliProcess cli;
    // Three ways to fail: an empty file, well-formed JSON with a size that is not whole, and JSON
    // that breaks off in the middle.
    for (const QByteArray &content :
         {QByteArray(), QByteArray("{\"sizes\": [24.5], \"categories\": []}"),
          QByteArray("[1, 2")}) {
        const QString path = QDir(cli.workDir()).filePath("broken.json");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        // Closing writes out the buffer; without it the CLI could read a file that is still empty.
        f.close();
        const CliRun r = cli.run({"list", "--catalog", path});
        EXPECT_EQ(r.status, 3) << content.toStdString();
        EXPECT_TRUE(r.err.startsWith("pictavo-cli: Could not read the icon catalog: "))
            << r.err.toStdString();
        expectOneLine(r);
    }
}

// Every id and category prints as one line: a name that is not one plain part of an id is a
// load error on one line, and a label's tab or line break is shown escaped.
TEST(Cli, IdsAndCategoriesPrintOneLineEach)
{
    CliProcess cli;
    const QString path = QDir(cli.workDir()).filePath("ids.json");
    // Each case gives the inside of the categories array, the command to run, and the whole of
    // both output streams.
    const struct {
        QByteArray categories;
        QStringList args;
        int status;
        QByteArray out;
        QByteArray err;
    } cases[] = {
        {R"({"id":"a","label":"A","icons":[{"name":"two\nlines","keywords":[]}]})",
         {"list"},
         3,
         "",
         R"(categories[0].icons[0].name holds a control character: "two\x0Alines")"},
        // a/b/c twice: a favourite stored for one would show the other.
        {R"({"id":"a","label":"A","icons":[{"name":"b/c","keywords":[]}]},{"id":"a/b","label":"B","icons":[{"name":"c","keywords":[]}]})",
         {"favourites"},
         3,
         "",
         R"(categories[0].icons[0].name holds a "/": "b/c")"},
        {R"({"id":"a","label":"A","icons":[{"name":"x","keywords":[]},{"name":"x","keywords":[]}]})",
         {"categories"},
         3,
         "",
         R"(categories[0].icons[1] has the id "a/x" of categories[0].icons[0])"},
        {R"({"id":"a","label":"Tab\there\nand there","icons":[{"name":"x","keywords":[]}]})",
         {"categories"},
         0,
         "a\tTab\\x09here\\x0Aand there\t1\n",
         ""},
    };
    for (const auto &c : cases) {
        // The raw strings keep the backslashes, so "\n" in them is a JSON escape that only turns
        // into a line break when the catalog is parsed.
        writeFile(path, R"({"sizes":[20],"categories":[)" + c.categories + "]}");
        const CliRun r = cli.run(c.args + QStringList{"--catalog", path});
        EXPECT_EQ(r.status, c.status) << c.categories.toStdString();
        // In the last case the tab and the line break of the label print as \x09 and \x0A. The
        // real tabs left in the line separate the fields, so it still splits into id, label and
        // count.
        EXPECT_EQ(r.out, c.out);
        // An empty expectation means that stderr must be empty; otherwise the common opening and
        // the line break are added to the part given in the case.
        EXPECT_EQ(r.err.toUtf8(), c.err.isEmpty() ? QByteArray()
                                                  : "pictavo-cli: Could not read the icon catalog: "
                                                        + c.err + '\n');
    }
}

// The steps go from the weakest place to the strongest and leave the earlier catalogs where they
// are, so each new answer shows that one place wins over another.
TEST(Cli, CatalogLookedForNextToTheProgramThenInResources)
{
    CliProcess cli;
    // The copy runs from alone/bin in the sandbox, so a catalog near the real binary can't be
    // picked up.
    cli.setProgram(cli.isolatedBinary());
    // The sandbox sets this variable from the start; while it is set the other places don't come
    // into play.
    cli.unsetEnv("PICTAVO_CATALOG");

    const CliRun missing = cli.run({"list"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.err, "pictavo-cli: The icon catalog is missing from the app.\n");

    // The working folder is also the current directory of each run, which makes this the
    // ./Resources of the program.
    QDir(cli.workDir()).mkpath("Resources");
    ASSERT_TRUE(QFile::copy(CliProcess::fixturePath(),
                            QDir(cli.workDir()).filePath("Resources/catalog.json")));
    EXPECT_EQ(cli.run({"list"}).out, allIds);

    // The installed catalog beats ./Resources; an empty one shows which was read.
    QDir(cli.rootDir()).mkpath("alone/share/pictavo");
    QFile installed(QDir(cli.rootDir()).filePath("alone/share/pictavo/catalog.json"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write(
        "{\"sizes\": [], \"categories\": [{\"id\": \"x\", \"label\": \"Installed\", \"icons\": []}]}");
    // The content has to be on disk before the next run reads it.
    installed.close();
    EXPECT_EQ(cli.run({"categories"}).out, "x\tInstalled\t0\n");

    // And the variable beats both.
    cli.setEnv("PICTAVO_CATALOG", CliProcess::fixturePath());
    // Getting the fixture's ids back, and not the single category x, shows that the variable wins
    // while both files are still there.
    EXPECT_EQ(cli.run({"list"}).out, allIds);
}

// ---- png ----------------------------------------------------------------------------------

TEST(Cli, PngIsFourTimesTheSizeUnlessTold)
{
    CliProcess cli;
    const QDir work(cli.workDir());
    // The density keeps the physical size the icon's: 96 × pixels / size dpi, in pixels per metre.
    struct Case {
        // Given after "png bell -o FILE"; an empty list leaves size and pixels at their defaults.
        QStringList options;
        int pixels;
        // Worked for the first case: 96 × 80 / 20 is 384 dpi, and divided by 0.0254 metres per
        // inch that rounds to 15118. For 33 pixels at size 20 it is 158.4 dpi, or 6236.
        int perMetre;
    };
    // Size 24 without --pixels gives 96 pixels and the same density as size 20 with 80, since the
    // ratio is 4 in both. With 512 pixels at size 16 the ratio is 32, hence 120945.
    for (const Case &c :
         {Case{{}, 80, 15118}, Case{{"--size", "24"}, 96, 15118},
          Case{{"--pixels", "33"}, 33, 6236},
          Case{{"--style", "solid", "--size", "16", "--pixels", "512"}, 512, 120945}}) {
        const QString out = work.filePath("bell.png");
        // The cases share one file name, and a file left by the one before would be kept with
        // status 4.
        QFile::remove(out);
        const CliRun r = cli.run(QStringList{"png", "bell", "-o", out} + c.options);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        QImage image(out, "PNG");
        // An unreadable picture ends the test here, before its size and pixels are looked at.
        ASSERT_FALSE(image.isNull()) << c.pixels;
        EXPECT_EQ(image.size(), QSize(c.pixels, c.pixels));
        EXPECT_EQ(image.dotsPerMeterX(), c.perMetre) << c.pixels;
        EXPECT_EQ(image.dotsPerMeterY(), c.perMetre) << c.pixels;
        // Something is drawn, and not over the whole square.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 0);
        // A picture filled from edge to edge would reach this number, so a background painted
        // behind the icon is caught.
        EXPECT_LT(opaque, c.pixels * c.pixels);
    }
}

TEST(Cli, PngIsTheBytesTheAppCopies)
{
    CliProcess cli;
    const QString out = QDir(cli.workDir()).filePath("bell.png");
    StyleSettings s;
    // The size changes both the drawing and the density, so it must match the --size below and the
    // last argument given to Renderer::png.
    s.size = 24;
    ASSERT_EQ(cli.run({"png", "bell", "-o", out, "--size", "24"}).status, 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The app's copyPNG and savePNG: four times the size, at the size's density.
    EXPECT_EQ(std::optional<QByteArray>(file.readAll()),
              Renderer::png(QString::fromUtf8(styled("alerts/bell", s)), 96, 24));
}

TEST(Cli, PngKeepsAnExistingFileUnlessForced)
{
    CliProcess cli;
    const QString out = QDir(cli.workDir()).filePath("bell.png");
    const QString dangling = QDir(cli.workDir()).filePath("link.png");
    // Two things can occupy the name: an ordinary file and a symbolic link whose target doesn't
    // exist.
    for (const QString &path : {out, dangling}) {
        if (path == out) {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("mine");
        } else {
            // The target is never created, so a check that follows the link would say that nothing
            // is there. The name is taken all the same and has to be kept.
            ASSERT_TRUE(QFile::link(QDir(cli.rootDir()).filePath("elsewhere.png"), dangling));
        }
        const CliRun kept = cli.run({"png", "bell", "-o", path});
        EXPECT_EQ(kept.status, 4);
        // Both cases give the same message, with the path as it was typed and not the target of
        // the link.
        EXPECT_EQ(kept.err,
                  "pictavo-cli: kept " + path + ": the file exists (--force replaces it)\n");
        EXPECT_TRUE(kept.out.isEmpty());

        const CliRun forced = cli.run({"png", "bell", "-o", path, "--force"});
        EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
        // Reading a picture of 80 by 80 through the same path shows that the old content or the
        // dead link is gone.
        EXPECT_EQ(QImage(path, "PNG").size(), QSize(80, 80));
    }
    // With --force the link itself is replaced; had the write gone through it, this file outside
    // the working folder would exist.
    EXPECT_FALSE(QFileInfo::exists(QDir(cli.rootDir()).filePath("elsewhere.png")));
    // Hidden and system entries are listed too, so a temporary file left behind by a write would
    // show up.
    EXPECT_EQ(QDir(cli.workDir()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"bell.png", "link.png"}));
}

TEST(Cli, PngIntoAMissingFolderIsStatusFour)
{
    CliProcess cli;
    // Several levels are missing, and png creates none of them, unlike the export folder given
    // with --out.
    const QString out = QDir(cli.workDir()).filePath("no/such/dir/bell.png");
    const CliRun r = cli.run({"png", "bell", "-o", out});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("cannot write " + out + ": ")) << r.err.toStdString();
    expectOneLine(r);
    EXPECT_FALSE(QFile::exists(out));
}

// A drawing that does not draw is a problem of the icon (2), not of writing (4), and the file
// it was for is not written.
// A drawing cut short is not XML: the drawing gate refuses it before anything renders.
TEST(Cli, DrawingThatCannotBeRenderedIsStatusTwo)
{
    CliProcess cli;
    QByteArray json = readAll(CliProcess::fixturePath());
    // The star's path as it stands in the JSON file, where each quote has a backslash before it;
    // that is why there are three backslashes in the C++ text.
    const QByteArray star =
        "<path d=\\\"M12 3L15 9L21 10L16 14L18 21L12 17L6 21L8 14L3 10L9 9Z\\\"/>";
    // Replacing text that is not found does nothing, and the test would then run on an intact
    // drawing. This stops it if the fixture's star changes.
    ASSERT_TRUE(json.contains(star));
    // The path now breaks off inside its attribute, so the drawing is broken while the JSON around
    // it still parses.
    json.replace(star, "<path d=\\\"M12 3L15 9");
    const QString broken = QDir(cli.rootDir()).filePath("broken.json");
    writeFile(broken, json);
    const QString png = QDir(cli.workDir()).filePath("star.png");
    CliRun r = cli.run({"png", "star", "-o", png, "--catalog", broken});
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("refused the drawing of misc/star")) << r.err.toStdString();
    expectOneLine(r);
    // The refusal comes before any output, so not even an empty file may be left.
    EXPECT_FALSE(QFile::exists(png));

    const QString dir = QDir(cli.workDir()).filePath("icons");
    // An export goes on past the bad drawing: status 2 reports star, and bell is still written.
    r = cli.run({"export", "star", "bell", "--png", "--out", dir, "--catalog", broken});
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("misc/star")) << r.err.toStdString();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"bell-line.png"}));
}

TEST(Cli, StdoutThatCannotBeWrittenIsStatusFour)
{
    // On Linux each write to /dev/full fails as if the disk were full, which makes the error easy
    // to produce.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // QProcess is used directly because CliProcess captures standard output and has no way to send
    // it elsewhere. The sandbox's variables are missing too, so the catalog is named by option.
    QProcess p;
    p.setProgram(PICTAVO_CLI);
    p.setArguments({"list", "--catalog", CliProcess::fixturePath()});
    p.setStandardOutputFile("/dev/full");
    p.start();
    ASSERT_TRUE(p.waitForFinished(30000));
    // The ids can't be delivered, so the run must not end with 0 even though the lookup itself
    // worked.
    EXPECT_EQ(p.exitCode(), 4);
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardError()).contains("cannot write to standard output"));
}

// On a terminal svg and code end with a line break, so the prompt starts on a line of its own;
// through a pipe (every other test here) the bytes stay exactly the app's.
TEST(Cli, TextOnATerminalEndsWithALineBreak)
{
    if (!QFile::exists("/usr/bin/script"))
        GTEST_SKIP() << "needs script(1) for a terminal";
    CliProcess cli;
    // The output through a pipe is the reference; the terminal has to show this text and one line
    // break more.
    const QByteArray piped = cli.run({"svg", "bell"}).out;
    // If the piped text already ended with a line break, the added one could not be told from it.
    ASSERT_FALSE(piped.endsWith('\n'));
    const struct {
        QStringList args;
        QByteArray expected;
    } cases[] = {
        {{"svg", "bell"}, piped + "\n"},
        {{"code", "bell", "--format", "data-uri"},
         cli.run({"code", "bell", "--format", "data-uri"}).out + "\n"},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.expected.endsWith("\n\n"))
            << "the piped text already ends with a line break";
        // script runs the command on a new terminal and copies what it shows to a file; the
        // terminal turns each line break into CR LF.
        QString command = QStringLiteral(PICTAVO_CLI);
        // script takes the command as one line for a shell, so each argument is put in single
        // quotes. This holds as long as no argument contains a single quote.
        for (const QString &a : c.args)
            command += QStringLiteral(" '") + a + u'\'';
        const QString typescript = QDir(cli.workDir()).filePath("typescript");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // script is started without CliProcess, so the catalog, home and settings places are set
        // again by hand to keep the run in the sandbox.
        env.insert("PICTAVO_CATALOG", CliProcess::fixturePath());
        env.insert("HOME", cli.rootDir());
        env.insert("XDG_CONFIG_HOME", cli.rootDir());
        p.setProcessEnvironment(env);
        // With -e script ends with the command's own exit status, so the check for 0 below is
        // about the CLI and not about script.
        p.start("/usr/bin/script", {"-q", "-e", "-c", command, typescript});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QByteArray shown = readAll(typescript);
        // script frames the session with a header line and, after a line break, a footer.
        const qsizetype start = shown.indexOf('\n') + 1;
        // The search starts from the end, so text in the output can't be mistaken for the footer.
        // If no footer is found the index is -1, and then everything after the header is taken.
        const qsizetype end = shown.lastIndexOf("\nScript done");
        // The line break before the footer belongs to script and is cut off with it, so the one
        // left at the end comes from the CLI.
        shown = shown.mid(start, end < 0 ? -1 : end - start);
        // Undoes the terminal's CR LF, after which the text can be compared with the piped bytes
        // plus one line break.
        shown.replace("\r\n", "\n");
        EXPECT_EQ(shown.toStdString(), c.expected.toStdString()) << c.args.join(' ').toStdString();
    }
}

} // namespace
