// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "QmlFixture.h"

#include "FeedProbe.h"

#include "app/AppModel.h"
#include "app/FolderDialogProvider.h"
#include "app/SaveDialogProvider.h"
#include "app/ColorScheme.h"
#include "app/IconList.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "colour/ColorChannel.h"
#include "render/CodeFormat.h"
#include "render/Renderer.h"
#include "ui/shared/QmlSetup.h"
#include "ui/grid/IconImage.h"
#include "ui/shared/CommandTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QJSValue>
#include <QPainter>
#include <QQuickWindow>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSaveFile>
#include <QQmlEngine>
#include <QSettings>

namespace {

// Answer at once with what the test set.
class AnsweringFolderDialog : public FolderDialogProvider {
public:
    // Keeps the address of the fixture's string, not a copy, so a later answerFolder() changes
    // what the dialog already handed to the model will say. The string must outlive every ask().
    explicit AnsweringFolderDialog(const QString *answer) : m_answer(answer) {}
    bool ask(const QString &, Done done) override
    {
        // An empty answer becomes nullopt, which is a cancel. The callback runs before ask()
        // returns, so an export has its folder by the time the call that asked comes back.
        done(m_answer->isEmpty() ? std::nullopt : std::optional<QString>(*m_answer));
        return true;
    }

private:
    const QString *m_answer;
};

// Works like the folder dialog with m_saveAnswer. The proposed name and the type are ignored, so
// the test's path is used exactly as given.
class AnsweringSaveDialog : public SaveDialogProvider {
public:
    explicit AnsweringSaveDialog(const QString *answer) : m_answer(answer) {}
    bool ask(const QString &, SaveType, Done done) override
    {
        done(m_answer->isEmpty() ? std::nullopt : std::optional<QString>(*m_answer));
        return true;
    }

private:
    const QString *m_answer;
};

} // namespace

QmlFixture::QmlFixture()
{
    // The global-menu fallback of the commands needs widgets, as in the app; Quick Test only
    // makes a QGuiApplication when none exists yet.
    // Catalog stores go to the run's own folder, never into the user's cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))));
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // outlast the constructor; as locals they would dangle.
    static int argc = 1;
    static char name[] = "tst_qml";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
// Defined here, where AppModel, CommandTable and FeedProbe are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
QmlFixture::~QmlFixture() = default;

// Quick Test calls this slot by name once the application exists and before QML is loaded, so the
// singletons are registered by the time a test file imports them.
void QmlFixture::applicationAvailable()
{
    auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")),
                                             QSettings::IniFormat);
    // A user who has seen the tour: a load does not put the modal tour over the views under
    // test. Tests of the first launch forget the key.
    store->setValue(QStringLiteral("onboarded"), true);
    m_model = std::make_unique<AppModel>(std::move(store));
    // Gives m_catalog a value before any test asks for a load; without it the locator would report
    // no catalog.
    useCatalog(QStringLiteral("good"));
    // Reads m_catalog when it is called, not now, so useCatalog() can switch catalogs without
    // installing a new locator. An empty path stands for the missing catalog.
    m_model->setLocator([this]() -> std::optional<QString> {
        if (m_catalog.isEmpty())
            return std::nullopt;
        return m_catalog;
    });
    m_model->actions()->setFolderDialog(std::make_unique<AnsweringFolderDialog>(&m_folderAnswer));
    m_model->actions()->setSaveDialog(std::make_unique<AnsweringSaveDialog>(&m_saveAnswer));
    m_commands = std::make_unique<CommandTable>(m_model.get());
    QmlSetup::exposeSingletons(m_model.get(), ColorScheme::instance(), m_commands.get());
    // The engine does not own an instance registered this way; the fixture has to outlive the
    // engines that use it.
    qmlRegisterSingletonInstance<QmlFixture>("Pictavo.Testing", 1, 0, "Fixture", this);
    // No test reaches the real release feed.
    m_feed = std::make_unique<FeedProbe>();
    qmlRegisterSingletonInstance<FeedProbe>("Pictavo.Testing", 1, 0, "Feed", m_feed.get());
}

void QmlFixture::qmlEngineAvailable(QQmlEngine *engine)
{
    QmlSetup::prepare(*engine);
}

void QmlFixture::cleanupTestCase() {}

// Only sets the path; the model is unchanged until the next load(). A name ending in .json is
// tried before the word "bad", and any other word, "good" included, selects shell-catalog.json.
void QmlFixture::useCatalog(const QString &which)
{
    if (which == QLatin1String("missing"))
        m_catalog.clear();
    else if (which.endsWith(QLatin1String(".json")))
        m_catalog = QStringLiteral(PICTAVO_TEST_DATA "/") + which; // any fixture file by name
    else if (which == QLatin1String("bad"))
        m_catalog = QStringLiteral(PICTAVO_TEST_DATA "/shell-bad-catalog.json");
    else
        m_catalog = QStringLiteral(PICTAVO_TEST_DATA "/shell-catalog.json");
}

// With zero categories the loop below does not run, so the division by `categories` is never
// reached and a catalog with an empty category list is written.
void QmlFixture::useGeneratedCatalog(int icons, int categories)
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 24 24\" "
        "fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.8\"><circle cx=\"12\" cy=\"12\" r=\"8\"/></svg>");
    QJsonArray cats;
    int next = 0;
    // For 10 icons in 3 categories, 10 / 3 is 3 with remainder 1, so the counts are 4, 3 and 3:
    // cat-0 holds icon-0 to icon-3, cat-1 starts at icon-4 and cat-2 at icon-7.
    for (int c = 0; c < categories; ++c) {
        // As even a spread as the counts allow; the first categories take the remainder.
        const int count = icons / categories + (c < icons % categories ? 1 : 0);
        QJsonArray list;
        // `next` runs on across categories while `i` starts again, which keeps every icon name
        // unique in the catalog.
        for (int i = 0; i < count; ++i, ++next)
            list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("icon-%1").arg(next)},
                                    {QStringLiteral("keywords"), QJsonArray()},
                                    {QStringLiteral("svgs"),
                                     QJsonObject{{QStringLiteral("line-20"), svg}}}});
        cats.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("cat-%1").arg(c)},
                                {QStringLiteral("label"), QStringLiteral("Category %1").arg(c)},
                                {QStringLiteral("icons"), list}});
    }
    const QJsonObject root{{QStringLiteral("sizes"), QJsonArray{16, 20, 24}},
                           {QStringLiteral("categories"), cats}};
    const QString path = m_dir.filePath(
        QStringLiteral("generated-%1-%2.json").arg(icons).arg(categories));
    // QSaveFile puts the data in place only on commit(), so m_catalog is never pointed at a
    // half-written file.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
        if (file.commit()) {
            m_catalog = path;
            return;
        }
    }
    // Ends the whole run: going on would leave m_catalog at the earlier catalog, and tests would
    // measure the wrong one.
    qFatal("could not write the generated catalog %s", qPrintable(path));
}

// The signal comes from the model's completion callback. A test should have its spy in place
// before calling this.
void QmlFixture::load()
{
    m_model->load([this] { Q_EMIT loaded(); });
}

// A key that is not stored gives an invalid variant, which QML sees as undefined.
QVariant QmlFixture::stored(const QString &key) const
{
    return m_model->store().value(key);
}

void QmlFixture::forget(const QString &key)
{
    m_model->store().remove(key);
}

void QmlFixture::setStored(const QString &key, const QVariant &value)
{
    // A JavaScript array or object arrives wrapped; the store keeps plain values.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        m_model->store().setValue(key, value.value<QJSValue>().toVariant());
    else
        m_model->store().setValue(key, value);
}

// Acts on the same instance that is exposed to QML, so the views follow. Nothing here sets it back
// after a test.
void QmlFixture::setDesktopDark(bool dark)
{
    ColorScheme::instance()->setSystemDark(dark);
}

// The item only serves to find the window; the window then passes the key to whichever item has
// focus. Without an item or a window nothing is sent.
void QmlFixture::pressKey(QQuickItem *item, int key, int modifiers, bool autoRepeat) const
{
    if (!item || !item->window())
        return;
    // The text is empty, so handlers that look at the key code react, but a text field gets no
    // character to insert.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
    QCoreApplication::sendEvent(item->window(), &press);
    // The release carries the same repeat flag, so a handler can tell the releases within a held
    // key from the final one.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(),
                      autoRepeat);
    QCoreApplication::sendEvent(item->window(), &release);
}

void QmlFixture::answerFolder(const QString &folder)
{
    m_folderAnswer = folder;
}

void QmlFixture::answerSave(const QString &path)
{
    m_saveAnswer = path;
}

// Anything an earlier test left under this name is removed first. mkpath() also creates parents,
// so the name may be a nested path.
QString QmlFixture::scratchFolder(const QString &name) const
{
    QDir folder(m_dir.filePath(name));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    return folder.path();
}

// Subfolders are not listed. Hidden and system entries are, so a leftover temporary file or a
// broken link shows up in a test's comparison.
QStringList QmlFixture::files(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file that cannot be opened reads the same as an empty one; use files() to tell them apart.
QString QmlFixture::readText(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void QmlFixture::writeText(const QString &path, const QString &text) const
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

QString QmlFixture::clipboard(const QString &format) const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? QString::fromUtf8(data->data(format)) : QString();
}

void QmlFixture::setExportProgressDelay(int ms)
{
    m_model->actions()->batch()->setProgressDelay(ms);
}

QString QmlFixture::rawText(const QString &enumName, int value) const
{
    // Through each enumeration's own raw(), not its meta-object, so a QML key that names the
    // wrong C++ value shows as the wrong text.
    if (enumName == u"IconStyle")
        return IconStyles::raw(IconStyle(value));
    // CodeFormat is checked against the size of its list before the cast; the other enumerations
    // hand the value straight to their own raw().
    if (enumName == u"CodeFormat")
        return value >= 0 && value < CodeFormats::all.size() ? CodeFormats::raw(CodeFormat(value))
                                                             : QString();
    if (enumName == u"ThemePref")
        return ThemePrefs::raw(ThemePref(value));
    if (enumName == u"IconCollection")
        return IconCollections::raw(IconCollection(value));
    if (enumName == u"ColorChannel")
        return ColorChannels::raw(ColorChannel(value));
    return {};
}

// Draws the expected picture itself, grabs the window, and compares the two at nine neighbouring
// positions, keeping the smallest difference. A null item, another type of item or one without a
// window gives -1.
double QmlFixture::crispness(QQuickItem *iconImage, const QColor &tile) const
{
    auto *image = qobject_cast<IconImage *>(iconImage);
    if (!image || !image->window() || !m_model)
        return -1;
    const std::optional<QString> svg = m_model->look()->styledSVG(image->icon().value<Icon>());
    const qreal dpr = image->window()->effectiveDevicePixelRatio();
    // Size 20 at ratio 1.5 gives 30 device pixels. The lower bound of 1 keeps the division by the
    // pixel count below from being by zero.
    const int pixels = qMax(1, qRound(m_model->look()->size() * dpr));
    if (!svg)
        return -1;
    QImage reference(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // The tile colour goes under the drawing so that half-transparent edges blend to the same
    // colours as in the window.
    reference.fill(tile);
    {
        QPainter p(&reference);
        p.drawImage(0, 0, Renderer::image(*svg, pixels));
    }
    const QImage shot = image->window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
    // The raster is centred in the item, in logical units: 30 pixels at ratio 1.5 are 20 units, so
    // an item 40 wide starts it 10 units in, which is 15 device pixels.
    const QPointF centred = image->mapToScene(
        QPointF((image->width() - pixels / dpr) / 2, (image->height() - pixels / dpr) / 2));
    const QPoint near(qRound(centred.x() * dpr), qRound(centred.y() * dpr));
    double best = -1;
    // Rounding can differ by one pixel from where the scene graph put the image; trying each
    // neighbour keeps such a shift from counting as blur.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at = near + QPoint(dx, dy);
            // A placement that reaches outside the grabbed window is skipped; if all nine do, the
            // result stays -1.
            if (!shot.rect().contains(QRect(at, reference.size())))
                continue;
            qint64 sum = 0;
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x) {
                    const QRgb a = shot.pixel(at.x() + x, at.y() + y);
                    const QRgb b = reference.pixel(x, y);
                    sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                           + qAbs(qBlue(a) - qBlue(b));
                }
            }
            // Three channels per pixel: at 20 pixels there are 1200 samples, so a sum of 600 is a
            // mean of 0.5. Alpha is not compared.
            const double mean = double(sum) / (3.0 * pixels * pixels);
            if (best < 0 || mean < best)
                best = mean;
        }
    }
    return best;
}
