// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// pictavo.render: the SVG text pipeline, the code formats and rasterisation. Warnings and info
// print; debug is off unless the logging rules switch it on
// (QT_LOGGING_RULES="pictavo.render.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcRender)
