// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The generator's geometry steps: path normalisation, flattening and corner arcs.
#include "CategoryOrder.h"
#include "CornerArcs.h"
#include "DotPaths.h"
#include "KeywordBuilder.h"
#include "PaintedPixels.h"
#include "SharpConsistency.h"
#include "SearchWords.h"
#include "StyleAgreement.h"
#include "StyleFixes.h"
#include "OutputChecks.h"
#include "PathData.h"
#include "StyleWriter.h"
#include "SvgFlattener.h"
#include "catalog/Catalog.h"
#include "render/SharpCorners.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

QString normalised(const QString &d)
{
    const auto path = PathData::parse(d);
    return path ? PathData::write(*path) : QStringLiteral("<fail>");
}

// A catalog of icons given by their line drawing and their filled shape (duotone and solid).
Catalog tinyCatalog(const QList<std::array<const char *, 3>> &icons)
{
    Catalog c;
    c.sizes = {16, 20, 24};
    c.categories.append(
        {QStringLiteral("all"), QStringLiteral("All"), qint64(icons.size()), std::nullopt});
    for (const auto &[name, line, fill] : icons) {
        Icon icon;
        icon.name = QString::fromLatin1(name);
        icon.categoryID = QStringLiteral("all");
        icon.id = QStringLiteral("all/") + icon.name;
        const QString lineBody = StyleWriter::document(
            QStringLiteral(
                "<path fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\" d=\"%1\"/>")
                .arg(QString::fromLatin1(line)),
            24);
        const QString secondary = QStringLiteral(
                                      "<path class=\"secondary\" fill=\"currentColor\" d=\"%1\"/>")
                                      .arg(QString::fromLatin1(fill));
        const QString solid =
            QStringLiteral("<path fill=\"currentColor\" d=\"%1\"/>").arg(QString::fromLatin1(fill));
        const int rootEnd = int(lineBody.indexOf(QLatin1Char('>'))) + 1;
        const QString lineInner = lineBody.mid(rootEnd, lineBody.size() - rootEnd - 6);
        for (int size : {16, 20, 24}) {
            auto doc = [&](const QString &body) {
                return StyleWriter::document(body, size).toUtf8();
            };
            icon.svgs.append({QStringLiteral("line-%1").arg(size), doc(lineInner)});
            icon.svgs.append({QStringLiteral("duo-%1").arg(size), doc(secondary + lineInner)});
            icon.svgs.append({QStringLiteral("duotone-%1").arg(size), doc(secondary)});
            icon.svgs.append({QStringLiteral("solid-%1").arg(size), doc(solid)});
        }
        c.icons.append(icon);
    }
    return c;
}

QString writeFile(const QTemporaryDir &dir, const char *name, const char *text)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text);
    return f.fileName();
}

QString flatLine(const QString &body)
{
    const auto r = SvgFlattener::flatten(body);
    if (const QString *why = std::get_if<QString>(&r))
        return QStringLiteral("excluded: ") + *why;
    QString out;
    for (const DrawItem &item : std::get<QList<DrawItem>>(r))
        out += (out.isEmpty() ? QString() : QStringLiteral(" | ")) + PathData::write(item.path);
    return out;
}

} // namespace

struct PathCase {
    const char *in;
    const char *out;
};

class Normalise : public testing::TestWithParam<PathCase> {};

TEST_P(Normalise, WritesOnlyAbsoluteMLQCAZ)
{
    EXPECT_EQ(normalised(QString::fromLatin1(GetParam().in)).toStdString(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Normalise,
    testing::Values(
        PathCase{"M2 2H10V6", "M2 2L10 2L10 6"}, PathCase{"m2 2l3 0 0 3z", "M2 2L5 2L5 5Z"},
        // Implicit line-tos after a relative move are relative too.
        PathCase{"m1 1 2 0 0 2", "M1 1L3 1L3 3"},
        // S reflects the previous cubic's second control point; without one it uses the pen.
        PathCase{"M0 0C1 0 2 1 2 2S3 4 4 4", "M0 0C1 0 2 1 2 2C2 3 3 4 4 4"},
        PathCase{"M0 0S1 1 2 2", "M0 0C0 0 1 1 2 2"},
        PathCase{"M0 0Q1 0 1 1T2 2", "M0 0Q1 0 1 1Q1 2 2 2"},
        // Compact arc flags and signs without separators, as minifiers write them.
        PathCase{"M20.313 11.157a9.157 9.157 0 1 1-18.313 0",
                 "M20.313 11.157A9.157 9.157 0 1 1 2 11.157"},
        PathCase{"M0 0a2 2 0 011 1", "M0 0A2 2 0 0 1 1 1"},
        PathCase{"M0 0A0 2 0 0 1 4 4", "M0 0L4 4"},
        PathCase{"M1.00049 .5 L-0.25e1 3", "M1 .5L-2.5 3"}, PathCase{"M0 0L1 1Z3 3", "<fail>"},
        PathCase{"L1 1", "<fail>"}, PathCase{"M0 0L1", "<fail>"}));

TEST(PathDataTransform, RotatesArcsExactly)
{
    // An ellipse turned by 90 degrees about its centre is the same ellipse with swapped radii.
    QTransform t;
    t.translate(12, 12);
    t.rotate(90);
    t.translate(-12, -12);
    const auto path = PathData::transformed(PathData::ellipse(12, 12, 4, 2), t);
    ASSERT_EQ(path.size(), 4);
    EXPECT_NEAR(path[0].v[0], 12, 1e-9);
    EXPECT_NEAR(path[0].v[1], 16, 1e-9);
    EXPECT_NEAR(std::max(path[1].v[0], path[1].v[1]), 4, 1e-9);
    EXPECT_NEAR(std::min(path[1].v[0], path[1].v[1]), 2, 1e-9);
    // A mirror reverses the sweep.
    const auto mirrored = PathData::transformed(PathData::ellipse(12, 12, 4, 2),
                                                QTransform::fromScale(-1, 1));
    EXPECT_EQ(mirrored[1].v[4], 0);
}

struct FlattenCase {
    const char *body;
    const char *result;
};

class Flatten : public testing::TestWithParam<FlattenCase> {};

TEST_P(Flatten, ResolvesOrExcludes)
{
    EXPECT_EQ(flatLine(QString::fromLatin1(GetParam().body)).toStdString(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Flatten,
    testing::Values(
        FlattenCase{R"x(<g fill="none" stroke="currentColor"><circle cx="12" cy="12" r="3"/></g>)x",
                    "M15 12A3 3 0 1 1 9 12A3 3 0 1 1 15 12Z"},
        FlattenCase{
            R"x(<rect x="2" y="4" width="10" height="6" rx="1" fill="currentColor"/>)x",
            "M3 4L11 4A1 1 0 0 1 12 5L12 9A1 1 0 0 1 11 10L3 10A1 1 0 0 1 2 9L2 5A1 1 0 0 1 3 4Z"},
        FlattenCase{R"x(<polygon points="1,1 5,1 5,5" fill="currentColor"/>)x", "M1 1L5 1L5 5Z"},
        FlattenCase{
            R"x(<g transform="translate(2 3)"><path fill="currentColor" d="M0 0L1 0"/></g>)x",
            "M2 3L3 3"},
        // A use is drawn as the element it refers to; drawing the same opaque shape twice is one shape.
        FlattenCase{
            R"x(<use fill="currentColor" href="#a"/><use fill="currentColor" href="#a"/><defs><path id="a" d="M1 1L2 2"/></defs>)x",
            "M1 1L2 2"},
        // A clip to the whole view box changes nothing; any other clip would.
        FlattenCase{
            R"x(<g fill="currentColor" clip-path="url(#c)"><path d="M1 1L2 2"/></g><defs><clipPath id="c"><rect width="24" height="24" fill="#fff"/></clipPath></defs>)x",
            "M1 1L2 2"},
        FlattenCase{
            R"x(<g fill="currentColor" clip-path="url(#c)"><path d="M1 1L2 2"/></g><defs><clipPath id="c"><rect width="12" height="24"/></clipPath></defs>)x",
            "excluded: clip path"},
        FlattenCase{
            R"x(<mask id="m"><path d="M0 0L1 1"/></mask><path mask="url(#m)" fill="currentColor" d="M1 1L2 2"/>)x",
            "excluded: mask"},
        FlattenCase{R"x(<path fill="#f00" d="M1 1L2 2"/>)x", "excluded: fill colour #f00"},
        FlattenCase{
            R"x(<path stroke="currentColor" fill="none" stroke-dasharray="2" d="M1 1L2 2"/>)x",
            "excluded: attribute stroke-dasharray on path"},
        FlattenCase{
            R"x(<g transform="scale(2 1)"><path stroke="currentColor" fill="none" d="M1 1L2 2"/></g>)x",
            "excluded: stroke under a non-uniform transform"},
        FlattenCase{R"x(<path fill="none" d="M1 1L2 2"/>)x", "excluded: draws nothing"}));

TEST(FlattenPaint, GroupOpacityMultipliesAndSettingsInherit)
{
    const auto r = SvgFlattener::flatten(QStringLiteral(
        R"x(<g opacity=".5" fill="none" stroke="currentColor" stroke-width="1.5" stroke-linecap="round"><path opacity=".5" d="M1 1L2 2"/></g>)x"));
    const auto &items = std::get<QList<DrawItem>>(r);
    ASSERT_EQ(items.size(), 1);
    EXPECT_DOUBLE_EQ(items[0].opacity, 0.25);
    EXPECT_TRUE(items[0].stroked);
    EXPECT_DOUBLE_EQ(items[0].strokeWidth, 1.5);
    EXPECT_EQ(items[0].lineCap, QStringLiteral("round"));
}

struct CornerCase {
    const char *name;
    const char *in;
    bool arcs;      // becomes foldable
    bool fitted;    // through the closest circular corner rather than the run's own tangent points
    int sharp = -1; // whether sharp mode changes it; -1: when it became arcs
};

class Corners : public testing::TestWithParam<CornerCase> {};

TEST_P(Corners, ArcsFoldAndStayWithinTheBound)
{
    const CornerArcs converter(0.1);
    CornerArcs::Stats stats;
    const auto path = *PathData::parse(QString::fromLatin1(GetParam().in));
    const QString out = PathData::write(converter.convert(path, stats));
    EXPECT_EQ(stats.corners > 0, GetParam().arcs) << out.toStdString();
    EXPECT_EQ(stats.fitted > 0, GetParam().fitted) << out.toStdString();
    EXPECT_LE(stats.maxDeviation, 0.1);
    // Arcs fold, and so do the cubic corners between straight edges left as cubics.
    const bool sharp = GetParam().sharp < 0 ? GetParam().arcs : GetParam().sharp == 1;
    EXPECT_EQ(SharpCorners::fold(out) != out, sharp) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Corners,
    testing::Values(
        // The usual quarter circle of radius 1 as a cubic.
        CornerCase{"quarter", "M12 4V3C12 2.44772 12.4477 2 13 2H14", true, false},
        // Two cubics making one quarter circle, in a closed shape whose last corner meets the start.
        CornerCase{"closed", "M4 2H18C19.1046 2 20 2.89543 20 4V20H4Z", true, false},
        // The set's smooth corner: far from the circle through its ends, close to a smaller one.
        CornerCase{"smooth",
                   "M20 22H12C8.22876 22 6.34315 22 5.17157 20.8285C4 19.6569 4 17.7713 4 14V10",
                   true, true},
        // A cubic that leaves the edge at an angle is a shape, not a rounding.
        CornerCase{"not_tangent", "M2 2H10C11 3 12 3 12 4V10", false, false},
        // Unequal legs: the folder would refuse the arc.
        CornerCase{"unequal_legs", "M2 2H10C11.1 2 14 2.9 14 4V10", false, false, 1},
        // A cubic at the open end of a path has no edge to fold against.
        CornerCase{"open_end", "M2 2H10C11.1046 2 12 2.89543 12 4", false, false},
        // An edge too short to have a direction of its own: the curve runs on from a stub.
        CornerCase{"stub_edge", "M12 3.1V3C12 2.44772 12.4477 2 13 2H14", false, false},
        // The wide bend of a route: its folded point and miter would land outside the view box.
        // Sharp mode folds it all the same, its point cut short of the edge.
        CornerCase{"fold_leaves_view_box",
                   "M12 5H16.1316C18.1325 5 18.8934 7.61309 17.2054 8.68732L6.7941 15.3127", false,
                   false, 1},
        // The same bend well inside the view box folds.
        CornerCase{"fold_inside_view_box",
                   "M6 5H10.1316C12.1325 5 12.8934 7.61309 11.2054 8.68732L0.7941 15.3127", true,
                   false},
        // A half circle turns too far for a corner.
        CornerCase{"u_turn", "M4 7H15C17.7614 7 20 9.23857 20 12C20 14.7614 17.7614 17 15 17H8",
                   false, false}),
    [](const testing::TestParamInfo<CornerCase> &info) { return std::string(info.param.name); });

TEST(StyleWriterOutput, FollowsTheStoredConventions)
{
    auto items = [](const char *body) {
        return std::get<QList<DrawItem>>(SvgFlattener::flatten(QString::fromLatin1(body)));
    };
    const auto linear = items(
        R"x(<path fill="none" stroke="currentColor" stroke-width="1.5" d="M4 4L20 20"/>)x");
    const auto duotone = items(
        R"x(<path fill="currentColor" opacity=".5" fill-rule="evenodd" d="M2 2L22 2L22 22Z"/><path fill="currentColor" d="M4 4L8 8L4 8Z"/>)x");
    const auto bold = items(R"x(<path fill="currentColor" d="M2 2L22 2L22 22Z"/>)x");
    const auto written = StyleWriter::write(linear, duotone, bold,
                                            StyleWriter::secondaryLayers(duotone, bold));
    const auto &s = std::get<StyleBodies>(written);
    EXPECT_EQ(
        s.line.toStdString(),
        R"x(<path fill="none" stroke="currentColor" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round" d="M4 4L20 20"/>)x");
    EXPECT_TRUE(s.duo.startsWith(QStringLiteral(
        R"x(<path class="secondary" fill="currentColor" fill-rule="evenodd" d="M2 2L22 2L22 22Z"/>)x")));
    EXPECT_TRUE(s.duo.endsWith(s.line));
    EXPECT_EQ(s.duotone.count(QStringLiteral("class=\"secondary\"")), 1);
    for (const QString *body : {&s.line, &s.duo, &s.duotone, &s.solid})
        EXPECT_EQ(OutputChecks::check(StyleWriter::document(*body, 20),
                                      body == &s.duo ? OutputChecks::Secondary::Required
                                                     : OutputChecks::Secondary::Allowed),
                  QString());
    // Without translucent layers the two-tone style takes the bold shape as its secondary layer.
    EXPECT_EQ(StyleWriter::secondaryLayers(bold, bold), bold);
}

struct CheckCase {
    const char *svg;
    const char *problem;
};

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, RejectWhatThePipelineCannotHandle)
{
    EXPECT_EQ(OutputChecks::check(QString::fromLatin1(GetParam().svg),
                                  OutputChecks::Secondary::Allowed)
                  .toStdString(),
              GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Checks,
    testing::Values(
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><path fill="currentColor" d="M1 1L2 2Z"/></svg>)x",
            ""},
        CheckCase{R"x(<svg viewBox="0 0 24 24"><path fill="currentColor" d="M1 1L2 2Z"/></svg>)x",
                  "root does not start with <svg  or lacks the SVG namespace"},
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><path fill="currentColor" d="M1 1L2 2Z"/></svg>)x",
            "root lacks the 24-unit view box"},
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#000" d="M1 1L2 2Z"/></svg>)x",
            "no currentColor ink"},
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="currentColor" d="M1 1H2Z"/></svg>)x",
            "path command H outside M L Q C A Z"},
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="currentColor" class="secondary" d="M1 1L2 2Z"/></svg>)x",
            "secondary tag not written as <path class=\"secondary\""},
        CheckCase{
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="currentColor" opacity=".5" d="M1 1L2 2Z"/></svg>)x",
            "an opacity attribute is stored"}));

struct DotCase {
    const char *name;
    const char *in;
    const char *cap;
    const char *out;
};

class Dots : public testing::TestWithParam<DotCase> {};

TEST_P(Dots, AreWrittenAsShortSegments)
{
    QList<DrawItem> items(1);
    items[0].stroked = true;
    items[0].lineCap = QString::fromLatin1(GetParam().cap);
    items[0].path = *PathData::parse(QString::fromLatin1(GetParam().in));
    DotPaths::widen(items, false);
    EXPECT_EQ(PathData::write(items[0].path).toStdString(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Dots,
    testing::Values(
        DotCase{"zero_length", "M8.5 8.5L8.5 8.5", "round", "M8.475 8.5L8.525 8.5"},
        // The set writes some dots a ten-thousandth long, which three decimals make zero.
        DotCase{"ten_thousandth", "M3 20H3.0001", "round", "M2.975 20L3.025 20"},
        // Square caps of a dot are squares along the x axis, whatever way the source went.
        DotCase{"vertical_square", "M12 12V12.01", "square", "M11.975 12.005L12.025 12.005"},
        DotCase{"closed", "M5 5Z", "round", "M4.975 5L5.025 5"},
        // Only the dot of a path with other sub-paths changes.
        DotCase{"among_lines", "M2 2L10 2M4 6L4 6M2 9L10 9", "round",
                "M2 2L10 2M3.975 6L4.025 6M2 9L10 9"},
        // Butt caps draw no dot anywhere; a lone move draws nothing.
        DotCase{"butt", "M8.5 8.5L8.5 8.5", "butt", "M8.5 8.5L8.5 8.5"},
        DotCase{"long_enough", "M8.5 8.5L8.6 8.5", "round", "M8.5 8.5L8.6 8.5"}),
    [](const testing::TestParamInfo<DotCase> &info) { return std::string(info.param.name); });

TEST(DotsInTheLineDrawing, AreWidenedWhateverTheSourceCaps)
{
    // The line drawing is written with round caps even where the source left the default.
    const auto linear = std::get<QList<DrawItem>>(SvgFlattener::flatten(QStringLiteral(
        R"x(<path fill="none" stroke="currentColor" stroke-width="1.5" d="M4 4L20 20M12 18L12 18"/>)x")));
    const auto bold = std::get<QList<DrawItem>>(SvgFlattener::flatten(
        QStringLiteral(R"x(<path fill="currentColor" d="M2 2L22 2L22 22Z"/>)x")));
    const auto &s = std::get<StyleBodies>(StyleWriter::write(linear, bold, bold, bold));
    EXPECT_TRUE(s.line.contains(QStringLiteral("d=\"M4 4L20 20M11.975 18L12.025 18\"")))
        << s.line.toStdString();
    // Sharp mode folds no such segment.
    EXPECT_EQ(SharpCorners::fold(QStringLiteral("M11.975 18L12.025 18")),
              QStringLiteral("M11.975 18L12.025 18"));
}

TEST(PaintedPixels, NamesEveryStrokedDrawingThatShowsNothing)
{
    const Catalog c = tinyCatalog(
        {{"ring", "M15 12A3 3 0 1 1 9 12A3 3 0 1 1 15 12Z", "M2 2L22 2L22 22Z"},
         {"lost-dot", "M8.5 8.5L8.5 8.5", "M2 2L22 2L22 22Z"}});
    const QStringList blank = PaintedPixels::blank(c);
    // Line and two-tone at three sizes, two widths, two corner modes; the fill of the two-tone
    // style is transparent black at a quarter, which shows.
    EXPECT_EQ(blank.size(), 12) << blank.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : blank)
        EXPECT_TRUE(line.startsWith(QStringLiteral("lost-dot line-"))) << line.toStdString();
    EXPECT_TRUE(blank.contains(
        QStringLiteral("lost-dot line-16 (line 1 px, sharp): paints nothing at 16 px")));
}

TEST(StyleAgreement, FindsSwappedAndDifferentPictures)
{
    // An arrow to a bar on the left and its mirror image, as strokes and as filled shapes.
    const char *left = "M3 4L3 20M21 12L8 12M12.4 16L8 12L12.4 8";
    const char *right = "M21 4L21 20M3 12L16 12M11.6 8L16 12L11.6 16";
    const char *leftFill = "M2.25 4H3.75V20H2.25ZM8 11.25H21V12.75H8ZM7 12L12.5 7V17Z";
    const char *rightFill = "M20.25 4H21.75V20H20.25ZM3 11.25H16V12.75H3ZM17 12L11.5 7V17Z";
    const Catalog c = tinyCatalog(
        {{"to-left", left, rightFill},
         {"to-right", right, leftFill},
         {"ring", "M15 12A3 3 0 1 1 9 12A3 3 0 1 1 15 12Z",
          "M15.75 12A3.75 3.75 0 1 1 8.25 12A3.75 3.75 0 1 1 15.75 12Z"},
         {"elsewhere", "M15 12A3 3 0 1 1 9 12A3 3 0 1 1 15 12Z", "M1 1H5V5H1Z"},
         {"arrow", left, leftFill}});
    const QList<StyleAgreement::Verdict> v = StyleAgreement::verdicts(c);
    ASSERT_EQ(v.size(), 5);
    EXPECT_FALSE(v[0].agrees());
    EXPECT_EQ(v[0].duotoneSwappedWith, QStringLiteral("to-right"));
    EXPECT_EQ(v[0].solidSwappedWith, QStringLiteral("to-right"));
    EXPECT_EQ(v[1].solidSwappedWith, QStringLiteral("to-left"));
    // An outline and the filled shape it encloses are one picture; a shape elsewhere is not.
    EXPECT_TRUE(v[2].agrees()) << StyleAgreement::describe(v[2]).toStdString();
    EXPECT_FALSE(v[3].agrees());
    EXPECT_LT(v[3].solid, StyleAgreement::kMinLine);
    EXPECT_TRUE(v[3].solidSwappedWith.isEmpty());
    // The right way round the same drawings agree, although another icon has the same line.
    EXPECT_TRUE(v[4].agrees()) << StyleAgreement::describe(v[4]).toStdString();
}

class StyleFixesTable : public testing::Test {
protected:
    QJsonObject icons = QJsonDocument::fromJson(
                            R"({"a-bold-duotone": {"body": "A"}, "b-bold-duotone": {"body": "B"},
        "a-linear": {"body": "a"}, "c-linear": {"body": "c"}, "c-bold": {"body": "C"}, "c-broken": {"body": "x"}})")
                            .object();
    QTemporaryDir dir;
    StyleFixes::Outcome apply(const char *table)
    {
        QFile f(dir.filePath(QStringLiteral("style-fixes.json")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(table);
        f.close();
        return StyleFixes::apply(icons, f.fileName());
    }
};

TEST_F(StyleFixesTable, SwapsAndDrops)
{
    const auto out = apply(
        R"({"swap": [{"icons": ["a", "b"], "variant": "bold-duotone", "why": "mirrored"}],
                               "drop": [{"icon": "c", "why": "no such picture"}]})");
    ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
    EXPECT_EQ(icons.value(QStringLiteral("a-bold-duotone"))
                  .toObject()
                  .value(QStringLiteral("body"))
                  .toString(),
              QStringLiteral("B"));
    EXPECT_EQ(icons.value(QStringLiteral("b-bold-duotone"))
                  .toObject()
                  .value(QStringLiteral("body"))
                  .toString(),
              QStringLiteral("A"));
    EXPECT_EQ(
        icons.value(QStringLiteral("a-linear")).toObject().value(QStringLiteral("body")).toString(),
        QStringLiteral("a"));
    EXPECT_FALSE(icons.contains(QStringLiteral("c-linear")));
    EXPECT_FALSE(icons.contains(QStringLiteral("c-bold")));
    ASSERT_EQ(out.dropped.size(), 1);
    EXPECT_EQ(out.dropped[0].why, QStringLiteral("dropped: no such picture"));
    EXPECT_EQ(out.report.size(), 2);
}

TEST_F(StyleFixesTable, RefusesWhatTheSourceDoesNotHave)
{
    EXPECT_EQ(
        apply(R"({"swap": [{"icons": ["a", "z"], "variant": "bold-duotone", "why": "w"}]})").error,
        QStringLiteral("style-fixes.json: the icon source has no z-bold-duotone drawing to swap"));
    EXPECT_EQ(
        apply(R"({"swap": [{"icons": ["a", "b"], "variant": "bold-duotone"}]})").error,
        QStringLiteral(
            "style-fixes.json: a swap needs two icons, a variant (linear, bold-duotone or bold) and why"));
    EXPECT_EQ(apply(R"({"drop": [{"icon": "z", "why": "w"}]})").error,
              QStringLiteral("style-fixes.json: the icon source has no z to drop"));
    EXPECT_FALSE(apply("[1").error.isEmpty());
    // Nothing was changed by the refused tables.
    EXPECT_EQ(icons.value(QStringLiteral("a-bold-duotone"))
                  .toObject()
                  .value(QStringLiteral("body"))
                  .toString(),
              QStringLiteral("A"));
}

struct OrderCase {
    const char *name;
    QStringList icons;
    QStringList lead;
    QStringList order;
};

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, LeadsThenPlainIconsBeforeTheirVariants)
{
    QJsonArray icons;
    for (const QString &name : GetParam().icons)
        icons.append(QJsonObject{{QStringLiteral("name"), name}});
    QString error;
    const QJsonArray out = CategoryOrder::arrange(icons, GetParam().lead, error);
    QStringList names;
    for (const QJsonValue &v : out)
        names.append(v.toObject().value(QStringLiteral("name")).toString());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(names, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, Order,
    testing::Values(OrderCase{"plain_first",
                              {"file-add", "file-audio", "file", "folder"},
                              {},
                              {"file", "file-add", "file-audio", "folder"}},
                    // Only whole name words make a variant: "filter" is no variant of "file".
                    OrderCase{"whole_words",
                              {"filter", "file-add", "file"},
                              {},
                              {"filter", "file", "file-add"}},
                    OrderCase{"lead",
                              {"arrow-up", "chevron-down", "arrow-left", "arrow-left-down"},
                              {"arrow-left", "chevron-down"},
                              {"arrow-left", "chevron-down", "arrow-up", "arrow-left-down"}},
                    OrderCase{"nothing_to_move", {"a", "b", "c"}, {}, {"a", "b", "c"}}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

TEST(Order, RefusesALeadFromAnotherCategory)
{
    QString error;
    CategoryOrder::arrange(QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("a")}}},
                           {QStringLiteral("b")}, error);
    EXPECT_EQ(error,
              QStringLiteral("categories.json leads with \"b\", which is not in that category"));
}

TEST(StrayKeywords, AreDroppedByNamePrefixAndSuffix)
{
    QTemporaryDir dir;
    KeywordBuilder k;
    QString error;
    ASSERT_TRUE(
        k.loadSynonyms(writeFile(dir, "syn.txt", "cup: coffee, drink\ncheck: tick, todo\n"), error))
        << error.toStdString();
    ASSERT_TRUE(k.loadStrays(
        writeFile(dir, "stray.txt",
                  "# comment\ntrophy: coffee\ncup-*: drink\n*-check: todo\nnobody: word\n"),
        error))
        << error.toStdString();
    // The trophy keeps its former name "cup" but not the drink the word means elsewhere.
    EXPECT_EQ(k.keywords(QStringLiteral("trophy"), {QStringLiteral("cup")},
                         QStringLiteral("Interface")),
              (QStringList{QStringLiteral("trophy"), QStringLiteral("cup"), QStringLiteral("drink"),
                           QStringLiteral("interface")}));
    EXPECT_FALSE(
        k.keywords(QStringLiteral("cup-star"), {}, QString()).contains(QStringLiteral("drink")));
    EXPECT_TRUE(k.keywords(QStringLiteral("cup-hot"), {}, QString()).isEmpty() == false);
    const QStringList copyCheck = k.keywords(QStringLiteral("copy-check"), {}, QString());
    EXPECT_TRUE(copyCheck.contains(QStringLiteral("tick")));
    EXPECT_FALSE(copyCheck.contains(QStringLiteral("todo")));
    EXPECT_TRUE(
        k.keywords(QStringLiteral("check"), {}, QString()).contains(QStringLiteral("todo")));
    // An entry that removed nothing is reported, so that the table does not keep dead lines.
    EXPECT_EQ(k.unusedStrays(), (QStringList{QStringLiteral("nobody: word")}));
    EXPECT_FALSE(k.loadStrays(writeFile(dir, "bad.txt", "no colon here\n"), error));
    EXPECT_NE(error.indexOf(QStringLiteral("bad.txt:1:")), -1) << error.toStdString();
}

TEST(SearchWordList, MeasuresFirstAndFirstFive)
{
    Catalog c = tinyCatalog({{"trash", "M5 5L19 19", "M2 2H22V22Z"},
                             {"trash-bin", "M5 5L19 19", "M2 2H22V22Z"},
                             {"gear", "M5 5L19 19", "M2 2H22V22Z"},
                             {"wi-fi-gear", "M5 5L19 19", "M2 2H22V22Z"}});
    c.icons[0].searchText = QStringLiteral("trash bin delete");
    c.icons[1].searchText = QStringLiteral("trash bin delete");
    c.icons[2].searchText = QStringLiteral("gear settings cog");
    c.icons[3].searchText = QStringLiteral("wi fi gear settings");
    const QList<SearchWords::Word> words{{QStringLiteral("delete"), {QStringLiteral("trash")}},
                                         {QStringLiteral("bin"), {QStringLiteral("trash")}},
                                         {QStringLiteral("settings"), {QStringLiteral("gear")}},
                                         {QStringLiteral("fi"), {QStringLiteral("gear")}}};
    const SearchWords::Result r = SearchWords::measure(c, words);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.words, 4);
    // delete: trash first; bin: trash-bin by name, trash second; settings: gear first; fi: not at all.
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.five, 3);
    EXPECT_EQ(r.notInFive, (QStringList{QStringLiteral("fi → wi-fi-gear")}));
    EXPECT_EQ(
        SearchWords::measure(c, {{QStringLiteral("x"), {QStringLiteral("close")}}}).error,
        QStringLiteral(
            "search-words.txt expects \"close\" for \"x\", but the catalog has no such icon"));
}

TEST(SearchWordList, ReadsTheTableAndRefusesFaults)
{
    QTemporaryDir dir;
    QString error;
    const auto words =
        SearchWords::read(writeFile(dir, "w.txt", "# typed words\nzoom in: a b\n\nx: c\n"), error);
    ASSERT_TRUE(words) << error.toStdString();
    ASSERT_EQ(words->size(), 2);
    EXPECT_EQ((*words)[0].query, QStringLiteral("zoom in"));
    EXPECT_EQ((*words)[0].fitting, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(SearchWords::read(writeFile(dir, "bad.txt", "x: c\nno icons:\n"), error));
    EXPECT_NE(error.indexOf(QStringLiteral("bad.txt:2:")), -1) << error.toStdString();
    EXPECT_FALSE(SearchWords::read(writeFile(dir, "twice.txt", "x: c\nx: d\n"), error));
    EXPECT_NE(error.indexOf(QStringLiteral("listed twice")), -1) << error.toStdString();
}

// The set's squircle frame: eight cubics and no straight segment, the edges running straight into
// each corner curve.
const char *kSquircle =
    "M12 22C7.28595 22 4.92893 22 3.46447 20.5355C2 19.0711 2 16.714 2 12C2 7.28595 2 4.92893 "
    "3.46447 3.46447C4.92893 2 7.28595 2 12 2C16.714 2 19.0711 2 20.5355 3.46447C22 4.92893 22 "
    "7.28595 22 12C22 16.714 22 19.0711 20.5355 20.5355C19.0711 22 16.714 22 12 22Z";

TEST(CornersOfOutlines, SquircleFramesFoldWholeWithinTheirBound)
{
    const auto path = *PathData::parse(QString::fromLatin1(kSquircle));
    CornerArcs::Stats stats;
    const QString out = PathData::write(CornerArcs(0.15).convert(path, stats));
    EXPECT_EQ(stats.corners, 4) << out.toStdString();
    EXPECT_LE(stats.maxDeviation, 0.15);
    EXPECT_GT(stats.maxDeviation, 0.1);
    EXPECT_EQ(out.count(QLatin1Char('A')), 4);
    const QString folded = SharpCorners::fold(out);
    EXPECT_EQ(folded.count(QLatin1Char('A')), 0) << folded.toStdString();
    // Under the tighter bound no corner fits, and the frame stays as drawn.
    CornerArcs::Stats tight;
    EXPECT_EQ(CornerArcs(0.1).convert(path, tight), path);
    EXPECT_EQ(tight.corners, 0);
}

TEST(CornersOfOutlines, AClosedOutlineFoldsEveryCornerOrNone)
{
    // A rounded square whose top-left corner eases in far along one edge and briefly along the
    // other, which no circular corner follows within the bound: the other three would fit, and
    // all four stay round.
    const auto square = *PathData::parse(QStringLiteral(
        "M5 2L9 2C10.1046 2 11 2.89543 11 4L11 9C11 10.1046 10.1046 11 9 11L4 11C2.89543 11 2 10.1046 2 9L2 8"
        "C2 3.5 2.8 2 5 2Z"));
    CornerArcs::Stats stats;
    EXPECT_EQ(CornerArcs(0.1).convert(square, stats), square);
    EXPECT_EQ(stats.keptRound, 1);
    EXPECT_EQ(stats.corners, 0);
    // Open, the same corners fold where they can.
    auto open = square;
    open.removeLast();
    CornerArcs::Stats openStats;
    const QString out = PathData::write(CornerArcs(0.1).convert(open, openStats));
    EXPECT_EQ(openStats.corners, 3) << out.toStdString();
    EXPECT_EQ(openStats.keptRound, 0);
}

TEST(SharpConsistency, FailsMixedOutlinesAndListsRoundOnes)
{
    const Catalog c = tinyCatalog(
        {// One corner an arc the folder makes sharp, one a cubic tip whose point would
         // leave the view box and whose edge out runs on into a curve: no
         // bevel can be written there, so it stays round.
         {"mixed",
          "M8.4 7.6L11.4 1.6C12 0.4 12.3 1 12.6 1.6C12.9 2.2 13.8 4 15 6.4L15 10L10 10"
          "A1 1 0 0 1 9 9L9 8.8Z",
          "M2 2H11V11Z"},
         // An arc and a cubic corner fold together.
         {"cubic", "M3 2L10 2A1 1 0 0 1 11 3L11 10C11 10.5523 10.5523 11 10 11L3 11Z",
          "M2 2H11V11Z"},
         // Its edges run straight into its curves, and fold as edges.
         {"frame", kSquircle, "M2 2H22V22Z"},
         // The tip alone: no corner of the outline folds.
         {"tip", "M8.4 7.6L11.4 1.6C12 0.4 12.3 1 12.6 1.6C12.9 2.2 13.8 4 15 6.4L15 10L9 10Z",
          "M2 2H11V11Z"},
         {"sharp", "M3 2L10 2A1 1 0 0 1 11 3L11 11L3 11Z", "M2 2H11V11Z"},
         {"dot", "M8.475 8.5L8.525 8.5", "M2 2H11V11Z"}});
    const SharpConsistency::Result r = SharpConsistency::measure(c);
    EXPECT_EQ(r.icons, 6);
    EXPECT_EQ(r.changed, 4); // mixed, cubic, frame and sharp
    EXPECT_EQ(r.mixed, (QStringList{QStringLiteral("mixed (outline 1)")}));
    EXPECT_EQ(r.round, (QStringList{QStringLiteral("tip (outline 1)")}));
    EXPECT_EQ(r.roundIcons, 1);
}
