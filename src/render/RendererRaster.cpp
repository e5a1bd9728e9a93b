// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/ImageCache.h"
#include "render/Renderer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// Only these can make QtSvg 6 read outside the text: an element named image (matched by local
// name, whatever its prefix), a processing instruction, a DTD's entities (which can spell out
// either), and an entity or character reference. "@import" is QtSvg's to ignore today, and
// stripped too so that a newer QtSvg cannot start fetching it. Other references (use, url(),
// fill="url(…)") are only ever looked up by id inside the same document.
bool mayReachOutside(QStringView svg)
{
    return svg.contains(u"image") || svg.contains(u"<?") || svg.contains(u"<!")
           || svg.contains(u'&') || svg.contains(u"@import", Qt::CaseInsensitive);
}

// CSS text without its @import rules (each up to its semicolon, or to the end).
QString withoutImports(QString css)
{
    qsizetype at = 0;
    while ((at = css.indexOf(u"@import", at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = css.indexOf(u';', at);
        css.remove(at, end < 0 ? css.size() - at : end + 1 - at);
    }
    return css;
}

} // namespace

namespace Renderer {

QString withoutExternalReferences(const QString &svg)
{
    if (!mayReachOutside(svg))
        return svg;
    // QtSvg parses with QXmlStreamReader and no namespace processing; the same reader here sees
    // exactly the elements it would, entities expanded.
    QXmlStreamReader in(svg);
    in.setNamespaceProcessing(false);
    QString out;
    QXmlStreamWriter writer(&out);
    int skipped = 0;              // depth inside a dropped image
    std::vector<bool> styleStack; // whether each open element is a <style>
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            if (skipped > 0 || in.name() == u"image") {
                ++skipped;
                break;
            }
            writer.writeStartElement(in.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : in.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(),
                                      attribute.value().toString());
            styleStack.push_back(in.name() == u"style");
            break;
        case QXmlStreamReader::EndElement:
            if (skipped > 0) {
                --skipped;
                break;
            }
            writer.writeEndElement();
            styleStack.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            if (skipped > 0)
                break;
            QString text = in.text().toString();
            if (!styleStack.empty() && styleStack.back())
                text = withoutImports(std::move(text));
            if (in.isCDATA())
                writer.writeCDATA(text);
            else
                writer.writeCharacters(text);
            break;
        }
        default: // the declaration, DTD, processing instructions, comments, entity references
            break;
        }
    }
    // A document QtSvg would stop reading at an error stays cut there (and unclosed), so it
    // fails to draw as before; only the files it would have read on the way are gone.
    return out;
}

bool drawsText(const QString &svg)
{
    // Loose on purpose: anything that reads like such an element counts, as a wrong "no"
    // would end the process in the font database.
    const QString drawable = withoutExternalReferences(svg);
    return drawable.contains(u"<text", Qt::CaseInsensitive)
           || drawable.contains(u":text", Qt::CaseInsensitive);
}

QImage rasterise(const QString &svg, int pixels)
{
    if (pixels <= 0 || svg.isEmpty())
        return {};
    // From characters, not bytes: a byte-level reader would honour an encoding declaration or
    // a UTF-16 guess and could see markup the check above never saw.
    const QString drawable = withoutExternalReferences(svg);
    QXmlStreamReader xml(drawable);
    QSvgRenderer renderer(&xml);
    if (!renderer.isValid())
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The document's view box (24 units) is stretched over the whole square.
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    // The image keeps the raster paint engine a painter made for it (about 7 kB, more than a
    // small icon's pixels) for as long as it lives; a copy carries the pixels alone.
    return image.copy();
}

QImage image(const QString &svg, int pixels)
{
    ImageCache &cache = ImageCache::instance();
    QImage cached = cache.find(svg, pixels);
    if (!cached.isNull())
        return cached;
    QImage drawn = rasterise(svg, pixels);
    cache.insert(svg, pixels, drawn); // a failure (null image) is never kept: the next call retries
    return drawn;
}

namespace {

std::optional<QByteArray> encoded(const QImage &drawn)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !drawn.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> png(const QString &svg, int pixels, int points)
{
    QImage drawn = image(svg, pixels);
    if (drawn.isNull() || points <= 0)
        return std::nullopt;
    // PNG keeps whole pixels per metre: 384 dpi is 15118. Set on our copy, so the cached image
    // the grid shares keeps its own.
    constexpr double pointsPerMetre = 96 / 0.0254;
    const int perMetre = qRound(pointsPerMetre * pixels / points);
    if (perMetre <= 0)
        return std::nullopt;
    drawn.setDotsPerMeterX(perMetre);
    drawn.setDotsPerMeterY(perMetre);
    return encoded(drawn);
}

std::optional<QByteArray> png(const QString &svg, int pixels)
{
    const QImage drawn = image(svg, pixels);
    if (drawn.isNull())
        return std::nullopt;
    return encoded(drawn);
}

} // namespace Renderer
