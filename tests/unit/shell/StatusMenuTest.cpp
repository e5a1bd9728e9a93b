// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/StatusMenu.h"

#include "app/AppModel.h"
#include "ui/shared/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tray menu over a real command table (the program's main makes the QApplication).
class StatusMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built from the inside out: the model takes over the settings, the table works on the
        // model, and the menu is filled from the table.
        m_model = std::make_unique<AppModel>(std::make_unique<QSettings>(
            m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
        m_table = std::make_unique<CommandTable>(m_model.get());
        StatusMenu::fill(&m_menu, m_table.get());
    }

    // Finds an entry by its exact visible text, the "…" included. A missing entry is recorded as a
    // failure and gives null; ADD_FAILURE does not end the test by itself.
    QAction *action(const QString &text) const
    {
        for (QAction *a : m_menu.actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<CommandTable> m_table;
    // Declared last and so destroyed first, before the table its entries were filled from.
    QMenu m_menu;
};

TEST_F(StatusMenuTest, EntriesInOrderWithTheirKeys)
{
    QStringList texts;
    // Separators are written as "-", so the comparison covers the grouping as well as the order of
    // the entries.
    for (QAction *a : m_menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"Open Pictavo", "-", "How It Works", "Check for Updates…", "-",
                                  "Settings…", "-", "Quit Pictavo"}));
    EXPECT_EQ(action(QStringLiteral("Settings…"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+,")));
    // Quit uses the platform's standard key, so the expected value is looked up through
    // QKeySequence and not spelled out.
    EXPECT_EQ(action(QStringLiteral("Quit Pictavo"))->shortcut(), QKeySequence(QKeySequence::Quit));
    for (const char *text : {"Open Pictavo", "How It Works", "Check for Updates…"})
        EXPECT_TRUE(action(QString::fromUtf8(text))->shortcut().isEmpty()) << text;
}

// From outside the window, a command that acts in it brings the window forward first.
TEST_F(StatusMenuTest, WindowCommandsBringTheWindowForwardFirst)
{
    // The signals arrive by direct connection while trigger() runs, so this list holds the order
    // of emission and no event loop is needed. It is cleared between entries so that each is
    // judged alone.
    QStringList order;
    QObject::connect(m_table.get(), &CommandTable::windowRequested, [&] { order << "window"; });
    QObject::connect(m_table.get(), &CommandTable::settingsRequested, [&] { order << "settings"; });
    QObject::connect(m_model->app(), &AppState::showOnboardingChanged, [&] { order << "tour"; });

    action(QStringLiteral("Open Pictavo"))->trigger();
    EXPECT_EQ(order, QStringList{"window"});
    order.clear();
    action(QStringLiteral("Settings…"))->trigger();
    EXPECT_EQ(order, (QStringList{"window", "settings"}));
    order.clear();
    action(QStringLiteral("How It Works"))->trigger();
    EXPECT_EQ(order, (QStringList{"window", "tour"}));
    EXPECT_TRUE(m_model->app()->showOnboarding());
}

} // namespace
