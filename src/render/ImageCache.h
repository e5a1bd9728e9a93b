// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// The process-wide cache of rasterised icons. The key is the complete SVG text plus the edge in
// pixels: the values are bitmaps, so one text drawn at 24 and at 96 pixels is two different
// images. An entry costs what it holds (see cost()), bounded by a fixed memory budget; evicted
// entries are simply drawn again. Not thread-safe: use from the main (GUI) thread only.
class ImageCache {
public:
    struct Key {
        QString svg;
        int pixels = 0;
        friend bool operator==(const Key &a, const Key &b)
        {
            return a.pixels == b.pixels && a.svg == b.svg;
        }
    };

    static constexpr qsizetype defaultBudget = qsizetype(256) * 1024 * 1024;
    // The cache's node and hash slot, the QImage and its data header, and the allocator's
    // headers and rounding: about 300-350 bytes measured on 64-bit Linux, rounded up.
    static constexpr qsizetype entryOverhead = 512;

    // The bytes an entry keeps alive: the key's text (UTF-16, its whole allocation), the
    // bitmap and the overhead. At one device pixel a 20-point icon's text (about 2.6 kB) costs
    // more than its bitmap (1.6 kB).
    static qsizetype cost(const QString &svg, const QImage &image);

    static ImageCache &instance();

    // The cached image, or a null image.
    QImage find(const QString &svg, int pixels) const;
    // Caches a drawn image (never a null one); an image larger than the whole budget is not kept.
    void insert(const QString &svg, int pixels, const QImage &image);

    qsizetype budget() const { return m_cache.maxCost(); }
    qsizetype used() const { return m_cache.totalCost(); }
    qsizetype count() const { return m_cache.count(); }
    // Tests and benchmarks only; the app keeps the default.
    void setBudget(qsizetype bytes) { m_cache.setMaxCost(bytes); }

private:
    ImageCache();

    QCache<Key, QImage> m_cache;
};

inline size_t qHash(const ImageCache::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.svg, key.pixels);
}
