// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/window/WindowChrome.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Drags the edges of one fixed window rectangle through WindowChrome::resized and compares the
// result with a table of expected rectangles, including drags that run into the minimum size.
struct Case {
    const char *what;
    Qt::Edges edges;
    QPoint delta;
    QRect expected;
};

class ManualResize : public ::testing::TestWithParam<Case> {};

TEST_P(ManualResize, FollowsThePointerDownToTheMinimum)
{
    const Case c = GetParam();
    // Spans x from 100 to 700 and y from 100 to 860. With the minimum of 400 x 480 the left edge
    // stops at 700 - 400 = 300 and the top at 860 - 480 = 380.
    const QRect start(100, 100, 600, 760);
    EXPECT_EQ(WindowChrome::resized(start, c.edges, c.delta, QSize(400, 480)), c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ManualResize,
    ::testing::Values(
        Case{"right grows", Qt::RightEdge, {50, 30}, {100, 100, 650, 760}},
        Case{"bottom shrinks", Qt::BottomEdge, {0, -60}, {100, 100, 600, 700}},
        Case{"left moves the left edge only", Qt::LeftEdge, {-20, 5}, {80, 100, 620, 760}},
        Case{"top-left corner", Qt::TopEdge | Qt::LeftEdge, {10, 20}, {110, 120, 590, 740}},
        Case{"right stops at the minimum width", Qt::RightEdge, {-500, 0}, {100, 100, 400, 760}},
        Case{"left stops without pushing the right edge",
             Qt::LeftEdge,
             {500, 0},
             {300, 100, 400, 760}},
        Case{"top stops at the minimum height", Qt::TopEdge, {0, 700}, {100, 380, 600, 480}},
        Case{"no edges, no change", Qt::Edges(), {30, 30}, {100, 100, 600, 760}}),
    [](const auto &info) {
        std::string name;
        // GoogleTest names take only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for negative char values.
        for (const char *c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
