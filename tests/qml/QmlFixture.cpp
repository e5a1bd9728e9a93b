#include "QmlFixture.h"

#include "app/AppModel.h"
#include "app/ColorScheme.h"
#include "ui/QmlSetup.h"

#include <QApplication>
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
    m_model = std::make_unique<AppModel>(std::move(store));
    useCatalog(QStringLiteral("good"));
    m_model->setLocator([this]() -> std::optional<QString> {
        if (m_catalog.isEmpty())
            return std::nullopt;
        return m_catalog;
    });
    QmlSetup::exposeSingletons(m_model.get(), ColorScheme::instance());
    qmlRegisterSingletonInstance<QmlFixture>("Pictavo.Testing", 1, 0, "Fixture", this);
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

void QmlFixture::setDesktopDark(bool dark)
{
    ColorScheme::instance()->setSystemDark(dark);
}
