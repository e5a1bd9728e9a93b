// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The shadow's bitmap: the blur kernel against a plain Gaussian, the blurred shape's symmetry,
// reach and peak, the stretchable middle of long shapes, the tint, and the cache.
#include "ui/theme/SoftShadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

struct Case {
    const char *name;
    QSizeF size;
    qreal radius;
    qreal blur;
    qreal dpr;
};

const Case kCases[] = {
    {"disc34_blur2_1x", {34, 34}, 17, 2, 1},   {"disc34_blur2_2x", {34, 34}, 17, 2, 2},
    {"pill36_blur8_1x", {40, 36}, 18, 8, 1},   {"pill36_blur8_2x", {40, 36}, 18, 8, 2},
    {"swatch_blur6_1x5", {22, 22}, 6, 6, 1.5}, {"square_blur12_1x", {30, 30}, 0, 12, 1},
    {"small_blur30_2x", {20, 12}, 4, 30, 2},
};

int at(const QImage &mask, int x, int y)
{
    return mask.constScanLine(y)[x];
}

// A plain discrete Gaussian of the old effect's deviation for a whole-pixel kernel.
std::vector<double> referenceGaussian(int reach, double deviation)
{
    std::vector<double> g;
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        g.push_back(std::exp(-i * i / (2 * deviation * deviation)));
        sum += g.back();
    }
    for (double &v : g)
        v /= sum;
    return g;
}

} // namespace

TEST(SoftShadowKernel, MatchesTheOldEffectsTaps)
{
    struct Row {
        qreal blur;
        int samples;
        qreal dpr;
        int reach;
    };
    // At 1x samples = 2 × blur + 1 is a whole-pixel Gaussian; at 2x the taps outnumber the
    // pixels of reach and close up (reach stays blur × dpr).
    const Row rows[] = {{2, 5, 1, 2},      {2, 5, 2, 4},    {8, 17, 1, 8}, {8, 17, 2, 16},
                        {12, 25, 1.5, 18}, {30, 61, 1, 30}, {6, 0, 1, 6},  {0, 1, 2, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "blur " << row.blur << " dpr " << row.dpr);
        const SoftShadow::Kernel k = SoftShadow::kernel(row.blur, row.samples, row.dpr);
        EXPECT_EQ(k.reach, row.reach);
        ASSERT_EQ(k.weights.size(), std::size_t(2 * k.reach + 1));
        double sum = 0;
        for (int i = 0; i <= 2 * k.reach; ++i) {
            sum += k.weights[std::size_t(i)];
            EXPECT_NEAR(k.weights[std::size_t(i)], k.weights[std::size_t(2 * k.reach - i)], 1e-12);
            if (i > 0 && i <= k.reach)
                EXPECT_LE(k.weights[std::size_t(i - 1)], k.weights[std::size_t(i)]);
        }
        EXPECT_NEAR(sum, 1.0, 1e-9);
        if (k.reach > 0)
            EXPECT_GT(k.weights.front(), 0.0);
    }
    // Whole-pixel kernels are the Gaussian of deviation (blur·dpr + 1) / 3.3333.
    for (const qreal blur : {2.0, 8.0, 12.0}) {
        const SoftShadow::Kernel k = SoftShadow::kernel(blur, int(2 * blur + 1), 1);
        const auto ref = referenceGaussian(int(blur), (blur + 1) / 3.3333);
        for (std::size_t i = 0; i < ref.size(); ++i)
            EXPECT_NEAR(k.weights[i], ref[i], 1e-9) << "blur " << blur << " tap " << i;
    }
    // Closed-up taps blur less: at 2x the deviation in pixels is 2·blur / 3.3333.
    const SoftShadow::Kernel k = SoftShadow::kernel(8, 17, 2);
    double variance = 0;
    for (int i = -k.reach; i <= k.reach; ++i)
        variance += k.weights[std::size_t(i + k.reach)] * i * i;
    EXPECT_NEAR(std::sqrt(variance), 16 / 3.3333, 0.15);
}

TEST(SoftShadowBitmap, APointBlursIntoTheGaussian)
{
    // A single pixel is the kernel itself, across and down.
    const SoftShadow::Kernel k = SoftShadow::kernel(6, 13, 1);
    const QImage mask = SoftShadow::blurredShape(QSizeF(1, 1), 0, k);
    ASSERT_EQ(mask.size(), QSize(13, 13));
    const auto ref = referenceGaussian(6, 7 / 3.3333);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_NEAR(at(mask, x, y), 255 * ref[std::size_t(x)] * ref[std::size_t(y)], 0.51)
                << x << "," << y;
}

TEST(SoftShadowBitmap, SymmetricPeakedAndPaddedToItsReach)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const SoftShadow::Kernel k = SoftShadow::kernel(c.blur, 0, c.dpr);
        const QSizeF device = c.size * c.dpr;
        const QImage mask = SoftShadow::blurredShape(device, c.radius * c.dpr, k);
        const int w = mask.width();
        const int h = mask.height();
        ASSERT_EQ(w, int(std::ceil(device.width())) + 2 * k.reach);
        ASSERT_EQ(h, int(std::ceil(device.height())) + 2 * k.reach);
        int peak = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_LE(std::abs(at(mask, x, y) - at(mask, w - 1 - x, y)), 1) << x << "," << y;
                ASSERT_LE(std::abs(at(mask, x, y) - at(mask, x, h - 1 - y)), 1) << x << "," << y;
                peak = std::max(peak, at(mask, x, y));
            }
        // The peak is in the middle; a shape wider than the blur stays solid there.
        EXPECT_EQ(at(mask, w / 2, h / 2), peak);
        if (std::min(device.width(), device.height()) > 2 * k.reach + 2)
            EXPECT_EQ(peak, 255);
        else
            EXPECT_LT(peak, 255);

        // Padded further, nothing lies beyond the reach: the blur fades to zero within the
        // bitmap, and the wider one holds the same values where they overlap.
        SoftShadow::Kernel wider = k;
        wider.weights.insert(wider.weights.begin(), 3, 0.0);
        wider.weights.insert(wider.weights.end(), 3, 0.0);
        wider.reach += 3;
        const QImage padded = SoftShadow::blurredShape(device, c.radius * c.dpr, wider);
        const int mid = padded.height() / 2;
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(at(padded, x, mid), 0) << x;
        EXPECT_LE(at(padded, 3, mid), 12);
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(at(padded, x + 3, mid), at(mask, x, h / 2)) << x;
    }
}

TEST(SoftShadowBitmap, LongShapesStretchTheirConstantMiddle)
{
    // A flyout 300 × 200 at 2x draws from the blur of a short one: left of the stretch mark
    // the bitmap is the full blur's, right of it the full blur's end, and between them the full
    // blur is the mark's value all along.
    const qreal dpr = 2;
    const SoftShadow::Bitmap b = SoftShadow::bitmap(QSizeF(300, 200), 10, 12, 0, dpr);
    ASSERT_GE(b.stretchX, 0);
    ASSERT_GE(b.stretchY, 0);
    const SoftShadow::Kernel k = SoftShadow::kernel(12, 0, dpr);
    const QImage full = SoftShadow::blurredShape(QSizeF(600, 400), 20, k);
    const int extraX = full.width() - b.mask.width();
    const int extraY = full.height() - b.mask.height();
    for (int y = 0; y < b.mask.height(); ++y) {
        const int fy = y <= b.stretchY ? y : y + extraY;
        for (int x = 0; x < b.mask.width(); ++x) {
            const int fx = x <= b.stretchX ? x : x + extraX;
            ASSERT_EQ(at(b.mask, x, y), at(full, fx, fy)) << x << "," << y;
        }
    }
    for (int x = b.stretchX - 1; x <= b.stretchX + extraX + 1; ++x)
        ASSERT_EQ(at(full, x, 0 + b.pad), at(b.mask, b.stretchX, b.pad)) << x;

    // A disc has nothing to stretch.
    const SoftShadow::Bitmap disc = SoftShadow::bitmap(QSizeF(34, 34), 17, 2, 0, 1);
    EXPECT_EQ(disc.stretchX, -1);
    EXPECT_EQ(disc.stretchY, -1);
}

TEST(SoftShadowBitmap, CachedPerShapeBlurAndRatio)
{
    const SoftShadow::Bitmap first = SoftShadow::bitmap(QSizeF(36, 36), 18, 2, 5, 1);
    const int computed = SoftShadow::blursComputed();
    EXPECT_EQ(SoftShadow::bitmap(QSizeF(36, 36), 18, 2, 5, 1).mask.cacheKey(),
              first.mask.cacheKey());
    // Pills of other lengths share the stretched blur.
    const SoftShadow::Bitmap wide = SoftShadow::bitmap(QSizeF(200.5, 36), 18, 8, 17, 1);
    EXPECT_EQ(SoftShadow::bitmap(QSizeF(322.46, 36), 18, 8, 17, 1).mask.cacheKey(),
              wide.mask.cacheKey());
    EXPECT_EQ(SoftShadow::blursComputed(), computed + 1);
    // Another ratio, radius or blur is another bitmap.
    EXPECT_NE(SoftShadow::bitmap(QSizeF(36, 36), 18, 2, 5, 2).mask.cacheKey(),
              first.mask.cacheKey());
    EXPECT_NE(SoftShadow::bitmap(QSizeF(36, 36), 4, 2, 5, 1).mask.cacheKey(),
              first.mask.cacheKey());
    EXPECT_NE(SoftShadow::bitmap(QSizeF(36, 36), 18, 3, 7, 1).mask.cacheKey(),
              first.mask.cacheKey());
    EXPECT_EQ(SoftShadow::blursComputed(), computed + 4);
}

TEST(SoftShadowBitmap, TintIsPremultipliedAndShared)
{
    const SoftShadow::Bitmap b = SoftShadow::bitmap(QSizeF(34, 34), 17, 2, 5, 1);
    const QColor light = QColor::fromRgbF(19 / 255.f, 23 / 255.f, 34 / 255.f, 0.10f);
    const QImage tint = SoftShadow::tinted(b, light);
    ASSERT_EQ(tint.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(tint.size(), b.mask.size());
    for (int y = 0; y < tint.height(); y += 3)
        for (int x = 0; x < tint.width(); x += 3) {
            const QRgb p = tint.pixel(x, y);
            const double m = at(b.mask, x, y);
            EXPECT_NEAR(qAlpha(p), 0.10 * m, 0.51);
            EXPECT_NEAR(qRed(p), 19 / 255.0 * 0.10 * m, 0.51);
            EXPECT_NEAR(qBlue(p), 34 / 255.0 * 0.10 * m, 0.51);
        }
    EXPECT_EQ(SoftShadow::tinted(b, light).cacheKey(), tint.cacheKey());
    EXPECT_NE(SoftShadow::tinted(b, QColor(0, 0, 0, 115)).cacheKey(), tint.cacheKey());
    EXPECT_TRUE(SoftShadow::tinted(SoftShadow::Bitmap{}, light).isNull());
}
