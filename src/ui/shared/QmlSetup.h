#pragma once

class AppModel;
class CommandTable;
class QObject;
class QQmlEngine;

// What every engine that shows Pictavo's views needs: the module's import path and the
// process-wide singletons. The app and the QML tests both go through here.
namespace QmlSetup {
// Registers `AppModel`, `ColorScheme` (an object with a `dark` property) and the window's
// `CommandTable` with its `Support` in the Pictavo module. Once per process, before the first
// engine loads a view. (Singletons with no outside state, such as `PickerState`, register
// themselves with the module.)
void exposeSingletons(AppModel *model, QObject *scheme, CommandTable *commands);
// Lets the engine find the module compiled into the program.
void prepare(QQmlEngine &engine);
} // namespace QmlSetup
