// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/AppModel.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

using LoadResult = std::variant<Catalog, CatalogError>;

} // namespace

AppModel::AppModel(std::unique_ptr<QSettings> store, QObject *parent)
    : QObject(parent), m_d(std::move(store))
{
    Q_ASSERT(m_d);
    // Made in the order the store is read: each part reads its own keys.
    m_look = new Look(*m_d, this);
    m_search = new Search(m_index, this);
    m_selection = new Selection(m_index, *m_search, this);
    m_actions = new IconActions(*m_d, m_index, *m_look, *m_selection, this);
    m_app = new AppState(*m_d, this);
    m_lists = new IconLists(*m_d, m_index, m_search, m_selection, this);
    m_search->setListSource([lists = m_lists](IconCollection c) { return lists->shownIndexes(c); });
    m_actions->reportTo(m_app, m_lists);
}

AppModel::~AppModel()
{
    // The parts refer to the store and the catalog, which are gone by the time QObject deletes
    // its children: they go first, each before the parts it uses.
    delete m_lists;
    delete m_app;
    delete m_actions;
    delete m_selection;
    delete m_search;
    delete m_look;
}

QList<QObject *> AppModel::parts() const
{
    return {m_look, m_search, m_selection, m_lists, m_actions, m_app};
}

// Loading ------------------------------------------------------------------------------------

void AppModel::load()
{
    load(std::function<void()>());
}

void AppModel::load(std::function<void()> done)
{
    ThemePrefs::apply(m_app->theme());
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
                const QString oldLabel = m_search->categoryLabel();
                m_catalog = std::move(std::get<Catalog>(result));
                // Before any signal: a handler that looks an icon up must find it in this
                // catalog, not at a position of the last one.
                m_index.reset();
                m_search->forgetVisible();
                Q_EMIT catalogChanged();
                m_search->refilter();
                m_selection->followCatalog();
                m_lists->followCatalog();
                m_search->relabel(oldLabel);
                if (m_state != Ready) {
                    m_state = Ready;
                    m_failure.clear();
                    Q_EMIT stateChanged();
                }
                if (!m_app->onboarded())
                    m_app->setShowOnboarding(true);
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

QVariantList AppModel::firstIcons(int count) const
{
    QVariantList list;
    if (count <= 0)
        return list;
    // A count beyond the catalog's size is cut to it: asking for 5 of 3 icons gives 3.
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
