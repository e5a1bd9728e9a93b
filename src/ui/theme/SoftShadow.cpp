// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/theme/SoftShadow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Enough for every shadow a window shows at once (a few kinds, two themes), small enough to
// stay a linear scan.
constexpr std::size_t kCacheSize = 32;

// Size and radius are in device pixels, after long sides were shortened by SoftShadow::bitmap, so
// shadows of different lengths can share an entry. The blur is kept unscaled, which is why dpr
// belongs to the key.
struct BitmapEntry {
    QSizeF size;
    qreal radius;
    qreal blur;
    int samples;
    qreal dpr;
    SoftShadow::Bitmap bitmap;
};

// Keyed by the mask's QImage::cacheKey, which stays the same for copies sharing one mask; a newly
// blurred mask has another key, so an old tint cannot match it.
struct TintEntry {
    qint64 mask;
    QRgba64 color;
    QImage image;
};

// Touched only on the GUI thread (the polish pass).
std::vector<BitmapEntry> &bitmapCache()
{
    static std::vector<BitmapEntry> cache;
    return cache;
}

std::vector<TintEntry> &tintCache()
{
    static std::vector<TintEntry> cache;
    return cache;
}

// Counts the misses of the bitmap cache; a new colour alone does not raise it.
int g_blursComputed = 0;

// Most recent first; the oldest falls off the end.
template <typename Entry>
void remember(std::vector<Entry> &cache, Entry entry)
{
    cache.insert(cache.begin(), std::move(entry));
    if (cache.size() > kCacheSize)
        cache.pop_back();
}

// Moves a hit to the front, so that eviction drops the least recently used: a hit on C turns A, B,
// C into C, A, B. The pointer holds only until the cache changes again, so callers copy from it at
// once.
template <typename Entry, typename Match>
Entry *recall(std::vector<Entry> &cache, Match match)
{
    const auto it = std::find_if(cache.begin(), cache.end(), match);
    if (it == cache.end())
        return nullptr;
    std::rotate(cache.begin(), it, it + 1);
    return &cache.front();
}

// Below 1 means "derive from the blur": a blur of 8 gives 17 taps, one of 2.5 gives 7.
int effectiveSamples(qreal blur, int samples)
{
    return samples >= 1 ? samples : 2 * int(std::ceil(std::max<qreal>(0, blur))) + 1;
}

// One axis of the drawing: a part of the bitmap (in its pixels) and where it goes (in device
// pixels from the shape's top-left).
struct Span {
    qreal src0, src1, dst0, dst1;
};

int spans(qreal length, int srcLength, int pad, int stretch, std::array<Span, 3> &out)
{
    if (stretch < 0) {
        out[0] = {0, qreal(srcLength), qreal(-pad), qreal(srcLength - pad)};
        return 1;
    }
    // The middle pixel's neighbours hold the same value, so it stretches without a seam.
    const qreal c0 = stretch - 0.5;
    const qreal c1 = stretch + 0.5;
    // Measured back from the far end, so the last part keeps its scale of one bitmap pixel to one
    // device pixel.
    const qreal tail = length + pad - (srcLength - c1);
    out[0] = {0, c0, qreal(-pad), c0 - pad};
    out[1] = {c0, c1, c0 - pad, tail};
    out[2] = {c1, qreal(srcLength), tail, length + pad};
    return 3;
}

// The node owns its texture, which lives and dies on the render thread with it.
class ShadowNode : public QSGGeometryNode {
public:
    ShadowNode() : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0)
    {
        // Geometry and material are members, so the node must not be given the flags that make it
        // delete them.
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_material.setFiltering(QSGTexture::Linear);
        m_material.setFlag(QSGMaterial::Blending, true);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }
    ~ShadowNode() override { delete m_texture; }

    // Takes ownership and deletes the texture held before, so each call needs a newly made one.
    void setTexture(QSGTexture *texture)
    {
        delete m_texture;
        m_texture = texture;
        m_material.setTexture(texture);
        markDirty(DirtyMaterial);
    }
    QSGTexture *texture() const { return m_texture; }
    QSGGeometry &quads() { return m_geometry; }

private:
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    QSGTexture *m_texture = nullptr;
};

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never asks the item for a paint node.
    setFlag(ItemHasContents, true);
}

void SoftShadow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    refresh();
}

void SoftShadow::setBlur(qreal blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    Q_EMIT blurChanged();
    refresh();
}

void SoftShadow::setSamples(int samples)
{
    if (m_samples == samples)
        return;
    m_samples = samples;
    Q_EMIT samplesChanged();
    refresh();
}

// The offset only moves the quads, so a repaint is enough; the setters that change the image go
// through refresh().
void SoftShadow::setHorizontalOffset(qreal x)
{
    if (qFuzzyCompare(m_offset.x(), x))
        return;
    m_offset.setX(x);
    Q_EMIT offsetChanged();
    update();
}

void SoftShadow::setVerticalOffset(qreal y)
{
    if (qFuzzyCompare(m_offset.y(), y))
        return;
    m_offset.setY(y);
    Q_EMIT offsetChanged();
    update();
}

void SoftShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    refresh();
}

int SoftShadow::blursComputed()
{
    return g_blursComputed;
}

// Gives one weight per device pixel from -reach to +reach. The Gaussian runs over the tap number,
// not the distance: blur 8 with 9 taps at ratio 1 has r = 4 and spread 2, so the taps fall on
// every second pixel out to 8. Without reach or blur the kernel is returned as constructed.
SoftShadow::Kernel SoftShadow::kernel(qreal blur, int samples, qreal dpr)
{
    Kernel k;
    const qreal radius = std::max<qreal>(0, blur * dpr);
    // The old effect held its samples and kernel radius in ints: truncated, not rounded.
    const int taps = int(effectiveSamples(blur, samples) * dpr);
    const int r = std::max(0, taps / 2);
    if (r == 0 || radius <= 0)
        return k;
    const qreal deviation = std::max<qreal>(0.00001, (radius + 1.0) / 3.3333);
    // With fewer taps than pixels of reach, the taps spread apart; with more, they close up.
    const qreal spread = radius / r;
    // The small subtraction keeps a product a hair above a whole number from adding a pixel of
    // reach.
    k.reach = int(std::ceil(r * spread - 1e-9));
    k.weights.assign(std::size_t(2 * k.reach + 1), 0.0);
    // Dividing by the sum makes the weights add up to 1, so the inside of a large shape keeps its
    // full opacity.
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += std::exp(-double(i) * i / (2 * deviation * deviation));
    for (int i = -r; i <= r; ++i) {
        const double w = std::exp(-double(i) * i / (2 * deviation * deviation)) / sum;
        // A tap between two pixels is shared by them: at 2.5, offsets 2 and 3 get half its weight
        // each.
        const double pos = i * spread;
        const double floorPos = std::floor(pos + 1e-9);
        const double f = std::max(0.0, pos - floorPos);
        const int at = int(floorPos) + k.reach;
        k.weights[std::size_t(at)] += w * (1 - f);
        // An outermost tap exactly on the reach has no pixel beyond it; writing there would run
        // past the end of the weights.
        if (f > 1e-9)
            k.weights[std::size_t(at + 1)] += w * f;
    }
    return k;
}

// Expects device pixels. The image is larger than the shape by the kernel's reach on each side,
// which gives the blur room to fade out.
QImage SoftShadow::blurredShape(QSizeF size, qreal radius, const Kernel &kernel)
{
    const int pad = kernel.reach;
    const int w = int(std::ceil(size.width() - 1e-9)) + 2 * pad;
    const int h = int(std::ceil(size.height() - 1e-9)) + 2 * pad;
    if (size.isEmpty() || w <= 0 || h <= 0)
        return {};
    QImage shape(w, h, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const QRectF rect(QPointF(pad, pad), size);
        const qreal r = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) / 2);
        if (r > 0)
            p.drawRoundedRect(rect, r, r);
        else
            p.drawRect(rect);
    }

    // Separable: along the rows into floats, then down the columns; outside the image is clear.
    const int reach = kernel.reach;
    const double *weights = kernel.weights.data();
    // Floats carry the fractions to the second pass, so rounding to 8 bits happens once.
    std::vector<float> across(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *line = shape.constScanLine(y);
        float *out = across.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            double v = 0;
            const int from = std::max(0, x - reach);
            const int to = std::min(w - 1, x + reach);
            for (int s = from; s <= to; ++s)
                v += weights[s - x + reach] * line[s];
            out[x] = float(v);
        }
    }
    QImage result(w, h, QImage::Format_Alpha8);
    std::vector<double> column(static_cast<std::size_t>(w));
    // Adds whole weighted rows into `column` instead of walking down each column, so memory is
    // read in order.
    for (int y = 0; y < h; ++y) {
        std::fill(column.begin(), column.end(), 0.0);
        const int from = std::max(0, y - reach);
        const int to = std::min(h - 1, y + reach);
        for (int s = from; s <= to; ++s) {
            const double wgt = weights[s - y + reach];
            const float *in = across.data() + std::size_t(s) * w;
            for (int x = 0; x < w; ++x)
                column[std::size_t(x)] += wgt * in[x];
        }
        uchar *out = result.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = uchar(std::clamp(std::lround(column[std::size_t(x)]), 0L, 255L));
    }
    return result;
}

// The mask carries no colour; tinted() adds it. With corner 4 and reach 8 the span is 30, so a
// side of 100 is drawn as 30 and stretched later, while one of 31 or less is drawn whole.
SoftShadow::Bitmap SoftShadow::bitmap(QSizeF size, qreal radius, qreal blur, int samples, qreal dpr)
{
    // Resolved before the lookup, so an unset sample count and the same number given outright
    // share an entry.
    const int taps = effectiveSamples(blur, samples);
    const Kernel k = kernel(blur, taps, dpr);
    const QSizeF device = size * dpr;
    const qreal corner = std::clamp<qreal>(radius * dpr, 0,
                                           std::min(device.width(), device.height()) / 2);
    // A longer side than this has a stretch of constant shadow in its middle: the blur of the
    // corners and of a few straight pixels is all there is to draw.
    const int span = 2 * (int(std::ceil(corner)) + k.reach + 3);
    const bool stretchX = device.width() > span + 1;
    const bool stretchY = device.height() > span + 1;
    const QSizeF shape(stretchX ? span : device.width(), stretchY ? span : device.height());

    auto &cache = bitmapCache();
    if (BitmapEntry *hit = recall(cache, [&](const BitmapEntry &e) {
            return e.size == shape && e.radius == corner && e.blur == blur && e.samples == taps
                   && e.dpr == dpr;
        }))
        return hit->bitmap;

    Bitmap b;
    b.mask = blurredShape(shape, corner, k);
    b.pad = k.reach;
    // The shape's middle, counted from the image's edge. There the kernel meets neither a corner
    // nor an end, by a margin of 3 pixels; -1 marks an axis that is not stretched.
    b.stretchX = stretchX ? b.pad + span / 2 : -1;
    b.stretchY = stretchY ? b.pad + span / 2 : -1;
    ++g_blursComputed;
    remember(cache, BitmapEntry{shape, corner, blur, taps, dpr, b});
    return b;
}

QImage SoftShadow::tinted(const Bitmap &bitmap, const QColor &color)
{
    if (bitmap.mask.isNull())
        return {};
    const qint64 key = bitmap.mask.cacheKey();
    const QRgba64 rgba = color.rgba64();
    auto &cache = tintCache();
    if (TintEntry *hit = recall(cache, [&](const TintEntry &e) {
            return e.mask == key && e.color == rgba;
        }))
        return hit->image;

    const QImage &mask = bitmap.mask;
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    // Premultiplied, as the format requires: red at alpha 0.5 under a mask value of 200 gives red
    // 100 and alpha 100.
    const float a = float(color.alphaF());
    const float pr = float(color.redF()) * a;
    const float pg = float(color.greenF()) * a;
    const float pb = float(color.blueF()) * a;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *in = mask.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const float m = in[x];
            line[x] = qRgba(int(std::lround(pr * m)), int(std::lround(pg * m)),
                            int(std::lround(pb * m)), int(std::lround(a * m)));
        }
    }
    remember(cache, TintEntry{key, rgba, out});
    return out;
}

qreal SoftShadow::devicePixelRatio() const
{
    if (const QQuickWindow *w = window())
        return w->effectiveDevicePixelRatio();
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Polishing is only scheduled here, so several property changes before the next frame cost one
// updatePolish(). Changes made while hidden or without a window are just stored; itemChange()
// calls back here later.
void SoftShadow::refresh()
{
    // A hidden shadow (a primary pill at rest) waits until it shows.
    if (window() && isVisible())
        polish();
}

// Prepares on the GUI thread what updatePaintNode() draws: size and blur give the mask, the mask
// and colour give the image.
void SoftShadow::updatePolish()
{
    const qreal dpr = devicePixelRatio();
    Bitmap next;
    if (width() > 0 && height() > 0)
        next = bitmap(size(), m_radius, m_blur, m_samples, dpr);
    const QImage image = tinted(next, m_color);
    m_bitmap = next;
    m_dpr = dpr;
    // Cache hits share their pixels and so their key; an equal key means the texture can stay.
    if (image.cacheKey() != m_image.cacheKey() || image.isNull() != m_image.isNull()) {
        m_image = image;
        m_imageChanged = true;
        ++m_bitmapChanges;
        Q_EMIT bitmapChangesChanged();
    }
    // Needed even with the same image: a stretched shadow that grows keeps its bitmap but needs
    // new quads.
    update();
}

// Runs while the GUI thread is blocked, which is why it may read the item's members.
QSGNode *SoftShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<ShadowNode *>(old);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new ShadowNode;
        // A new node has no texture, even when the image has not changed since the last one.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        // Small shadows share an atlas texture and draw in the same batch as their neighbours.
        node->setTexture(
            window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
        m_imageChanged = false;
    }

    // The ratio the image was made for, so quads and bitmap agree until the next polish.
    const qreal dpr = m_dpr > 0 ? m_dpr : 1.0;
    std::array<Span, 3> xs{};
    std::array<Span, 3> ys{};
    const int nx = spans(width() * dpr, m_image.width(), m_bitmap.pad, m_bitmap.stretchX, xs);
    const int ny = spans(height() * dpr, m_image.height(), m_bitmap.pad, m_bitmap.stretchY, ys);
    // In an atlas the image fills only part of the texture, so the coordinates below are mapped
    // into that part.
    const QRectF sub = node->texture()->normalizedTextureSubRect();
    const qreal sw = m_image.width();
    const qreal sh = m_image.height();

    QSGGeometry &g = node->quads();
    // Two triangles for each part: 6 vertices unstretched, 54 when both axes stretch.
    g.allocate(nx * ny * 6);
    QSGGeometry::TexturedPoint2D *v = g.vertexDataAsTexturedPoint2D();
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float x0 = float(xs[i].dst0 / dpr + m_offset.x());
            const float x1 = float(xs[i].dst1 / dpr + m_offset.x());
            const float y0 = float(ys[j].dst0 / dpr + m_offset.y());
            const float y1 = float(ys[j].dst1 / dpr + m_offset.y());
            const float u0 = float(sub.x() + xs[i].src0 / sw * sub.width());
            const float u1 = float(sub.x() + xs[i].src1 / sw * sub.width());
            const float v0 = float(sub.y() + ys[j].src0 / sh * sub.height());
            const float v1 = float(sub.y() + ys[j].src1 / sh * sub.height());
            v[0].set(x0, y0, u0, v0);
            v[1].set(x1, y0, u1, v0);
            v[2].set(x0, y1, u0, v1);
            v[3].set(x1, y0, u1, v0);
            v[4].set(x1, y1, u1, v1);
            v[5].set(x0, y1, u0, v1);
            v += 6;
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

void SoftShadow::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A scene change also reports leaving a window; refresh() then does nothing.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refresh();
    if (change == ItemVisibleHasChanged && value.boolValue)
        refresh();
    QQuickItem::itemChange(change, value);
}

void SoftShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move within the parent leaves the bitmap valid, so only a new size goes through polishing.
    if (newGeometry.size() != oldGeometry.size())
        refresh();
    else if (newGeometry != oldGeometry)
        update();
}
