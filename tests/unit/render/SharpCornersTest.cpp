// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/SharpCorners.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Checks how small rounding curves between straight edges of SVG path data are replaced by pointed
// corners. Two tables run `SharpCorners::fold` on whole paths and compare the text; a null output
// means the path must come back untouched. The steps below it have tests of their own: `tokens`
// cuts the text, `parse` groups numbers under commands, `number` reads one value and `inLine`
// compares directions. A last test folds a path of many thousand corners.
struct FoldCase {
    const char *what;
    const char16_t *input;
    const char16_t *output; // nullptr: unchanged
};

void PrintTo(const FoldCase &c, std::ostream *os)
{
    *os << c.what;
}

class Fold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Fold, GivesTheExpectedPath)
{
    const FoldCase &c = GetParam();
    // Kept in a variable because the sharing check further down needs the very string that was
    // passed to `fold`.
    const QString input = QString::fromUtf16(c.input);
    const QString expected = c.output ? QString::fromUtf16(c.output) : input;
    const QString result = SharpCorners::fold(input);
    EXPECT_EQ(result.toStdString(), expected.toStdString());
    if (!c.output) {
        // Unchanged means the very same text, not an equal copy.
        EXPECT_TRUE(result.isSharedWith(input));
        // The appending overload reports false when nothing folds and must leave its target alone.
        // Starting with a character in it shows that no part of the path was added before the
        // function gave up.
        QString appended = QStringLiteral("x");
        EXPECT_FALSE(SharpCorners::fold(QStringView(input), appended));
        EXPECT_EQ(appended, QStringLiteral("x"));
    }
}

// In the first row the horizontal edge ends at 18 2 and the vertical one starts at 20 4, so their
// lines meet at 20 2, two units from either end of the arc. The leg limit depends on the curve: a
// quadratic with legs of 3 folds and one with 3.1 does not, while arcs are held to 8. An arc's
// sweep flag must also agree with the direction of the turn. Corner points and changed ends are
// written with two decimals, 3.667 as 3.67, while untouched numbers keep their text, as 4.50 does.
// One unknown command, such as H, leaves the whole path as it was.
INSTANTIATE_TEST_SUITE_P(
    Examples, Fold,
    ::testing::Values(
        FoldCase{"arc between horizontal and vertical edge", u"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"quadratic rounding", u"M2 2 L10 2 Q12 2 12 4 L12 10",
                 u"M2 2 L10 2 L12 2 L 12 4 L12 10"},
        FoldCase{"closed rounded rectangle",
                 u"M5 4 Q5 3 6 3 L18 3 Q19 3 19 4 L19 20 Q19 21 18 21 L6 21 Q5 21 5 20 Z",
                 u"M5 4 L5 3 L 6 3 L18 3 L19 3 L 19 4 L19 20 L19 21 L 18 21 L6 21 L5 21 L 5 20 Z"},
        FoldCase{"commas normalised", u"M4,2 L18,2 A2,2,0,0,1,20,4 L20,20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"unchanged numbers keep their text", u"M4.50 2 L18 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4.50 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"implicit line-to after M", u"M4 2 18 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"new numbers rounded", u"M4 2 L18.333 2 A1.667 1.667 0 0 1 20 3.667 L20 20",
                 u"M4 2 L18.333 2 L20 2 L 20 3.67 L20 20"},
        FoldCase{"legs of exactly 3 fold", u"M3 3 L10 3 Q13 3 13 6 L13 12",
                 u"M3 3 L10 3 L13 3 L 13 6 L13 12"},
        FoldCase{"legs of 3.1 exceed the quadratic limit", u"M3 3 L10 3 Q13.1 3 13.1 6 L13.1 12",
                 nullptr},
        FoldCase{"arc legs of 10 exceed 8", u"M4 2 L10 2 A10 10 0 0 1 20 12 L20 20", nullptr},
        FoldCase{"sweep 0 against a positive turn", u"M4 2 L18 2 A2 2 0 0 0 20 4 L20 20", nullptr},
        FoldCase{"large-arc flag set", u"M4 2 L18 2 A2 2 0 1 1 20 4 L20 20", nullptr},
        FoldCase{"curve ending at the start point", u"M6 4 L20 4 L20 20 L4 20 L4 6 Q4 4 6 4 Z",
                 u"M6 4 L20 4 L20 20 L4 20 L4 6 L4 4 L 6 4 Z"},
        FoldCase{"no edge after the arc", u"M4 2 L18 2 A2 2 0 0 1 20 4", nullptr},
        FoldCase{"cubic rounding between edges", u"M4 2 L18 2 C19 2 20 3 20 4 L20 20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"cubic rounding of unequal legs", u"M2 2 L10 2 C11.1 2 14 2.9 14 4 L14 10",
                 u"M2 2 L10 2 L14 2 L 14 4 L14 10"},
        FoldCase{"two cubics as one rounding",
                 u"M4 2 L18 2 C19 2 19.5 2.5 19.7 3 C19.9 3.5 20 4 20 5 L20 20",
                 u"M4 2 L18 2 L20 2 L20 5 L20 20"},
        FoldCase{"tip inside the view box", u"M8 12 L11.5 5 C11.7 4.6 12.3 4.6 12.5 5 L16 12",
                 u"M8 12 L11.5 5 L12 4 L 12.5 5 L16 12"},
        // The same tip at the top of the view box: its point would touch the edge and its miter
        // leave it, so the point is cut flat, here at the round corner's own apex (the line
        // along the cut reaches no further than the round corner's did).
        FoldCase{"tip cut short of the edge", u"M8 8 L11.5 1 C11.7 0.6 12.3 0.6 12.5 1 L16 8",
                 u"M8 8 L11.5 1 L11.65 0.69 L 12.35 0.69 L16 8"},
        // Lower, only the miter would leave: a short flat bevel just inside the point.
        FoldCase{"tip cut at the edge", u"M8 9 L11.5 2 C11.7 1.6 12.3 1.6 12.5 2 L16 9",
                 u"M8 9 L11.5 2 L11.98 1.05 L 12.03 1.05 L16 9"},
        // The play triangle: its slanted bevels end where the line along them meets the view
        // box's edge, along x at the right tip and along y at the other two.
        FoldCase{
            "play triangle's tips cut inside the view box",
            u"M3 5.033L3 18.967C3 21.276 5.534 22.736 7.597 21.615L20.409 14.647C22.531 13.494 "
            u"22.531 10.507 20.409 9.353L7.597 2.385C5.534 1.264 3 2.724 3 5.033Z",
            u"M3 5.033 L3 18.967 L3 22.3 L 4.59 23.25 L20.409 14.647 L23.25 13.1 L 23.25 10.9 "
            u"L7.597 2.385 L4.59 0.75 L 3 1.7 Z"},
        FoldCase{"edges running into the curve", u"M2 10 C2 6 2 4 4 3 C5 2.5 7 2 10 2 L20 2",
                 u"M2 10 L2 2 L10 2 L20 2"},
        FoldCase{"bend past the miter limit stays round",
                 u"M2 12 L20 11 C21 10.94 21 13.06 20 13 Z", nullptr},
        FoldCase{"cubic after a stub stays", u"M12 3.1 L12 3 C12 2.44772 12.4477 2 13 2 L14 2",
                 nullptr},
        FoldCase{"cubic off the edge's line stays", u"M4 2 L18 2 C19 2.5 20 3 20 4 L20 20",
                 nullptr},
        FoldCase{"H and V unknown", u"M4 2 H18 A2 2 0 0 1 20 4 V20", nullptr},
        FoldCase{"relative commands unknown", u"m4 2 l14 0 a2 2 0 0 1 2 2 l0 16", nullptr}));

// Text that cannot be read completely, such as a number before the first command or after Z, or a
// group with a number missing, leaves the whole path unchanged. The pen matters too: Z takes it
// back to 4 2, so the following edge to 18 2 is horizontal and its arc folds, whereas an edge
// drawn from 18 10 would be vertical. A curve right after M borrows the last edge that ends at the
// start point; in the row that folds, this is the one from 20 4 to 6 4, and the corner becomes 4
// 4. An open path has no such edge.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Fold,
    ::testing::Values(
        FoldCase{"circle of two large arcs", u"M12,3A9,9,0,1,1,12,21A9,9,0,1,1,12,3Z", nullptr},
        FoldCase{"leading comma and spaces skipped", u" ,  M4 2 L18 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"leading number fails", u"1 M4 2 L18 2 A2 2 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"numbers after Z fail", u"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20 Z 5", nullptr},
        FoldCase{"Z then M starts a sub-path",
                 u"M4 2 L18 2 A2 2 0 0 1 20 4 L20 20 Z M2 2 L10 2 Q12 2 12 4 L12 10",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20 Z M2 2 L10 2 L12 2 L 12 4 L12 10"},
        FoldCase{"arc radius need not match the legs", u"M4 2 L18 2 A2.5 2.5 0 0 1 20 4 L20 20",
                 u"M4 2 L18 2 L20 2 L 20 4 L20 20"},
        FoldCase{"curve after M takes the last edge ending at the start",
                 u"M6 4 Q4 4 4 6 L4 20 L20 20 L20 4 L6 4 Z",
                 u"M6 4 L4 4 L 4 6 L4 20 L20 20 L20 4 L6 4 Z"},
        FoldCase{"curve after M in an open path", u"M6 4 Q4 4 4 6 L4 20", nullptr},
        FoldCase{"negative turn with sweep 0", u"M4 2 L18 2 A2 2 0 0 0 20 0 L20 -16",
                 u"M4 2 L18 2 L20 2 L 20 0 L20 -16"},
        FoldCase{"negative turn with sweep 1", u"M4 2 L18 2 A2 2 0 0 1 20 0 L20 -16", nullptr},
        FoldCase{"unequal radii", u"M4 2 L18 2 A2 2.5 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"asymmetric legs", u"M2 2 L10 2 Q12 2 12 5 L12 10", nullptr},
        FoldCase{"control point off the edge", u"M2 2 L10 2 Q12 3 12 4 L12 10", nullptr},
        FoldCase{"one fold leaves other curves as written",
                 u"M2 2 L10 2 Q12 2 12 4 L12 10 Q12 14 16 14 L20 14",
                 u"M2 2 L10 2 L12 2 L 12 4 L12 10 Q12 14 16 14 L20 14"},
        FoldCase{"exponent texts kept", u"M4 2 L1.8e1 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4 2 L1.8e1 2 L20 2 L 20 4 L20 20"},
        FoldCase{"glued numbers: 10-5 is two", u"M4-2L18-2A2 2 0 0 1 20 0L20 16",
                 u"M4 -2 L18 -2 L20 -2 L 20 0 L20 16"},
        FoldCase{"count not a multiple", u"M4 2 L18 A2 2 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"command without numbers", u"M4 2 L A2 2 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"not starting with M", u"L4 2 L18 2 A2 2 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"empty", u"", nullptr}, FoldCase{"only a move", u"M4 2", nullptr},
        FoldCase{"only a Z", u"Z", nullptr}, FoldCase{"no letters at all", u"1 2 3", nullptr},
        FoldCase{"non-ASCII digit does not read", u"M4 2 L18 2 A2 2 0 0 1 20 \u0664 L20 20",
                 nullptr},
        FoldCase{"overflowing coordinates", u"M4 2 L18 2 A2 2 0 0 1 1e400 4 L20 20", nullptr},
        FoldCase{"NaN-producing coordinates", u"M1e400 2 L1e400 2 A2 2 0 0 1 20 4 L20 20", nullptr},
        FoldCase{"Z mid-path returns the pen to the start",
                 u"M4 2 L18 2 L18 10 Z L18 2 A2 2 0 0 1 20 4 L20 20",
                 u"M4 2 L18 2 L18 10 Z L18 2 L20 2 L 20 4 L20 20"}));

// The hand-written tokeniser against the pattern it stands for.
TEST(SharpCornersTokens, MatchThePatternEngine)
{
    // A token is a single ASCII letter or a number. A minus belongs to the number, but a plus does
    // so only inside an exponent. The Unicode option lets the digit class match digits of other
    // scripts too, so the tokeniser has to accept them here, even though `number` refuses them
    // later.
    const QRegularExpression re(QStringLiteral(
                                    "[A-Za-z]|-?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"),
                                QRegularExpression::UseUnicodePropertiesOption);
    // The samples sit where a token could end in two places. By the pattern, 1.5.5 splits into 1.5
    // and .5, and 1..2 into 1. and .2; 1e gives the number 1 and the letter e, because an exponent
    // needs a digit. A lone minus or point gives no token.
    const QStringList inputs = {
        QStringLiteral("M10-5"),
        QStringLiteral("1.5.5"),
        QStringLiteral("-.5e-3 .e1 1e"),
        QStringLiteral("1e+ 1E+5x 2e-"),
        QStringLiteral("--1 - . -."),
        QStringLiteral("+3,,4\t\n5"),
        QStringLiteral("1.e5 1..2 007"),
        QString::fromUtf16(u"\u0663\u0664.5 \u00e9A"),
        QString::fromUtf16(u"\U0001D7D92 x\U0001F600y"),
    };
    for (const QString &input : inputs) {
        QStringList expected;
        // Characters between matches are skipped without an error, so commas, spaces and stray
        // signs leave no trace in the expected list.
        for (auto it = re.globalMatch(input); it.hasNext();)
            expected << it.next().captured(0);
        QStringList got;
        for (QStringView t : SharpCorners::tokens(input))
            got << t.toString();
        EXPECT_EQ(got, expected) << input.toStdString();
    }
}

TEST(SharpCornersParse, GroupsNumbersByCommand)
{
    // Six numbers after M make one move and two implicit line-tos, and eight after Q make two
    // curves of four each. Z takes none.
    const auto segs = SharpCorners::parse(u"M1 2 3 4 5 6 Q1 2 3 4 5 6 7 8 Z M0 0");
    // Has to stop the test on failure, since the loop below dereferences the result.
    ASSERT_TRUE(segs);
    QString shape;
    for (const auto &s : *segs)
        shape += s.cmd + QString::number(s.nums.size());
    // Each segment is written as its command followed by its count of numbers, so a single
    // comparison covers grouping and order.
    EXPECT_EQ(shape, QStringLiteral("M2L2L2Q4Q4Z0M2"));
}

// When `reads` is false, `value` is only a filler and is not compared.
struct NumberReadCase {
    const char16_t *text;
    bool reads;
    double value;
};

TEST(SharpCornersNumber, ReadsLikeTheCLibrary)
{
    // The whole text must be one number: a space at either end, or an e with nothing after it,
    // makes the read fail. As in the C library, a plus sign and hexadecimal are accepted, and
    // 1e400 reads successfully as infinity. Overflow is therefore no reading error, and the
    // folding code has to cope with infinite coordinates itself.
    const NumberReadCase cases[] = {
        {u"4.50", true, 4.5}, {u"-.5", true, -0.5}, {u"1e-3", true, 0.001},
        {u"+2", true, 2},     {u"0x10", true, 16},  {u"1e400", true, HUGE_VAL},
        {u" 1", false, 0},    {u"1 ", false, 0},    {u"", false, 0},
        {u"L", false, 0},     {u"1e", false, 0},    {u"\u0664", false, 0},
    };
    for (const auto &c : cases) {
        const auto v = SharpCorners::number(QStringView(c.text));
        EXPECT_EQ(bool(v), c.reads) << QString::fromUtf16(c.text).toStdString();
        // A wrong success or failure is already reported above and does not end the loop, so the
        // value is looked at only when there is one and it is expected.
        if (v && c.reads) {
            EXPECT_EQ(*v, c.value);
        }
    }
}

TEST(SharpCornersInLine, NeedsLengthSameDirectionAndSmallAngle)
{
    using SharpCorners::inLine;
    EXPECT_TRUE(inLine({1, 0}, {5, 0.1}));    // sine 0.02
    EXPECT_FALSE(inLine({1, 0}, {5, 0.25}));  // sine about 0.05
    EXPECT_FALSE(inLine({1, 0}, {-5, 0}));    // opposite
    EXPECT_FALSE(inLine({0.004, 0}, {1, 0})); // too short
    EXPECT_FALSE(inLine({1, 0}, {0, 0}));
}

// A long path folds every corner and comes out as the pieces would, one after the other.
TEST(SharpCornersFold, LongPathFoldsEveryCorner)
{
    const QString piece = QStringLiteral("M2 2 L10 2 Q12 2 12 4 L12 10");
    const QString folded = QStringLiteral("M2 2 L10 2 L12 2 L 12 4 L12 10");
    QString input, expected;
    // Each piece starts with its own M, so its corner folds without regard to its neighbours.
    for (int i = 0; i < 20000; ++i) {
        input += piece + u' ';
        // The input ends with a space but the expected text does not: folded output has one space
        // between segments and none after the last.
        expected += (i ? QStringLiteral(" ") : QString()) + folded;
    }
    EXPECT_EQ(SharpCorners::fold(input), expected);
}

} // namespace
