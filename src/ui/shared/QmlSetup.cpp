// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/QmlSetup.h"

#include "ui/shared/QmlTypes.h"

#include <QPointer>
#include <QQmlEngine>

namespace {

QPointer<AppModel> exposedModel;
QPointer<ColorScheme> exposedScheme;
QPointer<CommandTable> exposedCommands;

// The engine must not delete what it did not make; every engine shares the one instance.
template <typename T>
T *handOut(T *instance, QJSEngine *engine)
{
    if (instance)
        engine->setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

} // namespace

AppModel *AppModelSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    return handOut(exposedModel.data(), engine);
}

ColorScheme *ColorSchemeSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    // The scheme is process-wide: an engine set up without the others still follows it.
    return handOut(exposedScheme ? exposedScheme.data() : ColorScheme::instance(), engine);
}

CommandTable *CommandTableSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    return handOut(exposedCommands.data(), engine);
}

Support *SupportSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    return handOut(exposedCommands ? exposedCommands->support() : nullptr, engine);
}

namespace QmlSetup {

void exposeSingletons(AppModel *model, ColorScheme *scheme, CommandTable *commands)
{
    exposedModel = model;
    exposedScheme = scheme;
    exposedCommands = commands;
}

void prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace QmlSetup
