// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The widget windows in the app's theme: update alerts (keys, colours) and Qt's save dialog.

#include "app/ColorScheme.h"
#include "shell/Alerts.h"
#include "shell/FileSaveDialog.h"
#include "shell/WidgetTheme.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Checks that widget windows take the app's light or dark colours and that update alerts answer
// the keyboard. The tests force a scheme on the process-wide ColorScheme and read the palette of a
// live message box or file dialog; the last one compares WidgetTheme::palette() with the QML
// tokens, so the two sets of colours cannot drift apart unnoticed. Alerts::present() returns only
// when its box is closed, so presentWith() acts on the box from timers that fire meanwhile. The
// fixture lifts the forced scheme after each test, since it would otherwise carry over to the
// next.
Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// Written out here and not read from WidgetTheme, so a change to the theme's window or text colour
// has to be repeated in these constants.
const QColor lightWindow(0xFFFFFF), lightText(0x1A1D23);
const QColor darkWindow(0x1E1E1E), darkText(0xEDEDED);

// Forces the scheme for one test and gives the desktop's back afterwards.
class ThemeTest : public ::testing::Test {
protected:
    void TearDown() override { ColorScheme::instance()->setForced(ColorScheme::None); }
    static void force(bool dark)
    {
        ColorScheme::instance()->setForced(dark ? ColorScheme::Dark : ColorScheme::Light);
    }
};

// Presents `alert` and, once its box is up, runs `atBox` on it.
int presentWith(const Updates::Alert &alert, std::function<void(QMessageBox *)> atBox)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &atBox] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box may not exist yet, or may exist without being shown; the next tick, 10 ms later,
        // tries again.
        if (!box || !box->isVisible())
            return;
        // Stopped before the action runs, so that events handled inside `atBox` cannot start it a
        // second time.
        poll.stop();
        atBox(box);
    });
    poll.start();
    QTimer limit; // never hang the suite on a box that ignores its keys
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject(); // a box without a cancel button ignores close()
    });
    // Both timers are locals and end with this call, so the 5-second limit cannot reject the box
    // of a later alert.
    limit.start(5000);
    return Alerts::present(alert);
}

struct KeyCase {
    QStringList buttons;
    Qt::Key key;
    // Index into `buttons`, as returned by Alerts::present().
    int pressed;
};

TEST_F(ThemeTest, AlertKeysPressTheDefaultAndTheCancelButton)
{
    // Return presses the first button, index 0. Escape presses the last: index 1 of {"Download",
    // "Later"}, but index 0 when "OK" stands alone, so an alert with one button can still be
    // dismissed by key.
    for (const KeyCase &c :
         {KeyCase{{"Download", "Later"}, Qt::Key_Escape, 1},
          KeyCase{{"Visit website", "OK"}, Qt::Key_Escape, 1}, KeyCase{{"OK"}, Qt::Key_Escape, 0},
          KeyCase{{"Download", "Later"}, Qt::Key_Return, 0}}) {
        const Updates::Alert alert{"Pictavo 9.9 is available", "You have 0.1.0.", c.buttons};
        const int pressed = presentWith(alert,
                                        [&c](QMessageBox *box) { QTest::keyClick(box, c.key); });
        EXPECT_EQ(pressed, c.pressed) << c.buttons.join(", ").toStdString() << " key " << c.key;
    }
}

TEST_F(ThemeTest, AlertFollowsTheAppsSchemeWhileOpen)
{
    for (const bool dark : {true, false}) {
        force(dark);
        // Filled in while the box is up. If it never appears they stay invalid colours, and the
        // comparisons below fail.
        QColor shown, text, switched;
        presentWith({"You\u2019re up to date", "Pictavo 0.1.0 is the newest version.", {"OK"}},
                    [&](QMessageBox *box) {
                        shown = box->palette().color(QPalette::Window);
                        text = box->palette().color(QPalette::WindowText);
                        force(!dark); // the theme changes while the alert is up
                        // Read straight after the switch with no events processed in between, so
                        // the open box has to be recoloured within setForced() itself.
                        switched = box->palette().color(QPalette::Window);
                        QTest::keyClick(box, Qt::Key_Escape);
                    });
        EXPECT_EQ(shown, dark ? darkWindow : lightWindow);
        EXPECT_EQ(text, dark ? darkText : lightText);
        EXPECT_EQ(switched, dark ? lightWindow : darkWindow);
    }
}

TEST_F(ThemeTest, QtsSaveDialogFollowsTheAppsScheme)
{
    force(true);
    FileSaveDialog provider;
    ASSERT_TRUE(provider.ask("bell-line.svg", SaveType::svg, [](std::optional<QString>) {}));
    // ask() returns with the dialog still open, so unlike the alerts it can be inspected directly,
    // without timers.
    QFileDialog *dialog = provider.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(dialog->palette().color(QPalette::Text), darkText);
    // The same open dialog must change its colours; nothing is asked for again.
    force(false);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), lightWindow);
    EXPECT_EQ(dialog->palette().color(QPalette::Text), lightText);
    dialog->reject();
    QCoreApplication::processEvents();
}

// The widget palette is made of the QML palette's own colours.
TEST_F(ThemeTest, PaletteUsesTheInterfaceTokens)
{
    QQmlEngine engine;
    // The component's `import Pictavo` is looked up under this resource path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Pictavo\nQtObject {\n"
                      "  readonly property QtObject light: Tokens.light\n"
                      "  readonly property QtObject dark: Tokens.dark\n}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    struct Role {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        const char *token;
    };
    for (const bool dark : {false, true}) {
        const QObject *tokens = root->property(dark ? "dark" : "light").value<QObject *>();
        ASSERT_TRUE(tokens);
        // The palette is requested by argument, so this test does not need to force a scheme.
        const QPalette palette = WidgetTheme::palette(dark);
        // Pairs each palette role with the token it must equal. Disabled entries have their own: a
        // highlight is "selLine" when active but "line" when disabled, and text goes from "txt" to
        // "muted". A token name that QML does not know reads as an invalid colour, so a
        // misspelling does not match a real palette colour.
        for (const Role &r : {Role{QPalette::Active, QPalette::Window, "bg"},
                              Role{QPalette::Active, QPalette::WindowText, "txt"},
                              Role{QPalette::Active, QPalette::Text, "txt"},
                              Role{QPalette::Active, QPalette::ButtonText, "txt"},
                              Role{QPalette::Active, QPalette::Button, "fly"},
                              Role{QPalette::Active, QPalette::Base, "panel"},
                              Role{QPalette::Active, QPalette::PlaceholderText, "muted"},
                              Role{QPalette::Active, QPalette::Highlight, "selLine"},
                              Role{QPalette::Disabled, QPalette::Highlight, "line"},
                              Role{QPalette::Disabled, QPalette::Text, "muted"}})
            EXPECT_EQ(palette.color(r.group, r.role), tokens->property(r.token).value<QColor>())
                << (dark ? "dark " : "light ") << r.token;
    }
}

} // namespace
