#include "ui/shared/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "pictavo.ui", QtInfoMsg)
