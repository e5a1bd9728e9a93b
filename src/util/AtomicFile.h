// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace AtomicFile {
// Writes the bytes to a temporary file beside `path` and renames it over `path` once all of
// them are on disk, so a failure leaves an existing file as it was. A symlink at `path` is
// followed: this is for a file the user picked (the save dialog) or a build output. Returns
// why it failed, or no value.
std::optional<QString> write(const QString &path, const QByteArray &data);

// What place() does when the name is in use (by a file, a folder, a symlink, dangling or not).
enum class Taken { replace, keep };

struct Failure {
    QString message;
    bool taken = false; // Taken::keep, and the name was in use
};

// How place() claims a free name without replacing; each later one is the fallback for a file
// system that lacks the one before. Exposed so tests can run each of them.
enum class Claim { renameNoReplace, link, exclusiveCreate };

// Writes the bytes into a new temporary file in the folder of `path` and then gives it the
// name itself, so nothing outside that folder is ever created or changed:
// - replace: renamed over whatever entry holds the name; a symlink there is replaced, never
//   followed, and a regular file keeps its permissions (one that is not writable is refused);
//   a folder, a device, a FIFO or a socket is never replaced;
// - keep: the name is claimed only if nobody holds it, decided by the file system in one
//   step, so of several writers racing for one name exactly one wins and the others get
//   `taken`.
// `path` is in SystemPath form. Returns why it failed, or no value.
std::optional<Failure> place(const QString &path, const QByteArray &data, Taken taken);
std::optional<Failure> place(const QString &path, const QByteArray &data, Taken taken, Claim first);

// What a file of this st_mode is, for a message: "a FIFO", "a character device", ...
QString kindOf(unsigned mode);
} // namespace AtomicFile
