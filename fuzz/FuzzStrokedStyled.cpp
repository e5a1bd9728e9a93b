// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FuzzInput.h"
#include "render/Renderer.h"

#include <cstdlib>
#include <cstring>

// The first bytes choose the settings (width, sharp, opacities), the rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const double width = data[0] / 16.0;
    const bool sharp = data[1] & 1;
    const double alpha = data[2] / 255.0;
    const double tintAlpha = data[3] / 255.0;
    const QString svg = fuzzText(data + 4, size - 4);

    const QString stroked = Renderer::stroked(svg, width, sharp);
    const QString styled = Renderer::styled(stroked, QStringLiteral("#102030"), alpha,
                                            QStringLiteral("#405060"), tintAlpha);
    // Same input, same text: the result is a cache key.
    if (Renderer::styled(Renderer::stroked(svg, width, sharp), QStringLiteral("#102030"), alpha,
                         QStringLiteral("#405060"), tintAlpha)
        != styled)
        std::abort();
    // Without sharp corners only stroke widths change, and a text without any stays as it was.
    if (!sharp && !svg.contains(QLatin1String("stroke-width=\"")) && stroked != svg)
        std::abort();
    return 0;
}
