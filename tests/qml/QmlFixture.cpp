#include "QmlFixture.h"

#include "FeedProbe.h"

#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "ui/common/QmlSetup.h"
#include "ui/window/CommandTable.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QQmlEngine>
#include <QSettings>

QmlFixture::QmlFixture()
{
    // The global-menu fallback of the commands needs widgets, as in the app; Quick Test only
    // makes a QGuiApplication when none exists yet.
    static int argc = 1;
    static char name[] = "tst_qml";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
QmlFixture::~QmlFixture() = default;

void QmlFixture::applicationAvailable()
{
    auto store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")),
                                             QSettings::IniFormat);
    // A user who has seen the tour: a load does not put the modal tour over the views under
    // test. Tests of the first launch forget the key.
    store->setValue(QStringLiteral("onboarded"), true);
    m_model = std::make_unique<AppModel>(std::move(store));
    useCatalog(QStringLiteral("good"));
    m_model->setLocator([this]() -> std::optional<QString> {
        if (m_catalog.isEmpty())
            return std::nullopt;
        return m_catalog;
    });
    m_commands = std::make_unique<CommandTable>(m_model.get());
    QmlSetup::exposeSingletons(m_model.get(), ColorScheme::instance(), m_commands.get());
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

void QmlFixture::useGeneratedCatalog(int icons, int categories)
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 24 24\" "
        "fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.8\"><circle cx=\"12\" cy=\"12\" r=\"8\"/></svg>");
    QJsonArray cats;
    int next = 0;
    for (int c = 0; c < categories; ++c) {
        // As even a spread as the counts allow; the first categories take the remainder.
        const int count = icons / categories + (c < icons % categories ? 1 : 0);
        QJsonArray list;
        for (int i = 0; i < count; ++i, ++next)
            list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("icon-%1").arg(next)},
                                    {QStringLiteral("keywords"), QJsonArray()},
                                    {QStringLiteral("svgs"), QJsonObject{{QStringLiteral("line-20"), svg}}}});
        cats.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("cat-%1").arg(c)},
                                {QStringLiteral("label"), QStringLiteral("Category %1").arg(c)},
                                {QStringLiteral("icons"), list}});
    }
    const QJsonObject root{{QStringLiteral("sizes"), QJsonArray{16, 20, 24}},
                           {QStringLiteral("categories"), cats}};
    const QString path = m_dir.filePath(QStringLiteral("generated-%1-%2.json").arg(icons).arg(categories));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
        if (file.commit()) {
            m_catalog = path;
            return;
        }
    }
    qFatal("could not write the generated catalog %s", qPrintable(path));
}

void QmlFixture::load()
{
    m_model->load([this] { Q_EMIT loaded(); });
}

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
    m_model->store().setValue(key, value);
}

void QmlFixture::setDesktopDark(bool dark)
{
    ColorScheme::instance()->setSystemDark(dark);
}
