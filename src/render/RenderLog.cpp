#include "render/RenderLog.h"

Q_LOGGING_CATEGORY(lcRender, "pictavo.render", QtInfoMsg)
