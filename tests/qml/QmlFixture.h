// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class AppModel;
class CommandTable;
class FeedProbe;
class QQmlEngine;
class QQuickItem;

// Quick Test set-up: one model on a temporary settings file, shared with every test file as
// the `AppModel` singleton with its `CommandTable`, and a `Fixture` singleton to point it at
// other catalogs.
class QmlFixture : public QObject {
    Q_OBJECT

public:
    QmlFixture();
    ~QmlFixture() override;

    // Which catalog the next load() reads: "good", "bad" (undecodable), "missing", or a file
    // of tests/data by name ("grid-catalog.json").
    Q_INVOKABLE void useCatalog(const QString &which);
    // Writes a catalog of `icons` icons spread over `categories` categories into the scratch
    // folder and makes it the next one load() reads. Icon k is named "icon-<k>".
    Q_INVOKABLE void useGeneratedCatalog(int icons, int categories);
    // Starts the model's load; `loaded` follows once its state is published.
    Q_INVOKABLE void load();
    Q_INVOKABLE QVariant stored(const QString &key) const;
    Q_INVOKABLE void forget(const QString &key);
    Q_INVOKABLE void setStored(const QString &key, const QVariant &value);
    Q_INVOKABLE void setDesktopDark(bool dark);
    // How far the window's pixels under a grid cell's IconImage are from the crisp raster of
    // the same styled SVG (Renderer::image at size x ratio) laid over the tile colour at a
    // whole device pixel: the mean difference per channel (0-255) at the best whole-pixel
    // placement within one pixel of the item's own, or -1 without a bitmap.
    Q_INVOKABLE double crispness(QQuickItem *iconImage, const QColor &tile) const;

    // Exports of several icons and saves: the folder chooser and the save dialog answer
    // with these ("" cancels).
    Q_INVOKABLE void answerFolder(const QString &folder);
    Q_INVOKABLE void answerSave(const QString &path);
    // A fresh, empty folder in the scratch folder.
    Q_INVOKABLE QString scratchFolder(const QString &name) const;
    // The names of the files in a folder, sorted (hidden ones too).
    Q_INVOKABLE QStringList files(const QString &folder) const;
    Q_INVOKABLE QString readText(const QString &path) const;
    Q_INVOKABLE void writeText(const QString &path, const QString &text) const;
    // What the clipboard holds in this format ("text/plain", "image/svg+xml"), as text.
    Q_INVOKABLE QString clipboard(const QString &format) const;
    // How long an export runs before its progress shows.
    Q_INVOKABLE void setExportProgressDelay(int ms);
    // The C++ raw text of enumerator `value` of the enumeration QML names `enumName`
    // ("IconStyle", "CodeFormat", "ThemePref", "IconCollection", "ColorChannel"), or "" for
    // a value it does not have.
    Q_INVOKABLE QString rawText(const QString &enumName, int value) const;
    // A key press to the item's window, as the desktop sends while a key is held down
    // (`autoRepeat`), or a first press; Quick Test's own keys are never repeats.
    Q_INVOKABLE void pressKey(QQuickItem *item, int key, int modifiers, bool autoRepeat) const;

Q_SIGNALS:
    void loaded();

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<CommandTable> m_commands;
    std::unique_ptr<FeedProbe> m_feed;
    QString m_catalog;
    QString m_folderAnswer;
    QString m_saveAnswer;
};
