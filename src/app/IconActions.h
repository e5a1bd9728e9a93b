// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/BatchExport.h"
#include "app/CatalogIndex.h"
#include "app/FolderDialogProvider.h"
#include "app/SaveDialogProvider.h"
#include "catalog/Icon.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Sprite.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

class AppState;
class IconLists;
class Look;
class QMimeData;
class Selection;

// What can be done with icons: copied, exported, saved, dragged, one or the selected ones, each
// from its SVG in the look; and the stored export settings they use, the code format and the
// file-name pattern. With no drawing for the style and size, an action does nothing.
//
// The code format is exposed to QML as the enum (CodeFormat.ReactNative).
class IconActions : public QObject {
    Q_OBJECT
    Q_PROPERTY(CodeFormats::CodeFormat codeFormat READ codeFormat WRITE setCodeFormat NOTIFY
                   codeFormatChanged)
    Q_PROPERTY(
        QString exportPattern READ exportPattern WRITE setExportPattern NOTIFY exportPatternChanged)
    Q_PROPERTY(QString exportTitle READ exportTitle NOTIFY codeFormatChanged)
    // The export of several icons into a folder: its question, progress and cancel.
    Q_PROPERTY(BatchExport *batch READ batch CONSTANT)

public:
    // Reads the stored code format and pattern. The actions draw in `look`, act on `selection`'s
    // icons and find icons by id in `catalog`.
    IconActions(QSettings &store, const CatalogIndex &catalog, const Look &look,
                const Selection &selection, QObject *parent = nullptr);

    // Where the actions say what came of them (the toast) and note each icon they took (the
    // recent list). Without them, nothing is said or noted.
    void reportTo(AppState *app, IconLists *lists);

    // Stored at every write; observers hear only of changes. A value that is no format (a
    // number from QML) is refused and stores nothing.
    CodeFormat codeFormat() const { return m_codeFormat; }
    void setCodeFormat(CodeFormat format);
    QString exportPattern() const { return m_exportPattern; }
    void setExportPattern(const QString &pattern);
    // "Export SVG…" for SVG, else "Copy as " and the format's label.
    QString exportTitle() const;

    // `export` is reserved in C++20, hence exportIcon.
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
    // The finished drawings of these icons in the current look, those without one left out;
    // with `ids`, the drawn icons' ids beside them.
    QList<Sprite::Drawing> drawings(const QList<Icon> &icons, QStringList *ids = nullptr) const;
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
    void codeFormatChanged();
    void exportPatternChanged();

private:
    void flash(const QString &text);
    void noteUsed(const QString &iconId);
    void noteUsed(const QStringList &iconIds);
    QString fileStem(const Icon &icon) const;
    // `iconIds` are noted as used once the file is written.
    void save(const QString &name, SaveType type, const QByteArray &data,
              const QStringList &iconIds);
    void writeSaved(const QString &path, const QByteArray &data, const QStringList &iconIds);

    QSettings &m_store;
    const CatalogIndex &m_catalog;
    const Look &m_look;
    const Selection &m_selection;
    AppState *m_app = nullptr;
    IconLists *m_lists = nullptr;
    CodeFormat m_codeFormat = CodeFormat::Svg;
    QString m_exportPattern = IconStyling::defaultPattern();
    std::unique_ptr<SaveDialogProvider> m_saveDialog;
    bool m_saveOpen = false; // a save dialog is up; further requests are dropped
    std::unique_ptr<FolderDialogProvider> m_folderDialog;
    bool m_folderOpen = false;
    BatchExport *m_batch;
};
