#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace AtomicFile {
// Writes the bytes to a temporary file beside `path` and renames it over `path` once all of
// them are on disk, so a failure leaves an existing file as it was. Returns why it failed, or
// no value.
std::optional<QString> write(const QString &path, const QByteArray &data);
} // namespace AtomicFile
