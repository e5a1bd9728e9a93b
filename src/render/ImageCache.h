#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// The process-wide cache of rasterised icons. The key is the complete SVG text plus the edge in
// pixels: the values are bitmaps, so one text drawn at 24 and at 96 pixels is two different
// images. Cost is the bitmap's byte size, bounded by a fixed memory budget; evicted entries are
// simply drawn again. Not thread-safe: use from the main (GUI) thread only.
class ImageCache
{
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

    static ImageCache &instance();

    // The cached image, or a null image.
    QImage find(const QString &svg, int pixels) const;
    // Caches a drawn image (never a null one); an image larger than the whole budget is not kept.
    void insert(const QString &svg, int pixels, const QImage &image);

    qsizetype budget() const { return m_cache.maxCost(); }
    qsizetype used() const { return m_cache.totalCost(); }

private:
    ImageCache();

    QCache<Key, QImage> m_cache;
};

inline size_t qHash(const ImageCache::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.svg, key.pixels);
}
