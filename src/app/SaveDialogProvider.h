// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <optional>

// The one file type a save offers.
enum class SaveType { svg, png };

// Asks the user where to save a file. The app installs the desktop's save dialog
// (FileSaveDialog); tests install one that answers by itself.
class SaveDialogProvider {
public:
    // The chosen destination, or no value when the user cancelled.
    using Done = std::function<void(std::optional<QString> path)>;

    virtual ~SaveDialogProvider() = default;

    // Offers `proposedName` as the file name and `type` as the only file type. Returns false
    // when no dialog can be shown now (one is already up): the request is dropped and `done`
    // is never called. Otherwise `done` runs exactly once, now or later, unless the provider
    // is destroyed first.
    virtual bool ask(const QString &proposedName, SaveType type, Done done) = 0;
};
