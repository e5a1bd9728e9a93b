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
    std::unique_ptr<QCoreApplication> app;
    if (Cli::needsGui(options)) {
        // Rasterising needs a GUI application but no display: headless unless told otherwise.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    } else {
        // Listing and text output need no GUI; starting without one keeps the start fast.
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }

    Cli cli(options);
    const int status = int(cli.run());
    // Tearing down a QGuiApplication's font database first loads every fontconfig file (some
    // milliseconds, a tenth of a png run) only to free it again; the process ends here anyway.
    if (Cli::needsGui(options))
        (void)app.release();
    return status;
}
