// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The conventions the app's text pipeline relies on, checked on every stored document.
namespace OutputChecks {
enum class Secondary { None, Required, Allowed };
// Empty when the document follows them; otherwise what is wrong.
QString check(const QString &svg, Secondary secondary);
} // namespace OutputChecks
