#include "app/AppModel.h"

#include "app/StoredSettings.h"

#include <QFutureWatcher>
#include <QMetaType>
#include <QThreadPool>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString kCodeFormat = QStringLiteral("codeFormat");
const QString kExportPattern = QStringLiteral("exportPattern");
const QString kTheme = QStringLiteral("theme");
const QString kOnboarded = QStringLiteral("onboarded");

constexpr int toastMs = 1600;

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
    readLists();
}

AppModel::~AppModel() = default;

void AppModel::readSettings()
{
    // In key order; accepted values are stored back at once, normalised, refused ones are left
    // in the store as they are.
    for (const LookKey &key : StoredSettings::lookKeys())
        if (key.read(*m_d, m_look))
            key.write(*m_d, m_look);
    const StoredSettings saved = StoredSettings::read(*m_d);
    if (saved.codeFormat)
        setCodeFormat(*saved.codeFormat);
    if (saved.exportPattern)
        setExportPattern(*saved.exportPattern);
    if (saved.theme)
        setTheme(*saved.theme);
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
        publishFailure(Catalog::missingMessage());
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
                    publishFailure(Catalog::unreadableMessage(*error));
                    if (done)
                        done();
                    return;
                }
                const QString oldLabel = categoryLabel();
                m_catalog = std::move(std::get<Catalog>(result));
                m_visible.reset();
                Q_EMIT catalogChanged();
                invalidateVisible();
                Q_EMIT selectedIconChanged();
                listsFollowCatalog();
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
    m_visible.reset();
    Q_EMIT queryChanged();
    invalidateVisible();
}

void AppModel::setCategoryID(const std::optional<QString> &id)
{
    // Choosing a category (all of them too) leaves a list that was shown.
    const bool leavesCollection = m_collection.has_value();
    if (id == m_categoryID && !leavesCollection)
        return;
    const QString oldLabel = categoryLabel();
    const bool changed = id != m_categoryID;
    m_categoryID = id;
    m_collection.reset();
    m_visible.reset(); // before the signals: their handlers read the new list
    if (changed)
        Q_EMIT categoryIDChanged();
    if (leavesCollection)
        Q_EMIT collectionChanged();
    invalidateVisible();
    if (categoryLabel() != oldLabel)
        Q_EMIT categoryLabelChanged();
}

void AppModel::setSelection(const std::optional<QString> &id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    Q_EMIT selectionChanged();
    Q_EMIT selectedIconChanged();
    refreshSelectedFavourite();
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
    if (dark == m_look.dark)
        return;
    m_look.dark = dark;
    Q_EMIT isDarkChanged();
    Q_EMIT styleSettingsChanged();
}

void AppModel::setShowOnboarding(bool show)
{
    if (show == m_showOnboarding)
        return;
    m_showOnboarding = show;
    Q_EMIT showOnboardingChanged();
}

// Persisted fields: the key is written on every write, observers hear only of changes. -----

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

const QList<qsizetype> &AppModel::visibleIndexes() const
{
    // The grid and the views' counts all read it after each keystroke: one search for all.
    if (!m_visible)
        m_visible = m_collection ? m_catalog.searchIndexes(shownIndexes(*m_collection), m_query)
                                 : m_catalog.filterIndexes(m_query, m_categoryID);
    return *m_visible;
}

QList<Icon> AppModel::visibleIcons() const
{
    const QList<qsizetype> &rows = visibleIndexes();
    QList<Icon> out;
    out.reserve(rows.size());
    for (qsizetype i : rows)
        out.append(m_catalog.icons.at(i));
    return out;
}

QString AppModel::categoryLabel() const
{
    if (m_collection)
        return IconCollections::label(*m_collection);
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

void AppModel::invalidateVisible()
{
    m_visible.reset();
    m_visibleCount = -1;
    Q_EMIT visibleCountChanged();
}

int AppModel::visibleCount() const
{
    if (m_visibleCount < 0)
        m_visibleCount = int(visibleIndexes().size());
    return m_visibleCount;
}

QString AppModel::selectedName() const
{
    const auto icon = selectedIcon();
    return icon ? icon->name : QString();
}

QString AppModel::selectedIconId() const
{
    const auto icon = selectedIcon();
    return icon ? icon->id : QString();
}

QString AppModel::exportTitle() const
{
    return CodeFormats::exportTitle(m_codeFormat);
}

QVariantList AppModel::firstIcons(int count) const
{
    QVariantList list;
    if (count <= 0)
        return list;
    const qsizetype n = std::min<qsizetype>(count, m_catalog.icons.size());
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const Icon &icon = m_catalog.icons[i];
        list.append(QVariantMap{{QStringLiteral("iconId"), icon.id},
                                {QStringLiteral("name"), icon.name},
                                {QStringLiteral("icon"), QVariant::fromValue(icon)}});
    }
    return list;
}

void AppModel::markOnboarded()
{
    m_d->setValue(kOnboarded, true);
}

void AppModel::flash(const QString &text)
{
    setToast(text);
    m_toastTimer->start(); // restarts a pending one: only the newest toast's time counts
}
