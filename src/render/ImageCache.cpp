// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/ImageCache.h"

#include <algorithm>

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
    m_cache.insert(Key{svg, pixels}, new QImage(image), cost(svg, image));
}

qsizetype ImageCache::cost(const QString &svg, const QImage &image)
{
    // A text built by appending may hold more than its size; a raw-data view holds nothing.
    const qsizetype chars = std::max(svg.capacity(), svg.size());
    return chars * qsizetype(sizeof(QChar)) + image.sizeInBytes() + entryOverhead;
}
