// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/ImageCache.h"
#include "render/Renderer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

#include <optional>
#include <vector>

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

// The pHYs chunk as a vector tool reads it: pixels per unit on x and y, and the unit (1: metre).
struct Density {
    quint32 x = 0, y = 0;
    int unit = -1;
    bool operator==(const Density &) const = default;
};

void PrintTo(const Density &d, std::ostream *os)
{
    *os << d.x << "x" << d.y << " per " << (d.unit == 1 ? "metre" : "unit") << " (" << d.unit
        << ")";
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
    struct Case {
        int pixels, points;
        quint32 perMetre;
    };
    // 96 dpi is 3779.53 per metre; four times that (384 dpi) 15118.11.
    for (const Case c : {Case{96, 24, 15118}, Case{80, 20, 15118}, Case{64, 16, 15118},
                         Case{256, 20, 48378}, Case{24, 24, 3780}, Case{1, 24, 157}}) {
        const QString svg = square();
        const auto bytes = Renderer::png(svg, c.pixels, c.points);
        ASSERT_TRUE(bytes) << c.pixels;
        EXPECT_EQ(density(*bytes), (Density{c.perMetre, c.perMetre, 1}))
            << c.pixels << " for " << c.points;
        const QImage read = QImage::fromData(*bytes, "PNG");
        EXPECT_NEAR(read.width() / (read.dotsPerMeterX() * 0.0254) * 96, c.points, 0.01 * c.points);
        // Only the density differs from the plain PNG of the same drawing.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
                  QImage::fromData(*Renderer::png(svg, c.pixels), "PNG")
                      .convertToFormat(QImage::Format_ARGB32));
    }
    // The cached image the grid draws keeps Qt's density.
    EXPECT_EQ(Renderer::image(square(), 96).dotsPerMeterX(),
              QImage(1, 1, QImage::Format_ARGB32).dotsPerMeterX());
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

// ---- only what the drawing holds ----

// Files a hostile drawing points at: a red picture and a style sheet that paints red.
class OutsideFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(path("red.png")));
        QFile css(path("red.css"));
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        css.write("path { fill: #FF0000 }");
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // How many pixels of the drawing came out red.
    static int redPixels(const QImage &img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    }

    QTemporaryDir dir;
};

struct OutsideCase {
    const char *name;
    const char *svg; // %1: the red picture's path, %2: the style sheet's, %3: a data: URI
};

void PrintTo(const OutsideCase &c, std::ostream *os)
{
    *os << c.name;
}

class OutsideReference : public OutsideFiles, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideReference, IsNotDrawn)
{
    // An SVG that itself points at the red picture, carried as a data: URI typed as PNG.
    const QByteArray nested =
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"24\" height=\"24\"><image width=\"24\" height=\"24\" xlink:href=\"%1\"/></svg>")
            .arg(path("red.png"))
            .toUtf8();
    const QString svg = QString::fromUtf8(GetParam().svg)
                            .replace(QStringLiteral("%1"), path("red.png"))
                            .replace(QStringLiteral("%2"), path("red.css"))
                            .replace(QStringLiteral("%3"),
                                     QStringLiteral("data:image/png;base64,")
                                         + QString::fromLatin1(nested.toBase64()));
    const QImage img = Renderer::rasterise(svg, 24);
    EXPECT_EQ(redPixels(img), 0) << svg.toStdString();
    // What the drawing holds itself is still drawn.
    if (!img.isNull() && svg.contains(u"<path")) {
        EXPECT_EQ(img.pixelColor(12, 12), QColor(0, 0, 0));
    }
}

#define PICTAVO_SVG_OPEN                                                                           \
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 24 24\">"
#define PICTAVO_SVG_PATH "<path d=\"M8 8 L16 8 L16 16 L8 16 Z\"/>"

INSTANTIATE_TEST_SUITE_P(
    Drawings, OutsideReference,
    testing::Values(
        OutsideCase{"image_file", PICTAVO_SVG_OPEN
                    "<image width=\"24\" height=\"24\" xlink:href=\"%1\"/>" PICTAVO_SVG_PATH
                    "</svg>"},
        OutsideCase{
            "prefixed_image",
            "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 24 24\">"
            "<s:image width=\"24\" height=\"24\" xlink:href=\"%1\"/></s:svg>"},
        OutsideCase{
            "image_inside_a_group", PICTAVO_SVG_OPEN
            "<g><g><image width=\"24\" height=\"24\" xlink:href=\"%1\"><title>t</title></image></g></g>" PICTAVO_SVG_PATH
            "</svg>"},
        OutsideCase{"svg_in_a_data_uri", PICTAVO_SVG_OPEN
                    "<image width=\"24\" height=\"24\" xlink:href=\"%3\"/>" PICTAVO_SVG_PATH
                    "</svg>"},
        OutsideCase{
            "style_sheet_instruction",
            "<?xml version=\"1.0\"?><?xml-stylesheet href=\"%2\" type=\"text/css\"?>" PICTAVO_SVG_OPEN
                PICTAVO_SVG_PATH "</svg>"},
        OutsideCase{
            "image_spelled_by_an_entity",
            "<!DOCTYPE svg [<!ENTITY i \"<&#105;mage width='24' height='24' xlink:href='%1'/>\">]>" PICTAVO_SVG_OPEN
            "&i;" PICTAVO_SVG_PATH "</svg>"},
        OutsideCase{"css_import",
                    PICTAVO_SVG_OPEN "<style>@IMPORT url(%2);</style>" PICTAVO_SVG_PATH "</svg>"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutsideFiles, ADeclaredEncodingCannotHideMarkup)
{
    // Read as bytes, this text would be taken for UTF-16 and draw the picture its characters
    // spell out between the NULs; the renderer reads the characters the text holds.
    const QString inner = QStringLiteral(
                              PICTAVO_SVG_OPEN
                              "<image width=\"24\" height=\"24\" xlink:href=\"%1\"/></svg>")
                              .arg(path("red.png"));
    QString spaced;
    for (QChar c : inner)
        spaced.append(c).append(QChar(0));
    EXPECT_EQ(redPixels(Renderer::rasterise(spaced, 24)), 0);
}

TEST(SelfContainedDrawing, IsDrawnAsBefore)
{
    // Without anything that could reach outside the text is handed over as it is.
    const QString plain = square();
    EXPECT_EQ(Renderer::withoutExternalReferences(plain), plain);
    // Rewritten texts keep their drawing: declaration, comment, entities and CDATA style.
    const QString rewritten = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- a comment -->"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
        "<title>Fish &amp; chips</title><style><![CDATA[ .a { fill: #FF0000 } ]]></style>"
        "<path class=\"a\" d=\"M6 6 L18 6 L18 18 L6 18 Z\"/></svg>");
    EXPECT_NE(Renderer::withoutExternalReferences(rewritten), rewritten);
    const QImage a = Renderer::rasterise(rewritten, 48);
    const QImage b = Renderer::rasterise(square(), 48);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    // A text that is not well-formed still does not decode.
    EXPECT_TRUE(Renderer::rasterise(
                    QStringLiteral(
                        "<svg xmlns=\"http://www.w3.org/2000/svg\">&bogus;<path d=\"M0 0L1 1\"/>"),
                    24)
                    .isNull());
}

// The CLI draws without a GUI application unless this says yes; a wrong no would end the
// process in the font database, so anything QtSvg would lay out as text must say yes.
TEST(DrawsText, OnlyForTextElementsHoweverSpelled)
{
    struct Case {
        const char *name;
        const char *body;
        bool text;
    };
    const Case cases[] = {
        {"paths", PICTAVO_SVG_PATH, false},
        {"font_attributes_without_text",
         "<g font-family=\"Sans\" font-size=\"2em\" text-anchor=\"middle\">" PICTAVO_SVG_PATH
         "</g>",
         false},
        {"text", "<text x=\"2\" y=\"20\">Ag</text>", true},
        {"text_area", "<textArea width=\"20\" height=\"20\">Ag</textArea>", true},
        {"prefixed_text", "<s:text xmlns:s=\"http://www.w3.org/2000/svg\">Ag</s:text>", true},
        {"upper_case", "<TEXT>Ag</TEXT>", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Renderer::drawsText(QStringLiteral(PICTAVO_SVG_OPEN) + QLatin1String(c.body)
                                      + QStringLiteral("</svg>")),
                  c.text)
            << c.name;
    // Spelled out by an entity, it is text once expanded, as QtSvg would read it.
    EXPECT_TRUE(Renderer::drawsText(
        QStringLiteral("<!DOCTYPE svg [<!ENTITY t \"<&#116;ext>Ag</&#116;ext>\">]>" PICTAVO_SVG_OPEN
                       "&t;</svg>")));
}

TEST(ImageCacheBudget, CostIsBytesAndStaysWithinTheBudget)
{
    ImageCache &cache = ImageCache::instance();
    const qsizetype before = cache.used();
    const QString svg = square("#010203");
    const QImage img = Renderer::image(svg, 64);
    ASSERT_FALSE(img.isNull());
    // The key's text counts as well as the bitmap and the entry's own bookkeeping.
    EXPECT_EQ(cache.used() - before, ImageCache::cost(svg, img));
    EXPECT_GE(ImageCache::cost(svg, img), svg.size() * 2 + 64 * 64 * 4 + ImageCache::entryOverhead);
    EXPECT_LE(cache.used(), cache.budget());
}

// A drawn bitmap kept in the cache holds its pixels and nothing else: the raster paint engine
// a QPainter leaves on an image is several kilobytes, more than a small icon's pixels.
TEST(ImageCacheBudget, ADrawnBitmapHoldsOnlyItsPixels)
{
    std::vector<QImage> kept;
    kept.reserve(200);
    const auto heap = [] {
        const struct mallinfo2 m = mallinfo2();
        return qint64(m.uordblks + m.hblkhd);
    };
    const qint64 before = heap();
    for (int i = 0; i < 200; ++i)
        kept.push_back(
            Renderer::rasterise(square(QString::asprintf("#%06X", i).toLatin1().constData()), 8));
    const qint64 perImage = (heap() - before) / 200;
    ASSERT_FALSE(kept.back().isNull());
    EXPECT_LT(perImage, 8 * 8 * 4 + 1024); // pixels plus the image's own header and slack
}

// Small bitmaps under long texts: counted by pixels alone, a 1 MB budget would keep all 100
// entries and their 6.4 MB of text.
TEST(ImageCacheBudget, LongKeysCountAgainstTheBudget)
{
    ImageCache &cache = ImageCache::instance();
    const qsizetype budget = cache.budget();
    cache.setBudget(1024 * 1024);
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::red);
    qsizetype keyBytes = 0;
    for (int i = 0; i < 100; ++i) {
        QString svg(32 * 1024, QLatin1Char('a'));
        const QString n = QString::number(i);
        svg.replace(0, n.size(), n); // in place: an appended text may hold twice its size
        keyBytes = svg.size() * 2;
        cache.insert(svg, 1, dot);
    }
    EXPECT_LE(cache.used(), cache.budget());
    EXPECT_LE(cache.count() * keyBytes, cache.budget());
    EXPECT_GE(cache.count(), 10); // and still holds what fits
    cache.setBudget(budget);
}

} // namespace
