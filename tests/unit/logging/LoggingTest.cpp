// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/AppLog.h"
#include "catalog/CatalogLog.h"
#include "render/RenderLog.h"
#include "ui/shared/UiLog.h"
#include "updates/UpdatesLog.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

struct Declared {
    const QLoggingCategory &(*category)();
    const char *name;
};

// The names README.md gives for switching a library's debug output on. Warnings and info
// print as they would without a category; debug waits until a rule asks for it.
TEST(LoggingTest, EachLibraryLogsUnderItsDocumentedNameWithDebugOff)
{
    const Declared declared[] = {
        {lcCatalog, "pictavo.catalog"}, {lcRender, "pictavo.render"}, {lcApp, "pictavo.app"},
        {lcUpdates, "pictavo.updates"}, {lcUi, "pictavo.ui"},
    };
    for (const Declared &d : declared) {
        const QLoggingCategory &category = d.category();
        EXPECT_STREQ(category.categoryName(), d.name);
        EXPECT_FALSE(category.isDebugEnabled()) << d.name;
        EXPECT_TRUE(category.isInfoEnabled()) << d.name;
        EXPECT_TRUE(category.isWarningEnabled()) << d.name;
        EXPECT_TRUE(category.isCriticalEnabled()) << d.name;
    }
}

} // namespace
