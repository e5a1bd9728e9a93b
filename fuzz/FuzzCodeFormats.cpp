// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FuzzInput.h"
#include "render/CodeFormat.h"
#include "render/ComponentCode.h"
#include "render/IconStyling.h"

#include <QByteArray>

#include <cstdlib>

// The first byte picks the format, the second the look (style, chosen or automatic ink and
// tint, dark); the rest is the SVG text and, its first line, the icon's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const CodeFormat format = CodeFormats::all[data[0] % CodeFormats::all.size()];
    StyleSettings look;
    look.style = IconStyles::all[data[1] & 3];
    if (data[1] & 4)
        look.colorHex = QStringLiteral("#102030");
    if (data[1] & 8)
        look.duoHex = QStringLiteral("#405060");
    look.dark = data[1] & 16;
    look.size = data[1] & 32 ? 24 : 20;
    const QString text = fuzzText(data + 2, size - 2);
    const qsizetype line = text.indexOf(u'\n');
    const QString name = line < 0 ? QString() : text.left(line);
    const QString svg = line < 0 ? text : text.mid(line + 1);

    const CodeFormats::Code code = CodeFormats::code(format, name, svg, look);
    if (code.ext != CodeFormats::ext(format)
        || CodeFormats::code(format, name, svg, look).text != code.text)
        std::abort();
    // The data URI gives back the text's UTF-8, byte for byte.
    const QString uri = ComponentCode::dataUri(svg);
    const QString prefix = QStringLiteral("url(\"data:image/svg+xml,");
    if (!uri.startsWith(prefix) || !uri.endsWith(QStringLiteral("\")"))
        || QByteArray::fromPercentEncoding(
               uri.sliced(prefix.size(), uri.size() - prefix.size() - 2).toLatin1())
               != svg.toUtf8())
        std::abort();
    return 0;
}
