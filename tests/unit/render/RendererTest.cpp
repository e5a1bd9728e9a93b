// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/Renderer.h"

#include <gtest/gtest.h>

namespace {

// Checks two text rewrites of SVG markup by comparing whole output strings. `Renderer::stroked`
// takes a width and a sharp-corner flag, `Renderer::styled` an ink, an overall opacity, a tint and
// the tint's opacity. Tables of cases feed the parameterised tests, and a null output in a row
// means the input must come back as it was. The last test feeds the result of `stroked` into
// `styled`, so it pins how the two work together on one drawing.
struct TextCase {
    const char *what;
    const char16_t *input;
    const char16_t *output; // nullptr: unchanged
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of `TextCase`. Without it a failing case would be printed as raw bytes instead of its
// description.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.what;
}

// Turns the null convention of the tables into a string to compare with. Both pointers are read up
// to their terminating zero, so a row may leave out its output but not its input.
QString expectedOf(const TextCase &c)
{
    return QString::fromUtf16(c.output ? c.output : c.input);
}

// stroked at width 1.5 without sharp corners.
class StrokedRound : public ::testing::TestWithParam<TextCase> {};

TEST_P(StrokedRound, RewritesWidthsOnly)
{
    const QString in = QString::fromUtf16(GetParam().input);
    // Comparing as `std::string` makes GoogleTest print both sides as readable text when they
    // differ.
    EXPECT_EQ(Renderer::stroked(in, 1.5, false).toStdString(),
              expectedOf(GetParam()).toStdString());
}

// An attribute is rewritten only where it already stands, in double quotes and with a closing
// quote; an empty value still counts as one. The last row holds round joins, round caps and an arc
// that the sharp mode would fold, so it shows that a false flag switches off all three changes at
// once.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrokedRound,
    ::testing::Values(
        TextCase{"every width, root and element",
                 u"<svg stroke-width=\"2\"><path stroke-width=\"1.25\" d=\"M1 1\"/></svg>",
                 u"<svg stroke-width=\"1.5\"><path stroke-width=\"1.5\" d=\"M1 1\"/></svg>"},
        TextCase{"empty value", u"<path stroke-width=\"\"/>", u"<path stroke-width=\"1.5\"/>"},
        TextCase{"no width attribute adds nothing", u"<svg fill=\"none\"><path d=\"M1 1\"/></svg>",
                 nullptr},
        TextCase{"single quotes left alone", u"<path stroke-width='2'/>", nullptr},
        TextCase{"unterminated value left alone", u"<path stroke-width=\"2/>", nullptr},
        TextCase{"round joins and path data untouched",
                 u"<svg stroke-linejoin=\"round\" stroke-linecap=\"round\"><path "
                 u"d=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\"/></svg>",
                 nullptr}));

struct WidthCase {
    double width;
    const char *written;
};

TEST(Stroked, WidthsAreWrittenByTheNumberRule)
{
    // Widths keep at most three decimals and lose trailing zeros: 2.0004 rounds to 2.000 and is
    // written as 2, while 1.23456 becomes 1.235. The sum 0.1 + 0.2 is slightly more than 0.3 as a
    // double, and rounding hides that.
    const WidthCase cases[] = {
        {1.5, "1.5"}, {2, "2"}, {2.0004, "2"}, {1.23456, "1.235"}, {0.1 + 0.2, "0.3"}};
    for (const auto &c : cases) {
        const QString out = Renderer::stroked(QStringLiteral("<path stroke-width=\"9\"/>"), c.width,
                                              false);
        EXPECT_EQ(out.toStdString(), std::string("<path stroke-width=\"") + c.written + "\"/>");
    }
}

// stroked at width 2 with sharp corners.
class StrokedSharp : public ::testing::TestWithParam<TextCase> {};

// No input of this suite has a `stroke-width`, so the width passed here leaves no trace and each
// difference comes from the sharp-corner flag.
TEST_P(StrokedSharp, SwitchesJoinsCapsAndFoldsPaths)
{
    const QString in = QString::fromUtf16(GetParam().input);
    EXPECT_EQ(Renderer::stroked(in, 2, true).toStdString(), expectedOf(GetParam()).toStdString());
}

// Only the value round is switched, to square for caps and miter for joins, and only in
// attributes; bevel and `style` text stay. In the folding rows the arc from 18 2 to 20 4 gives way
// to the point 20 2, where its two edges meet. The `id` row also shows that path data without a
// fold keeps its commas. In the row outside ASCII the emoji takes two UTF-16 units, so a position
// counted in characters would land in the wrong place of the second path.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrokedSharp,
    ::testing::Values(
        TextCase{
            "caps on every element, join in a secondary path",
            u"<svg stroke-linecap=\"round\"><path class=\"secondary\" stroke-linejoin=\"round\" "
            u"stroke-linecap=\"round\"/><circle stroke-linecap=\"round\"/></svg>",
            u"<svg stroke-linecap=\"square\"><path class=\"secondary\" stroke-linejoin=\"miter\" "
            u"stroke-linecap=\"square\"/><circle stroke-linecap=\"square\"/></svg>"},
        TextCase{"other joins and style attributes left alone",
                 u"<path stroke-linejoin=\"bevel\" style=\"stroke-linecap:round\"/>", nullptr},
        TextCase{"two paths fold independently",
                 u"<path d=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\"/><path d=\"M2 2 L10 2 Q12 2 12 4 "
                 u"L12 10\"/><path d=\"M4 2 H18\"/>",
                 u"<path d=\"M4 2 L18 2 L20 2 L 20 4 L20 20\"/><path d=\"M2 2 L10 2 L12 2 L 12 4 "
                 u"L12 10\"/><path d=\"M4 2 H18\"/>"},
        TextCase{"id is not path data",
                 u"<path id=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\" d=\"M4,2 18,2\"/>", nullptr},
        TextCase{"any white space before d, including a line break",
                 u"<path\n\td=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\"/>",
                 u"<path\n\td=\"M4 2 L18 2 L20 2 L 20 4 L20 20\"/>"},
        TextCase{"unterminated d left alone", u"<path d=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20/>",
                 nullptr},
        TextCase{
            "text before the path outside ASCII",
            u"<svg><title>Caf\u00e9 \u2615 \U0001F389</title><path d=\"M2 2 L10 2 Q12 2 12 4 "
            u"L12 10\"/><desc>\u00fcber</desc><path d=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\"/></svg>",
            u"<svg><title>Caf\u00e9 \u2615 \U0001F389</title><path d=\"M2 2 L10 2 L12 2 L 12 4 "
            u"L12 10\"/><desc>\u00fcber</desc><path d=\"M4 2 L18 2 L20 2 L 20 4 L20 20\"/></svg>"}));

struct StyleCase {
    const char *what;
    const char16_t *input;
    // Overall opacity, written on the root as both `stroke-opacity` and `fill-opacity`. The rows
    // for 0.999 and 1 expect no attribute at all.
    double alpha;
    // Opacity of the tint on secondary paths. Unlike `alpha`, it is written even when it is 1.
    double tintAlpha;
    const char16_t *output; // nullptr: unchanged
};

void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << c.what;
}

class Styled : public ::testing::TestWithParam<StyleCase> {};

TEST_P(Styled, WritesInkTintAndOpacity)
{
    // Ink and tint are the same for each case, so the tables can spell out #112233 and #3366FF in
    // their expected text.
    const StyleCase &c = GetParam();
    const QString in = QString::fromUtf16(c.input);
    const QString out = Renderer::styled(in, QStringLiteral("#112233"), c.alpha,
                                         QStringLiteral("#3366FF"), c.tintAlpha);
    EXPECT_EQ(out.toStdString(), QString::fromUtf16(c.output ? c.output : c.input).toStdString());
}

// A path counts as secondary only if its tag begins with exactly that class attribute and is
// closed. Its own `fill` and `fill-opacity` go and the new pair is put in right after the tag
// name, so a `currentColor` fill there never shows the ink. Each removed attribute takes one white
// space character with it: of a line break and two spaces before `fill`, the break and one space
// remain. Opacities keep two decimals, so 0.998 is low enough to be written but comes out as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Styled,
    ::testing::Values(
        StyleCase{
            "secondary fill becomes the tint, stroke takes the ink",
            u"<svg ><path class=\"secondary\" fill=\"currentColor\" stroke=\"currentColor\" d=\"M1 1\"/></svg>",
            1, 0.25,
            u"<svg ><path fill=\"#3366FF\" fill-opacity=\"0.25\" class=\"secondary\" stroke=\"#112233\" d=\"M1 1\"/></svg>"},
        StyleCase{
            "overall opacity goes first on the root",
            u"<svg xmlns=\"x\" fill=\"none\"><path d=\"M1 1\" stroke=\"currentColor\"/></svg>", 0.5,
            1,
            u"<svg stroke-opacity=\"0.5\" fill-opacity=\"0.5\" xmlns=\"x\" fill=\"none\"><path d=\"M1 1\" stroke=\"#112233\"/></svg>"},
        StyleCase{"alpha 0.999 writes nothing", u"<svg a=\"1\"/>", 0.999, 1, nullptr},
        StyleCase{"alpha 1 writes nothing", u"<svg a=\"1\"/>", 1, 1, nullptr},
        StyleCase{"alpha 0.998 writes 1", u"<svg a=\"1\"/>", 0.998, 1,
                  u"<svg stroke-opacity=\"1\" fill-opacity=\"1\" a=\"1\"/>"},
        StyleCase{"alpha 0 writes 0", u"<svg a=\"1\"/>", 0, 1,
                  u"<svg stroke-opacity=\"0\" fill-opacity=\"0\" a=\"1\"/>"},
        StyleCase{"no root start tag, nothing added", u"<svg/>", 0.5, 1, nullptr},
        StyleCase{"only the first <svg  gets opacity", u"<svg a><svg b>", 0.5, 1,
                  u"<svg stroke-opacity=\"0.5\" fill-opacity=\"0.5\" a><svg b>"},
        StyleCase{
            "tint opacity 1 on every secondary path",
            u"<path class=\"secondary\" d=\"A\"/><path class=\"secondary\" fill=\"none\" d=\"B\"></path>",
            1, 1,
            u"<path fill=\"#3366FF\" fill-opacity=\"1\" class=\"secondary\" d=\"A\"/><path fill=\"#3366FF\" fill-opacity=\"1\" class=\"secondary\" d=\"B\"></path>"},
        StyleCase{
            "fill-opacity removed, fill-rule kept",
            u"<path class=\"secondary\" fill-rule=\"evenodd\" fill-opacity=\".4\" fill=\"red\">", 1,
            0.5,
            u"<path fill=\"#3366FF\" fill-opacity=\"0.5\" class=\"secondary\" fill-rule=\"evenodd\">"},
        StyleCase{"only the white space right before fill goes",
                  u"<path class=\"secondary\"\n  fill=\"x\" d=\"M1 1\"/>", 1, 1,
                  u"<path fill=\"#3366FF\" fill-opacity=\"1\" class=\"secondary\"\n  d=\"M1 1\"/>"},
        StyleCase{
            "class list containing secondary is not secondary",
            u"<path class=\"secondary big\" fill=\"red\"/><path class=\"a secondary\" fill=\"red\"/><path d=\"\" class=\"secondary\" fill=\"red\"/>",
            1, 1, nullptr},
        StyleCase{"unclosed secondary tag left alone", u"<path class=\"secondary\" fill=\"red\"", 1,
                  1, nullptr},
        StyleCase{"no currentColor keeps colours", u"<path stroke=\"#ABCDEF\"/>", 1, 1, nullptr},
        StyleCase{
            "text outside ASCII before the secondary path",
            u"<svg ><title>\U0001F3A8 \u00e9t\u00e9</title><path class=\"secondary\" fill=\"currentColor\"/><path class=\"secondary\" fill=\"x\"/></svg>",
            0.5, 0.3,
            u"<svg stroke-opacity=\"0.5\" fill-opacity=\"0.5\" ><title>\U0001F3A8 \u00e9t\u00e9</title><path fill=\"#3366FF\" fill-opacity=\"0.3\" class=\"secondary\"/><path fill=\"#3366FF\" fill-opacity=\"0.3\" class=\"secondary\"/></svg>"}));

TEST(RendererChain, StrokedThenStyledIsDeterministic)
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" fill=\"none\" "
        "stroke=\"currentColor\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"><path d=\"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20\"/>"
        "<path class=\"secondary\" fill=\"currentColor\" d=\"M2 2 L10 2 Q12 2 12 4 L12 10\"/></svg>");
    // Each call runs both steps again from `svg`. The sharp corners and the width come first, the
    // colours and opacities are then written into that result.
    const auto chain = [&] {
        return Renderer::styled(Renderer::stroked(svg, 1.75, true), QStringLiteral("#000000"), 0.8,
                                QStringLiteral("#FF0000"), 0.3);
    };
    // The root's width goes from 1.5 to 1.75, its cap and join become square and miter, its stroke
    // takes the ink, and the opacity pair lands in front of `xmlns`. Both paths are folded, the
    // secondary one as well, whose fill then becomes the tint at 0.3.
    const QString expected = QStringLiteral(
        "<svg stroke-opacity=\"0.8\" fill-opacity=\"0.8\" xmlns=\"http://www.w3.org/2000/svg\" "
        "viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.75\" "
        "stroke-linecap=\"square\" stroke-linejoin=\"miter\"><path d=\"M4 2 L18 2 L20 2 L 20 4 "
        "L20 20\"/><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\" d=\"M2 2 L10 2 "
        "L12 2 L 12 4 L12 10\"/></svg>");
    EXPECT_EQ(chain().toStdString(), expected.toStdString());
    // Two separate runs must agree, so no state may carry over from one to the next.
    EXPECT_EQ(chain(), chain());
}

} // namespace
