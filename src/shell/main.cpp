// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/AppModel.h"
#include "app/Languages.h"
#include "app/StoredSettings.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QSettings>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

int main(int argc, char *argv[])
{
    // Without a display Qt aborts with advice to reinstall, which sends people the wrong way.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        std::fputs(
            "pictavo: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
            "Start it from a desktop session, under xvfb-run, or with QT_QPA_PLATFORM set\n"
            "(QT_QPA_PLATFORM=offscreen starts it without showing anything). pictavo-cli needs no display.\n",
            stderr);
        return 1;
    }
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
        qWarning().noquote() << *unfit
                                    + QStringLiteral("; it is not read, and the defaults are used");
    // Before anything makes a text: the command table and the views read theirs once.
    Languages::install(
        StoredSettings::read(*store).language.value_or(Languages::system.toString()));
    AppModel model(std::move(store));
    Shell shell(&model);
    shell.start();
    return app.exec();
}
