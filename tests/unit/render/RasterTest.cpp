#include "render/ImageCache.h"
#include "render/Renderer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A filled square in the middle of the view box: the border of the image stays uncovered.
QString square(const char *fill = "#FF0000", const char *opacity = "1")
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                          "viewBox=\"0 0 24 24\" fill-opacity=\"%2\"><path fill=\"%1\" "
                          "d=\"M6 6 L18 6 L18 18 L6 18 Z\"/></svg>")
        .arg(QLatin1String(fill), QLatin1String(opacity));
}

TEST(RendererPng, HasTheEdgeAlphaAndTransparentBorder)
{
    const auto bytes = Renderer::png(square(), 96);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(bytes->startsWith("\x89PNG\r\n\x1a\n"));
    const QImage img = QImage::fromData(*bytes, "PNG");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(96, 96));
    EXPECT_TRUE(img.hasAlphaChannel());
    for (const QPoint p : {QPoint(0, 0), QPoint(95, 95), QPoint(10, 48), QPoint(48, 90)})
        EXPECT_EQ(img.pixelColor(p).alpha(), 0) << p.x() << "," << p.y();
    // View box unit 6..18 maps to pixels 24..72.
    EXPECT_EQ(img.pixelColor(48, 48), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(25, 25), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(22, 48).alpha(), 0);
}

TEST(RendererImage, ScalesTheViewBoxToTheWholeSquare)
{
    const QString full = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
        "<path fill=\"#00FF00\" d=\"M0 0 L24 0 L24 24 L0 24 Z\"/></svg>");
    for (int px : {16, 40, 97}) {
        const QImage img = Renderer::image(full, px);
        ASSERT_EQ(img.size(), QSize(px, px));
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
        for (const QPoint p : {QPoint(0, 0), QPoint(px - 1, px - 1), QPoint(0, px - 1)})
            EXPECT_EQ(img.pixelColor(p), QColor(0, 255, 0)) << px;
    }
}

TEST(RendererImage, SemiTransparentFillIsKept)
{
    const QImage img = Renderer::image(square("#0000FF", "0.5"), 24);
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.pixelColor(12, 12).alpha(), 128, 1);
}

TEST(RendererImage, SameTextAndSizeIsTheSameImage)
{
    const QString svg = square("#123456");
    const QImage a = Renderer::image(svg, 40);
    const QImage b = Renderer::image(svg, 40);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(a.constBits(), b.constBits());

    // One character different, or another size: drawn anew.
    const QImage c = Renderer::image(square("#123456", "0.51"), 40);
    EXPECT_NE(c.cacheKey(), a.cacheKey());
    const QImage d = Renderer::image(svg, 41);
    EXPECT_EQ(d.size(), QSize(41, 41));
    EXPECT_NE(d.cacheKey(), a.cacheKey());
    EXPECT_EQ(ImageCache::instance().find(svg, 40).cacheKey(), a.cacheKey());
}

TEST(RendererImage, FailuresAreNotCached)
{
    const QString inputs[] = {QString(), QStringLiteral("not an image"), QStringLiteral("<svg"),
                              QStringLiteral("<html><body/></html>")};
    for (const QString &text : inputs) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_TRUE(Renderer::image(text, 40).isNull()) << text.toStdString();
            EXPECT_FALSE(Renderer::png(text, 40)) << text.toStdString();
        }
        EXPECT_TRUE(ImageCache::instance().find(text, 40).isNull());
    }
    EXPECT_TRUE(Renderer::image(square(), 0).isNull());
    EXPECT_TRUE(Renderer::image(square(), -5).isNull());
}

TEST(ImageCacheBudget, CostIsBytesAndStaysWithinTheBudget)
{
    ImageCache &cache = ImageCache::instance();
    const qsizetype before = cache.used();
    const QString svg = square("#010203");
    const QImage img = Renderer::image(svg, 64);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(cache.used() - before, 64 * 64 * 4);
    EXPECT_LE(cache.used(), cache.budget());
}

} // namespace
