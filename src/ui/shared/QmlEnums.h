// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/IconList.h"
#include "app/Search.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "colour/ColorChannel.h"
#include "render/CodeFormat.h"

#include <QtQml/qqml.h>

// The model's enumerations under their QML names: IconStyle.Duo, CodeFormat.ReactNative,
// ThemePref.Dark, IconCollection.Favourites, ColorChannel.Duo. Their namespaces live in the
// libraries below the QML module, so each is exposed here as a foreign namespace; the search's
// own Shown likewise through its class, as Search.Favourites.
namespace IconStyleForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(IconStyles)
QML_NAMED_ELEMENT(IconStyle)
} // namespace IconStyleForeign

namespace CodeFormatForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CodeFormats)
QML_NAMED_ELEMENT(CodeFormat)
} // namespace CodeFormatForeign

namespace ThemePrefForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ThemePrefs)
QML_NAMED_ELEMENT(ThemePref)
} // namespace ThemePrefForeign

namespace IconCollectionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(IconCollections)
QML_NAMED_ELEMENT(IconCollection)
} // namespace IconCollectionForeign

namespace ColorChannelForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ColorChannels)
QML_NAMED_ELEMENT(ColorChannel)
} // namespace ColorChannelForeign

struct SearchForeign {
    Q_GADGET
    QML_FOREIGN(Search)
    QML_NAMED_ELEMENT(Search)
    QML_UNCREATABLE("The search is AppModel.search.")
};
