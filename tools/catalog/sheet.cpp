// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// catalog-sheet: renders icons of a catalog as a PNG sample sheet with the app's own pipeline,
// every icon in line and two-tone (round and sharp corners), duotone and fill. With --reference,
// each line cell also shows where the drawing differs from another catalog's (red: only there,
// blue: only here), which is how the corner-arc bound was chosen.
#include "catalog/Catalog.h"
#include "render/Renderer.h"

#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <variant>

namespace {

// Draws a sheet of icons for judging a catalog by eye. Each icon's markup is finished with the
// stroke, colours and opacity of its column, rendered and placed in a grid of labelled blocks; a
// reference catalog adds one more cell that compares the line drawings pixel by pixel. Icons are
// picked by name or by index range and are pointers into the loaded catalog, which has to stay
// alive while the sheet is drawn. Errors go to stderr with exit code 2 for a wrong command line
// and 1 for anything that fails later.
QString finished(const Icon &icon, IconStyle style, int size, bool sharp)
{
    auto svg = icon.svg(style, size);
    if (!svg)
        return {};
    QString text = *svg;
    // Line and two-tone drawings go through the stroke step, so the sharp flag has no effect on
    // the other styles.
    if (style == IconStyle::Line || style == IconStyle::Duo)
        text = Renderer::stroked(text, 1.5, sharp);
    return Renderer::styled(text, QStringLiteral("#1F2430"), 1, QStringLiteral("#3B82F6"), 0.45);
}

// Compares how strongly two drawings cover each pixel. Only alpha is read, so a difference in
// colour alone does not show.
QImage difference(const QString &here, const QString &there, int px)
{
    const QImage a = Renderer::image(here, px).convertToFormat(QImage::Format_ARGB32);
    const QImage b = Renderer::image(there, px).convertToFormat(QImage::Format_ARGB32);
    QImage out(px, px, QImage::Format_ARGB32);
    out.fill(Qt::white);
    // If either drawing could not be rendered, the result is a blank white square.
    if (a.isNull() || b.isNull())
        return out;
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
            const int ia = qAlpha(a.pixel(x, y)), ib = qAlpha(b.pixel(x, y));
            // Coverage common to both drawings darkens all three channels and gives black. What is
            // only here takes away red and green and leaves blue; what is only there takes away
            // green and blue and leaves red. With alphas of 200 here and 120 there, 120 is shared
            // and 80 is extra, which gives (55, 55, 135), a dark blue.
            const int both = std::min(ia, ib);
            const int onlyHere = ia - both, onlyThere = ib - both;
            const int r = 255 - both - onlyHere, g = 255 - both - onlyHere - onlyThere,
                      bl = 255 - both - onlyThere;
            out.setPixel(
                x, y, qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(bl, 0, 255)));
        }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // A build-time tool: it reads the JSON as it is and leaves nothing in the user's cache.
    qputenv("PICTAVO_STORE", "off");
    // Drawing text with a font needs a QGuiApplication; a QCoreApplication would not do.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a PNG sample sheet of a Pictavo catalog."));
    parser.addHelpOption();
    const QCommandLineOption catalogOpt(QStringLiteral("catalog"),
                                        QStringLiteral("catalog.json to read."),
                                        QStringLiteral("file"));
    const QCommandLineOption outputOpt(QStringLiteral("output"), QStringLiteral("PNG to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption namesOpt(QStringLiteral("names"),
                                      QStringLiteral("Comma-separated icon names."),
                                      QStringLiteral("list"));
    const QCommandLineOption fromOpt(QStringLiteral("from"), QStringLiteral("First icon index."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption countOpt(QStringLiteral("count"), QStringLiteral("Number of icons."),
                                      QStringLiteral("n"), QStringLiteral("40"));
    const QCommandLineOption pxOpt(QStringLiteral("pixels"), QStringLiteral("Cell size in pixels."),
                                   QStringLiteral("n"), QStringLiteral("48"));
    const QCommandLineOption refOpt(QStringLiteral("reference"),
                                    QStringLiteral("Catalog to compare the line drawings with."),
                                    QStringLiteral("file"));
    const QCommandLineOption titleOpt(QStringLiteral("title"),
                                      QStringLiteral("A line of text above the icons."),
                                      QStringLiteral("text"));
    parser.addOptions(
        {catalogOpt, outputOpt, namesOpt, fromOpt, countOpt, pxOpt, refOpt, titleOpt});
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.isSet(catalogOpt) || !parser.isSet(outputOpt)) {
        err << "usage: catalog-sheet --catalog FILE --output FILE.png [--names a,b | --from N --count M] "
               "[--pixels N] [--reference FILE] [--title TEXT]"
            << Qt::endl;
        return 2;
    }
    // Prints the reason for a failure itself, so the callers have nothing to do but leave with
    // code 1.
    auto load = [&](const QString &path) -> std::optional<Catalog> {
        auto result = Catalog::load(path);
        if (auto *e = std::get_if<CatalogError>(&result)) {
            err << "cannot load " << path << ": " << e->description << Qt::endl;
            return std::nullopt;
        }
        return std::get<Catalog>(std::move(result));
    };
    const auto catalog = load(parser.value(catalogOpt));
    if (!catalog)
        return 1;
    std::optional<Catalog> reference;
    // The assignment inside the condition runs only when a reference was asked for. Without one
    // the optional stays empty, which later leaves out the comparison column.
    if (parser.isSet(refOpt) && !(reference = load(parser.value(refOpt))))
        return 1;

    // Borrowed pointers into the catalog loaded above, which is const and lives until main
    // returns.
    QList<const Icon *> icons;
    if (parser.isSet(namesOpt)) {
        // Icons appear in the order given, and a name given twice is drawn twice. One unknown name
        // stops the run before anything is written.
        for (const QString &name :
             parser.value(namesOpt).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Icon *icon = catalog->icon(name.trimmed());
            if (!icon) {
                err << "no icon named " << name << Qt::endl;
                return 1;
            }
            icons.append(icon);
        }
    } else {
        // The range is cut at the end of the catalog: with 1516 icons, starting at 1510 with a
        // count of 40 gives the last six. A count that is not a number reads as 0 and ends in the
        // message below.
        const qsizetype from = parser.value(fromOpt).toLongLong(),
                        count = parser.value(countOpt).toLongLong();
        for (qsizetype i = from; i < std::min(from + count, catalog->icons.size()); ++i)
            icons.append(&catalog->icons[i]);
    }
    if (icons.isEmpty()) {
        err << "no icons to draw" << Qt::endl;
        return 1;
    }

    // Text that is not a number reads as 0 and becomes the smallest cell, 16.
    const int px = std::clamp(parser.value(pxOpt).toInt(), 16, 512);
    struct Column {
        IconStyle style;
        bool sharp;
    };
    const QList<Column> columns{{IconStyle::Line, false},    {IconStyle::Line, true},
                                {IconStyle::Duo, false},     {IconStyle::Duo, true},
                                {IconStyle::Duotone, false}, {IconStyle::Solid, false}};
    // The spacing follows from the cell size. At 48 pixels the gap is 12 and the label 144, so a
    // block with six columns is 144 + 6 * 60 + 24 = 528 wide, and the reference column adds 60.
    const int gap = px / 4, cols = int(columns.size()) + (reference ? 1 : 0);
    // Each block starts with the icon's name, so a wrong drawing can be traced back.
    const int labelW = px * 3;
    const int blocksPerRow = 2, blockW = labelW + cols * (px + gap) + gap * 2;
    // Rounds up so that an odd last icon gets a row: five icons need three rows.
    const int rows = int((icons.size() + blocksPerRow - 1) / blocksPerRow);
    const QString title = parser.value(titleOpt);
    // Room for the title is reserved only when there is one; at 48 pixels it is 36.
    const int top = title.isEmpty() ? 0 : px / 2 + gap;
    QImage sheet(blocksPerRow * blockW, top + rows * (px + gap) + gap,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font = p.font();
    // The floor of 9 pixels keeps names legible in small cells, where a fifth of 16 would be 3.
    font.setPixelSize(std::max(9, px / 5));
    p.setFont(font);
    if (!title.isEmpty()) {
        p.setPen(QColor(0x1F, 0x24, 0x30));
        p.drawText(QRect(gap, gap, sheet.width() - 2 * gap, px / 2),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const Icon &icon = *icons[i];
        // Blocks fill a row from left to right. At 48 pixels without a title or reference, icon 3
        // sits in the second block of the second row, at 540 across and 72 down.
        const int lx = int(i % blocksPerRow) * blockW + gap,
                  by = top + int(i / blocksPerRow) * (px + gap) + gap;
        p.setPen(QColor(0x1F, 0x24, 0x30));
        p.drawText(QRect(lx, by, labelW - gap, px),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, icon.name);
        const int bx = lx + labelW;
        for (int c = 0; c < columns.size(); ++c) {
            // The markup is made at size 24 whatever the cell size is; the pixel size is given to
            // the renderer.
            const QString svg = finished(icon, columns[c].style, 24, columns[c].sharp);
            const QImage img = Renderer::image(svg, px);
            const QRect cell(bx + c * (px + gap), by, px, px);
            // The grey backdrop shows the bounds of the cell, so a glyph that is off centre or cut
            // off stands out.
            p.fillRect(cell, QColor(0xF3, 0xF4, 0xF6));
            // A drawing that failed to render becomes a red square, so it cannot pass for an empty
            // one.
            if (!img.isNull())
                p.drawImage(cell, img);
            else
                p.fillRect(cell, Qt::red);
        }
        if (reference) {
            const Icon *other = reference->icon(icon.name);
            // The comparison cell takes the place after the last style column, which the block
            // width allowed for.
            const QRect cell(bx + int(columns.size()) * (px + gap), by, px, px);
            // An icon that the reference catalog does not have leaves this cell as plain sheet
            // background.
            if (other)
                p.drawImage(cell, difference(finished(icon, IconStyle::Line, 24, false),
                                             finished(*other, IconStyle::Line, 24, false), px));
        }
    }
    // Painting has to be finished before the image is encoded.
    p.end();

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed run
    // leaves an earlier PNG untouched.
    QSaveFile file(parser.value(outputOpt));
    if (!file.open(QIODevice::WriteOnly) || !sheet.save(&file, "PNG") || !file.commit()) {
        err << "cannot write " << parser.value(outputOpt) << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
