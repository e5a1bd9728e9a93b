#include "render/ImageCache.h"

ImageCache::ImageCache() : m_cache(defaultBudget) {}

ImageCache &ImageCache::instance()
{
    static ImageCache cache;
    return cache;
}

QImage ImageCache::find(const QString &svg, int pixels) const
{
    // object() also marks the entry as recently used.
    if (const QImage *image = m_cache.object(Key{svg, pixels}))
        return *image;
    return {};
}

void ImageCache::insert(const QString &svg, int pixels, const QImage &image)
{
    if (image.isNull())
        return;
    m_cache.insert(Key{svg, pixels}, new QImage(image), image.sizeInBytes());
}
