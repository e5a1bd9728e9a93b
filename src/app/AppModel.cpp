#include "app/AppModel.h"

#include <QFutureWatcher>
#include <QMetaType>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

const QString kStyle = QStringLiteral("style");
const QString kSize = QStringLiteral("size");
const QString kStroke = QStringLiteral("stroke");
const QString kRound = QStringLiteral("round");
const QString kColorHex = QStringLiteral("colorHex");
const QString kColorAlpha = QStringLiteral("colorAlpha");
const QString kDuoHex = QStringLiteral("duoHex");
const QString kDuoAlpha = QStringLiteral("duoAlpha");
const QString kCodeFormat = QStringLiteral("codeFormat");
const QString kExportPattern = QStringLiteral("exportPattern");
const QString kTheme = QStringLiteral("theme");
const QString kOnboarded = QStringLiteral("onboarded");

constexpr int toastMs = 1600;

// The store may hand back typed values (written this run) or text (read from an INI file),
// so the reads accept both and treat anything unreadable as not stored.
std::optional<qint64> readInt(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return qint64(d);
        return std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> readDouble(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    double d = 0;
    bool ok = false;
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        d = v.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    // "nan" and "inf" parse, but would end up as opacity text in the SVG.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<QString> readText(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return v.toString();
    default:
        return std::nullopt;
    }
}

bool readBool(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return false;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("yes"))
            return true;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok && d != 0;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && d != 0;
    }
    }
}

using LoadResult = std::variant<Catalog, CatalogError>;

} // namespace

AppModel::AppModel(std::unique_ptr<QSettings> store, QObject *parent)
    : QObject(parent), m_d(std::move(store)), m_toastTimer(new QTimer(this))
{
    Q_ASSERT(m_d);
    m_toastTimer->setSingleShot(true);
    m_toastTimer->setTimerType(Qt::PreciseTimer);
    m_toastTimer->setInterval(toastMs);
    connect(m_toastTimer, &QTimer::timeout, this, [this] { setToast(std::nullopt); });
    readSettings();
}

AppModel::~AppModel() = default;

void AppModel::readSettings()
{
    if (auto t = readText(*m_d, kStyle))
        if (auto s = IconStyles::fromRaw(*t))
            setStyle(*s);

    const qint64 size = readInt(*m_d, kSize).value_or(0);
    if (size == 16 || size == 20 || size == 24)
        setSize(int(size));

    const double stroke = readDouble(*m_d, kStroke).value_or(0);
    if (stroke == 1.0 || stroke == 1.25 || stroke == 1.5 || stroke == 1.75 || stroke == 2.0)
        setStroke(stroke);

    // Only a stored value counts; text that is no number is ignored like any invalid value.
    if (m_d->contains(kRound))
        if (auto r = readInt(*m_d, kRound))
            setRound(*r > 0 ? 2 : 0);

    setColorHex(readText(*m_d, kColorHex));
    if (m_d->contains(kColorAlpha))
        if (auto a = readDouble(*m_d, kColorAlpha))
            setColorAlpha(*a);
    setDuoHex(readText(*m_d, kDuoHex));
    if (m_d->contains(kDuoAlpha))
        if (auto a = readDouble(*m_d, kDuoAlpha))
            setDuoAlpha(*a);

    if (auto t = readText(*m_d, kCodeFormat))
        if (auto f = CodeFormats::fromRaw(*t))
            setCodeFormat(*f);

    if (auto t = readText(*m_d, kExportPattern); t && !t->isEmpty())
        setExportPattern(*t);

    if (auto t = readText(*m_d, kTheme))
        if (auto p = ThemePrefs::fromRaw(*t))
            setTheme(*p);
}

// Loading ------------------------------------------------------------------------------------

void AppModel::load() { load(std::function<void()>()); }

void AppModel::load(std::function<void()> done)
{
    ThemePrefs::apply(m_theme);
    // A newer load supersedes any still decoding: its result is dropped when it arrives.
    const int generation = ++m_loadGeneration;

    const auto publishFailure = [this](const QString &message) {
        if (m_state == Failed && m_failure == message)
            return;
        m_state = Failed;
        m_failure = message;
        Q_EMIT stateChanged();
    };

    const std::optional<QString> where = m_locate ? m_locate() : Catalog::locate();
    if (!where) {
        publishFailure(QStringLiteral("The icon catalog is missing from the app."));
        if (done)
            done();
        return;
    }

    auto *watcher = new QFutureWatcher<LoadResult>(this);
    connect(watcher, &QFutureWatcher<LoadResult>::finished, this,
            [this, watcher, generation, publishFailure, done = std::move(done)] {
                watcher->deleteLater();
                if (generation != m_loadGeneration)
                    return;
                LoadResult result = watcher->result();
                if (auto *error = std::get_if<CatalogError>(&result)) {
                    publishFailure(QStringLiteral("Could not read the icon catalog: ") + error->description);
                    if (done)
                        done();
                    return;
                }
                const QString oldLabel = categoryLabel();
                m_catalog = std::move(std::get<Catalog>(result));
                Q_EMIT catalogChanged();
                if (categoryLabel() != oldLabel)
                    Q_EMIT categoryLabelChanged();
                if (m_state != Ready) {
                    m_state = Ready;
                    m_failure.clear();
                    Q_EMIT stateChanged();
                }
                if (!readBool(*m_d, kOnboarded))
                    setShowOnboarding(true);
                if (done)
                    done();
            });
    const QString path = *where;
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path] { return Catalog::load(path); }));
}

// In-memory fields ---------------------------------------------------------------------------

void AppModel::setQuery(const QString &q)
{
    if (q == m_query)
        return;
    m_query = q;
    Q_EMIT queryChanged();
}

void AppModel::setCategoryID(const std::optional<QString> &id)
{
    if (id == m_categoryID)
        return;
    const QString oldLabel = categoryLabel();
    m_categoryID = id;
    Q_EMIT categoryIDChanged();
    if (categoryLabel() != oldLabel)
        Q_EMIT categoryLabelChanged();
}

void AppModel::setSelection(const std::optional<QString> &id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    Q_EMIT selectionChanged();
}

void AppModel::setToast(const std::optional<QString> &text)
{
    if (text == m_toast)
        return;
    m_toast = text;
    Q_EMIT toastChanged();
}

void AppModel::setIsDark(bool dark)
{
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    Q_EMIT isDarkChanged();
}

void AppModel::setShowOnboarding(bool show)
{
    if (show == m_showOnboarding)
        return;
    m_showOnboarding = show;
    Q_EMIT showOnboardingChanged();
}

void AppModel::setSettingsRequest(int value)
{
    if (value == m_settingsRequest)
        return;
    m_settingsRequest = value;
    Q_EMIT settingsRequestChanged();
}

// Persisted fields: the key is written on every write, observers hear only of changes. -----

void AppModel::setStyle(IconStyle style)
{
    m_d->setValue(kStyle, IconStyles::raw(style));
    if (style == m_style)
        return;
    m_style = style;
    Q_EMIT styleChanged();
}

void AppModel::setSize(int size)
{
    m_d->setValue(kSize, size);
    if (size == m_size)
        return;
    m_size = size;
    Q_EMIT sizeChanged();
}

void AppModel::setStroke(double stroke)
{
    m_d->setValue(kStroke, stroke);
    if (stroke == m_stroke)
        return;
    m_stroke = stroke;
    Q_EMIT strokeChanged();
}

void AppModel::setRound(int round)
{
    m_d->setValue(kRound, round);
    if (round == m_round)
        return;
    m_round = round;
    Q_EMIT roundChanged();
}

void AppModel::setColorHex(const std::optional<QString> &hex)
{
    if (hex)
        m_d->setValue(kColorHex, *hex);
    else
        m_d->remove(kColorHex);
    if (hex == m_colorHex)
        return;
    m_colorHex = hex;
    Q_EMIT colorHexChanged();
}

void AppModel::setColorAlpha(double alpha)
{
    m_d->setValue(kColorAlpha, alpha);
    if (alpha == m_colorAlpha)
        return;
    m_colorAlpha = alpha;
    Q_EMIT colorAlphaChanged();
}

void AppModel::setDuoHex(const std::optional<QString> &hex)
{
    if (hex)
        m_d->setValue(kDuoHex, *hex);
    else
        m_d->remove(kDuoHex);
    if (hex == m_duoHex)
        return;
    m_duoHex = hex;
    Q_EMIT duoHexChanged();
}

void AppModel::setDuoAlpha(double alpha)
{
    m_d->setValue(kDuoAlpha, alpha);
    if (alpha == m_duoAlpha)
        return;
    m_duoAlpha = alpha;
    Q_EMIT duoAlphaChanged();
}

void AppModel::setCodeFormat(CodeFormat format)
{
    m_d->setValue(kCodeFormat, CodeFormats::raw(format));
    if (format == m_codeFormat)
        return;
    m_codeFormat = format;
    Q_EMIT codeFormatChanged();
}

void AppModel::setExportPattern(const QString &pattern)
{
    m_d->setValue(kExportPattern, pattern);
    if (pattern == m_exportPattern)
        return;
    m_exportPattern = pattern;
    Q_EMIT exportPatternChanged();
}

void AppModel::setTheme(ThemePref theme)
{
    m_d->setValue(kTheme, ThemePrefs::raw(theme));
    const bool changed = theme != m_theme;
    m_theme = theme;
    ThemePrefs::apply(theme);
    if (changed)
        Q_EMIT themeChanged();
}

// Text forms for QML: only exact raw values are taken; "" is none for the optional texts. --

void AppModel::setCategoryIDText(const QString &t)
{
    setCategoryID(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

void AppModel::setSelectionText(const QString &t)
{
    setSelection(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

void AppModel::setStyleText(const QString &t)
{
    if (auto s = IconStyles::fromRaw(t))
        setStyle(*s);
}

void AppModel::setColorHexText(const QString &t)
{
    setColorHex(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

void AppModel::setDuoHexText(const QString &t)
{
    setDuoHex(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

void AppModel::setCodeFormatText(const QString &t)
{
    if (auto f = CodeFormats::fromRaw(t))
        setCodeFormat(*f);
}

void AppModel::setThemeText(const QString &t)
{
    if (auto p = ThemePrefs::fromRaw(t))
        setTheme(*p);
}

// Derived ------------------------------------------------------------------------------------

QList<Icon> AppModel::visibleIcons() const { return m_catalog.filter(m_query, m_categoryID); }

QString AppModel::categoryLabel() const
{
    const QString all = QStringLiteral("All Categories");
    if (!m_categoryID)
        return all;
    for (const Category &c : m_catalog.categories)
        if (c.id == *m_categoryID)
            return c.label;
    return all;
}

QString AppModel::label(const QString &categoryID) const
{
    for (const Category &c : m_catalog.categories)
        if (c.id == categoryID)
            return c.label;
    return categoryID;
}

std::optional<Icon> AppModel::selectedIcon() const
{
    if (!m_selection)
        return std::nullopt;
    for (const Icon &i : m_catalog.icons)
        if (i.id == *m_selection)
            return i;
    return std::nullopt;
}

void AppModel::flash(const QString &text)
{
    setToast(text);
    m_toastTimer->start(); // restarts a pending one: only the newest toast's time counts
}
