#include "render/ImageCache.h"
#include "render/Renderer.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Raster code needs a GUI application; the offscreen platform is enough.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QGuiApplication(m_argc, m_argv);
    }
    void TearDown() override { delete m_app; }

private:
    int m_argc = 1;
    char m_name[8] = "raster";
    char *m_argv[2] = {m_name, nullptr};
    QGuiApplication *m_app = nullptr;
};

[[maybe_unused]] ::testing::Environment *const gui =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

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

// The pHYs chunk as a vector tool reads it: pixels per unit on x and y, and the unit (1: metre).
struct Density {
    quint32 x = 0, y = 0;
    int unit = -1;
    bool operator==(const Density &) const = default;
};

void PrintTo(const Density &d, std::ostream *os)
{
    *os << d.x << "x" << d.y << " per " << (d.unit == 1 ? "metre" : "unit") << " (" << d.unit << ")";
}

std::optional<Density> density(const QByteArray &png)
{
    qsizetype at = 8; // after the signature
    while (at + 12 <= png.size()) {
        const auto word = [&png](qsizetype i) {
            return quint32(quint8(png[i])) << 24 | quint32(quint8(png[i + 1])) << 16
                | quint32(quint8(png[i + 2])) << 8 | quint32(quint8(png[i + 3]));
        };
        const quint32 length = word(at);
        if (png.mid(at + 4, 4) == "pHYs" && length == 9 && at + 17 <= png.size())
            return Density{word(at + 8), word(at + 12), quint8(png[at + 16])};
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

TEST(RendererPng, DensityMakesThePhysicalSizeTheGivenPoints)
{
    struct Case { int pixels, points; quint32 perMetre; };
    // 96 dpi is 3779.53 per metre; four times that (384 dpi) 15118.11.
    for (const Case c : {Case{96, 24, 15118}, Case{80, 20, 15118}, Case{64, 16, 15118},
                         Case{256, 20, 48378}, Case{24, 24, 3780}, Case{1, 24, 157}}) {
        const QString svg = square();
        const auto bytes = Renderer::png(svg, c.pixels, c.points);
        ASSERT_TRUE(bytes) << c.pixels;
        EXPECT_EQ(density(*bytes), (Density{c.perMetre, c.perMetre, 1})) << c.pixels << " for " << c.points;
        const QImage read = QImage::fromData(*bytes, "PNG");
        EXPECT_NEAR(read.width() / (read.dotsPerMeterX() * 0.0254) * 96, c.points, 0.01 * c.points);
        // Only the density differs from the plain PNG of the same drawing.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
                  QImage::fromData(*Renderer::png(svg, c.pixels), "PNG").convertToFormat(QImage::Format_ARGB32));
    }
    // The cached image the grid draws keeps Qt's density.
    EXPECT_EQ(Renderer::image(square(), 96).dotsPerMeterX(), QImage(1, 1, QImage::Format_ARGB32).dotsPerMeterX());
    EXPECT_FALSE(Renderer::png(square(), 96, 0));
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
