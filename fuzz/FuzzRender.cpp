// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QXmlStreamReader>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

// Catalog bytes all the way to pixels: the bytes are loaded as a catalog file, and the first
// icons' drawings are styled and rasterised, so faults in QtSvg's input, the text rewrites and
// the reference stripping show up here too. The first two bytes choose the look and the edge.

namespace {

// The text QtSvg gets holds no image element and no processing instruction, whatever the input.
void checkSelfContained(const QString &svg)
{
    QXmlStreamReader xml(Renderer::withoutExternalReferences(svg));
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if ((token == QXmlStreamReader::StartElement && xml.name() == u"image")
            || token == QXmlStreamReader::ProcessingInstruction || token == QXmlStreamReader::DTD)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts, for <text>, need a GUI application; the offscreen platform is enough.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qargc = 1;
    static QGuiApplication *app = new QGuiApplication(qargc, *argv); // lives to the end
    (void)app;
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const IconStyle styles[] = {IconStyle::Line, IconStyle::Duo, IconStyle::Duotone,
                                       IconStyle::Solid};
    static const int sizes[] = {16, 20, 24};
    StyleSettings look;
    look.style = styles[data[0] & 3];
    look.size = sizes[(data[0] >> 2) % 3];
    look.stroke = 1.0 + ((data[0] >> 4) & 3) * 0.25;
    look.round = data[0] & 0x40 ? 0 : 2;
    if (data[0] & 0x80)
        look.colorHex = QStringLiteral("#336699");
    const int pixels = 1 + data[1] % 48;

    // Loaded as a file, as the app and the CLI do.
    const int fd = memfd_create("catalog", 0);
    if (fd < 0)
        std::abort();
    for (size_t done = 2; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    auto loaded = Catalog::load(QStringLiteral("/proc/self/fd/%1").arg(fd));
    close(fd);
    const Catalog *catalog = std::get_if<Catalog>(&loaded);
    if (!catalog)
        return 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(catalog->icons.size(), 3); ++i) {
        const std::optional<QString> svg = IconStyling::styledSVG(catalog->icons.at(i), look);
        if (!svg)
            continue;
        checkSelfContained(*svg);
        const QImage image = Renderer::rasterise(*svg, pixels);
        if (!image.isNull() && (image.width() != pixels || image.height() != pixels))
            std::abort();
    }
    return 0;
}
