// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/FolderDialogProvider.h"

#include <QPointer>
#include <QString>

class QFileDialog;

// The desktop's folder chooser for exports of several icons: QFileDialog in directory mode
// with native dialogs allowed, so the platform theme's chooser appears where there is one (the
// desktop portal's, GTK's or KDE's) and Qt's own otherwise. Needs a QApplication. Opens
// asynchronously, attached to the active window, at the folder chosen last.
class FolderDialog final : public FolderDialogProvider {
public:
    FolderDialog();
    ~FolderDialog() override;

    bool ask(const QString &title, Done done) override;

    // The open chooser, if any (tests answer it).
    QFileDialog *dialog() const;

private:
    QPointer<QFileDialog> m_dialog;
    QString m_lastFolder;
};
