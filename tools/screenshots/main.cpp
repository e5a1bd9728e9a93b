// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// pictavo-screenshot: saves one picture of the real window for the docs. The window runs over a
// scratch settings file (onboarded, update check just done, so nothing goes to the network),
// the scene is set up once the catalog is in, and the window is grabbed when every animation
// has settled. scripts/screenshots runs it for every picture in docs/screenshots.
#include "app/AppModel.h"
#include "app/IconList.h"
#include "app/Search.h"
#include "app/SettingsKeys.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "colour/ColorChannel.h"
#include "ui/picker/PickerState.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

// When each step runs: the scene at 2 s after the window's content was built, or later when the catalog has
// taken longer to settle (a loaded machine), the rest after the scene; the tour's entrance and
// the flyouts' fades are over well before the grab.
constexpr int kSceneAt = 2000;
constexpr int kTourPageAfter = 250;
constexpr int kHoverAfter = 500;
constexpr int kGrabAfter = 1200;

struct Shot {
    QString output;
    QString theme = QStringLiteral("light");
    QString catalog; // a path, "missing" or "loading"; empty: where the app looks
    QString query;
    QString style;
    bool sharp = false;
    QString ink, inkOpacity, tint, tintOpacity, channel;
    int width = 0;
    QString open;          // flyout, or flyout/page of the settings panel
    QStringList select;    // names; several make a multi-selection led by the last
    bool keyboard = false; // the grid has the focus from the keys, its ring showing
    double scroll = -1;
    QString hoverIcon;
    QString hoverItem;
    int tour = -1;
    QString crop;                   // "x,y,w,h" in points, or "flyout"
    QStringList favourites, recent; // icon ids, stored as the app stores them
    QString collection;             // favourites or recent, shown instead of a category
};

void fail(const QString &message)
{
    std::fprintf(stderr, "pictavo-screenshot: %s\n", qPrintable(message));
    std::fflush(stderr);
    _exit(1);
}

// By the path the views use ("look.style": the property of the model's part); a name the model
// does not have is a fault of the shot.
void setModel(AppModel &model, const char *name, const QVariant &value)
{
    const QByteArray path(name);
    const qsizetype dot = path.indexOf('.');
    QObject *part = dot < 0 ? &model
                            : model.property(path.left(dot).constData()).value<QObject *>();
    if (!part || !part->setProperty(path.mid(dot + 1).constData(), value))
        fail(QStringLiteral("the model has no property %1").arg(QLatin1String(name)));
}

// The options name the model's enums by their stored text (--style duo); its properties take
// the enum itself.
template <typename E>
QVariant enumOption(const std::optional<E> &value, const char *message)
{
    if (!value)
        fail(QLatin1String(message));
    return QVariant::fromValue(*value);
}

std::unique_ptr<QSettings> scratchSettings(const QTemporaryDir &dir, const Shot &shot)
{
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                             QSettings::IniFormat);
    store->setValue(SettingsKeys::onboarded, true);
    // Checked just now: the daily check stays quiet and nothing goes to the network.
    store->setValue(SettingsKeys::updatesLastCheck, QDateTime::currentDateTimeUtc());
    // The lists as a user's settings hold them when the app starts.
    if (!shot.favourites.isEmpty())
        store->setValue(SettingsKeys::favourites, shot.favourites);
    if (!shot.recent.isEmpty())
        store->setValue(SettingsKeys::recent, shot.recent);
    return store;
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

QQuickItem *findCell(QQuickItem *root, const QString &id)
{
    if (root->objectName() == QLatin1String("iconCell") && root->isVisible()
        && root->property("iconId").toString() == id)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findCell(child, id))
            return found;
    }
    return nullptr;
}

void pointAt(QQuickWindow *window, QPointF at)
{
    for (const QPointF p : {at - QPointF(1, 1), at}) {
        QMouseEvent move(QEvent::MouseMove, p, window->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
}

QQuickItem *flyoutPanel(QQuickWindow *window, const QString &flyout)
{
    auto *place = window->findChild<QQuickItem *>(flyout + QStringLiteral("Place"));
    return place ? place->property("item").value<QQuickItem *>() : nullptr;
}

// The open flyout and its key with room for the shadow.
QRect flyoutRect(QQuickWindow *window, const QString &flyout)
{
    QQuickItem *panel = flyoutPanel(window, flyout);
    auto *key = window->findChild<QQuickItem *>(flyout + QStringLiteral("Button"));
    if (!panel || !key)
        fail(QStringLiteral("no open flyout \"%1\" with its button to crop to").arg(flyout));
    const QRectF shown = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()))
                             .united(
                                 key->mapRectToScene(QRectF(0, 0, key->width(), key->height())));
    return shown.adjusted(-28, -16, 28, 28)
        .toAlignedRect()
        .intersected(QRect(0, 0, window->width(), window->height()));
}

QRect cropRect(QQuickWindow *window, const Shot &shot)
{
    if (shot.crop.isEmpty())
        return {};
    if (shot.crop == QLatin1String("flyout"))
        return flyoutRect(window, shot.open.section(u'/', 0, 0));
    const QStringList c = shot.crop.split(QLatin1Char(','));
    if (c.size() != 4)
        fail(QStringLiteral("--crop takes x,y,w,h or flyout"));
    return QRect(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());
}

void prepareModel(AppModel &model, const Shot &shot, const QTemporaryDir &dir)
{
    setModel(model, "app.theme",
             enumOption(ThemePrefs::fromRaw(shot.theme), "--theme takes light, dark or system"));
    if (shot.catalog == QLatin1String("missing")) {
        model.setLocator([] { return std::optional<QString>(); });
    } else if (shot.catalog == QLatin1String("loading")) {
        // A regular file, as the loader takes, whose decode never starts: it queues behind a
        // job holding the only thread of a pool of its own until the grab ends the process
        // (the global pool stays free: Qt's raster engine fills large shapes on it).
        const QString path = dir.filePath(QStringLiteral("catalog.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("{}") != 2 || !file.flush())
            fail(QStringLiteral("cannot write %1").arg(path));
        auto *pool = new QThreadPool; // never deleted: its job never ends, and _exit ends all
        pool->setMaxThreadCount(1);
        static QSemaphore never;
        pool->start([] { never.acquire(); });
        model.setLoadPool(pool);
        model.setLocator([path] { return std::optional<QString>(path); });
    } else if (!shot.catalog.isEmpty()) {
        const QString path = shot.catalog;
        model.setLocator([path] { return std::optional<QString>(path); });
    }
    setModel(model, "search.query", shot.query);
    if (!shot.collection.isEmpty()) {
        const auto list = IconCollections::fromRaw(shot.collection);
        setModel(model, "search.collection",
                 enumOption(list ? std::optional(Search::shownOf(list)) : std::nullopt,
                            "--collection takes favourites or recent"));
    }
    if (!shot.style.isEmpty())
        setModel(model, "look.style",
                 enumOption(IconStyles::fromRaw(shot.style),
                            "--style takes line, duo, duotone or solid"));
    if (shot.sharp)
        setModel(model, "look.round", 0);
    if (!shot.ink.isEmpty())
        setModel(model, "look.colorHex", shot.ink);
    if (!shot.inkOpacity.isEmpty())
        setModel(model, "look.colorAlpha", shot.inkOpacity.toDouble());
    if (!shot.tint.isEmpty())
        setModel(model, "look.duoHex", shot.tint);
    if (!shot.tintOpacity.isEmpty())
        setModel(model, "look.duoAlpha", shot.tintOpacity.toDouble());
    if (!shot.channel.isEmpty()) {
        const auto channel = ColorChannels::fromRaw(shot.channel);
        if (!channel)
            fail(QStringLiteral("--channel takes main or duo"));
        PickerState::shared().setChannel(*channel);
    }
}

// Selection, scroll, the open flyout (and settings page) and the tour.
void setScene(QQuickWindow *window, AppModel &model, const Shot &shot)
{
    const auto idOf = [&](const QString &name) {
        const Icon *icon = model.catalog().icon(name);
        if (!icon)
            fail(QStringLiteral("no icon named \"%1\" in the catalog").arg(name));
        return icon->id;
    };
    if (shot.select.size() == 1)
        setModel(model, "selection.lead", idOf(shot.select.first()));
    if (shot.select.size() > 1) {
        QStringList ids;
        for (const QString &name : shot.select)
            ids.append(idOf(name));
        model.selection()->setSelectedIds(ids, ids.last());
    }
    if (shot.keyboard) {
        // As Down from the search field gives it: the focus, and the rings the keys show.
        QQuickItem *grid = findItem(window->contentItem(), QStringLiteral("iconGrid"));
        if (!grid || !QMetaObject::invokeMethod(grid, "enter"))
            fail(QStringLiteral("no grid to give the focus to"));
    }
    if (shot.scroll >= 0) {
        QQuickItem *grid = findItem(window->contentItem(), QStringLiteral("gridView"));
        if (!grid)
            fail(QStringLiteral("no grid to scroll"));
        grid->setProperty("contentY", grid->property("originY").toDouble() + shot.scroll);
    }
    if (!shot.open.isEmpty()) {
        const QString flyout = shot.open.section(u'/', 0, 0);
        const QString page = shot.open.section(u'/', 1);
        QObject *content = window->findChild<QObject *>(QStringLiteral("contentView"));
        if (!content)
            fail(QStringLiteral("no content view"));
        content->setProperty("open", flyout);
        if (!page.isEmpty()) {
            QQuickItem *panel = flyoutPanel(window, flyout);
            if (!panel)
                fail(QStringLiteral("no panel \"%1\" for the page").arg(flyout));
            panel->setProperty("page", page);
        }
    }
    if (shot.tour >= 0)
        setModel(model, "app.showOnboarding", true);
}

void hover(QQuickWindow *window, AppModel &model, const Shot &shot)
{
    if (!shot.hoverItem.isEmpty()) {
        QQuickItem *item = findItem(window->contentItem(), shot.hoverItem);
        if (!item)
            fail(QStringLiteral("no item named \"%1\" to hover").arg(shot.hoverItem));
        pointAt(window, item->mapToScene(QPointF(item->width() / 2 + 2, item->height() / 2 + 2)));
    }
    if (!shot.hoverIcon.isEmpty()) {
        const Icon *icon = model.catalog().icon(shot.hoverIcon);
        QQuickItem *cell = icon ? findCell(window->contentItem(), icon->id) : nullptr;
        if (!cell)
            fail(QStringLiteral("no cell of \"%1\" in view to hover").arg(shot.hoverIcon));
        pointAt(window, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)));
    }
}

void grab(QQuickWindow *window, const Shot &shot)
{
    QImage image = window->grabWindow();
    if (image.isNull())
        fail(QStringLiteral("the window could not be grabbed"));
    const QRect crop = cropRect(window, shot);
    if (!crop.isEmpty()) {
        const qreal dpr = image.devicePixelRatio();
        image = image.copy(QRectF(crop.topLeft() * dpr, crop.size() * dpr).toRect());
    }
    if (!image.save(shot.output))
        fail(QStringLiteral("cannot write %1").arg(shot.output));
    // The window and its engine go down with the process.
    _exit(0);
}

Shot parse(const QStringList &arguments, qreal &scale)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a screenshot of the Pictavo window."));
    parser.addHelpOption();
    const auto valued = [](const char *name, const char *help, const char *value) {
        return QCommandLineOption(QLatin1String(name), QLatin1String(help), QLatin1String(value));
    };
    const QCommandLineOption output = valued("output", "PNG to write.", "file");
    const QCommandLineOption theme = valued("theme", "light, dark or system (default light).",
                                            "theme");
    const QCommandLineOption catalog = valued(
        "catalog",
        "catalog.json to show, \"missing\" or \"loading\" (default: where the app looks).", "path");
    const QCommandLineOption scaleOpt = valued("scale", "Device pixel ratio (default 1).",
                                               "factor");
    const QCommandLineOption width = valued("width", "Window width in points.", "points");
    const QCommandLineOption query = valued("query", "Search text.", "text");
    const QCommandLineOption style = valued("style", "line, duo, duotone or solid.", "style");
    const QCommandLineOption sharp(QStringLiteral("sharp"), QStringLiteral("Sharp corners."));
    const QCommandLineOption ink = valued("ink", "Ink colour, #RRGGBB.", "hex");
    const QCommandLineOption inkOpacity = valued("ink-opacity", "Ink opacity, 0 to 1.", "opacity");
    const QCommandLineOption tint = valued("tint", "Tint colour of the two-plane styles, #RRGGBB.",
                                           "hex");
    const QCommandLineOption tintOpacity = valued("tint-opacity", "Tint opacity, 0 to 1.",
                                                  "opacity");
    const QCommandLineOption channel = valued("channel", "The picker's channel: main or duo.",
                                              "channel");
    const QCommandLineOption open = valued("open", "Flyout to open, or settings/<page>.", "flyout");
    const QCommandLineOption select =
        valued("select", "Icons to select, by name, split by commas; the last leads.", "names");
    const QCommandLineOption keyboard(QStringLiteral("keyboard"),
                                      QStringLiteral("The grid takes the focus as from the keys."));
    const QCommandLineOption scroll = valued("scroll", "Grid scroll offset in points.", "points");
    const QCommandLineOption hoverIcon = valued("hover-icon",
                                                "Icon whose cell the pointer rests on.", "name");
    const QCommandLineOption hoverItem = valued("hover-item",
                                                "Item (object name) the pointer rests on.", "name");
    const QCommandLineOption tour = valued("tour", "Show the tour at this page.", "page");
    const QCommandLineOption crop =
        valued("crop", "x,y,w,h in points, or \"flyout\" for the open flyout.", "rect");
    const QCommandLineOption favourites =
        valued("favourites", "Saved favourites, icon ids split by commas.", "ids");
    const QCommandLineOption recent =
        valued("recent", "Saved recent icons, newest first, split by commas.", "ids");
    const QCommandLineOption collection = valued("collection", "Show favourites or recent.",
                                                 "list");
    parser.addOptions({output,    theme, catalog, scaleOpt,   width,  query,
                       style,     sharp, ink,     inkOpacity, tint,   tintOpacity,
                       channel,   open,  select,  keyboard,   scroll, hoverIcon,
                       hoverItem, tour,  crop,    favourites, recent, collection});
    if (!parser.parse(arguments))
        fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
    if (!parser.isSet(output))
        fail(QStringLiteral("--output is required"));

    Shot shot;
    shot.output = parser.value(output);
    if (parser.isSet(theme))
        shot.theme = parser.value(theme);
    shot.catalog = parser.value(catalog);
    scale = parser.isSet(scaleOpt) ? parser.value(scaleOpt).toDouble() : 1;
    shot.width = parser.value(width).toInt();
    shot.query = parser.value(query);
    shot.style = parser.value(style);
    shot.sharp = parser.isSet(sharp);
    shot.ink = parser.value(ink);
    shot.inkOpacity = parser.value(inkOpacity);
    shot.tint = parser.value(tint);
    shot.tintOpacity = parser.value(tintOpacity);
    shot.channel = parser.value(channel);
    shot.open = parser.value(open);
    shot.select = parser.value(select).split(u',', Qt::SkipEmptyParts);
    shot.keyboard = parser.isSet(keyboard);
    if (parser.isSet(scroll))
        shot.scroll = parser.value(scroll).toDouble();
    shot.hoverIcon = parser.value(hoverIcon);
    shot.hoverItem = parser.value(hoverItem);
    if (parser.isSet(tour))
        shot.tour = parser.value(tour).toInt();
    shot.crop = parser.value(crop);
    if (parser.isSet(favourites))
        shot.favourites = parser.value(favourites).split(u',', Qt::SkipEmptyParts);
    if (parser.isSet(recent))
        shot.recent = parser.value(recent).split(u',', Qt::SkipEmptyParts);
    shot.collection = parser.value(collection);
    if (shot.crop == QLatin1String("flyout") && shot.open.isEmpty())
        fail(QStringLiteral("--crop flyout needs --open"));
    return shot;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    qreal scale = 1;
    const Shot shot = parse(arguments, scale);
    // The pictures come from the JSON as it is; the tool leaves nothing in the user's cache.
    qputenv("PICTAVO_STORE", "off");
    // Read when the application starts, so set before it.
    if (scale != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    // Only the program's name: Qt would read options such as --style as its own.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // A steady caret: a blinking one would be in some pictures and not in others.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QTemporaryDir dir;
    AppModel model(scratchSettings(dir, shot));
    prepareModel(model, shot, dir);
    Shell shell(&model);
    shell.start();
    QQuickWindow *window = shell.mainWindow();
    if (!window)
        fail(QStringLiteral("the main window did not open"));
    if (shot.width > 0)
        window->setWidth(shot.width);

    const auto play = [&] {
        setScene(window, model, shot);
        if (shot.tour >= 0) {
            QTimer::singleShot(kTourPageAfter, &app, [&] {
                QQuickItem *tour = findItem(window->contentItem(),
                                            QStringLiteral("onboardingTour"));
                if (!tour)
                    fail(QStringLiteral("the tour did not open"));
                tour->setProperty("at", shot.tour);
            });
        }
        QTimer::singleShot(kHoverAfter, &app, [&] { hover(window, model, shot); });
        QTimer::singleShot(kGrabAfter, &app, [&] {
            // Should the load ever stop waiting for the pool, this picture would show another state.
            if (shot.catalog == QLatin1String("loading") && model.state() != AppModel::Loading)
                fail(QStringLiteral("the window left its loading state before the grab"));
            grab(window, shot);
        });
    };
    // A catalog that stays loading never settles; then only the time counts.
    bool settled = shot.catalog == QLatin1String("loading");
    bool waited = false;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        settled = true;
        if (waited)
            play();
    });
    // Timed from the content's arrival, as it was from the window's when the two came at once.
    QObject::connect(&shell, &Shell::contentBuilt, &app, [&] {
        QTimer::singleShot(kSceneAt, &app, [&] {
            waited = true;
            if (settled)
                play();
        });
    });
    return app.exec();
}
