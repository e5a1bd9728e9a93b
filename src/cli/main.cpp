// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "util/SystemPath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <memory>

namespace {

// Qt's own diagnostics (missing runtime dir, SVG parser notes) would break the promise of one
// line per problem on stderr; our messages go through Cli::report instead.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        Cli::report(message);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietQt);

    // As the bytes they are: a path that is not UTF-8 must reach the file it names.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(SystemPath::decode(QByteArray(argv[i])));

    auto parsed = CliOptions::parse(args);
    if (auto *failure = std::get_if<CliFailure>(&parsed)) {
        Cli::report(failure->message);
        return int(failure->status);
    }
    const CliOptions &options = std::get<CliOptions>(parsed);

    // The Qt application sees only the program name: our arguments are parsed already, and
    // an icon called "-platform" must not reach Qt's own option handling.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    // No GUI application to begin with, for rasterising too: QImage, QPainter and QSvgRenderer
    // draw shapes on the raster engine alone, and a platform plugin with its set-up, with the
    // image plugins below, was half of what a png run cost beyond reading the catalog. Only
    // text takes fonts, and fonts a QGuiApplication.
    std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    QStringList pluginPaths;
    if (Cli::rasterises(options)) {
        // Qt's own PNG writer is the one meant; with plugin folders, the first PNG would load
        // every image format plugin and the libraries behind them only to ask whether it
        // writes PNG. The folders stay known for a platform plugin.
        pluginPaths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
    }
    bool gui = false;
    const auto startGui = [&] {
        if (gui)
            return;
        gui = true;
        app.reset();
        // Still no display needed: headless unless told otherwise.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication::setLibraryPaths(pluginPaths);
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        QCoreApplication::setLibraryPaths({});
    };

    Cli cli(options, startGui);
    const int status = int(cli.run());
    // Tearing down a QGuiApplication's font database first loads every fontconfig file (some
    // milliseconds, a tenth of a png run) only to free it again; the process ends here anyway.
    if (gui)
        (void)app.release();
    return status;
}
