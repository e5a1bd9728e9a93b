// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FakeColorFields.h"
#include "ui/picker/ColorEditor.h"

#include <gtest/gtest.h>

namespace {

std::optional<QString> hex(const char *text)
{
    // A null pointer has to become an empty optional here. QString::fromLatin1(nullptr) would give
    // a null string inside a set optional, which does not equal std::nullopt.
    if (!text)
        return std::nullopt;
    return QString::fromLatin1(text);
}

// ---- hex field submit ----

struct SubmitCase {
    // UTF-16 text, so that the table can hold fullwidth digits.
    const char16_t *typed;
    const char *before; // colorHex before, nullptr for none
    // nullptr means that the colour must still be unset after the submit.
    const char *stored; // colorHex after
    const char *shown;  // hexText after
};

void PrintTo(const SubmitCase &c, std::ostream *os)
{
    *os << quoted(c.typed);
}

class HexSubmit : public testing::TestWithParam<SubmitCase> {};

// Accepted text is normalised both ways: abc doubles each digit, is stored as #AABBCC and shown as
// AABBCC without the hash. Rejected text such as 12345 leaves the model alone, and the field goes
// back to the current colour.
TEST_P(HexSubmit, StoresValidTextAndRestoresTheRest)
{
    const SubmitCase &c = GetParam();
    FakeColorFields fields;
    fields.main = hex(c.before);
    // The editor works on this very object, as the checks on fields below rely on, so fields is
    // declared first and outlives it.
    ColorEditor editor(fields);
    editor.syncFromModel();
    editor.hexText = QStringView(c.typed).toString();
    editor.commitHex();
    EXPECT_EQ(fields.main, hex(c.stored));
    EXPECT_EQ(editor.hexText, QString::fromLatin1(c.shown));
}

// Hashes are dropped wherever they stand, so 1A#2B#3C# is valid here although Color::fromHex would
// stop at the first inner one. A space between digits is not dropped and makes the text invalid,
// and seven digits are refused rather than cut to six.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexSubmit,
    testing::Values(SubmitCase{u"abc", "#102030", "#AABBCC", "AABBCC"},
                    SubmitCase{u" #1a2b3c ", "#102030", "#1A2B3C", "1A2B3C"},
                    SubmitCase{u"\t#AbC\t", nullptr, "#AABBCC", "AABBCC"},
                    SubmitCase{u"1A#2B#3C#", nullptr, "#1A2B3C", "1A2B3C"},
                    SubmitCase{u"12345", "#102030", "#102030", "102030"},
                    SubmitCase{u"GG0000", "#102030", "#102030", "102030"},
                    SubmitCase{u"1234567", "#102030", "#102030", "102030"},
                    SubmitCase{u"ab", "#102030", "#102030", "102030"},
                    SubmitCase{u"", "#102030", "#102030", "102030"},
                    SubmitCase{u"1A 2B3C", "#102030", "#102030", "102030"},
                    // Line breaks are not the white space the field trims.
                    SubmitCase{u"1A2B3C\n", "#102030", "#102030", "102030"},
                    // Fullwidth digits are not hex digits: the model only ever holds ASCII.
                    SubmitCase{u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", "#102030", "#102030",
                               "102030"},
                    SubmitCase{u"zzz", nullptr, nullptr, "000000"},
                    // A submitted value is stored even when it equals the automatic colour.
                    SubmitCase{u"000000", nullptr, "#000000", "000000"}));

// ---- hex field typing ----

TEST(HexTyping, WritesAtTheSixthDigitAndKeepsTheUsersText)
{
    FakeColorFields fields;
    fields.main = QStringLiteral("#102030");
    ColorEditor editor(fields);
    editor.syncFromModel();
    // Counted after the refresh, so that only writes caused by typing matter below.
    const int writesBefore = fields.writes;
    // The three digits 1a2 would be a complete colour on submit, but while typing they may just be
    // the start of six.
    for (const char *typed : {"1", "1a", "1a2", "1a2b", "1a2b3"}) {
        editor.hexText = QString::fromLatin1(typed);
        editor.liveHex();
        EXPECT_EQ(fields.main, hex("#102030")) << typed;
    }
    // Comparing the colour alone would miss a write that stores the same value again, so the
    // counter is checked as well.
    EXPECT_EQ(fields.writes, writesBefore);
    editor.hexText = QStringLiteral("1a2b3c");
    editor.liveHex();
    EXPECT_EQ(fields.main, hex("#1A2B3C"));
    // The text stays in lower case although the model holds upper case: normalising it here would
    // replace what the user is still typing.
    EXPECT_EQ(editor.hexText, QStringLiteral("1a2b3c"));
    // Brightness is the largest component, here blue: 0x3C is 60, and 60 / 255 is about 0.235.
    EXPECT_NEAR(editor.v, 0x3C / 255.0, 1e-9);
}

TEST(HexTyping, TheCurrentColourIsNotWrittenAgain)
{
    FakeColorFields fields;
    fields.main = QStringLiteral("#1A2B3C");
    ColorEditor editor(fields);
    editor.hexText = QStringLiteral(" #1a2b3c");
    // After trimming, dropping the hash and ignoring case, this is the stored colour, so nothing
    // may be written.
    editor.liveHex();
    EXPECT_EQ(fields.writes, 0);
}

TEST(HexTyping, ShortFormOnlyCountsOnSubmit)
{
    FakeColorFields fields;
    ColorEditor editor(fields);
    editor.hexText = QStringLiteral("abc");
    editor.liveHex();
    EXPECT_EQ(fields.main, std::nullopt);
}

TEST(HexTyping, AGreyKeepsTheHue)
{
    FakeColorFields fields;
    ColorEditor editor(fields);
    editor.h = 0.4;
    editor.hexText = QStringLiteral("808080");
    editor.liveHex();
    EXPECT_EQ(fields.main, hex("#808080"));
    EXPECT_DOUBLE_EQ(editor.h, 0.4);
    EXPECT_EQ(editor.s, 0.0);
}

// ---- opacity field submit ----

struct AlphaCase {
    const char16_t *typed;
    double stored;
    const char *shown;
};

void PrintTo(const AlphaCase &c, std::ostream *os)
{
    *os << quoted(c.typed);
}

class AlphaSubmit : public testing::TestWithParam<AlphaCase> {};

// Everything but digits is dropped before the number is read, then the result is capped at 100. So
// 50.5 becomes 505 and ends at 100, and -20 becomes 20.
TEST_P(AlphaSubmit, ReadsTheDigitsOnly)
{
    const AlphaCase &c = GetParam();
    FakeColorFields fields;
    // None of the accepted entries gives 40, so a field showing 40 proves that the old value was
    // restored.
    fields.mainAlpha = 0.4;
    ColorEditor editor(fields);
    editor.alphaText = QStringView(c.typed).toString();
    editor.commitAlpha();
    EXPECT_DOUBLE_EQ(fields.mainAlpha, c.stored);
    EXPECT_EQ(editor.alphaText, QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AlphaSubmit,
    testing::Values(AlphaCase{u"150", 1.0, "100"}, AlphaCase{u"0", 0.0, "0"},
                    AlphaCase{u"50.5", 1.0, "100"}, AlphaCase{u"-20", 0.2, "20"},
                    AlphaCase{u"+7", 0.07, "7"}, AlphaCase{u"45 %", 0.45, "45"},
                    AlphaCase{u"00050", 0.5, "50"}, AlphaCase{u"9223372036854775807", 1.0, "100"},
                    // Decimal digits of other scripts read as their value.
                    AlphaCase{u"\u0665\u0660", 0.5, "50"},
                    // Letters, nothing, or a number past 64 bits restore the current value.
                    AlphaCase{u"abc", 0.4, "40"}, AlphaCase{u"", 0.4, "40"},
                    AlphaCase{u"\u00BD", 0.4, "40"}, AlphaCase{u"9223372036854775808", 0.4, "40"},
                    AlphaCase{u"99999999999999999999999", 0.4, "40"}));

struct PercentCase {
    double alpha;
    const char *shown;
};

void PrintTo(const PercentCase &c, std::ostream *os)
{
    *os << c.alpha;
}

class AlphaSet : public testing::TestWithParam<PercentCase> {};

// Unlike commitAlpha, setAlpha does not cap its input: 1.5 is stored as it is and shown as 150.
// The shown percentage is rounded, with halves going up: 0.125 is 12.5 percent and shows 13. A
// tiny negative value must show 0, not -0.
TEST_P(AlphaSet, StoresUnclampedAndShowsWholePercent)
{
    FakeColorFields fields;
    ColorEditor editor(fields);
    editor.setAlpha(GetParam().alpha);
    EXPECT_EQ(fields.mainAlpha, GetParam().alpha);
    EXPECT_EQ(editor.alphaText, QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Values, AlphaSet,
                         testing::Values(PercentCase{0.25, "25"}, PercentCase{0.125, "13"},
                                         PercentCase{0.004, "0"}, PercentCase{1.5, "150"},
                                         PercentCase{-0.001, "0"}));

// ---- refresh from the model ----

struct SyncCase {
    const char *colorHex;
    const char *duoHex;
    bool twoPlane;
    ColorChannel picked;
    bool dark;
    const char *shownHex;
    const char *shownAlpha;
};

// Unset colours print as none, because streaming a null char pointer is undefined.
void PrintTo(const SyncCase &c, std::ostream *os)
{
    *os << (c.colorHex ? c.colorHex : "none") << ' ' << (c.duoHex ? c.duoHex : "none")
        << (c.twoPlane ? " two-plane " : " one-plane ")
        << ColorChannels::raw(c.picked).toStdString() << (c.dark ? " dark" : " light");
}

class Sync : public testing::TestWithParam<SyncCase> {};

TEST_P(Sync, ShowsTheActiveChannel)
{
    const SyncCase &c = GetParam();
    FakeColorFields fields;
    fields.main = hex(c.colorHex);
    fields.duo = hex(c.duoHex);
    // The second colour's opacity is left at the fake's own value, which the table expects as 25.
    // An alphaText of 80 or 25 therefore tells which channel was shown.
    fields.mainAlpha = 0.8;
    fields.isTwoPlane = c.twoPlane;
    fields.picked = c.picked;
    fields.isDark = c.dark;
    ColorEditor editor(fields);
    editor.syncFromModel();
    EXPECT_EQ(editor.hexText, QString::fromLatin1(c.shownHex));
    EXPECT_EQ(editor.alphaText, QString::fromLatin1(c.shownAlpha));
}

// The automatic colour is black in the light theme and white in the dark one.
INSTANTIATE_TEST_SUITE_P(
    Channels, Sync,
    testing::Values(SyncCase{nullptr, nullptr, false, ColorChannel::Main, false, "000000", "80"},
                    SyncCase{nullptr, nullptr, false, ColorChannel::Main, true, "FFFFFF", "80"},
                    // An unset second colour follows the main colour, then the theme.
                    SyncCase{nullptr, nullptr, true, ColorChannel::Duo, true, "FFFFFF", "25"},
                    SyncCase{"#336699", nullptr, true, ColorChannel::Duo, false, "336699", "25"},
                    SyncCase{"#336699", "#AA0000", true, ColorChannel::Duo, false, "AA0000", "25"},
                    // The picked second colour only counts in the two-plane styles.
                    SyncCase{"#336699", "#AA0000", false, ColorChannel::Duo, false, "336699", "80"},
                    SyncCase{"#336699", "#AA0000", true, ColorChannel::Main, false, "336699",
                             "80"}));

// ---- hue, saturation, brightness ----

TEST(HsvEditing, BrightnessToZeroAndBackKeepsTheHue)
{
    FakeColorFields fields;
    ColorEditor editor(fields);
    // Hue 0.6 lies 3.6 sixths round the circle, between cyan and blue. Blue is full, red is 0 and
    // green is 1 - 0.6 = 0.4, which is 102 or 0x66, hence #0066FF.
    editor.h = 0.6;
    editor.s = 1;
    editor.v = 1;
    editor.commitHSV();
    EXPECT_EQ(fields.main, hex("#0066FF"));
    EXPECT_EQ(editor.hexText, QStringLiteral("0066FF"));

    // Black is stored without any trace of its hue, so from here on only the editor still knows
    // the 0.6.
    editor.v = 0;
    editor.commitHSV();
    EXPECT_EQ(fields.main, hex("#000000"));
    editor.syncFromModel(); // as when the picker refreshes on black
    EXPECT_DOUBLE_EQ(editor.h, 0.6);

    // Saturation is set again by hand, so the test requires only the hue to survive the refresh on
    // black.
    editor.s = 1; // dragged back to the top-right corner
    editor.v = 1;
    editor.commitHSV();
    EXPECT_EQ(fields.main, hex("#0066FF"));
}

TEST(HsvEditing, SyncTakesTheHueOfASaturatedColour)
{
    FakeColorFields fields;
    fields.main = QStringLiteral("#00FF00");
    ColorEditor editor(fields);
    // A stale hue that the refresh must replace, the opposite of the black and grey cases: a
    // saturated colour has a hue of its own.
    editor.h = 0.9;
    editor.syncFromModel();
    EXPECT_NEAR(editor.h, 1.0 / 3, 1e-9);
    EXPECT_EQ(editor.s, 1.0);
    EXPECT_EQ(editor.v, 1.0);
}

TEST(HsvEditing, CommitMakesTheChannelExplicitEvenAtTheDefault)
{
    FakeColorFields fields;
    ColorEditor editor(fields);
    // Without this starting point the last check would not show that commitHSV made the
    // difference.
    ASSERT_TRUE(editor.isDefault());
    editor.commitHSV(); // h = s = v = 0: black, the light default
    EXPECT_EQ(fields.main, hex("#000000"));
    // The colour on screen is the same as before, but it now has a stored hex value, and that
    // alone ends the default state.
    EXPECT_FALSE(editor.isDefault());
}

// ---- which fields every operation touches ----

struct TargetCase {
    bool twoPlane;
    ColorChannel picked;
    bool editsDuo;
};

void PrintTo(const TargetCase &c, std::ostream *os)
{
    *os << (c.twoPlane ? "two-plane " : "one-plane ") << ColorChannels::raw(c.picked).toStdString();
}

// Gives every style and channel combination the same starting model and the same check, so the
// operations can be compared directly.
class Targeting : public testing::TestWithParam<TargetCase> {
protected:
    // Expects blue at 0.33 in the active pair and the values from fresh in the other one, so a
    // write to the wrong channel fails as surely as a missing one.
    void expectOnlyActiveChanged(const FakeColorFields &f, const char *what) const
    {
        const bool duo = GetParam().editsDuo;
        EXPECT_EQ(f.main, duo ? hex("#010203") : hex("#0000FF")) << what;
        EXPECT_EQ(f.mainAlpha, duo ? 0.9 : 0.33) << what;
        EXPECT_EQ(f.duo, duo ? hex("#0000FF") : hex("#040506")) << what;
        EXPECT_EQ(f.duoAlphaValue, duo ? 0.33 : 0.6) << what;
    }
    // The two colours and the two opacities all differ from each other and from the edited values,
    // so no mix-up can pass unnoticed.
    FakeColorFields fresh() const
    {
        FakeColorFields f;
        f.main = QStringLiteral("#010203");
        f.mainAlpha = 0.9;
        f.duo = QStringLiteral("#040506");
        f.duoAlphaValue = 0.6;
        f.isTwoPlane = GetParam().twoPlane;
        f.picked = GetParam().picked;
        return f;
    }
};

// Each block starts from a new model and editor, so an operation cannot pass on the strength of
// what an earlier one wrote. All routes lead to the same blue and opacity.
TEST_P(Targeting, EveryOperationWritesTheActiveChannel)
{
    {
        FakeColorFields f = fresh();
        ColorEditor e(f);
        // Four sixths of the circle is pure blue, #0000FF.
        e.h = 4.0 / 6;
        e.s = 1;
        e.v = 1;
        e.commitHSV();
        e.setAlpha(0.33);
        expectOnlyActiveChanged(f, "commitHSV/setAlpha");
    }
    {
        FakeColorFields f = fresh();
        ColorEditor e(f);
        e.hexText = QStringLiteral("0000ff");
        e.liveHex();
        // The stored opacity is compared exactly, so 33 percent has to become the same double as
        // the literal 0.33, as 33 / 100.0 does.
        e.alphaText = QStringLiteral("33");
        e.commitAlpha();
        expectOnlyActiveChanged(f, "liveHex/commitAlpha");
    }
    {
        FakeColorFields f = fresh();
        ColorEditor e(f);
        // The short form is valid because commitHex follows; liveHex would ignore it.
        e.hexText = QStringLiteral("00f");
        e.commitHex();
        e.setAlpha(0.33);
        expectOnlyActiveChanged(f, "commitHex");
    }
}

// The second colour is edited only when the style has two planes and that channel is picked. A
// picked second colour in a one-plane style falls back to the main one.
INSTANTIATE_TEST_SUITE_P(Styles, Targeting,
                         testing::Values(TargetCase{false, ColorChannel::Duo, false},
                                         TargetCase{false, ColorChannel::Main, false},
                                         TargetCase{true, ColorChannel::Main, false},
                                         TargetCase{true, ColorChannel::Duo, true}));

// ---- defaults and reset ----

TEST(Reset, SecondColourLeavesTheMainOne)
{
    FakeColorFields fields;
    fields.main = QStringLiteral("#112233");
    fields.mainAlpha = 0.5;
    fields.duo = QStringLiteral("#445566");
    fields.duoAlphaValue = 0.9;
    fields.isTwoPlane = true;
    fields.picked = ColorChannel::Duo;
    ColorEditor editor(fields);
    // Makes sure there is something to reset, so that the same check after the reset means
    // something.
    ASSERT_FALSE(editor.isDefault());
    editor.reset();
    EXPECT_EQ(fields.duo, std::nullopt);
    // The second colour's default opacity is 0.25, while the main colour's is 1.0.
    EXPECT_EQ(fields.duoAlphaValue, 0.25);
    EXPECT_EQ(fields.main, hex("#112233"));
    EXPECT_EQ(fields.mainAlpha, 0.5);
    EXPECT_TRUE(editor.isDefault());
    // The reset second colour follows the main one again.
    EXPECT_EQ(editor.hexText, QStringLiteral("112233"));
    // No syncFromModel is called here: reset must refresh the text fields itself.
    EXPECT_EQ(editor.alphaText, QStringLiteral("25"));
}

TEST(Reset, MainColourGoesBackToAutomatic)
{
    FakeColorFields fields;
    fields.main = QStringLiteral("#112233");
    fields.mainAlpha = 0.5;
    // Belongs to the channel that is not active, so it has to come through the reset unchanged.
    fields.duoAlphaValue = 0.7;
    // With the dark theme the automatic colour is white, so the field must show FFFFFF and not the
    // black of the light theme.
    fields.isDark = true;
    ColorEditor editor(fields);
    editor.reset();
    EXPECT_EQ(fields.main, std::nullopt);
    EXPECT_EQ(fields.mainAlpha, 1.0);
    EXPECT_EQ(fields.duoAlphaValue, 0.7);
    EXPECT_EQ(editor.hexText, QStringLiteral("FFFFFF"));
    EXPECT_EQ(editor.alphaText, QStringLiteral("100"));
}

struct DefaultCase {
    const char *hex;
    double alpha;
    ColorChannel channel;
    bool isDefault;
};

void PrintTo(const DefaultCase &c, std::ostream *os)
{
    *os << ColorChannels::raw(c.channel).toStdString() << ' ' << (c.hex ? c.hex : "none") << ' '
        << c.alpha;
}

class Defaults : public testing::TestWithParam<DefaultCase> {};

// An opacity of 0.999 would show as 100 percent and still not count as the default, since the
// stored value is compared, not the shown one. An explicit #000000 is no default either, even
// where the automatic colour is black.
TEST_P(Defaults, NeedNoHexAndTheExactOpacity)
{
    const DefaultCase &c = GetParam();
    FakeColorFields fields;
    fields.isTwoPlane = true;
    fields.picked = c.channel;
    // Puts the values into the channel being tested, since isDefault looks at the active one.
    if (c.channel == ColorChannel::Duo) {
        fields.duo = hex(c.hex);
        fields.duoAlphaValue = c.alpha;
    } else {
        fields.main = hex(c.hex);
        fields.mainAlpha = c.alpha;
    }
    EXPECT_EQ(ColorEditor(fields).isDefault(), c.isDefault);
}

// The entry with 1.0 on the second channel makes sure that it is not measured against the main
// channel's default.
INSTANTIATE_TEST_SUITE_P(Channels, Defaults,
                         testing::Values(DefaultCase{nullptr, 1.0, ColorChannel::Main, true},
                                         DefaultCase{nullptr, 0.999, ColorChannel::Main, false},
                                         DefaultCase{"#000000", 1.0, ColorChannel::Main, false},
                                         DefaultCase{nullptr, 0.25, ColorChannel::Duo, true},
                                         DefaultCase{nullptr, 1.0, ColorChannel::Duo, false},
                                         DefaultCase{"#000000", 0.25, ColorChannel::Duo, false}));

} // namespace
