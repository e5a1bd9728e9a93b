// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

class AppModel;
class ColorScheme;
class CommandTable;
class QQmlEngine;

// What every engine that shows Pictavo's views needs: the module's import path and the
// process-wide singletons. The app and the QML tests both go through here.
namespace QmlSetup {
// The instances behind the module's singletons `AppModel`, `ColorScheme`, the window's
// `CommandTable` with its `Support` (`PickerState` hands out its own). Before the first engine
// loads a view; an engine made later gets the instances given last.
void exposeSingletons(AppModel *model, ColorScheme *scheme, CommandTable *commands);
// Lets the engine find the module compiled into the program.
void prepare(QQmlEngine &engine);
} // namespace QmlSetup
