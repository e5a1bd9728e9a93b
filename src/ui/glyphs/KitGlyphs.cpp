// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/glyphs/KitGlyphs.h"

#include "catalog/Catalog.h"
#include "render/Renderer.h"
#include "render/SvgSanitizer.h"

#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace {

// Process-wide, main thread only, never cleared: the glyphs are few and small.
QHash<QString, QImage> &kitCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// Separate from kitCache(), so plugin glyphs do not show up in cachedCount().
QHash<QString, QImage> &pluginCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

int pixelsFor(qreal size, qreal dpr)
{
    // Never less than one pixel, whatever the size: 16 at 1.25 gives 20, and 0.3 at 1 rounds to 0
    // and becomes 1.
    return qMax(1, qRound(size * dpr));
}

QImage withScale(QImage image, qreal dpr)
{
    // The image came by value, so setting the ratio detaches this copy and leaves a cached
    // original with the ratio it had.
    if (!image.isNull())
        image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

KitGlyphs::KitGlyphs(QObject *parent) : QObject(parent) {}

QString KitGlyphs::floatText(double value)
{
    // The shortest text that reads back as the same double, so equal values give equal cache keys.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only plain whole numbers get the ".0": 1e+20 has its exponent, and inf and nan are left as
    // words.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))
        && !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

QString KitGlyphs::glyphSVG(const QString &svg)
{
    // Changes only attributes already present; an element without a stroke-width gets none added.
    static const QRegularExpression width(QStringLiteral("stroke-width=\"[^\"]*\""));
    QString text = svg;
    text.replace(width, QStringLiteral("stroke-width=\"2\""));
    // tinted() keeps only the alpha of the result, so any solid ink would do; black matches the
    // grid and plugin documents.
    text.replace(QStringLiteral("currentColor"), QStringLiteral("#000000"));
    return text;
}

QImage KitGlyphs::image(const QString &name, qreal size, qreal dpr, const Catalog &catalog)
{
    const QString key = name + QLatin1Char('@') + floatText(size) + QLatin1Char('@')
                        + floatText(dpr);
    auto &cache = kitCache();
    if (const auto hit = cache.constFind(key); hit != cache.constEnd())
        return *hit;
    const Icon *icon = catalog.icon(name);
    if (!icon)
        return {};
    const std::optional<QString> stored = icon->svg(IconStyle::Line, 24);
    // A missing line drawing and one the sanitizer rejects both end as no value, and so as a null
    // image.
    const std::optional<QString> svg = stored ? SvgSanitizer::sanitize(*stored) : std::nullopt;
    if (!svg)
        return {};
    const QImage drawn = withScale(Renderer::rasterise(glyphSVG(*svg), pixelsFor(size, dpr)), dpr);
    // A failed drawing is not stored, so the next call tries again.
    if (drawn.isNull())
        return {};
    cache.insert(key, drawn);
    return drawn;
}

int KitGlyphs::cachedCount()
{
    return int(kitCache().size());
}

QString KitGlyphs::gridSVG()
{
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\" "
        "fill=\"none\" stroke=\"#000000\" stroke-width=\"2\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">"
        "<rect x=\"4\" y=\"4\" width=\"6\" height=\"6\" rx=\"1.2\"/>"
        "<rect x=\"14\" y=\"4\" width=\"6\" height=\"6\" rx=\"1.2\"/>"
        "<rect x=\"4\" y=\"14\" width=\"6\" height=\"6\" rx=\"1.2\"/>"
        "<rect x=\"14\" y=\"14\" width=\"6\" height=\"6\" rx=\"1.2\"/>"
        "</svg>");
}

QImage KitGlyphs::gridImage(qreal size, qreal dpr)
{
    // The document is decoded once; each pixel size is drawn once from it.
    static QSvgRenderer renderer(gridSVG().toUtf8());
    // Keyed by pixels alone: size 16 at ratio 2 and size 32 at ratio 1 share one 32-pixel bitmap,
    // and withScale() gives each caller its own ratio.
    static QHash<int, QImage> drawn;
    const int pixels = pixelsFor(size, dpr);
    if (const auto hit = drawn.constFind(pixels); hit != drawn.constEnd())
        return withScale(*hit, dpr);
    if (!renderer.isValid())
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it has to be cleared before anything is drawn over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // Painting ends before the image is shared with the cache. It is stored without a ratio; only
    // the returned copy gets one.
    painter.end();
    drawn.insert(pixels, image);
    return withScale(image, dpr);
}

QString KitGlyphs::pluginSVG(const QString &paths, qreal size, qreal stroke)
{
    // Cuts off the fraction, so 15.9 is written as "15". The bitmap's size does not come from
    // here: pluginImage() passes its own pixel count to the renderer.
    const QString edge = QString::number(qint64(size));
    // The stroke is in view box units and scales with the drawing: a stroke of 2 at size 48 comes
    // out 4 wide.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + edge
           + QStringLiteral("\" height=\"") + edge
           + QStringLiteral(
               "\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"")
           + floatText(stroke)
           + QStringLiteral("\" stroke-linecap=\"round\" stroke-linejoin=\"round\">") + paths
           + QStringLiteral("</svg>");
}

QImage KitGlyphs::pluginImage(const QString &paths, qreal size, qreal stroke, qreal dpr)
{
    // The free text goes last: the three numbers never contain a '|', so one inside the paths
    // cannot be mistaken for a separator between them.
    const QString key = floatText(size) + QLatin1Char('|') + floatText(stroke) + QLatin1Char('|')
                        + floatText(dpr) + QLatin1Char('|') + paths;
    auto &cache = pluginCache();
    if (const auto hit = cache.constFind(key); hit != cache.constEnd())
        return *hit;
    const QImage drawn =
        withScale(Renderer::rasterise(pluginSVG(paths, size, stroke), pixelsFor(size, dpr)), dpr);
    // As in image(), a failure is not remembered.
    if (drawn.isNull())
        return {};
    cache.insert(key, drawn);
    return drawn;
}

QString KitGlyphs::themeName(const QString &symbol)
{
    // The symbol names the interface was drawn with, in the desktop's icon naming.
    static const QHash<QString, QString> names{
        {QStringLiteral("magnifyingglass"), QStringLiteral("edit-find-symbolic")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("edit-clear-symbolic")},
        {QStringLiteral("chevron.down"), QStringLiteral("pan-down-symbolic")},
        {QStringLiteral("chevron.left"), QStringLiteral("go-previous-symbolic")},
        {QStringLiteral("arrow.counterclockwise"), QStringLiteral("edit-undo-symbolic")},
        {QStringLiteral("square.grid.2x2"), QStringLiteral("view-grid-symbolic")},
    };
    // A name outside the table is returned unchanged, so freedesktop names can be passed directly.
    return names.value(symbol, symbol);
}

QImage KitGlyphs::fallbackImage(const QString &symbol, qreal size, qreal dpr)
{
    // Of the glyphs made here only the question mark is cached, through pluginImage(); theme
    // symbols are drawn anew on each call.
    if (symbol.isEmpty())
        return {};
    // Our own question mark: the themes' one is a mark in a filled disc that reads as the
    // replacement character on the round keys when there is no catalog.
    if (symbol == QLatin1String("questionmark"))
        return pluginImage(QStringLiteral("<path d=\"M9 9a3 3 0 1 1 4.2 2.75c-.75.35-1.2 1.05-1.2 "
                                          "1.85V15\"/><path d=\"M12 18.5h.01\"/>"),
                           size, 2, dpr);
    // Without a desktop session Qt knows neither a theme nor where themes live; the desktop's
    // data folders and its common theme still serve.
    static const bool themed = [] {
        // Runs once per process, at the first symbol that needs the theme. The folders found are
        // appended, so those Qt already searches keep their priority.
        QStringList paths = QIcon::themeSearchPaths();
        const QStringList data = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                           QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory);
        for (const QString &dir : data)
            if (!paths.contains(dir))
                paths.append(dir);
        QIcon::setThemeSearchPaths(paths);
        // hicolor is only the base theme others fall back to, so it counts as no theme; any other
        // theme already set is kept.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(themed);
    const QIcon icon = QIcon::fromTheme(themeName(symbol));
    if (icon.isNull())
        return {};
    const int frame = pixelsFor(size, dpr);
    // In device pixels, like the frame: size 16 at ratio 2 gives a frame of 32 and a symbol of 26
    // (25.6 rounded), with 3 pixels on each side.
    const int inner = pixelsFor(size * 0.8, dpr);
    const QPixmap pixmap = icon.pixmap(QSize(inner, inner));
    if (pixmap.isNull())
        return {};
    QImage image(frame, frame, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Dividing by 2.0 keeps the half pixel of an odd difference: at ratio 1 a 13-pixel symbol in a
    // frame of 16 starts at 1.5.
    const QRectF target((frame - inner) / 2.0, (frame - inner) / 2.0, inner, inner);
    // The icon may come back at another pixel size than asked for, so the whole pixmap is scaled
    // into the target.
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    painter.end();
    return withScale(image, dpr);
}

QImage KitGlyphs::tinted(const QImage &image, const QColor &color)
{
    if (image.isNull())
        return {};
    // Painting on this copy leaves the caller's image, often shared with a cache, untouched. The
    // format needs an alpha channel for the composition below.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    // SourceIn replaces the ink by the colour times the alpha already there: a half-covered edge
    // pixel stays half covered, and a translucent colour thins the whole glyph.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical units, so at ratio 2 this rectangle reaches past the image and
    // is clipped; every pixel is still covered.
    painter.fillRect(QRect(QPoint(0, 0), out.size()), color);
    painter.end();
    return out;
}

std::optional<QString> KitGlyphs::representative(const Catalog &catalog,
                                                 const std::optional<QString> &categoryID)
{
    if (!categoryID)
        return std::nullopt;
    const Category *category = nullptr;
    for (const Category &c : catalog.categories)
        if (c.id == *categoryID) {
            // Points into the caller's catalog and is used only during this call. With duplicate
            // ids the first category wins.
            category = &c;
            break;
        }
    if (!category)
        return std::nullopt;
    // The icon must also belong to the category: a `rep` naming an icon from elsewhere is passed
    // over, and the loop below picks instead.
    if (category->rep)
        for (const Icon &icon : catalog.icons)
            if (icon.categoryID == *categoryID && icon.name == *category->rep)
                return icon.name;
    // First means first in the catalog's own icon order.
    for (const Icon &icon : catalog.icons)
        if (icon.categoryID == *categoryID)
            return icon.name;
    return std::nullopt;
}
