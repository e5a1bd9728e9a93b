// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// pictavo.ui: the QML module's C++ items and the engine's set-up. Warnings and info print; debug is
// off unless the logging rules switch it on (QT_LOGGING_RULES="pictavo.ui.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcUi)
