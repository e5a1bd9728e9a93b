#include "updates/UpdatesLog.h"

Q_LOGGING_CATEGORY(lcUpdates, "pictavo.updates", QtInfoMsg)
