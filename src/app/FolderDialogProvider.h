// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <optional>

// Asks the user for a folder to export into. The app installs the desktop's folder chooser
// (FolderDialog); tests install one that answers by itself.
class FolderDialogProvider {
public:
    // The chosen folder, or no value when the user cancelled.
    using Done = std::function<void(std::optional<QString> folder)>;

    virtual ~FolderDialogProvider() = default;

    // `title` says what the folder is for. Returns false when no chooser can be shown now (one
    // is already up): the request is dropped and `done` is never called. Otherwise `done` runs
    // exactly once, now or later, unless the provider is destroyed first.
    virtual bool ask(const QString &title, Done done) = 0;
};
