// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppState.h"
#include "app/CatalogIndex.h"
#include "app/IconActions.h"
#include "app/IconLists.h"
#include "app/Look.h"
#include "app/Search.h"
#include "app/Selection.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

// The application's model: the catalog and its load, and the parts the views bind to, each an
// object of its own (the look, the search, the selection, the lists, the actions and the
// window's state), made here over the one settings store and wired to each other. Lives on the
// main thread.
class AppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(LoadState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(int iconCount READ iconCount NOTIFY catalogChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY catalogChanged)
    Q_PROPERTY(Look *look READ look CONSTANT)
    Q_PROPERTY(Search *search READ search CONSTANT)
    Q_PROPERTY(Selection *selection READ selection CONSTANT)
    Q_PROPERTY(IconLists *lists READ lists CONSTANT)
    Q_PROPERTY(IconActions *actions READ actions CONSTANT)
    Q_PROPERTY(AppState *app READ app CONSTANT)

public:
    enum LoadState { Loading, Ready, Failed };
    Q_ENUM(LoadState)

    // The store is injected: the user's QSettings in the app, a temporary file in tests. The
    // parts read it as they are made: the look, the export settings, the theme, the lists.
    explicit AppModel(std::unique_ptr<QSettings> store, QObject *parent = nullptr);
    ~AppModel() override;

    QSettings &store() const { return *m_d; }
    // locate defaults to Catalog::locate.
    void setLocator(std::function<std::optional<QString>()> locate)
    {
        m_locate = std::move(locate);
    }
    // Where the decode runs; the global pool unless set (the screenshot tool holds a load in
    // its loading state with a pool of its own, leaving the global one to Qt's painting).
    void setLoadPool(QThreadPool *pool) { m_loadPool = pool; }

    // Locates on the calling thread, decodes on a worker, publishes here. `done` runs after
    // the state is published (the shell chains the update check to it); a load overtaken by a
    // newer call is dropped without publishing and without calling its `done`.
    Q_INVOKABLE void load();
    void load(std::function<void()> done);
    // While held, a load still locates the file (a missing one fails at once) but its decode
    // waits until released: the shell keeps the first frame's cores to itself.
    void holdLoads(bool held);

    LoadState state() const { return m_state; }
    QString failureMessage() const { return m_failure; }
    const Catalog &catalog() const { return m_catalog; }
    int iconCount() const { return int(m_catalog.icons.size()); }
    int categoryCount() const { return int(m_catalog.categories.size()); }
    // The first `count` icons of the catalog in catalog order, whatever the filter, each as
    // { iconId, name, icon } like the grid's rows: the tour's window mock shows them.
    Q_INVOKABLE QVariantList firstIcons(int count) const;

    Look *look() const { return m_look; }
    Search *search() const { return m_search; }
    Selection *selection() const { return m_selection; }
    IconLists *lists() const { return m_lists; }
    IconActions *actions() const { return m_actions; }
    AppState *app() const { return m_app; }
    // Every part, for items that follow the model and let go of all its signals at once.
    QList<QObject *> parts() const;

Q_SIGNALS:
    void stateChanged();
    void catalogChanged();

private:
    std::unique_ptr<QSettings> m_d;
    std::function<std::optional<QString>()> m_locate;
    QThreadPool *m_loadPool = nullptr;
    bool m_loadsHeld = false;
    std::function<void()> m_heldLoad; // starts the decode a hold keeps back
    LoadState m_state = Loading;
    QString m_failure;
    Catalog m_catalog = Catalog::placeholder();
    CatalogIndex m_index{m_catalog};
    int m_loadGeneration = 0;

    // Children, deleted before the store and the catalog they refer to.
    Look *m_look = nullptr;
    Search *m_search = nullptr;
    Selection *m_selection = nullptr;
    IconActions *m_actions = nullptr;
    AppState *m_app = nullptr;
    IconLists *m_lists = nullptr;
};
