// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-cli over the compiled store: the same bytes and statuses as from the JSON, and
// several processes building one store at once.
#include "CliProcess.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs one set of commands against a sandbox that uses the store and one that has it switched off,
// and requires the same results from both.
TEST(CliStore, EveryOutputIsTheJsonsAndBuildersAtOnceLeaveOneStore)
{
    CliProcess cli;
    // The cache folder lies in the sandbox and doesn't exist yet, so the first runs below find no
    // store.
    const QString cache = cli.rootDir() + QStringLiteral("/cache");
    cli.setEnv(QStringLiteral("XDG_CACHE_HOME"), cache);
    // The list holds a lookup that fails too, so error messages and their status are compared as
    // well as normal output.
    const QList<QStringList> commands = {
        {QStringLiteral("list"), QStringLiteral("arrow")},
        {QStringLiteral("svg"), QStringLiteral("arrow-up"), QStringLiteral("--style"),
         QStringLiteral("duo")},
        {QStringLiteral("sprite"), QStringLiteral("arrow-up"), QStringLiteral("--style"),
         QStringLiteral("solid")},
        {QStringLiteral("svg"), QStringLiteral("no-such-icon")},
        {QStringLiteral("categories")},
    };

    // Six first runs at once, each building the store.
    std::vector<std::unique_ptr<QProcess>> racing;
    // All six are started before the first is waited for; a plain run() here would finish each one
    // before the next began and nothing would overlap.
    for (int i = 0; i < 6; ++i)
        racing.push_back(cli.start(commands[0]));
    std::vector<CliRun> raced;
    for (auto &p : racing)
        raced.push_back(CliProcess::finish(*p));
    // Listing all files, not just those ending in .store, makes a leftover of another name count
    // against the single one allowed.
    const QStringList stores =
        QDir(cache + QStringLiteral("/pictavo")).entryList(QDir::Files | QDir::System);
    ASSERT_EQ(stores.size(), 1) << stores.join(u' ').toStdString();
    EXPECT_TRUE(stores[0].endsWith(QStringLiteral(".store")));

    // The reference has a sandbox of its own, so it shares no cache, settings or output folder
    // with the runs under test.
    CliProcess plain;
    plain.setEnv(QStringLiteral("PICTAVO_STORE"), QStringLiteral("off"));
    for (const CliRun &r : raced) {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, plain.run(commands[0]).out);
    }
    // The store was built by the racing runs, so these commands run with it already in place.
    for (const QStringList &args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun fromJson = plain.run(args);
        const CliRun fromStore = cli.run(args);
        EXPECT_EQ(fromStore.status, fromJson.status);
        EXPECT_EQ(fromStore.out, fromJson.out);
        EXPECT_EQ(fromStore.err, fromJson.err);
    }
    // The PNG too, byte for byte.
    const QStringList png = {QStringLiteral("png"),      QStringLiteral("arrow-up"),
                             QStringLiteral("--pixels"), QStringLiteral("80"),
                             QStringLiteral("--force"),  QStringLiteral("-o")};
    // Each run writes into its own root folder, so the two pictures can have the same name.
    ASSERT_EQ(plain.run(png + QStringList{plain.rootDir() + QStringLiteral("/a.png")}).status, 0);
    ASSERT_EQ(cli.run(png + QStringList{cli.rootDir() + QStringLiteral("/a.png")}).status, 0);
    EXPECT_EQ(readAll(cli.rootDir() + QStringLiteral("/a.png")),
              readAll(plain.rootDir() + QStringLiteral("/a.png")));
    // HOME is the sandbox root, so .cache there is the usual cache place; its absence shows that
    // XDG_CACHE_HOME was followed.
    EXPECT_FALSE(QDir(cli.rootDir() + QStringLiteral("/.cache")).exists());
}

} // namespace
