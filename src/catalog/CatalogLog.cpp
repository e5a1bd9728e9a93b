#include "catalog/CatalogLog.h"

Q_LOGGING_CATEGORY(lcCatalog, "pictavo.catalog", QtInfoMsg)
