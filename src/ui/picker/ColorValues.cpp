#include "ui/picker/ColorValues.h"

#include "colour/Color.h"
#include "colour/ColorChannel.h"

QColor ColorValues::color(const QString &hex, qreal alpha) const
{
    const Color c = Color::fromHex(hex);
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(alpha));
}

QString ColorValues::mainHex(const QString &colorHex, bool dark) const
{
    return colorHex.isEmpty() ? ColorChannels::themeDefault(dark) : colorHex;
}

QString ColorValues::tintHex(const QString &duoHex, const QString &colorHex, bool dark) const
{
    return duoHex.isEmpty() ? mainHex(colorHex, dark) : duoHex;
}
