// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// pictavo.app: the model, its settings and the icon actions. Warnings and info print; debug is off
// unless the logging rules switch it on (QT_LOGGING_RULES="pictavo.app.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)
