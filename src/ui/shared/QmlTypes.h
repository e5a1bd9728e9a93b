// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"
#include "app/Look.h"
#include "app/Selection.h"
#include "app/IconLists.h"
#include "app/IconActions.h"
#include "app/AppState.h"
#include "app/BatchExport.h"
#include "app/ColorScheme.h"
#include "ui/shared/CommandTable.h"
#include "ui/shared/Support.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The types from outside the module that the views use, declared here so that the module's type
// information (and so qmllint) knows them.

// The process-wide objects the views read as singletons. Each engine gets the one instance
// QmlSetup::exposeSingletons was given, owned by C++.
struct AppModelSingleton {
    Q_GADGET
    QML_FOREIGN(AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
public:
    static AppModel *create(QQmlEngine *, QJSEngine *engine);
};

struct ColorSchemeSingleton {
    Q_GADGET
    QML_FOREIGN(ColorScheme)
    QML_NAMED_ELEMENT(ColorScheme)
    QML_SINGLETON
public:
    static ColorScheme *create(QQmlEngine *, QJSEngine *engine);
};

struct CommandTableSingleton {
    Q_GADGET
    QML_FOREIGN(CommandTable)
    QML_NAMED_ELEMENT(CommandTable)
    QML_SINGLETON
public:
    static CommandTable *create(QQmlEngine *, QJSEngine *engine);
};

struct SupportSingleton {
    Q_GADGET
    QML_FOREIGN(Support)
    QML_NAMED_ELEMENT(Support)
    QML_SINGLETON
public:
    static Support *create(QQmlEngine *, QJSEngine *engine);
};

// The model's export of many icons, AppModel.batch; never made in QML.
struct BatchExportForeign {
    Q_GADGET
    QML_FOREIGN(BatchExport)
    QML_NAMED_ELEMENT(BatchExport)
    QML_UNCREATABLE("The model makes its own.")
};

// The model's parts, AppModel.look and the others; made by the model only.
struct LookForeign {
    Q_GADGET
    QML_FOREIGN(Look)
    QML_NAMED_ELEMENT(Look)
    QML_UNCREATABLE("A part of the model.")
};

struct SelectionForeign {
    Q_GADGET
    QML_FOREIGN(Selection)
    QML_NAMED_ELEMENT(Selection)
    QML_UNCREATABLE("A part of the model.")
};

struct IconListsForeign {
    Q_GADGET
    QML_FOREIGN(IconLists)
    QML_NAMED_ELEMENT(IconLists)
    QML_UNCREATABLE("A part of the model.")
};

struct IconActionsForeign {
    Q_GADGET
    QML_FOREIGN(IconActions)
    QML_NAMED_ELEMENT(IconActions)
    QML_UNCREATABLE("A part of the model.")
};

struct AppStateForeign {
    Q_GADGET
    QML_FOREIGN(AppState)
    QML_NAMED_ELEMENT(AppState)
    QML_UNCREATABLE("A part of the model.")
};
