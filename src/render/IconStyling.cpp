// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/IconStyling.h"

#include "render/Renderer.h"
#include "render/SvgSanitizer.h"

#include <cmath>

namespace IconStyling {

// Stroke 1.5 at size 28 gives 1.285714..., rounded to 1.286; size must not be zero.
double strokeUnits(double stroke, int size)
{
    // std::round rounds halves away from zero.
    return std::round(stroke * 24.0 / size * 1000.0) / 1000.0;
}

QString autoInk(bool dark)
{
    return dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
}

QString inkHex(const StyleSettings &s)
{
    return s.colorHex.value_or(autoInk(s.dark));
}

QString tintHex(const StyleSettings &s)
{
    // With neither colour set, dark gives #FFFFFF for tint and ink alike.
    if (s.duoHex)
        return *s.duoHex;
    return inkHex(s);
}

std::optional<QString> styledSVG(const Icon &icon, const StyleSettings &s)
{
    const std::optional<QString> stored = icon.svg(s.style, s.size);
    if (!stored)
        return std::nullopt;
    // The gate: every output starts here, so nothing reads a drawing outside the subset.
    std::optional<QString> svg = SvgSanitizer::sanitize(*stored);
    if (!svg)
        return std::nullopt;
    QString text = std::move(*svg);
    if (IconStyles::stroked(s.style))
        text = Renderer::stroked(text, strokeUnits(s.stroke, s.size), s.round == 0);
    return Renderer::styled(text, inkHex(s), s.colorAlpha, tintHex(s), s.duoAlpha);
}

QString defaultPattern()
{
    return QStringLiteral("{name}-{style}");
}

QString fileName(const QString &pattern, const QString &name, IconStyle style)
{
    // One pass over the pattern: a word inside the substituted name ("{style}" as an icon's
    // name) is text, never expanded in its turn.
    static const QString nameWord = QStringLiteral("{name}");
    static const QString styleWord = QStringLiteral("{style}");
    const QString styleText = IconStyles::raw(style);
    QString out;
    out.reserve(pattern.size() + name.size());
    for (qsizetype i = 0; i < pattern.size();) {
        if (QStringView(pattern).sliced(i).startsWith(nameWord)) {
            out += name;
            i += nameWord.size();
        } else if (QStringView(pattern).sliced(i).startsWith(styleWord)) {
            out += styleText;
            i += styleWord.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace IconStyling
