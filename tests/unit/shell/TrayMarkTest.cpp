// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/TrayMark.h"


#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Checks the tray mark by sampling single pixels: a rounded square with two bars cut out of it as
// see-through holes. Each probe gives a point in mark units and says whether it must be opaque;
// the parameterised test draws the mark at 72 pixels, which makes it 18 units wide, and reads the
// alpha there. A separate test checks that the mark's colour is light or dark enough for its
// panel.
struct Probe {
    const char *what;
    double x, y; // in mark units
    bool filled;
};

class TrayMarkTest : public ::testing::TestWithParam<Probe> {};

TEST_P(TrayMarkTest, BarsAreHolesInTheSquare)
{
    const Probe p = GetParam();
    const int px = 72; // 4 pixels per unit
    const QImage img = TrayMark::image(px, Qt::black);
    // The position is cut down to a whole pixel: the left bar's 6.6, 9 becomes 26, 36. Only alpha
    // 0 or 255 passes, so probes must keep clear of the smoothed edges.
    const int alpha = qAlpha(img.pixel(int(p.x * 4), int(p.y * 4)));
    if (p.filled)
        EXPECT_EQ(alpha, 255) << p.what;
    else
        EXPECT_EQ(alpha, 0) << p.what;
}

INSTANTIATE_TEST_SUITE_P(Mark, TrayMarkTest,
                         ::testing::Values(Probe{"outside the square", 1, 1, false},
                                           Probe{"rounded-off corner", 2.4, 2.4, false},
                                           Probe{"body left of the bars", 3.5, 9, true},
                                           Probe{"left bar", 6.6, 9, false},
                                           Probe{"between the bars", 9, 9, true},
                                           Probe{"right bar", 11.4, 9, false},
                                           Probe{"above the bars", 9, 4, true},
                                           Probe{"below the bars", 6.6, 13, true},
                                           Probe{"body right of the bars", 14.5, 9, true},
                                           Probe{"outside, far corner", 17, 17, false}),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "rounded-off corner" becomes
                             // "rounded_off_corner", so two descriptions must not differ in
                             // punctuation alone.
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(TrayMarkColour, ReadsOnThePanel)
{
    // Lightness runs from 0 to 255: `true` has to give a nearly white mark, `false` a nearly black
    // one.
    EXPECT_GT(TrayMark::colorFor(true).lightness(), 200);
    EXPECT_LT(TrayMark::colorFor(false).lightness(), 60);
}

} // namespace
