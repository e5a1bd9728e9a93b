// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/SaveDialogProvider.h"

#include <QPointer>
#include <QString>

class QFileDialog;
class QWindow;

// The desktop's save dialog: QFileDialog with native dialogs allowed, so the platform theme's
// dialog is used where there is one (the xdg-desktop-portal one in a sandbox or with
// QT_QPA_PLATFORMTHEME=xdgdesktopportal, GTK's or KDE's with their themes) and Qt's own
// otherwise. Needs a QApplication. Opens asynchronously, attached to the active window.
class FileSaveDialog final : public SaveDialogProvider {
public:
    FileSaveDialog();
    ~FileSaveDialog() override;

    bool ask(const QString &proposedName, SaveType type, Done done) override;

    // The open dialog, if any (tests answer it).
    QFileDialog *dialog() const;
    // The window a dialog attaches to: the focused window, else the first visible top-level
    // window; null when there is none (the dialog is then application-modal).
    static QWindow *attachWindow();
    // Where a dialog starts: `last` while it is a folder, else Documents, else home.
    static QString startFolder(const QString &last);
    // Shows the dialog over attachWindow(), modal to that window only; application-modal
    // when there is none.
    static void present(QFileDialog *dialog);

private:
    QPointer<QFileDialog> m_dialog;
    QString m_lastFolder; // where the last confirmed save went, for the next one
};
