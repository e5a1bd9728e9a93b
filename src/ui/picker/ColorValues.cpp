// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/picker/ColorValues.h"

#include "colour/Color.h"
#include "render/IconStyling.h"

namespace {

// The model's colour texts ("" for none) as the look they stand for, so the swatches show
// exactly the colours the drawing gets.
StyleSettings look(const QString &colorHex, const QString &duoHex, bool dark)
{
    StyleSettings s;
    if (!colorHex.isEmpty())
        s.colorHex = colorHex;
    if (!duoHex.isEmpty())
        s.duoHex = duoHex;
    s.dark = dark;
    return s;
}

} // namespace

QColor ColorValues::color(const QString &hex, qreal alpha) const
{
    const Color c = Color::fromHex(hex);
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(alpha));
}

QString ColorValues::mainHex(const QString &colorHex, bool dark) const
{
    return IconStyling::inkHex(look(colorHex, QString(), dark));
}

QString ColorValues::tintHex(const QString &duoHex, const QString &colorHex, bool dark) const
{
    return IconStyling::tintHex(look(colorHex, duoHex, dark));
}
