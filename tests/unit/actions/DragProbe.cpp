// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Prepares one drag of "bell" the way the app does, as whichever user runs it, and prints the
// dragged file's path. Exit status 0 when the drag carries the file, 1 when it carries nothing.
// DragTest runs it as other users: a drag must work for every user of one machine.
#include "app/AppModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir settings;
    if (!settings.isValid())
        return 2;
    AppModel model(
        std::make_unique<QSettings>(settings.filePath("settings.ini"), QSettings::IniFormat));
    model.setLocator([] { return std::optional<QString>(PICTAVO_TEST_DATA "/actions.json"); });
    bool loaded = false;
    model.load([&loaded] { loaded = true; });
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const Icon *bell = model.catalog().icon(QStringLiteral("bell"));
    if (!bell)
        return 2;
    const std::unique_ptr<QMimeData> data(model.actions()->dragData(*bell));
    if (data->urls().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(model.app()->toast().value_or(QString())));
        return 1;
    }
    std::printf("%s\n", qPrintable(data->urls().first().toLocalFile()));
    return 0;
}
