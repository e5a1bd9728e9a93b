/*
 * Registers three existing objects as QML singletons for the whole process, so they must outlive
 * the engines that use them, and adds the resource import path to one engine at a time.
 */
#include "ui/common/QmlSetup.h"

#include "app/AppModel.h"
#include "colour/PickerState.h"

#include <QQmlEngine>

namespace QmlSetup {

void exposeSingletons(AppModel *model, QObject *scheme)
{
    qmlRegisterSingletonInstance<AppModel>("Pictavo", 1, 0, "AppModel", model);
    qmlRegisterSingletonInstance<QObject>("Pictavo", 1, 0, "ColorScheme", scheme);
    qmlRegisterSingletonInstance<PickerState>("Pictavo", 1, 0, "PickerState",
                                              &PickerState::shared());
}

void prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace QmlSetup
