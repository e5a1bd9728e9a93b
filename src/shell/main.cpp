#include "app/AppModel.h"
#include "app/StoredSettings.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDebug>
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

    std::optional<QString> unfit;
    std::unique_ptr<QSettings> store = StoredSettings::openUserStore(unfit);
    if (unfit)
        qWarning().noquote() << *unfit + QStringLiteral("; it is not read, and the defaults are used");
    AppModel model(std::move(store));
    Shell shell(&model);
    shell.start();
    return app.exec();
}
