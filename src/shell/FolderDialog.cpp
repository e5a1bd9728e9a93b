// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/FolderDialog.h"

#include "shell/FileSaveDialog.h"
#include "shell/WidgetTheme.h"

#include <QFileDialog>
#include <QGuiApplication>

// Asks for a folder without blocking: ask() builds and shows a chooser, and its finished signal
// later hands the answer to the callback. m_dialog ties the steps together: while set it makes
// ask() refuse, and the destructor deletes through it. A confirmed folder becomes the next
// chooser's starting point.
FolderDialog::FolderDialog() = default;

FolderDialog::~FolderDialog()
{
    // Closing here reports nothing: the model that asked is going away too.
    delete m_dialog.data();
}

QFileDialog *FolderDialog::dialog() const
{
    return m_dialog.data();
}

bool FolderDialog::ask(const QString &title, Done done)
{
    // One chooser at a time; none over another modal window.
    if (m_dialog || QGuiApplication::modalWindow())
        return false;

    auto *dialog = new QFileDialog(nullptr, title, FileSaveDialog::startFolder(m_lastFolder));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    WidgetTheme::follow(dialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);

    QObject::connect(dialog, &QDialog::finished, dialog,
                     [this, dialog, done = std::move(done)](int result) {
                         // Stays empty on cancel, so the callback runs either way.
                         std::optional<QString> chosen;
                         const QStringList folders = dialog->selectedFiles();
                         if (result == QDialog::Accepted && !folders.isEmpty()) {
                             chosen = folders.first();
                             m_lastFolder = *chosen;
                         }
                         // Cleared before the callback because WA_DeleteOnClose deletes the dialog
                         // only later; until then m_dialog would still make ask() refuse.
                         m_dialog.clear();
                         done(chosen);
                     });
    m_dialog = dialog;
    FileSaveDialog::present(dialog);
    return true;
}
