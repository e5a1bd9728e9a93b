// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The main of every GoogleTest program. pictavo_gtest's QT_APP option picks the Qt application
// made for the whole run (PICTAVO_TEST_QT_APP: 0 none, 1 core, 2 gui, 3 widgets); it lives until
// the last test is done.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#if PICTAVO_TEST_QT_APP >= 1
#include <QCoreApplication>
#include <QNetworkProxy>
#endif
#if PICTAVO_TEST_QT_APP == 2
#include <QGuiApplication>
#elif PICTAVO_TEST_QT_APP == 3
#include <QApplication>
#endif

#include <memory>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Catalog stores go to a folder of this run's own (the children it starts inherit it),
    // never into the user's cache.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
#if PICTAVO_TEST_QT_APP == 0
    return RUN_ALL_TESTS();
#else
#if PICTAVO_TEST_QT_APP >= 2
    // Run directly (not by ctest) the programs still need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#if PICTAVO_TEST_QT_APP == 1
    QCoreApplication app(argc, argv);
#elif PICTAVO_TEST_QT_APP == 2
    QGuiApplication app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    // Tests reach only local servers, directly, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return RUN_ALL_TESTS();
#endif
}
