// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/CatalogLog.h"

Q_LOGGING_CATEGORY(lcCatalog, "pictavo.catalog", QtInfoMsg)
