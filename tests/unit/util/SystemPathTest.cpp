// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// File names as bytes: any byte string survives decode and encode; UTF-8 reads as Qt reads it.
#include "util/SystemPath.h"

#include <gtest/gtest.h>

namespace {

// Runs SystemPath::decode and encode over a table of byte strings, valid UTF-8 and not, and
// expects the same bytes back. The utf8 flag of a case also decides what qtCanReach must say and
// whether decode must agree with QString::fromUtf8. A last test pins the form of an escaped byte.
struct PathCase {
    const char *label;
    QByteArray bytes;
    bool utf8; // Qt reads it without loss
};

void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.label;
}

class SystemPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SystemPathTest, BytesComeBackAsTheyWere)
{
    const PathCase &c = GetParam();
    const QString decoded = SystemPath::decode(c.bytes);
    // Compared as hex text, so a mismatch prints readable bytes.
    EXPECT_EQ(SystemPath::encode(decoded).toHex(' ').toStdString(),
              c.bytes.toHex(' ').toStdString());
    EXPECT_EQ(SystemPath::qtCanReach(decoded), c.utf8);
    // The replacement character is ruled out only for invalid input; valid UTF-8 may contain it,
    // as the last case of the table does.
    if (c.utf8)
        EXPECT_EQ(decoded, QString::fromUtf8(c.bytes));
    else
        EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(
    , SystemPathTest,
    ::testing::Values(PathCase{"Ascii", "/tmp/icons/bell-line.svg", true},
                      PathCase{"Empty", "", true},
                      PathCase{"TwoAndThreeByte", "/tmp/caf\xC3\xA9/\xE2\x82\xAC", true},
                      PathCase{"FourByte", "/tmp/\xF0\x9D\x84\x9E", true},
                      // U+10080: its low surrogate lies in the range used for escaped bytes.
                      PathCase{"PairWithLowSurrogateInEscapeRange", "\xF0\x90\x82\x80", true},
                      PathCase{"Latin1", "/tmp/caf\xE9", false}, PathCase{"LoneFF", "\xFF", false},
                      PathCase{"TruncatedAtEnd", "a\xE2\x82", false},
                      PathCase{"TruncatedBeforeAscii", "\xE2\x82/b", false},
                      PathCase{"Overlong", "\xC0\xAF", false},
                      PathCase{"EncodedSurrogate", "\xED\xB2\x80", false},
                      PathCase{"PastUnicode", "\xF4\x90\x80\x80", false},
                      PathCase{"EscapedNextToPair", "\xFF\xF0\x90\x82\x80\xFE", false},
                      PathCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", true}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(SystemPath, EscapedBytesAreOneCharacterEach)
{
    const QString decoded = SystemPath::decode("a\xE9z");
    ASSERT_EQ(decoded.size(), 3);
    // The byte is added to 0xDC00: 0xDC00 + 0xE9 = 0xDCE9, a lone low surrogate, which decoding
    // valid UTF-8 cannot produce.
    EXPECT_EQ(decoded.at(1).unicode(), 0xDCE9);
}

} // namespace
