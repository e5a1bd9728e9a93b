// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Catalog.h"

#include <gtest/gtest.h>

// Two catalogs hold the same categories and icons, field by field, drawings included.
inline void expectSame(const Catalog &a, const Catalog &b)
{
    EXPECT_EQ(a.sizes, b.sizes);
    EXPECT_EQ(a.categories, b.categories);
    ASSERT_EQ(a.icons.size(), b.icons.size());
    for (qsizetype i = 0; i < a.icons.size(); ++i) {
        const Icon &x = a.icons[i], &y = b.icons[i];
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.categoryID, y.categoryID);
        EXPECT_EQ(x.keywords, y.keywords);
        EXPECT_EQ(x.searchText, y.searchText);
        EXPECT_EQ(x.svgs, y.svgs) << x.id.toStdString();
    }
}
