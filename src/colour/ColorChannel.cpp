/*
 * Converts the two icon colour channels to and from their text form, and takes the automatic
 * colour for a light or dark scheme from IconStyling::autoInk().
 */
#include "colour/ColorChannel.h"

#include "render/IconStyling.h"

namespace ColorChannels {

QString raw(ColorChannel channel)
{
    return channel == ColorChannel::duo ? QStringLiteral("duo") : QStringLiteral("main");
}

std::optional<ColorChannel> fromRaw(QStringView text)
{
    if (text == u"main")
        return ColorChannel::main;
    if (text == u"duo")
        return ColorChannel::duo;
    return std::nullopt;
}

QString themeDefault(bool dark)
{
    return IconStyling::autoInk(dark);
}

} // namespace ColorChannels
