#include "render/IconStyling.h"

#include "render/Renderer.h"

#include <cmath>

namespace IconStyling {

double strokeUnits(double stroke, int size)
{
    // std::round rounds halves away from zero.
    return std::round(stroke * 24.0 / size * 1000.0) / 1000.0;
}

static QString themeDefault(bool dark)
{
    return dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
}

QString inkHex(const StyleSettings &s, bool dark)
{
    return s.colorHex.value_or(themeDefault(dark));
}

QString tintHex(const StyleSettings &s, bool dark)
{
    if (s.duoHex)
        return *s.duoHex;
    return inkHex(s, dark);
}

std::optional<QString> styledSVG(const Icon &icon, const StyleSettings &s, bool dark,
                                 std::optional<int> size)
{
    const int px = size.value_or(s.size);
    std::optional<QString> svg = icon.svg(s.style, px);
    if (!svg)
        return std::nullopt;
    QString text = std::move(*svg);
    if (IconStyles::stroked(s.style))
        text = Renderer::stroked(text, strokeUnits(s.stroke, px), s.round == 0);
    return Renderer::styled(text, inkHex(s, dark), s.colorAlpha, tintHex(s, dark), s.duoAlpha);
}

QString fileName(const QString &pattern, const QString &name, IconStyle style)
{
    QString out = pattern;
    out.replace(QStringLiteral("{name}"), name);
    out.replace(QStringLiteral("{style}"), IconStyles::raw(style));
    return out;
}

} // namespace IconStyling
