// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/RenderLog.h"

Q_LOGGING_CATEGORY(lcRender, "pictavo.render", QtInfoMsg)
