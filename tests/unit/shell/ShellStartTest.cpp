// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/Shell.h"

#include "app/AppModel.h"
#include "shell/StatusMenu.h"
#include "shell/WindowSize.h"
#include "updates/Updates.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

const QString catalog = QStringLiteral(PICTAVO_TEST_DATA "/shell-catalog.json");

// The whole start of the program over a temporary store: the window at once, the tray item,
// the global menu and the update check after its first frame with the catalog.
class ShellStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s.ini")),
                                                 QSettings::IniFormat);
        store->setValue(QStringLiteral("onboarded"), true);
        // Due: the last check was two days ago.
        store->setValue(QStringLiteral("updates.lastCheck"), m_lastCheck);
        m_model = std::make_unique<AppModel>(std::move(store));
        m_model->setLocator([] { return std::optional<QString>(catalog); });
        m_shell = std::make_unique<Shell>(m_model.get());
    }

    // The shell installs the build's services; the check reads a feed file that is not there,
    // so it fails quietly without the network.
    void startOffline()
    {
        m_shell->start();
        Updates::Services services = Updates::services();
        services.feedHost = QUrl::fromLocalFile(m_dir.path());
        Updates::setServices(std::move(services));
    }

    QVariant lastCheck() const
    {
        return m_model->store().value(QStringLiteral("updates.lastCheck"));
    }

    QTemporaryDir m_dir;
    const QDateTime m_lastCheck = QDateTime::currentDateTimeUtc().addDays(-2);
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<Shell> m_shell;
};

bool hasMenuBar(QObject *root)
{
    const auto all = root->findChildren<QObject *>();
    return std::any_of(all.begin(), all.end(), [](QObject *o) {
        return QByteArray(o->metaObject()->className()).contains("MenuBar");
    });
}

// One shell per process: the QML singletons are registered once.
TEST_F(ShellStartTest, TheWindowAndCommandsAtOnceTheRestAfterTheFirstFrame)
{
    QSignalSpy bareFrame(m_shell.get(), &Shell::firstFrame);
    QSignalSpy firstFrame(m_shell.get(), &Shell::firstLoadedFrame);
    startOffline();
    QQuickWindow *window = m_shell->mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(m_shell->isStarted());
    EXPECT_EQ(m_shell->trayItem(), nullptr);
    EXPECT_FALSE(window->property("started").toBool());
    EXPECT_FALSE(hasMenuBar(window));

    // The first frame is the bare window: the content and the catalog come after it.
    EXPECT_EQ(window->property("content").value<QQuickItem *>(), nullptr);
    EXPECT_EQ(m_model->state(), AppModel::Loading);
    // A command used before the first frame: its shortcut is there and the window answers it
    // once the content is built.
    EXPECT_NE(window->findChild<QObject *>(QStringLiteral("settingsShortcut")), nullptr);
    m_shell->commands()->command(QStringLiteral("settings"))->trigger();
    // Asked for the window again before it drew: the same window, not a second one.
    m_shell->showMain();
    EXPECT_EQ(m_shell->mainWindow(), window);
    EXPECT_EQ(QGuiApplication::topLevelWindows().count(), 1);
    EXPECT_EQ(lastCheck().toDateTime(), m_lastCheck);

    ASSERT_TRUE(bareFrame.count() > 0 || bareFrame.wait(20000));
    ASSERT_TRUE(firstFrame.count() > 0 || firstFrame.wait(20000));
    EXPECT_EQ(m_model->state(), AppModel::Ready);
    auto *content = window->property("content").value<QQuickItem *>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->property("open").toString(), QStringLiteral("settings"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_shell->isStarted(); }, 5000));
    EXPECT_EQ(m_shell->mainWindow(), window);
    EXPECT_TRUE(window->property("started").toBool());
    EXPECT_NE(m_shell->trayItem(), nullptr);
    EXPECT_TRUE(hasMenuBar(window));
    // The daily check ran (it stamps the store before it asks).
    EXPECT_GT(lastCheck().toDateTime(), m_lastCheck);
}

// The first size fits the room the screen has at any scale; the least size shrinks with it.
TEST(WindowSize, FitsTheScreensRoom)
{
    const struct {
        QSize wanted, room, size, minimum;
    } cases[] = {
        {{600, 760}, {1280, 1000}, {600, 760}, {400, 480}},
        // 1440 × 900 at 1.5 and at 2, less a panel.
        {{600, 760}, {960, 568}, {600, 568}, {400, 480}},
        {{600, 760}, {720, 418}, {600, 418}, {400, 418}},
        {{1000, 1000}, {800, 600}, {800, 600}, {400, 480}},
        {{300, 300}, {1280, 1000}, {400, 480}, {400, 480}},
        {{600, 760}, {}, {600, 760}, {400, 480}},
    };
    for (const auto &c : cases) {
        const WindowSize::Fit fit = WindowSize::fit(c.wanted, c.room);
        EXPECT_EQ(fit.size, c.size) << c.room.width() << "x" << c.room.height();
        EXPECT_EQ(fit.minimum, c.minimum) << c.room.width() << "x" << c.room.height();
    }
}

// The key a screen's size is stored under: by its name (the offscreen screen has none).
QString sizeKey(const QScreen *screen)
{
    return QStringLiteral("windowSize/")
           + (screen->name().isEmpty() ? QStringLiteral("screen") : screen->name());
}

// A size chosen on a screen is that screen's next time, still within its room.
TEST(WindowSize, IsStoredPerScreen)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize room = screen->availableGeometry().size();
    EXPECT_EQ(WindowSize::forScreen(store, screen).size, WindowSize::usual.boundedTo(room));
    store.setValue(sizeKey(screen), QSize(450, 500));
    EXPECT_EQ(WindowSize::forScreen(store, screen).size, QSize(450, 500).boundedTo(room));
    store.setValue(sizeKey(screen), QSize(5000, 5000));
    EXPECT_EQ(WindowSize::forScreen(store, screen).size, room);
    store.setValue(QStringLiteral("windowSize/other"), QSize(420, 490));
    store.remove(sizeKey(screen));
    EXPECT_EQ(WindowSize::forScreen(store, screen).size, WindowSize::usual.boundedTo(room));
}

// Never larger than the screen's room, whatever was stored or the scale makes of 600 × 760;
// a resize is stored for the screen.
TEST_F(ShellStartTest, TheWindowOpensWithinTheScreenAndKeepsItsSize)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    m_model->store().setValue(sizeKey(screen), QSize(5000, 5000));
    QSignalSpy bareFrame(m_shell.get(), &Shell::firstFrame);
    startOffline();
    QQuickWindow *window = m_shell->mainWindow();
    ASSERT_NE(window, nullptr);
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_EQ(window->size(), room);
    ASSERT_TRUE(bareFrame.count() > 0 || bareFrame.wait(20000));
    EXPECT_EQ(window->size(), room);
    window->resize(520, 500);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return m_model->store().value(sizeKey(window->screen())).toSize() == QSize(520, 500);
        },
        5000));
}

} // namespace
