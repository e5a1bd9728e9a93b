// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/FileSaveDialog.h"

#include "shell/WidgetTheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace {

QString nameFilter(SaveType type)
{
    //: The save dialog's file type; keep the pattern in brackets.
    return type == SaveType::svg
               ? QCoreApplication::translate("FileSaveDialog", "SVG image (*.svg)")
               : QCoreApplication::translate("FileSaveDialog", "PNG image (*.png)");
}

QString suffix(SaveType type)
{
    return type == SaveType::svg ? QStringLiteral("svg") : QStringLiteral("png");
}

} // namespace

FileSaveDialog::FileSaveDialog() = default;

FileSaveDialog::~FileSaveDialog()
{
    // Closing here reports nothing: the model that asked is going away too.
    delete m_dialog.data();
}

QFileDialog *FileSaveDialog::dialog() const
{
    return m_dialog.data();
}

QWindow *FileSaveDialog::attachWindow()
{
    QWindow *focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible())
        return focus;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        const Qt::WindowType type = window->type();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return window;
    }
    return nullptr;
}

bool FileSaveDialog::ask(const QString &proposedName, SaveType type, Done done)
{
    // One dialog at a time; none over another modal window (an alert, for instance).
    if (m_dialog || QGuiApplication::modalWindow())
        return false;

    auto *dialog = new QFileDialog(nullptr, QString(), startFolder(m_lastFolder));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    WidgetTheme::follow(dialog); // Qt's own dialog; a desktop's native one has its own colours
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(nameFilter(type));
    dialog->setDefaultSuffix(suffix(type));
    dialog->selectFile(proposedName);

    QObject::connect(dialog, &QDialog::finished, dialog,
                     [this, dialog, done = std::move(done)](int result) {
                         std::optional<QString> path;
                         const QStringList files = dialog->selectedFiles();
                         if (result == QDialog::Accepted && !files.isEmpty()) {
                             path = files.first();
                             m_lastFolder = QFileInfo(*path).absolutePath();
                         }
                         m_dialog.clear();
                         done(path);
                     });
    m_dialog = dialog;
    present(dialog);
    return true;
}

QString FileSaveDialog::startFolder(const QString &last)
{
    QString folder = last;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

void FileSaveDialog::present(QFileDialog *dialog)
{
    QWindow *parent = attachWindow();
    if (!parent) {
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        return;
    }
    // A top-level widget joins a QWindow through its native handle; the native dialog
    // helpers take their parent from the same transient parent.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(parent);
    dialog->open(); // modal to its window only, returns at once
}
