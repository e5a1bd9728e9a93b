// Start of the real shell, from process start to the first frame showing the settled catalog.
// Each iteration runs this program again as a child in "start" mode (a fresh process every
// time). "shot" mode saves the window instead, for the README's screenshots:
//   bench_shell shot <out.png> <light|dark> <catalog path|missing|loading> [query]
// With PICTAVO_SHOT_TOUR=<page> set, the shot shows the tour at that page.
// With PICTAVO_SHOT_FLYOUT set to a flyout ("settings", "menu") or a settings page
// ("settings/format", "settings/exportName"), that panel is opened and the shot is cropped to it.
#include "app/AppModel.h"
#include "shell/Shell.h"
#include "colour/ColorChannel.h"
#include "colour/PickerState.h"
#include "catalog/IconStyle.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// Milliseconds since this process was started by the kernel.
double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime) counts from after the command name's closing parenthesis.
    std::size_t pos = s.rfind(')');
    for (int field = 2; field < 22 && pos != std::string::npos; ++field)
        pos = s.find(' ', pos + 1);
    const double ticks = std::stod(s.substr(pos + 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

std::unique_ptr<QSettings> scratchSettings(const QTemporaryDir &dir)
{
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    // Checked just now: the daily check stays quiet and nothing goes to the network.
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    return store;
}

int runStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    AppModel model(scratchSettings(dir));
    Shell shell(&model);
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        std::printf("%.3f\n", sinceProcessStart());
        std::fflush(stdout);
        app.quit();
    });
    shell.start();
    return app.exec();
}

// Colour states for the picker's screenshots, from the environment:
//   PICTAVO_SHOT_COLOUR="colorHex,colorAlpha,duoHex,duoAlpha,channel" (empty fields are kept)
//   PICTAVO_SHOT_HOVER=<objectName>   the pointer rests on that item's centre
//   PICTAVO_SHOT_CROP="x,y,w,h"        only that part of the window is saved
void applyShotColours(AppModel &model)
{
    const QStringList f = qEnvironmentVariable("PICTAVO_SHOT_COLOUR").split(QLatin1Char(','));
    auto field = [&f](int i) { return i < f.size() ? f[i].trimmed() : QString(); };
    if (!field(0).isEmpty())
        model.setColorHex(field(0));
    if (!field(1).isEmpty())
        model.setColorAlpha(field(1).toDouble());
    if (!field(2).isEmpty())
        model.setDuoHex(field(2));
    if (!field(3).isEmpty())
        model.setDuoAlpha(field(3).toDouble());
    if (auto channel = ColorChannels::fromRaw(field(4)))
        PickerState::shared().setChannel(*channel);
}

// By the visual tree: views built at run time are not always QObject children of their place.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void hoverShotItem(QQuickWindow *window)
{
    const QString name = qEnvironmentVariable("PICTAVO_SHOT_HOVER");
    if (!window || name.isEmpty())
        return;
    QQuickItem *item = findItem(window->contentItem(), name);
    if (!item)
        return;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2 + 2, item->height() / 2 + 2));
    for (const QPointF p : {at - QPointF(1, 1), at}) {
        QMouseEvent move(QEvent::MouseMove, p, window->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
}

QImage cropShot(const QImage &shot)
{
    const QStringList c = qEnvironmentVariable("PICTAVO_SHOT_CROP").split(QLatin1Char(','));
    if (c.size() != 4)
        return shot;
    const qreal dpr = shot.devicePixelRatio();
    return shot.copy(QRectF(c[0].toDouble() * dpr, c[1].toDouble() * dpr, c[2].toDouble() * dpr,
                            c[3].toDouble() * dpr)
                         .toRect());
}

// Opens the flyout named in PICTAVO_SHOT_FLYOUT (and the settings page it names).
void openShotFlyout(QQuickWindow *window)
{
    const QString spec = qEnvironmentVariable("PICTAVO_SHOT_FLYOUT");
    if (spec.isEmpty() || !window)
        return;
    const QString flyout = spec.section(u'/', 0, 0);
    const QString page = spec.section(u'/', 1);
    if (QObject *content = window->findChild<QObject *>(QStringLiteral("contentView")))
        content->setProperty("open", flyout);
    auto *place = window->findChild<QQuickItem *>(flyout + QStringLiteral("Place"));
    auto *panel = place ? place->property("item").value<QQuickItem *>() : nullptr;
    if (panel && !page.isEmpty())
        panel->setProperty("page", page);
}

// The open flyout and its key with room for the shadow, or an empty rectangle for the whole
// window.
QRect shotFlyoutRect(QQuickWindow *window)
{
    const QString flyout = qEnvironmentVariable("PICTAVO_SHOT_FLYOUT").section(u'/', 0, 0);
    if (flyout.isEmpty() || !window)
        return {};
    auto *place = window->findChild<QQuickItem *>(flyout + QStringLiteral("Place"));
    auto *panel = place ? place->property("item").value<QQuickItem *>() : nullptr;
    auto *key = window->findChild<QQuickItem *>(flyout + QStringLiteral("Button"));
    if (!panel || !key)
        return {};
    const QRectF shown = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()))
        .united(key->mapRectToScene(QRectF(0, 0, key->width(), key->height())));
    return shown.adjusted(-28, -16, 28, 28).toAlignedRect()
        .intersected(QRect(0, 0, window->width(), window->height()));
}

int runShot(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString theme = QString::fromLocal8Bit(argv[3]);
    const QString catalog = QString::fromLocal8Bit(argv[4]);
    const QString query = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    const QString flyout = argc > 6 ? QString::fromLocal8Bit(argv[6]) : QString();
    const int width = argc > 7 ? QString::fromLocal8Bit(argv[7]).toInt() : 0;
    const QString style = argc > 8 ? QString::fromLocal8Bit(argv[8]) : QString();
    QTemporaryDir dir;
    AppModel model(scratchSettings(dir));
    model.setTheme(ThemePrefs::fromRaw(theme).value_or(ThemePref::system));
    if (catalog == QLatin1String("missing")) {
        model.setLocator([] { return std::optional<QString>(); });
    } else if (catalog == QLatin1String("loading")) {
        // A pipe nobody writes: the decode never finishes, so the window stays loading.
        const QString fifo = dir.filePath(QStringLiteral("never"));
        mkfifo(fifo.toLocal8Bit().constData(), 0600);
        model.setLocator([fifo] { return std::optional<QString>(fifo); });
    } else {
        model.setLocator([catalog] { return std::optional<QString>(catalog); });
    }
    model.setQuery(query);
    if (auto st = IconStyles::fromRaw(style))
        model.setStyle(*st);
    applyShotColours(model);
    Shell shell(&model);
    shell.start();
    if (width > 0 && shell.mainWindow())
        shell.mainWindow()->setWidth(width);
    // Opened once the catalog is in, so the menus show its lists.
    QTimer::singleShot(2000, &app, [&] {
        QQuickWindow *window = shell.mainWindow();
        QObject *content = window ? window->findChild<QObject *>(QStringLiteral("contentView")) : nullptr;
        if (content && !flyout.isEmpty() && flyout != QLatin1String("-"))
            content->setProperty("open", flyout);
        openShotFlyout(window);
        hoverShotItem(window);
        if (qEnvironmentVariableIsSet("PICTAVO_SHOT_TOUR"))
            model.setShowOnboarding(true);
    });
    // Once the tour has faded in.
    QTimer::singleShot(2250, &app, [&] {
        QQuickWindow *window = shell.mainWindow();
        QQuickItem *tour = window ? findItem(window->contentItem(), QStringLiteral("onboardingTour")) : nullptr;
        if (tour)
            tour->setProperty("at", qEnvironmentVariableIntValue("PICTAVO_SHOT_TOUR"));
    });
    QTimer::singleShot(qEnvironmentVariableIsSet("PICTAVO_SHOT_TOUR") ? 3200 : 2600, &app, [&] {
        QQuickWindow *window = shell.mainWindow();
        const QRect crop = shotFlyoutRect(window);
        QImage shot = window ? window->grabWindow() : QImage();
        if (!crop.isEmpty()) {
            const qreal dpr = shot.devicePixelRatio();
            shot = shot.copy(QRectF(crop.topLeft() * dpr, crop.size() * dpr).toRect());
        } else {
            shot = cropShot(shot);
        }
        const bool ok = !shot.isNull() && shot.save(out);
        std::fflush(stdout);
        _exit(ok ? 0 : 1);
    });
    return app.exec();
}

void StartToFirstLoadedFrame(benchmark::State &state)
{
    double reported = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("start")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the shell did not come up");
            break;
        }
        reported += child.readAllStandardOutput().trimmed().toDouble();
    }
    if (state.iterations() > 0)
        state.counters["first_frame_ms"] = reported / double(state.iterations());
}
BENCHMARK(StartToFirstLoadedFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "start") == 0)
        return runStart(argc, argv);
    if (argc > 4 && std::strcmp(argv[1], "shot") == 0)
        return runShot(argc, argv);
    int bargc = argc;
    QCoreApplication app(bargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
