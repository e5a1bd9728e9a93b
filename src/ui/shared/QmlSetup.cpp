#include "ui/shared/QmlSetup.h"

#include "app/AppModel.h"
#include "ui/shared/Support.h"
#include "ui/shared/CommandTable.h"

#include <QQmlEngine>

namespace QmlSetup {

void exposeSingletons(AppModel *model, QObject *scheme, CommandTable *commands)
{
    qmlRegisterSingletonInstance<AppModel>("Pictavo", 1, 0, "AppModel", model);
    qmlRegisterSingletonInstance<QObject>("Pictavo", 1, 0, "ColorScheme", scheme);
    qmlRegisterSingletonInstance<CommandTable>("Pictavo", 1, 0, "CommandTable", commands);
    qmlRegisterSingletonInstance<Support>("Pictavo", 1, 0, "Support", commands->support());
}

void prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace QmlSetup
