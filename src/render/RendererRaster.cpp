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
