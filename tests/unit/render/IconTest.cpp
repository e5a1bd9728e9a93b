// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Icon.h"

#include <gtest/gtest.h>

namespace {

// Two variants are stored, one per style, and each is asked for by its exact pair of style and
// size.
TEST(IconSvg, FindsOnlyTheExactStyleAndSize)
{
    Icon icon;
    icon.svgs = {{QStringLiteral("line-24"), QByteArrayLiteral("<svg>line \xe2\x9c\x93</svg>")},
                 {QStringLiteral("duo-16"), QByteArrayLiteral("<svg>duo</svg>")}};

    const auto line = icon.svg(IconStyle::Line, 24);
    ASSERT_TRUE(line);
    // U+2713 matches the stored bytes e2 9c 93 only if they are decoded as UTF-8; Latin-1 would
    // give three characters.
    EXPECT_EQ(*line, QString::fromUtf16(u"<svg>line \u2713</svg>"));
    EXPECT_EQ(icon.svg(IconStyle::Duo, 16), QStringLiteral("<svg>duo</svg>"));

    // No fallback to another size or style.
    EXPECT_FALSE(icon.svg(IconStyle::Line, 16));
    // Style duo and size 24 both exist, but in different entries.
    EXPECT_FALSE(icon.svg(IconStyle::Duo, 24));
    EXPECT_FALSE(icon.svg(IconStyle::Solid, 24));
    EXPECT_FALSE(icon.svg(IconStyle::Line, 0));
    EXPECT_FALSE(icon.svg(IconStyle::Line, -4));
}

} // namespace
