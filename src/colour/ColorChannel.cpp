// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "colour/ColorChannel.h"

#include "render/IconStyling.h"

namespace ColorChannels {

// Converts an icon colour channel to and from its text form and takes the automatic colour from
// IconStyling; fromRaw matches exactly, so "Duo" or empty text gives no channel.
QString raw(ColorChannel channel)
{
    return channel == ColorChannel::Duo ? QStringLiteral("duo") : QStringLiteral("main");
}

std::optional<ColorChannel> fromRaw(QStringView text)
{
    if (text == u"main")
        return ColorChannel::Main;
    if (text == u"duo")
        return ColorChannel::Duo;
    return std::nullopt;
}

QString themeDefault(bool dark)
{
    return IconStyling::autoInk(dark);
}

} // namespace ColorChannels
