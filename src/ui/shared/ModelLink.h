// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"

#include <QObject>
#include <QPointer>

namespace ModelLink {
// Points `link` at `model`, dropping every connection `owner` made to the model it followed
// before and to its parts. False, changing nothing, when it already follows `model`.
inline bool relink(QPointer<AppModel> &link, AppModel *model, QObject *owner)
{
    if (link == model)
        return false;
    if (link) {
        link->disconnect(owner);
        for (QObject *part : link->parts())
            part->disconnect(owner);
    }
    link = model;
    return true;
}
} // namespace ModelLink
