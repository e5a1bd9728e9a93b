#pragma once

#include "catalog/Catalog.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Sprite.h"
#include "app/BatchExport.h"
#include "app/FolderDialogProvider.h"
#include "app/IconList.h"
#include "app/SaveDialogProvider.h"
#include "app/StoredSettings.h"
#include "app/ThemePref.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

// The one observable model of the application: catalog and load state, search, selection,
// toast, the look icons are drawn with (one StyleSettings: the persisted rendering settings
// and the appearance) and the persisted export settings. Lives on the main thread.
//
// Enum-valued settings are exposed to QML by their raw text ("line", "react-native", ...),
// optional texts as "" for none; C++ callers use the typed accessors.
class QThreadPool;

class AppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(LoadState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString categoryID READ categoryIDText WRITE setCategoryIDText NOTIFY categoryIDChanged)
    Q_PROPERTY(QString selection READ selectionText WRITE setSelectionText NOTIFY selectionChanged)
    // Every selected icon in grid order; `selection` is the lead among them (the icon last
    // clicked or moved to), the one icon when only one is selected.
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY selectedIdsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedIdsChanged)
    Q_PROPERTY(QString toast READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool isDark READ isDark WRITE setIsDark NOTIFY isDarkChanged)
    Q_PROPERTY(bool showOnboarding READ showOnboarding WRITE setShowOnboarding NOTIFY showOnboardingChanged)
    Q_PROPERTY(QString style READ styleText WRITE setStyleText NOTIFY styleChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double stroke READ stroke WRITE setStroke NOTIFY strokeChanged)
    Q_PROPERTY(int round READ round WRITE setRound NOTIFY roundChanged)
    Q_PROPERTY(QString colorHex READ colorHexText WRITE setColorHexText NOTIFY colorHexChanged)
    Q_PROPERTY(double colorAlpha READ colorAlpha WRITE setColorAlpha NOTIFY colorAlphaChanged)
    Q_PROPERTY(QString duoHex READ duoHexText WRITE setDuoHexText NOTIFY duoHexChanged)
    Q_PROPERTY(double duoAlpha READ duoAlpha WRITE setDuoAlpha NOTIFY duoAlphaChanged)
    Q_PROPERTY(QString codeFormat READ codeFormatText WRITE setCodeFormatText NOTIFY codeFormatChanged)
    Q_PROPERTY(QString exportPattern READ exportPattern WRITE setExportPattern NOTIFY exportPatternChanged)
    Q_PROPERTY(QString theme READ themeText WRITE setThemeText NOTIFY themeChanged)
    Q_PROPERTY(bool twoPlane READ twoPlane NOTIFY styleChanged)
    Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY categoryLabelChanged)
    // Facts the views derive from the catalog, the filter and the selection.
    Q_PROPERTY(int iconCount READ iconCount NOTIFY catalogChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY catalogChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
    Q_PROPERTY(bool hasSelectedIcon READ hasSelectedIcon NOTIFY selectedIconChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedIconChanged)
    Q_PROPERTY(QString exportTitle READ exportTitle NOTIFY codeFormatChanged)
    // The export of several icons into a folder: its question, progress and cancel.
    Q_PROPERTY(BatchExport *batch READ batch CONSTANT)
    // Favourites and recent icons (AppModelLists.cpp). `collection` is "favourites", "recent"
    // or "" (none): shown instead of a category while set. The counts are of the icons the
    // catalog has.
    Q_PROPERTY(QString collection READ collectionText WRITE setCollectionText NOTIFY collectionChanged)
    Q_PROPERTY(int favouriteCount READ favouriteCount NOTIFY favouritesChanged)
    Q_PROPERTY(int recentCount READ recentCount NOTIFY recentChanged)
    // The selected catalog icon is a favourite.
    Q_PROPERTY(bool selectedFavourite READ selectedFavourite NOTIFY selectedFavouriteChanged)

public:
    enum LoadState { Loading, Ready, Failed };
    Q_ENUM(LoadState)

    // The store is injected: the user's QSettings in the app, a temporary file in tests.
    // locate defaults to Catalog::locate.
    explicit AppModel(std::unique_ptr<QSettings> store, QObject *parent = nullptr);
    ~AppModel() override;

    QSettings &store() const { return *m_d; }
    void setLocator(std::function<std::optional<QString>()> locate) { m_locate = std::move(locate); }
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

    QString query() const { return m_query; }
    void setQuery(const QString &q);
    std::optional<QString> categoryID() const { return m_categoryID; }
    void setCategoryID(const std::optional<QString> &id);
    std::optional<QString> selection() const { return m_selection; }
    // Selects this one icon (or none): the lead, the anchor and the whole selection.
    void setSelection(const std::optional<QString> &id);

    // Many icons at once. The anchor is where a range starts: the icon last clicked without
    // Shift. Filtering keeps the selected icons still visible and drops the others.
    QStringList selectedIds() const;
    int selectedCount() const { return int(m_selected.size()); }
    const QSet<QString> &selectedSet() const { return m_selected; }
    Q_INVOKABLE bool isSelected(const QString &id) const { return m_selected.contains(id); }
    // Adds the icon, or takes it out when it is in (Ctrl+click); it becomes the anchor.
    Q_INVOKABLE void toggleSelected(const QString &id);
    // The visible icons from the anchor to `id` in grid order (Shift+click, Shift+arrows);
    // `id` becomes the lead, the anchor stays.
    Q_INVOKABLE void selectRange(const QString &id);
    // Every visible icon (Ctrl+A in the grid); the lead stays when it is visible.
    Q_INVOKABLE void selectAllVisible();
    // These icons, with `lead` as the lead (the first when it is none or not among them).
    void setSelectedIds(const QStringList &ids, const std::optional<QString> &lead = std::nullopt);
    // The selected catalog icons in grid order.
    QList<Icon> selectedIcons() const;
    std::optional<QString> toast() const { return m_toast; }
    // The appearance of the look; the window keeps it equal to its colour scheme. Not stored.
    bool isDark() const { return m_look.dark; }
    void setIsDark(bool dark);
    bool showOnboarding() const { return m_showOnboarding; }
    void setShowOnboarding(bool show);

    // The look: every field that changes a drawing. Each write stores its key at once (see
    // StoredSettings::lookKeys) and, on a change, emits the field's signal, then
    // styleSettingsChanged.
    const StyleSettings &styleSettings() const { return m_look; }
    IconStyle style() const { return m_look.style; }
    void setStyle(IconStyle v) { setLook(&StyleSettings::style, v, &AppModel::styleChanged); }
    int size() const { return m_look.size; }
    void setSize(int v) { setLook(&StyleSettings::size, v, &AppModel::sizeChanged); }
    double stroke() const { return m_look.stroke; }
    void setStroke(double v) { setLook(&StyleSettings::stroke, v, &AppModel::strokeChanged); }
    int round() const { return m_look.round; }
    void setRound(int v) { setLook(&StyleSettings::round, v, &AppModel::roundChanged); }
    std::optional<QString> colorHex() const { return m_look.colorHex; }
    void setColorHex(const std::optional<QString> &v)
    {
        setLook(&StyleSettings::colorHex, v, &AppModel::colorHexChanged);
    }
    double colorAlpha() const { return m_look.colorAlpha; }
    void setColorAlpha(double v)
    {
        setLook(&StyleSettings::colorAlpha, v, &AppModel::colorAlphaChanged);
    }
    std::optional<QString> duoHex() const { return m_look.duoHex; }
    void setDuoHex(const std::optional<QString> &v)
    {
        setLook(&StyleSettings::duoHex, v, &AppModel::duoHexChanged);
    }
    double duoAlpha() const { return m_look.duoAlpha; }
    void setDuoAlpha(double v)
    {
        setLook(&StyleSettings::duoAlpha, v, &AppModel::duoAlphaChanged);
    }
    CodeFormat codeFormat() const { return m_codeFormat; }
    void setCodeFormat(CodeFormat format);
    QString exportPattern() const { return m_exportPattern; }
    void setExportPattern(const QString &pattern);
    ThemePref theme() const { return m_theme; }
    void setTheme(ThemePref theme);

    // Derived.
    // Icons of the category matching the query, best first; filtered once per change of the
    // query, the category or the catalog, however many read it.
    QList<Icon> visibleIcons() const;
    // The same as positions in catalog().icons, without copying an icon.
    const QList<qsizetype> &visibleIndexes() const;
    QString categoryLabel() const;
    Q_INVOKABLE QString label(const QString &categoryID) const; // label(forCategory:)
    std::optional<Icon> selectedIcon() const;
    bool twoPlane() const { return IconStyles::twoPlane(m_look.style); }
    int iconCount() const { return int(m_catalog.icons.size()); }
    int categoryCount() const { return int(m_catalog.categories.size()); }
    // How many icons the search and category let through; counted once per change of either.
    int visibleCount() const;
    // Row of the icon among the visible ones, or -1.
    Q_INVOKABLE int visibleIndex(const QString &id) const;
    bool hasSelectedIcon() const { return m_selection && catalogIcon(*m_selection); }
    QString selectedName() const;
    // "Export SVG…" for SVG, else "Copy as " and the format's label.
    QString exportTitle() const;
    // The id of the icon selected right now, or "" when the selection names no catalog icon.
    Q_INVOKABLE QString selectedIconId() const;
    // The first `count` icons of the catalog in catalog order, whatever the filter, each as
    // { iconId, name, icon } like the grid's rows: the tour's window mock shows them.
    Q_INVOKABLE QVariantList firstIcons(int count) const;

    // Favourites and recent icons (AppModelLists.cpp). The lists as stored, unknown ids
    // included; the views show only the icons the catalog has.
    std::optional<IconCollection> collection() const { return m_collection; }
    // Shows a list instead of a category; setCategoryID leaves it again.
    void setCollection(const std::optional<IconCollection> &collection);
    const IconList &favourites() const { return m_favourites; }
    const IconList &recent() const { return m_recent; }
    int favouriteCount() const;
    int recentCount() const;
    bool selectedFavourite() const;
    Q_INVOKABLE bool isFavourite(const QString &id) const { return m_favourites.contains(id); }
    // Whether every one of the ids is a favourite (false for none).
    Q_INVOKABLE bool allFavourite(const QStringList &ids) const;
    // Adds at the end or removes; only catalog icons are added.
    Q_INVOKABLE void setFavourite(const QString &id, bool on);
    // All of them added when any is not a favourite yet, else all removed: the one toggle of a
    // single icon and of many.
    Q_INVOKABLE void toggleFavourites(const QStringList &ids);
    Q_INVOKABLE void clearRecent();
    // The lists' catalog icons in their order, as ids: favourites as added, recent newest first.
    Q_INVOKABLE QStringList favouriteIds() const;
    Q_INVOKABLE QStringList recentIds() const;

    // Stores "onboarded" = true so the tour does not come back at the next start.
    Q_INVOKABLE void markOnboarded();

    // Shows the text as the toast for 1.6 s; a newer toast restarts the time.
    Q_INVOKABLE void flash(const QString &text);
    // The same for `ms` milliseconds: a message with more to read.
    void flash(const QString &text, int ms);

    // Icon actions (AppModelActions.cpp). Each produces the icon's SVG in the look first;
    // with no drawing for the style and size it does nothing.
    // `export` is reserved in C++20, hence exportIcon.
    std::optional<QString> styledSVG(const Icon &icon) const;
    void copyIcon(const Icon &icon);
    // The selected icons as one SVG sprite (text and image/svg+xml); a single one as itself.
    Q_INVOKABLE void copySprite();
    // The action bar's copy: a single icon as SVG; several as one sprite, or with a code
    // format as all their components in one text.
    Q_INVOKABLE void copySelection();
    void copyPNG(const Icon &icon);
    void exportIcon(const Icon &icon);
    void saveSVG(const Icon &icon);
    void savePNG(const Icon &icon);
    // The selected icons' sprite through the save dialog, as "sprite.svg".
    Q_INVOKABLE void saveSprite();
    // The selected icons into a folder the person chooses, one file each in the code format
    // (BatchExport); a single one is exportIcon.
    Q_INVOKABLE void exportSelection();
    BatchExport *batch() const { return m_batch; }
    // The finished drawings of these icons in the current look, those without one left out.
    QList<Sprite::Drawing> drawings(const QList<Icon> &icons) const;
    // Drag data for the icon as a file: <pattern>.svg in the drag folder, as a file:// URL plus
    // the SVG bytes. Empty when there is no drawing; also empty, with "Could not prepare the
    // drag" as the toast, when the name is not a single file name or the folder or file cannot
    // be had. The caller owns it (QDrag takes it).
    QMimeData *dragData(const Icon &icon);
    // Several icons as files at once: one <pattern>.svg each in the drag folder (two of one
    // name both numbered, as an export numbers them), offered as their file:// URLs. Names that
    // are not single file names are left out; nothing written gives empty data and the toast.
    QMimeData *dragData(const QList<Icon> &icons);
    // The user's drag folder: PictavoDrag in $XDG_RUNTIME_DIR, else PictavoDrag-<uid> in the
    // temporary directory. One that cannot be trusted is left alone for a fresh one beside it.
    static QString dragFolder();
    // The same actions for QML, by icon id; an id no icon has does nothing.
    Q_INVOKABLE void copyIcon(const QString &id);
    Q_INVOKABLE void copyPNG(const QString &id);
    Q_INVOKABLE void exportIcon(const QString &id);
    Q_INVOKABLE void saveSVG(const QString &id);
    Q_INVOKABLE void savePNG(const QString &id);

    // Where saves ask for their destination. Without one, saves are dropped.
    void setSaveDialog(std::unique_ptr<SaveDialogProvider> dialog);
    // Where exports of several icons ask for their folder. Without one, they are dropped.
    void setFolderDialog(std::unique_ptr<FolderDialogProvider> dialog);

Q_SIGNALS:
    void stateChanged();
    void catalogChanged();
    void queryChanged();
    void categoryIDChanged();
    void categoryLabelChanged();
    void visibleCountChanged();
    void selectionChanged();
    void selectedIdsChanged();
    // The selection or the catalog changed, so the selected icon may have.
    void selectedIconChanged();
    void toastChanged();
    void isDarkChanged();
    void showOnboardingChanged();
    void styleChanged();
    void sizeChanged();
    void strokeChanged();
    void roundChanged();
    void colorHexChanged();
    void colorAlphaChanged();
    void duoHexChanged();
    void duoAlphaChanged();
    // Once for every change of the look, whichever field it was (isDark included).
    void styleSettingsChanged();
    void codeFormatChanged();
    void exportPatternChanged();
    void themeChanged();
    void collectionChanged();
    // The stored list changed (here, or in the store by another program when it is next
    // written here), or the catalog did, so the shown icons may have.
    void favouritesChanged();
    void recentChanged();
    void selectedFavouriteChanged();

private:
    // QML-facing text forms of the optional and enum fields.
    QString categoryIDText() const { return m_categoryID.value_or(QString()); }
    void setCategoryIDText(const QString &t);
    QString selectionText() const { return m_selection.value_or(QString()); }
    void setSelectionText(const QString &t);
    QString toastText() const { return m_toast.value_or(QString()); }
    QString styleText() const { return IconStyles::raw(m_look.style); }
    void setStyleText(const QString &t);
    QString colorHexText() const { return m_look.colorHex.value_or(QString()); }
    void setColorHexText(const QString &t);
    QString duoHexText() const { return m_look.duoHex.value_or(QString()); }
    void setDuoHexText(const QString &t);
    QString codeFormatText() const { return CodeFormats::raw(m_codeFormat); }
    void setCodeFormatText(const QString &t);
    QString themeText() const { return ThemePrefs::raw(m_theme); }
    void setThemeText(const QString &t);
    QString collectionText() const;
    void setCollectionText(const QString &t);

    void readSettings();
    // Stores the field's key, then, when the value differs, assigns it and notifies.
    template <typename T>
    void setLook(T StyleSettings::*field, const T &value, void (AppModel::*changed)())
    {
        StyleSettings next = m_look;
        next.*field = value;
        const LookKey *key = StoredSettings::lookKey(field);
        Q_ASSERT(key); // every field but dark has its row
        if (key)
            key->write(*m_d, next);
        if (next.*field == m_look.*field)
            return;
        m_look = std::move(next);
        Q_EMIT(this->*changed)();
        Q_EMIT styleSettingsChanged();
    }
    // Favourites and recent icons.
    void readLists();
    IconList &listOf(IconCollection collection);
    // Runs `edit` on the list as stored now (a change pictavo-cli made meanwhile included);
    // stores and announces the result when it changed.
    void editList(IconCollection collection, const std::function<bool(IconList &)> &edit);
    void announceList(IconCollection collection);
    // The recent list's front: every copy, save, export and drag of an icon.
    void noteUsed(const QString &iconId);
    void refreshSelectedFavourite();
    // The catalog changed: the lists may show other icons now.
    void listsFollowCatalog();
    const Icon *catalogIcon(const QString &id) const;
    QList<Icon> shownIcons(IconCollection collection) const;
    // The same as positions in the catalog.
    QList<qsizetype> shownIndexes(IconCollection collection) const;
    void setToast(const std::optional<QString> &text);
    void invalidateVisible();
    // Writes the selection and says what changed.
    void applySelection(QSet<QString> ids, std::optional<QString> lead, std::optional<QString> anchor);
    // After a change of the filter: only the visible ones stay.
    void keepVisibleSelection();

    // Icon actions.
    const Icon *iconByID(const QString &id) const;
    QString fileStem(const Icon &icon) const;
    void save(const QString &name, SaveType type, const QByteArray &data, const Icon &icon);
    void writeSaved(const QString &path, const QByteArray &data, const QString &iconId);

    std::unique_ptr<QSettings> m_d;
    std::function<std::optional<QString>()> m_locate;
    QThreadPool *m_loadPool = nullptr;
    bool m_loadsHeld = false;
    std::function<void()> m_heldLoad; // starts the decode a hold keeps back
    LoadState m_state = Loading;
    QString m_failure;
    Catalog m_catalog = Catalog::placeholder();
    // visibleIndexes() for the current catalog, query and category; none until first asked.
    mutable std::optional<QList<qsizetype>> m_visible;
    QString m_query;
    std::optional<QString> m_categoryID;
    std::optional<QString> m_selection;
    QSet<QString> m_selected;
    std::optional<QString> m_anchor;
    mutable QStringList m_selectedOrder; // selectedIds, in grid order
    mutable bool m_selectedOrderValid = true;
    std::optional<QString> m_toast;
    bool m_showOnboarding = false;
    StyleSettings m_look;
    CodeFormat m_codeFormat = CodeFormat::Svg;
    QString m_exportPattern = IconStyling::defaultPattern();
    ThemePref m_theme = ThemePref::System;
    QTimer *m_toastTimer = nullptr; // the pending clearing task
    int m_loadGeneration = 0;
    mutable int m_visibleCount = -1; // -1 until counted for the current filter and catalog

    // Favourites and recent icons.
    std::optional<IconCollection> m_collection;
    IconList m_favourites;
    IconList m_recent;
    bool m_selectedFavourite = false;
    // Catalog position by id, built when a list is first shown or counted after a load.
    mutable QHash<QString, qsizetype> m_iconIndex;
    mutable bool m_iconIndexBuilt = false;
    mutable int m_favouriteCount = -1; // -1 until counted for the list and catalog
    mutable int m_recentCount = -1;

    // Icon actions.
    std::unique_ptr<SaveDialogProvider> m_saveDialog;
    bool m_saveOpen = false; // a save dialog is up; further requests are dropped
    std::unique_ptr<FolderDialogProvider> m_folderDialog;
    bool m_folderOpen = false;
    BatchExport *m_batch = nullptr;
};
