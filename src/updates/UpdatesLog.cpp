// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "updates/UpdatesLog.h"

Q_LOGGING_CATEGORY(lcUpdates, "pictavo.updates", QtInfoMsg)
