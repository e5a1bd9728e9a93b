// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// File names as the system stores them: bytes, usually but not always UTF-8. Qt decodes them
// as UTF-8 and turns bytes that are not into U+FFFD, so a name such as "caf\xE9" (Latin-1)
// cannot be reached again once it is a QString. Here each such byte becomes one of the lone
// surrogates U+DC80..U+DCFF instead, and encode() turns them back into the same byte, so any
// name survives the trip; valid UTF-8 reads exactly as Qt reads it.
namespace SystemPath {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &path);
// Whether Qt's own file functions reach the name `path` stands for.
bool qtCanReach(const QString &path);
} // namespace SystemPath
