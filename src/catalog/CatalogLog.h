// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// pictavo.catalog: locating, reading and decoding the catalog. Warnings and info print; debug is
// off unless the logging rules switch it on (QT_LOGGING_RULES="pictavo.catalog.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcCatalog)
