// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "QuotedText.h"
#include "colour/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks that Color reads hex text, formats its components as six digits and converts to HSV and
// back. Each table entry runs as its own GoogleTest case through TEST_P, with a PrintTo overload
// that makes the entry readable in the output. The reading and HSV checks compare the resulting
// colour through hexString, so a formatting error shows up there too.
struct HexCase {
    const char16_t *text;
    const char *expected;
};

void PrintTo(const HexCase &c, std::ostream *os)
{
    *os << quoted(c.text);
}

class HexReading : public testing::TestWithParam<HexCase> {};

TEST_P(HexReading, ReadsLikeAHexScanner)
{
    const HexCase &c = GetParam();
    const Color colour = Color::fromHex(QStringView(c.text));
    EXPECT_EQ(colour.hexString(), QString::fromLatin1(c.expected))
        << QStringView(c.text).toString().toStdString();
    // Opacity never comes from the text: the eight digits of #AABBCCDD still give 1.0, and only
    // the low 24 bits, BBCCDD, become the colour.
    EXPECT_EQ(colour.a, 1.0);
}

// Scanning keeps what it read before the first non-hex character, so 1A#2B3C yields 0x1A and
// therefore #00001A.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexReading,
    testing::Values(HexCase{u"#1A2B3C", "#1A2B3C"}, HexCase{u"1a2b3c", "#1A2B3C"},
                    HexCase{u"##1A2B3C##", "#1A2B3C"},
                    // Only the six-digit form reads as written.
                    HexCase{u"#ABC", "#000ABC"}, HexCase{u"#AABBCCDD", "#BBCCDD"},
                    HexCase{u"0x1A2B3C", "#1A2B3C"}, HexCase{u"#0X1a2b3c", "#1A2B3C"},
                    HexCase{u"  \t\n1A2B3C", "#1A2B3C"},
                    // "#" is trimmed only at the very ends, before white space is skipped.
                    HexCase{u" #1A2B3C", "#000000"}, HexCase{u"1A#2B3C", "#00001A"},
                    HexCase{u"#1A2B3CZZ", "#1A2B3C"}, HexCase{u"#12 34", "#000012"},
                    HexCase{u"", "#000000"}, HexCase{u"#", "#000000"}, HexCase{u"###", "#000000"},
                    HexCase{u"ZZZ", "#000000"}, HexCase{u"0x", "#000000"},
                    HexCase{u"0xZ1", "#000000"}, HexCase{u"-1A2B3C", "#000000"},
                    HexCase{u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", "#000000"},
                    HexCase{u"123456789ABCDEF0", "#BCDEF0"},
                    HexCase{u"0000000000000000000000001A2B3C", "#1A2B3C"},
                    // Past 64 bits the scanner saturates to all ones.
                    HexCase{u"123456789ABCDEF01", "#FFFFFF"}));

TEST(HexScan, SaturatesOnOverflowAndStopsAtNonHex)
{
    // Sixteen F digits just fit in 64 bits. The value after it is 2 to the power 64, which would
    // wrap to 0 if the scanner did not saturate.
    EXPECT_EQ(Color::scanHex(u"FFFFFFFFFFFFFFFF"), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(Color::scanHex(u"10000000000000000"), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(Color::scanHex(u"0x7fG1"), 0x7Full);
    // Text without any digit gives 0 rather than an error, which is why ZZZ reads as black.
    EXPECT_EQ(Color::scanHex(u"g"), 0u);
}

struct FormatCase {
    Color colour;
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.expected;
}

class HexFormatting : public testing::TestWithParam<FormatCase> {};

// A component is scaled by 255 and rounded: 0.1 gives 25.5, then 26, or 1A; 0.5 gives 127.5, then
// 128, or 80. Negative values and NAN end at 00, values above 1 at FF.
TEST_P(HexFormatting, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(GetParam().colour.hexString(), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Components, HexFormatting,
    testing::Values(FormatCase{{0.1, 0.5, 1.0, 1}, "#1A80FF"}, FormatCase{{0, 0, 0, 1}, "#000000"},
                    FormatCase{{1, 1, 1, 0.2}, "#FFFFFF"},
                    FormatCase{{0.5 / 255, 1.5 / 255, 254.5 / 255, 1}, "#0102FF"},
                    // Out-of-range components still give six digits.
                    FormatCase{{-0.2, 1.3, NAN, 1}, "#00FF00"}));

struct HsvCase {
    const char *hex;
    double h, s, v;
};

void PrintTo(const HsvCase &c, std::ostream *os)
{
    *os << c.hex;
}

class HsvConversion : public testing::TestWithParam<HsvCase> {};

TEST_P(HsvConversion, BothWays)
{
    const HsvCase &c = GetParam();
    const Color::Hsv hsv = Color::fromHex(QString::fromLatin1(c.hex)).toHSV();
    EXPECT_NEAR(hsv.h, c.h, 1e-9);
    EXPECT_NEAR(hsv.s, c.s, 1e-9);
    EXPECT_NEAR(hsv.v, c.v, 1e-9);
    // Starts from the table's numbers, not from hsv, so an error in toHSV cannot cancel out one in
    // fromHSV.
    EXPECT_EQ(Color::fromHSV(c.h, c.s, c.v).hexString(), QString::fromLatin1(c.hex));
}

// Hue is a fraction of a full turn. For #FF0080 it is (0 - 128) / 255 / 6, or -128 / 1530, and
// adding 1 brings it back into range. Greys have no hue and report 0.
INSTANTIATE_TEST_SUITE_P(
    Colours, HsvConversion,
    testing::Values(HsvCase{"#FF0000", 0, 1, 1}, HsvCase{"#FFFF00", 1.0 / 6, 1, 1},
                    HsvCase{"#00FF00", 2.0 / 6, 1, 1}, HsvCase{"#00FFFF", 3.0 / 6, 1, 1},
                    HsvCase{"#0000FF", 4.0 / 6, 1, 1}, HsvCase{"#FF00FF", 5.0 / 6, 1, 1},
                    HsvCase{"#FF0080", 1 - 128.0 / 1530, 1, 1}, HsvCase{"#000000", 0, 0, 0},
                    HsvCase{"#FFFFFF", 0, 0, 1}, HsvCase{"#808080", 0, 0, 128.0 / 255}));

TEST(HsvConversion, HueOfOneIsRedAndHueStaysBelowOne)
{
    EXPECT_EQ(Color::fromHSV(1.0, 1, 1).hexString(), QStringLiteral("#FF0000"));
    // One step of blue puts the hue at -1 / 1530 before wrapping, so it must come out just under
    // 1, not negative.
    const Color::Hsv nearRed = Color::fromHex(u"#FF0001").toHSV();
    EXPECT_GE(nearRed.h, 0.0);
    EXPECT_LT(nearRed.h, 1.0);
}

TEST(HsvConversion, EveryHexSurvivesARoundTrip)
{
    // The steps 15, 17 and 5 all divide 255, so each channel includes both 0 and 255 while the
    // grid stays at 18 * 16 * 52 = 14976 colours.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                const QString hex = Color{r / 255.0, g / 255.0, b / 255.0, 1}.hexString();
                const Color::Hsv hsv = Color::fromHex(hex).toHSV();
                ASSERT_EQ(Color::fromHSV(hsv.h, hsv.s, hsv.v).hexString(), hex);
            }
}

} // namespace
