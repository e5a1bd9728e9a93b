// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The finished SVG of an icon under the model's settings.

#include "ActionsFixture.h"

#include "render/IconStyling.h"

namespace {

QString widthAttr(const QString &value)
{
    return QStringLiteral("stroke-width=\"%1\"").arg(value);
}

// One row of the conversion table. The expected width is stroke times 24 divided by size: 1.25 at
// 16 px gives 1.25 * 24 / 16 = 1.875, which is 1.25 px again once a 24-unit drawing is shown at 16
// px.
struct StrokeCase {
    IconStyle style;
    int size;
    double stroke;
    const char *written; // the stroke-width the document gets
};

// GoogleTest picks this overload up by argument type and prints its text for a failing row;
// without it the struct would be shown as raw bytes.
void PrintTo(const StrokeCase &c, std::ostream *os)
{
    *os << IconStyles::raw(c.style).toStdString() << " " << c.size << " px, stroke " << c.stroke;
}

class StrokeConversion : public ActionsTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeConversion, WritesStrokeInViewBoxUnits)
{
    const StrokeCase c = GetParam();
    model().look()->setStyle(c.style);
    model().look()->setSize(c.size);
    model().look()->setStroke(c.stroke);
    const std::optional<QString> svg = model().look()->styledSVG(icon("bell"));
    // Stops the test on an empty result, because the lines below dereference the optional.
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->contains(widthAttr(c.written))) << svg->toStdString();
    // The row with 1.25 at 20 px converts to 1.25 * 24 / 20 = 1.5, so there the old and the new
    // width are the same text and the check for leftovers cannot apply.
    if (QString(c.written) != "1.5") {
        EXPECT_FALSE(svg->contains(widthAttr("1.5"))) << "every width is rewritten";
    }
}

// Line and Duo share the 1.25 at 16 px row and expect the same 1.875, so the conversion must not
// differ between them. At 24 px the factor is 1 and the stroke is written unchanged.
INSTANTIATE_TEST_SUITE_P(, StrokeConversion,
                         ::testing::Values(StrokeCase{IconStyle::Line, 16, 1.25, "1.875"},
                                           StrokeCase{IconStyle::Line, 24, 1.75, "1.75"},
                                           StrokeCase{IconStyle::Line, 20, 1.25, "1.5"},
                                           StrokeCase{IconStyle::Line, 20, 1.5, "1.8"},
                                           StrokeCase{IconStyle::Duo, 16, 1.25, "1.875"},
                                           StrokeCase{IconStyle::Duo, 16, 2.0, "3"}));

// The size in the passed settings has to win over the one in the model. With the model at 20 px
// the same stroke would come out as 1.5, so finding 1.875 shows that 16 was used.
TEST_F(ActionsTest, ExplicitSizeConvertsByThatSize)
{
    model().look()->setSize(20);
    model().look()->setStroke(1.25);
    StyleSettings at16 = model().look()->styleSettings();
    at16.size = 16;
    const std::optional<QString> svg = IconStyling::styledSVG(icon("bell"), at16);
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->contains(widthAttr("1.875")));
    EXPECT_TRUE(svg->contains(R"(width="16")")) << "the 16 px drawing is used";
}

class UnstrokedStyle : public ActionsTest, public ::testing::WithParamInterface<IconStyle> {};

// Takes the text once before touching the settings, then compares it with the text under all four
// pairs of stroke and round. The comparison is of whole documents, so a change in an unrelated
// attribute fails too.
TEST_P(UnstrokedStyle, IgnoresStrokeAndCorners)
{
    model().look()->setStyle(GetParam());
    const std::optional<QString> stored = model().look()->styledSVG(icon("bell"));
    ASSERT_TRUE(stored);
    for (double stroke : {1.0, 2.0}) {
        for (int round : {0, 2}) {
            model().look()->setStroke(stroke);
            model().look()->setRound(round);
            EXPECT_EQ(model().look()->styledSVG(icon("bell")), stored)
                << "stroke " << stroke << " round " << round;
        }
    }
    // The width and join expected here are the drawing's own, which rules out four equal results
    // that were all restyled in the same way.
    EXPECT_TRUE(stored->contains(widthAttr("1.5")));
    EXPECT_TRUE(stored->contains(R"(stroke-linejoin="round")"));
}

INSTANTIATE_TEST_SUITE_P(, UnstrokedStyle, ::testing::Values(IconStyle::Solid, IconStyle::Duotone),
                         [](const auto &info) {
                             // The raw style name becomes the test name suffix, so it has to be
                             // unique among the rows and made of characters GoogleTest allows.
                             return IconStyles::raw(info.param).toStdString();
                         });

TEST_F(ActionsTest, SharpCornersChangeStrokedStyles)
{
    // The counterpart of the test above: for line the same settings do reach the text.
    const std::optional<QString> roundSvg = model().look()->styledSVG(icon("bell"));
    // Only the rounding changes between the two texts, so their difference can come from nothing
    // else. A value of 0 must turn both the joins and the caps sharp.
    model().look()->setRound(0);
    const std::optional<QString> sharpSvg = model().look()->styledSVG(icon("bell"));
    ASSERT_TRUE(roundSvg && sharpSvg);
    EXPECT_NE(*roundSvg, *sharpSvg);
    EXPECT_TRUE(sharpSvg->contains(R"(stroke-linejoin="miter")"));
    EXPECT_TRUE(sharpSvg->contains(R"(stroke-linecap="square")"));
}

// One row of the fallback rules. Ink is the chosen colour, or white in dark mode and black in
// light mode when none is chosen; tint is its own colour, or else the ink. InkOnlyDark therefore
// expects #3366FF for both.
struct ColourCase {
    const char *label;
    std::optional<QString> colorHex;
    std::optional<QString> duoHex;
    bool dark;
    QString ink;
    QString tint;
};

void PrintTo(const ColourCase &c, std::ostream *os)
{
    *os << c.label;
}

class ColourFallback : public ActionsTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourFallback, InkAndTint)
{
    const ColourCase c = GetParam();
    model().look()->setStyle(IconStyle::Duo);
    model().look()->setColorHex(c.colorHex);
    model().look()->setDuoHex(c.duoHex);
    model().look()->setIsDark(c.dark);
    // Checks the tint rule directly first, so a failure here points at the rule and a failure
    // further down at how it is written into the document.
    EXPECT_EQ(IconStyling::tintHex(model().look()->styleSettings()), c.tint);
    const std::optional<QString> svg = model().look()->styledSVG(icon("bell"));
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->contains(QStringLiteral(R"(stroke="%1")").arg(c.ink))) << svg->toStdString();
    // Matches the attributes in this exact order. The opacity of 0.25 is what the model holds
    // without a call to set it in this test.
    EXPECT_TRUE(svg->contains(
        QStringLiteral(R"(<path fill="%1" fill-opacity="0.25" class="secondary")").arg(c.tint)))
        << svg->toStdString();
    // Both colours must be resolved to hex values; a leftover currentColor would make the look
    // depend on where the SVG is shown.
    EXPECT_FALSE(svg->contains("currentColor"));
}

INSTANTIATE_TEST_SUITE_P(
    , ColourFallback,
    ::testing::Values(
        ColourCase{"NoneDark", std::nullopt, std::nullopt, true, "#FFFFFF", "#FFFFFF"},
        ColourCase{"NoneLight", std::nullopt, std::nullopt, false, "#000000", "#000000"},
        ColourCase{"InkOnlyLight", QString("#3366FF"), std::nullopt, false, "#3366FF", "#3366FF"},
        ColourCase{"InkOnlyDark", QString("#3366FF"), std::nullopt, true, "#3366FF", "#3366FF"},
        ColourCase{"TintOnlyDark", std::nullopt, QString("#FF9900"), true, "#FFFFFF", "#FF9900"},
        ColourCase{"BothLight", QString("#112233"), QString("#FF9900"), false, "#112233",
                   "#FF9900"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ActionsTest, NoDrawingForStyleAndSizeGivesNothing)
{
    // square is drawn only as line at 24.
    StyleSettings at24 = model().look()->styleSettings();
    at24.size = 24;
    EXPECT_TRUE(IconStyling::styledSVG(icon("square"), at24));
    // Same icon and style as the line before, but at the model's own size, so the missing size
    // alone empties the result. No other size is substituted.
    EXPECT_FALSE(model().look()->styledSVG(icon("square")));
    model().look()->setSize(24);
    // The size now fits, so this time only the style is missing.
    model().look()->setStyle(IconStyle::Solid);
    EXPECT_FALSE(model().look()->styledSVG(icon("square")));
}

TEST_F(ActionsTest, StyleSettingsMirrorTheModel)
{
    model().look()->setStyle(IconStyle::Duotone);
    model().look()->setSize(16);
    model().look()->setStroke(1.75);
    model().look()->setRound(0);
    model().look()->setColorHex(QString("#ABCDEF"));
    model().look()->setColorAlpha(0.5);
    model().look()->setDuoHex(QString("#123456"));
    model().look()->setDuoAlpha(0.75);
    model().look()->setIsDark(true);
    const StyleSettings s = model().look()->styleSettings();
    EXPECT_EQ(s.style, IconStyle::Duotone);
    EXPECT_EQ(s.size, 16);
    EXPECT_EQ(s.stroke, 1.75);
    EXPECT_EQ(s.round, 0);
    EXPECT_EQ(s.colorHex, QString("#ABCDEF"));
    EXPECT_EQ(s.colorAlpha, 0.5);
    EXPECT_EQ(s.duoHex, QString("#123456"));
    EXPECT_EQ(s.duoAlpha, 0.75);
    EXPECT_TRUE(s.dark);
    // The model and the shared chain give the same text, as the CLI relies on.
    EXPECT_EQ(model().look()->styledSVG(icon("bell")), IconStyling::styledSVG(icon("bell"), s));
}

} // namespace
