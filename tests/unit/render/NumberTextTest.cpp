// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/Renderer.h"
#include "render/SharpCorners.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One row of the table. The formatter is a function pointer, so Renderer::trim, Renderer::num and
// SharpCorners::fmt share a single test body.
struct NumberCase {
    const char *what;
    double value;
    QString (*format)(double);
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase; failures then show the row's label.
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.what;
}

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, WritesTheExpectedNumeral)
{
    const NumberCase &c = GetParam();
    // Compared as text, because as numbers "2" and "2.0", or "0" and "-0", would pass for equal.
    EXPECT_EQ(c.format(c.value).toStdString(), c.expected);
}

const double tenths = 0.1 + 0.2; // 0.30000000000000004

// trim keeps up to three decimals, num and fmt up to two, and trailing zeros go. 0.125 is exact in
// binary, so it is a true tie: 0.13 shows rounding away from zero, where half-to-even would give
// 0.12.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRule,
    ::testing::Values(
        NumberCase{"trim 1.5", 1.5, Renderer::trim, "1.5"},
        NumberCase{"trim 2 has no point", 2, Renderer::trim, "2"},
        NumberCase{"trim 2.0004 rounds to an integer", 2.0004, Renderer::trim, "2"},
        NumberCase{"trim 1.23456", 1.23456, Renderer::trim, "1.235"},
        NumberCase{"trim 0.1+0.2", tenths, Renderer::trim, "0.3"},
        NumberCase{"trim 1.3333", 1.3333, Renderer::trim, "1.333"},
        NumberCase{"trim 0.0005 half up, no exponent", 0.0005, Renderer::trim, "0.001"},
        NumberCase{"trim -0.0005 half away from zero", -0.0005, Renderer::trim, "-0.001"},
        NumberCase{"trim tiny negative is 0, not -0", -0.0001, Renderer::trim, "0"},
        NumberCase{"trim minus zero", -0.0, Renderer::trim, "0"},
        NumberCase{"num 0.005", 0.005, Renderer::num, "0.01"},
        NumberCase{"num 0.004", 0.004, Renderer::num, "0"},
        NumberCase{"num 1", 1, Renderer::num, "1"},
        NumberCase{"num 0.5", 0.5, Renderer::num, "0.5"},
        NumberCase{"num 0.125", 0.125, Renderer::num, "0.13"},
        NumberCase{"num -0.125", -0.125, Renderer::num, "-0.13"},
        NumberCase{"num -2.5 stays", -2.5, Renderer::num, "-2.5"},
        NumberCase{"num -0.004 is 0", -0.004, Renderer::num, "0"},
        NumberCase{"num big integer", 123456789012.0, Renderer::num, "123456789012"},
        NumberCase{"num 2^52+1 exact", 4503599627370497.0, Renderer::num, "4503599627370497"},
        NumberCase{"num -2^63 as integer", -9223372036854775808.0, Renderer::num,
                   "-9223372036854775808"},
        NumberCase{"num 1e20 plain", 1e20, Renderer::num, "100000000000000000000"},
        NumberCase{"num NaN", std::numeric_limits<double>::quiet_NaN(), Renderer::num, "nan"},
        NumberCase{"fmt 12.345", 12.345, SharpCorners::fmt, "12.35"},
        NumberCase{"fmt 3.667", 3.667, SharpCorners::fmt, "3.67"},
        NumberCase{"fmt 20", 20.0, SharpCorners::fmt, "20"},
        NumberCase{"fmt -7.999", -7.999, SharpCorners::fmt, "-8"}));

// Out of range values have no integer form; what matters is a plain numeral a reader accepts.
class NumberRuleOutOfRange : public ::testing::TestWithParam<double> {};

TEST_P(NumberRuleOutOfRange, WritesAPlainNumeralThatReads)
{
    const double value = GetParam();
    for (const QString &text :
         {Renderer::trim(value), Renderer::num(value), SharpCorners::fmt(value)}) {
        const std::string s = text.toStdString();
        ASSERT_FALSE(s.empty());
        // Rules out an exponent as well as "inf" and "nan", which from_chars would accept.
        EXPECT_EQ(s.find_first_not_of("-0123456789."), std::string::npos) << s;
        double back = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), back);
        EXPECT_EQ(r.ec, std::errc()) << s;
        // from_chars stops quietly at the first character it cannot use, so only reaching the end
        // proves that the whole text is one number.
        EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
        // Checked for infinities too: they may become some finite numeral, but the sign must
        // survive.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << s;
        if (std::isfinite(value)) {
            EXPECT_EQ(back, value) << s;
        }
    }
}

// 1e19 is just above 2^63 (about 9.22e18), so it no longer fits a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Cases, NumberRuleOutOfRange,
                         ::testing::Values(1e300, -1e300, 1e19, std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

} // namespace

#include "render/NumberText.h"

#include <random>

namespace {

// The straightforward reading of the rule, through the standard library alone.
std::string referenceNumeral(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // For 0.125 and two decimals: 12.5 rounds to 13, which gives 0.13. std::round takes halves
    // away from zero.
    const double rounded = std::round(value * scale) / scale;
    char buf[400];
    if (rounded == std::trunc(rounded)) {
        if (rounded == 0)
            return "0";
        // The cast is defined only while the value fits a long long; the caller stays within 1e15
        // in magnitude.
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(rounded));
        return std::string(buf, r.ptr);
    }
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // 0.13 gets no trailing zeros. It adds no terminator, hence the string built up to r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

TEST(NumberRuleRandom, AgreesWithTheStandardLibraryAcrossMagnitudes)
{
    // A fixed seed repeats the same values on each run with the same standard library.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    // The small exponents yield many values that round to zero, the large ones long integer parts.
    std::uniform_int_distribution<int> exponent(-6, 15);
    for (int i = 0; i < 200000; ++i) {
        const double value = mantissa(rng) * std::pow(10.0, exponent(rng));
        for (int decimals : {2, 3}) {
            // ASSERT ends the test at the first mismatch instead of reporting up to 400000 of
            // them.
            ASSERT_EQ(NumberText::text(value, decimals).toStdString(),
                      referenceNumeral(value, decimals))
                << "value " << value << " decimals " << decimals;
        }
    }
}

} // namespace
