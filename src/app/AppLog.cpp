// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "pictavo.app", QtInfoMsg)
