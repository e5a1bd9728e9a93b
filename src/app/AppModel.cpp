#include "app/AppModel.h"

#include "app/StoredSettings.h"

#include <QFutureWatcher>
#include <QMetaType>
#include <QThreadPool>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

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
    : QObject(parent), m_d(std::move(store)), m_toastTimer(new QTimer(this)),
      m_batch(new BatchExport(this))
{
    Q_ASSERT(m_d);
    m_toastTimer->setSingleShot(true);
    m_toastTimer->setTimerType(Qt::PreciseTimer);
    m_toastTimer->setInterval(toastMs);
    connect(m_toastTimer, &QTimer::timeout, this, [this] { setToast(std::nullopt); });
    // A result with something not written stays long enough to be read.
    connect(m_batch, &BatchExport::finished, this,
            [this](const QString &message, bool problem) { flash(message, problem ? 4000 : toastMs); });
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
                if (!readBool(*m_d, SettingsKeys::onboarded))
                    setShowOnboarding(true);
                if (done)
                    done();
            });
    const QString path = *where;
    QThreadPool *pool = m_loadPool ? m_loadPool : QThreadPool::globalInstance();
    auto begin = [watcher, pool, path] {
        watcher->setFuture(QtConcurrent::run(pool, [path] { return Catalog::load(path); }));
    };
    if (!m_loadsHeld) {
        begin();
        return;
    }
    // Only the newest load is ever published: an older held one never needs to start, and its
    // watcher, which then never finishes, goes with the model.
    m_heldLoad = std::move(begin);
}

void AppModel::holdLoads(bool held)
{
    m_loadsHeld = held;
    if (held || !m_heldLoad)
        return;
    std::function<void()> begin = std::move(m_heldLoad);
    m_heldLoad = nullptr;
    begin();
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
    QSet<QString> ids;
    if (id)
        ids.insert(*id);
    applySelection(std::move(ids), id, id);
}

void AppModel::applySelection(QSet<QString> ids, std::optional<QString> lead, std::optional<QString> anchor)
{
    m_anchor = std::move(anchor);
    const bool setChanged = ids != m_selected;
    const bool leadChanged = lead != m_selection;
    if (setChanged) {
        m_selected = std::move(ids);
        m_selectedOrderValid = false;
    }
    if (leadChanged)
        m_selection = std::move(lead);
    if (leadChanged)
        Q_EMIT selectionChanged();
    if (setChanged)
        Q_EMIT selectedIdsChanged();
    if (leadChanged)
        Q_EMIT selectedIconChanged();
    if (leadChanged || setChanged)
        refreshSelectedFavourite();
}

QStringList AppModel::selectedIds() const
{
    if (m_selectedOrderValid)
        return m_selectedOrder;
    QStringList order;
    order.reserve(m_selected.size());
    if (!m_selected.isEmpty()) {
        for (const Icon &icon : visibleIcons())
            if (m_selected.contains(icon.id))
                order.append(icon.id);
        // Ids the filter does not show (set from outside the grid) follow, sorted.
        if (order.size() < m_selected.size()) {
            QStringList rest;
            for (const QString &id : m_selected)
                if (!order.contains(id))
                    rest.append(id);
            rest.sort();
            order += rest;
        }
    }
    m_selectedOrder = order;
    m_selectedOrderValid = true;
    return m_selectedOrder;
}

QList<Icon> AppModel::selectedIcons() const
{
    QList<Icon> out;
    if (m_selected.isEmpty())
        return out;
    out.reserve(m_selected.size());
    for (const Icon &icon : visibleIcons())
        if (m_selected.contains(icon.id))
            out.append(icon);
    if (out.size() < m_selected.size()) {
        const QStringList order = selectedIds();
        for (qsizetype i = out.size(); i < order.size(); ++i)
            if (const Icon *icon = iconByID(order[i]))
                out.append(*icon);
    }
    return out;
}

void AppModel::toggleSelected(const QString &id)
{
    if (id.isEmpty())
        return;
    QSet<QString> ids = m_selected;
    std::optional<QString> lead = m_selection;
    if (ids.remove(id)) {
        if (lead == id) {
            lead.reset();
            // The next lead is the first one left in grid order.
            for (const Icon &icon : visibleIcons())
                if (ids.contains(icon.id)) {
                    lead = icon.id;
                    break;
                }
            if (!lead && !ids.isEmpty())
                lead = *ids.constBegin();
        }
    } else {
        ids.insert(id);
        lead = id;
    }
    applySelection(std::move(ids), std::move(lead), id);
}

void AppModel::selectRange(const QString &id)
{
    const QList<Icon> icons = visibleIcons();
    const auto indexOf = [&icons](const QString &which) {
        for (qsizetype i = 0; i < icons.size(); ++i)
            if (icons[i].id == which)
                return int(i);
        return -1;
    };
    const int to = indexOf(id);
    if (to < 0)
        return;
    const std::optional<QString> start = m_anchor ? m_anchor : m_selection;
    int from = start ? indexOf(*start) : -1;
    std::optional<QString> anchor = start;
    if (from < 0) {
        from = to;
        anchor = id;
    }
    QSet<QString> ids;
    ids.reserve(std::abs(to - from) + 1);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        ids.insert(icons[i].id);
    applySelection(std::move(ids), id, std::move(anchor));
}

void AppModel::selectAllVisible()
{
    const QList<Icon> icons = visibleIcons();
    if (icons.isEmpty())
        return;
    QSet<QString> ids;
    ids.reserve(icons.size());
    for (const Icon &icon : icons)
        ids.insert(icon.id);
    std::optional<QString> lead = m_selection && ids.contains(*m_selection) ? m_selection
                                                                            : std::optional(icons.first().id);
    std::optional<QString> anchor = m_anchor && ids.contains(*m_anchor) ? m_anchor : lead;
    applySelection(std::move(ids), std::move(lead), std::move(anchor));
}

void AppModel::setSelectedIds(const QStringList &list, const std::optional<QString> &lead)
{
    QSet<QString> ids(list.begin(), list.end());
    ids.remove(QString());
    std::optional<QString> chosen = lead && ids.contains(*lead) ? lead : std::nullopt;
    if (!chosen && !list.isEmpty() && !list.first().isEmpty())
        chosen = list.first();
    applySelection(std::move(ids), chosen, chosen);
}

void AppModel::keepVisibleSelection()
{
    if (m_selected.isEmpty())
        return;
    QSet<QString> kept;
    std::optional<QString> first;
    for (const Icon &icon : visibleIcons())
        if (m_selected.contains(icon.id)) {
            kept.insert(icon.id);
            if (!first)
                first = icon.id;
        }
    if (kept.size() == m_selected.size())
        return;
    std::optional<QString> lead = m_selection && kept.contains(*m_selection) ? m_selection : first;
    std::optional<QString> anchor = m_anchor && kept.contains(*m_anchor) ? m_anchor : lead;
    applySelection(std::move(kept), std::move(lead), std::move(anchor));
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
    m_d->setValue(SettingsKeys::codeFormat, CodeFormats::raw(format));
    if (format == m_codeFormat)
        return;
    m_codeFormat = format;
    Q_EMIT codeFormatChanged();
}

void AppModel::setExportPattern(const QString &pattern)
{
    m_d->setValue(SettingsKeys::exportPattern, pattern);
    if (pattern == m_exportPattern)
        return;
    m_exportPattern = pattern;
    Q_EMIT exportPatternChanged();
}

void AppModel::setTheme(ThemePref theme)
{
    m_d->setValue(SettingsKeys::theme, ThemePrefs::raw(theme));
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

int AppModel::visibleIndex(const QString &id) const
{
    const QList<Icon> icons = visibleIcons();
    for (qsizetype i = 0; i < icons.size(); ++i)
        if (icons[i].id == id)
            return int(i);
    return -1;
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
    // By the catalog's index: the keys ask for it at every move of the selection.
    const Icon *icon = m_selection ? catalogIcon(*m_selection) : nullptr;
    return icon ? std::optional<Icon>(*icon) : std::nullopt;
}

void AppModel::invalidateVisible()
{
    m_visible.reset();
    m_visibleCount = -1;
    m_selectedOrderValid = false;
    Q_EMIT visibleCountChanged();
    // What the filter no longer shows leaves the selection.
    keepVisibleSelection();
}

int AppModel::visibleCount() const
{
    if (m_visibleCount < 0)
        m_visibleCount = int(visibleIndexes().size());
    return m_visibleCount;
}

QString AppModel::selectedName() const
{
    const Icon *icon = m_selection ? catalogIcon(*m_selection) : nullptr;
    return icon ? icon->name : QString();
}

QString AppModel::selectedIconId() const
{
    const Icon *icon = m_selection ? catalogIcon(*m_selection) : nullptr;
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
    m_d->setValue(SettingsKeys::onboarded, true);
}

void AppModel::flash(const QString &text)
{
    flash(text, toastMs);
}

void AppModel::flash(const QString &text, int ms)
{
    setToast(text);
    m_toastTimer->start(ms); // restarts a pending one: only the newest toast's time counts
}
