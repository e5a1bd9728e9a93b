// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"
#include "app/FolderDialogProvider.h"
#include "app/SaveDialogProvider.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// Answers the save dialog without a person: at once with `answer`, or, when `deferred`, later
// through `pending` (the dialog is then "open").
class FakeSaveDialog : public SaveDialogProvider {
public:
    struct Request {
        QString name;
        SaveType type;
    };

    bool ask(const QString &proposedName, SaveType type, Done done) override;

    std::vector<Request> requests;
    std::optional<QString> answer; // none: cancel
    bool deferred = false;
    std::shared_ptr<Done> pending; // shared so a test can keep it past the model's end
};

// Answers the folder chooser without a person: at once with `answer` (none: cancel).
class FakeFolderDialog : public FolderDialogProvider {
public:
    bool ask(const QString &title, Done done) override;

    QStringList titles;
    std::optional<QString> answer;
};

// A model loaded from tests/data/actions.json (or catalogFile()) with fresh settings, the
// temporary directory pointed at a folder of its own, no runtime directory, and a fake save
// dialog and folder chooser.
class ActionsTest : public ::testing::Test {
protected:
    virtual QString catalogFile() const { return QStringLiteral("actions.json"); }
    void SetUp() override;
    void TearDown() override;

    AppModel &model() { return *m_model; }
    const Icon &icon(const QString &name) const;
    FakeSaveDialog &dialog() { return *m_dialog; }
    FakeFolderDialog &folderDialog() { return *m_folderDialog; }

    QString workDir() const { return m_dir.path(); }          // everything the test owns
    QString tempDir() const { return m_dir.filePath("tmp"); } // what QDir::tempPath() returns
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Puts a marker on the clipboard, to tell whether an action replaced it.
    static void markClipboard();
    static bool clipboardMarked();
    static QStringList clipboardFormats(); // sorted
    // Every file below `dir`, relative to it, sorted.
    static QStringList filesBelow(const QString &dir);

    std::unique_ptr<AppModel> m_model;
    FakeSaveDialog *m_dialog = nullptr; // owned by the model
    FakeFolderDialog *m_folderDialog = nullptr;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir; // apart, so tests can expect an empty work folder
    QByteArray m_oldTmp;
    bool m_hadTmp = false;
    QByteArray m_oldRuntime;
    bool m_hadRuntime = false;
};

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &data);

// Beside the enum, where GoogleTest's printer finds it.
namespace IconStyles {
inline void PrintTo(IconStyle style, std::ostream *os)
{
    *os << raw(style).toStdString();
}
} // namespace IconStyles
