#include "app/AppModel.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

int main(int argc, char *argv[])
{
    // QApplication, not QGuiApplication: the tray menu is a widget menu.
    QApplication app(argc, argv);
    // A drawing that does not decode shows as an empty tile; QtSvg need not say so on stderr.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg*=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("Pictavo"));
    QCoreApplication::setApplicationName(QStringLiteral("Pictavo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PICTAVO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.pictavo.Pictavo"));

    AppModel model(std::make_unique<QSettings>(QStringLiteral("Pictavo"), QStringLiteral("Pictavo")));
    Shell shell(&model);
    shell.start();
    return app.exec();
}
