// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "pictavo.ui", QtInfoMsg)
