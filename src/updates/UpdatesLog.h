// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// pictavo.updates: the update check and its feed. Warnings and info print; debug is off unless the
// logging rules switch it on (QT_LOGGING_RULES="pictavo.updates.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcUpdates)
