#include "render/ImageCache.h"
#include "render/Renderer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Renderer {

QImage rasterise(const QString &svg, int pixels)
{
    if (pixels <= 0 || svg.isEmpty())
        return {};
    QSvgRenderer renderer(svg.toUtf8());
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
    return image;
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

std::optional<QByteArray> png(const QString &svg, int pixels)
{
    const QImage drawn = image(svg, pixels);
    if (drawn.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !drawn.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace Renderer
