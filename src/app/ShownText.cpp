// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/ShownText.h"

#include <QCoreApplication>

namespace ShownText {

QString styleLabel(IconStyle style)
{
    switch (style) {
    //: The icon style drawn with lines only.
    case IconStyle::Line: return QCoreApplication::translate("IconStyles", "Line");
    case IconStyle::Duo: return QCoreApplication::translate("IconStyles", "Two-tone");
    case IconStyle::Duotone: return QCoreApplication::translate("IconStyles", "Duotone");
    //: The icon style drawn as filled shapes (not a colour).
    case IconStyle::Solid: return QCoreApplication::translate("IconStyles", "Fill");
    }
    return IconStyles::label(style);
}

QString strokelessReason(IconStyle style)
{
    if (IconStyles::stroked(style))
        return {};
    //: Why the corner and stroke controls are off. %1: an icon style, such as Fill.
    return QCoreApplication::translate("IconStyles", "%1 icons are drawn without strokes")
        .arg(styleLabel(style));
}

QString formatLabel(CodeFormat format)
{
    // The others are the frameworks' names.
    switch (format) {
    case CodeFormat::DataUri: return QCoreApplication::translate("CodeFormats", "SVG data URI");
    case CodeFormat::Symbol: return QCoreApplication::translate("CodeFormats", "Sprite symbol");
    default: return CodeFormats::label(format);
    }
}

QString exportTitle(CodeFormat format)
{
    if (format == CodeFormat::Svg)
        return QCoreApplication::translate("CodeFormats", "Export SVG…");
    //: %1: a code format, such as React.
    return QCoreApplication::translate("CodeFormats", "Copy as %1").arg(formatLabel(format));
}

} // namespace ShownText
