// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/QmlSetup.h"

#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "ui/picker/PickerState.h"
#include "ui/shared/CommandTable.h"
#include "ui/shared/Support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Checks that QML views get the program's own C++ objects as the Pictavo module's singletons and
// never take ownership of them. Each test passes a model, a scheme and a command table to
// exposeSingletons(), creates an engine, and lets seenBy() evaluate a small QML object whose
// properties hand the singletons back as pointers to compare. Support and picker are not passed
// in: the first is expected to be the command table's own, the second the shared PickerState. What
// is exposed is not tied to an engine, so the call has to come before the engine first resolves a
// singleton.
Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// A model on fresh settings and its command table.
struct Window {
    Window(const QTemporaryDir &dir, const char *name)
        : model(std::make_unique<QSettings>(dir.filePath(name), QSettings::IniFormat)),
          commands(&model)
    {
    }
    // Declared before `commands`, which is built from its address: members are initialised in this
    // order and destroyed in reverse, so the table never outlives its model.
    AppModel model;
    CommandTable commands;
};

// What one engine's views see as the module's singletons.
struct Seen {
    QObject *model = nullptr;
    QObject *scheme = nullptr;
    QObject *commands = nullptr;
    QObject *support = nullptr;
    QObject *picker = nullptr;
};

// The pointers stay usable after `root` is destroyed on return, since it only refers to the
// singletons. If the component cannot be created, the test is marked failed and every field stays
// null.
Seen seenBy(QQmlEngine &engine)
{
    QmlSetup::prepare(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Pictavo\nQtObject {\n"
                      "  readonly property QtObject model: AppModel\n"
                      "  readonly property QtObject scheme: ColorScheme\n"
                      "  readonly property QtObject commands: CommandTable\n"
                      "  readonly property QtObject support: Support\n"
                      "  readonly property QtObject picker: PickerState\n}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    if (!root)
        return {};
    const auto object = [&](const char *name) { return root->property(name).value<QObject *>(); };
    return {object("model"), object("scheme"), object("commands"), object("support"),
            object("picker")};
}

TEST(QmlSetupTest, EachEngineSeesTheInstancesGivenBeforeItFirstAsked)
{
    QTemporaryDir dir;
    Window first(dir, "first.ini");
    Window second(dir, "second.ini");

    QmlSetup::exposeSingletons(&first.model, ColorScheme::instance(), &first.commands);
    QQmlEngine early;
    const Seen a = seenBy(early);
    EXPECT_EQ(a.model, &first.model);
    EXPECT_EQ(a.scheme, ColorScheme::instance());
    EXPECT_EQ(a.commands, &first.commands);
    EXPECT_EQ(a.support, first.commands.support());
    EXPECT_EQ(a.picker, &PickerState::shared());

    // Exposes a second set while `early` is still alive; `late` has resolved nothing yet, so it
    // must see this one.
    QmlSetup::exposeSingletons(&second.model, ColorScheme::instance(), &second.commands);
    QQmlEngine late;
    const Seen b = seenBy(late);
    EXPECT_EQ(b.model, &second.model);
    EXPECT_EQ(b.commands, &second.commands);
    EXPECT_EQ(b.support, second.commands.support());
    EXPECT_EQ(b.picker, &PickerState::shared());
}

// The instances are the program's: an engine going away must not take them with it.
TEST(QmlSetupTest, AnEngineLeavesTheInstancesAlive)
{
    QTemporaryDir dir;
    auto window = std::make_unique<Window>(dir, "s.ini");
    QmlSetup::exposeSingletons(&window->model, nullptr, &window->commands);
    // A QPointer turns null when its object is destroyed, so the checks after the engine's scope
    // detect a deletion without touching freed memory.
    QPointer<QObject> model = &window->model;
    QPointer<QObject> commands = &window->commands;
    QPointer<QObject> support = window->commands.support();
    QPointer<QObject> scheme = ColorScheme::instance();
    {
        QQmlEngine engine;
        const Seen seen = seenBy(engine);
        // Without a scheme of its own the views follow the process-wide one.
        EXPECT_EQ(seen.scheme, ColorScheme::instance());
        EXPECT_EQ(seen.model, model.data());
    }
    EXPECT_TRUE(model);
    EXPECT_TRUE(commands);
    EXPECT_TRUE(support);
    EXPECT_TRUE(scheme);
    // The temporary engine lives to the end of the whole expression. That a new engine still finds
    // the same picker shows the first one did not take it along.
    EXPECT_EQ(&PickerState::shared(), seenBy(*std::make_unique<QQmlEngine>()).picker);
}

} // namespace
