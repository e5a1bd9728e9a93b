// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The text chain, corner folding and rasterisation, on an icon shaped like the catalog's line
// drawings (rounded frame, edges, a two-tone layer) and on 1 MB inputs for the linear-cost goals.
#include "catalog/Catalog.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"
#include "render/SharpCorners.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

// A closed frame from x 3 to 21 and y 4 to 21. Four straight edges are joined by quarter arcs of
// radius 2: the first arc runs from (19, 4) to (21, 6), around the corner at (21, 4). lineIcon()
// and the folding and sharp-stroke cases all build on this one path, so a change here moves the
// figures of all of them.
const QString framePath = QStringLiteral(
    "M5 4 L19 4 A2 2 0 0 1 21 6 L21 19 A2 2 0 0 1 19 21 L5 21 A2 2 0 0 1 3 19 L3 6 A2 2 0 0 1 5 4 Z");

// About 1 KB, like a stored line-24 document.
QString lineIcon()
{
    // arg() puts framePath in place of %1, the literal's one placeholder. Another percent sign
    // followed by a digit would be taken for a placeholder too.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" "
               "fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\">"
               "<path d=\"%1\"/>"
               "<path d=\"M3 9 L21 9\"/>"
               "<path d=\"M8 2 L8 6 M16 2 L16 6\"/>"
               "<path class=\"secondary\" fill=\"currentColor\" stroke=\"none\" d=\"M7.5 12 L10.5 12 "
               "Q11.5 12 11.5 13 L11.5 15 Q11.5 16 10.5 16 L7.5 16 Q6.5 16 6.5 15 L6.5 13 Q6.5 12 7.5 12 Z\"/>"
               "<path d=\"M14 12.25 L17.5 12.25 Q18.25 12.25 18.25 13 L18.25 15.25 Q18.25 16 17.5 16 "
               "L14 16 Q13.25 16 13.25 15.25 L13.25 13 Q13.25 12.25 14 12.25 Z\"/>"
               "<path d=\"M6.5 18.5 L10 18.5 M13.25 18.5 L17.5 18.5\" stroke-width=\"1.5\"/>"
               "<path d=\"M9.75 2.75 L14.25 2.75 A1 1 0 0 1 15.25 3.75 L15.25 5.25 A1 1 0 0 1 14.25 6.25 "
               "L9.75 6.25 A1 1 0 0 1 8.75 5.25 L8.75 3.75 A1 1 0 0 1 9.75 2.75 Z\" "
               "stroke-linecap=\"round\"/>"
               "<path d=\"M11 9 L11 21 M3.75 9 C3.75 7.5 4.5 6.75 6 6.75\"/>"
               "</svg>")
        .arg(framePath);
}

// Appends whole pieces until the text has at least the requested length, so an element or subpath
// is never cut in the middle. The length counts QString's 16-bit units, so the text takes about
// twice that many bytes in memory. The piece must not be empty, because the loop ends only when
// the text grows.
QString repeatedTo(const QString &piece, qsizetype bytes)
{
    QString out;
    // The last piece can overshoot by up to one unit less than its own length; reserving one whole
    // piece extra means the appends never reallocate.
    out.reserve(bytes + piece.size());
    while (out.size() < bytes)
        out += piece;
    return out;
}

// Runs both text steps on the same source icon, the output of stroked() feeding styled().
// strokedSharp and styledOnly time the two halves with the same arguments, so their times should
// add up to roughly this one.
void textChain(benchmark::State &state)
{
    const QString svg = lineIcon();
    const QString ink = QStringLiteral("#1E1E1E");
    const QString tint = QStringLiteral("#3366FF");
    for (auto _ : state) {
        QString out = Renderer::styled(Renderer::stroked(svg, 1.75, true), ink, 0.8, tint, 0.3);
        // Marks the result as used, so the compiler cannot drop the work that produced it.
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = double(svg.size());
}
BENCHMARK(textChain);

void strokedSharp(benchmark::State &state)
{
    const QString svg = lineIcon();
    for (auto _ : state) {
        QString out = Renderer::stroked(svg, 1.75, true);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(strokedSharp);

void styledOnly(benchmark::State &state)
{
    // Stroked once before the loop, so only styled() is timed, on the text it gets in textChain.
    const QString svg = Renderer::stroked(lineIcon(), 1.75, true);
    for (auto _ : state) {
        QString out = Renderer::styled(svg, QStringLiteral("#1E1E1E"), 0.8,
                                       QStringLiteral("#3366FF"), 0.3);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(styledOnly);

void foldTypicalPath(benchmark::State &state)
{
    for (auto _ : state) {
        QString out = SharpCorners::fold(framePath);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(foldTypicalPath);

// Arcs that, unlike framePath's, have no straight edges beside them: two half circles of radius 9
// around (12, 12), from (12, 3) to (12, 21) and back, then an open line of two segments.
void foldUnfoldablePath(benchmark::State &state)
{
    const QString circle = QStringLiteral(
        "M12 3 A9 9 0 1 1 12 21 A9 9 0 1 1 12 3 Z M12 8 L12 12 L15 14");
    for (auto _ : state) {
        QString out = SharpCorners::fold(circle);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(foldUnfoldablePath);

void foldOneMegabyte(benchmark::State &state)
{
    // The space keeps each Z apart from the next M. The piece is 94 + 1 = 95 characters, so 11038
    // copies give 1048610 characters, 34 more than the 1048576 asked for. They form one path with
    // 11038 closed subpaths.
    const QString path = repeatedTo(framePath + u' ', 1 << 20);
    for (auto _ : state) {
        QString out = SharpCorners::fold(path);
        benchmark::DoNotOptimize(out);
    }
    state.counters["chars"] = double(path.size());
}
BENCHMARK(foldOneMegabyte)->Unit(benchmark::kMillisecond);

void styleOneMegabyte(benchmark::State &state)
{
    // Each piece pairs a secondary path, with fill, fill opacity and stroke, with a plain stroked
    // one, so both kinds of layer alternate through the whole text.
    const QString body = repeatedTo(
        QStringLiteral("<path class=\"secondary\" fill=\"currentColor\" fill-opacity=\"0.3\" "
                       "stroke=\"currentColor\" d=\"M7.5 12 L10.5 12 Q11.5 12 11.5 13\"/>"
                       "<path stroke=\"currentColor\" d=\"M3 9 L21 9\"/>"),
        1 << 20);
    // The root element is added after the repetition, so the document has a single root, and its
    // size is a little over 1 << 20.
    const QString svg = QStringLiteral(
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">")
                        + body + QStringLiteral("</svg>");
    for (auto _ : state) {
        QString out = Renderer::styled(svg, QStringLiteral("#000000"), 0.5,
                                       QStringLiteral("#3366FF"), 0.25);
        benchmark::DoNotOptimize(out);
    }
    state.counters["chars"] = double(svg.size());
}
BENCHMARK(styleOneMegabyte)->Unit(benchmark::kMillisecond);

// Many short paths, each with its own stroke attributes and a copy of framePath, where
// foldOneMegabyte has one very long path. Cost that grows with the number of elements shows here
// and not there.
void strokeSharpOneMegabyte(benchmark::State &state)
{
    const QString body =
        repeatedTo(QStringLiteral("<path stroke-width=\"2\" stroke-linejoin=\"round\" d=\"")
                       + framePath + QStringLiteral("\"/>"),
                   1 << 20);
    const QString svg = QStringLiteral("<svg viewBox=\"0 0 24 24\">") + body
                        + QStringLiteral("</svg>");
    for (auto _ : state) {
        QString out = Renderer::stroked(svg, 1.75, true);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(strokeSharpOneMegabyte)->Unit(benchmark::kMillisecond);

// The shared input of the bitmap cases, except for the light one: the same icon through both text
// steps, with the last argument of stroked() false where the text cases pass true. Since they all
// draw this text, their times can be compared with each other.
QString finishedIcon()
{
    return Renderer::styled(Renderer::stroked(lineIcon(), 1.5, false), QStringLiteral("#000000"), 1,
                            QStringLiteral("#3366FF"), 0.3);
}

void rasterise40(benchmark::State &state)
{
    const QString svg = finishedIcon();
    for (auto _ : state) {
        QImage img = Renderer::rasterise(svg, 40);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(rasterise40)->Unit(benchmark::kMicrosecond);

// A lighter drawing (three strokes, one arc), closer to the average catalog icon.
void rasterise40Light(benchmark::State &state)
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" "
        "fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"><path d=\"M5 12 L19 12\"/><path d=\"M13 6 L19 12 L13 18\"/>"
        "<path d=\"M4 4 L10 4 A2 2 0 0 1 12 6 L12 8\"/></svg>");
    for (auto _ : state) {
        QImage img = Renderer::rasterise(svg, 40);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(rasterise40Light)->Unit(benchmark::kMicrosecond);

void cacheHit40(benchmark::State &state)
{
    const QString svg = finishedIcon();
    // Draws the bitmap and puts it in the cache before timing starts, so the rounds below measure
    // the look-up alone.
    const QImage first = Renderer::image(svg, 40);
    // Once an error is set the timed loop does not run, so no return is needed here.
    if (first.isNull())
        state.SkipWithError("icon did not decode");
    for (auto _ : state) {
        QImage img = Renderer::image(svg, 40);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(cacheHit40);

// Where the time of one bitmap goes, at the grid's 40 pixels and at 96 (a PNG, or the grid on a
// large screen): parsing the text into QtSvg's tree, and painting that tree (strokes, the
// two-tone fill and its opacity) into a cleared image; rasterise() is both and a copy.
void rasteriseParseOnly(benchmark::State &state)
{
    const QString svg = finishedIcon();
    for (auto _ : state) {
        // A reader can be read through only once, so each round builds a new one. Building and
        // destroying the reader and the renderer's tree is part of the time.
        QXmlStreamReader xml(svg);
        QSvgRenderer renderer(&xml);
        benchmark::DoNotOptimize(renderer.isValid());
    }
}
BENCHMARK(rasteriseParseOnly)->Unit(benchmark::kMicrosecond);

void rasterisePaintOnly(benchmark::State &state)
{
    const int pixels = int(state.range(0));
    // Parsed once, outside the loop; the rounds paint the same tree again and again.
    QXmlStreamReader xml(finishedIcon());
    QSvgRenderer renderer(&xml);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The image is reused, so it has to be cleared each round. Otherwise the translucent layer
        // and the antialiased edges would blend over the previous round's pixels and grow denser.
        image.fill(Qt::transparent);
        // Made inside the loop, so that it ends its painting before the next round's fill() writes
        // to the image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 24-unit view box is stretched over the whole image: at 40 pixels a 1.5-unit stroke
        // is 2.5 pixels wide, at 96 it is 6.
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    }
}
BENCHMARK(rasterisePaintOnly)->Arg(40)->Arg(96)->Unit(benchmark::kMicrosecond);

// Parsing costs the same at both sizes while painting grows with the area, 1600 pixels against
// 9216, so the two results show how much of a bitmap's time depends on its size.
void rasteriseWhole(benchmark::State &state)
{
    const QString svg = finishedIcon();
    const int pixels = int(state.range(0));
    for (auto _ : state) {
        QImage img = Renderer::rasterise(svg, pixels);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(rasteriseWhole)->Arg(40)->Arg(96)->Unit(benchmark::kMicrosecond);

// The same text drawn by librsvg into a cairo image of the same size, parse and paint, as a
// reference renderer beside rasteriseWhole. Loaded at run time (librsvg comes with the
// rsvg-convert the reference tests use) so the build needs no development packages of it.
struct Librsvg {
    // Passed by pointer to the C function, so it must keep the layout of librsvg's RsvgRectangle:
    // four doubles in this order.
    struct Rect {
        double x, y, width, height;
    };
    // Signatures written by hand, with void pointers for the libraries' own types. No header
    // checks them, so each must match the C function that get() looks up for it; a wrong one would
    // still compile and fail only when called.
    void *(*newFromData)(const unsigned char *, unsigned long, void **) = nullptr;
    int (*renderDocument)(void *, void *, const Rect *, void **) = nullptr;
    void *(*surfaceCreate)(int, int, int) = nullptr;
    void *(*create)(void *) = nullptr;
    void (*destroy)(void *) = nullptr;
    void (*surfaceDestroy)(void *) = nullptr;
    void (*unref)(void *) = nullptr;

    // Returns the function table, or null unless all three libraries load and all seven functions
    // are found, so a caller with a non-null result can use every pointer without checking it.
    static const Librsvg *get()
    {
        // Filled on the first call and kept, so the libraries are looked for once, even when that
        // fails. They are never closed, because the pointers must stay valid until the process
        // ends.
        static const Librsvg loaded = [] {
            Librsvg l;
            // RTLD_NOW resolves the library's undefined functions while loading, so a broken
            // installation gives null here instead of failing at the first call.
            void *rsvg = dlopen("librsvg-2.so.2", RTLD_NOW);
            void *cairo = dlopen("libcairo.so.2", RTLD_NOW);
            void *gobject = dlopen("libgobject-2.0.so.0", RTLD_NOW);
            if (!rsvg || !cairo || !gobject)
                return l;
            // dlsym() gives null for a name the library lacks, as an older librsvg may lack this
            // rendering call; the check after the lambda catches that.
            l.newFromData = reinterpret_cast<decltype(l.newFromData)>(
                dlsym(rsvg, "rsvg_handle_new_from_data"));
            l.renderDocument = reinterpret_cast<decltype(l.renderDocument)>(
                dlsym(rsvg, "rsvg_handle_render_document"));
            l.surfaceCreate = reinterpret_cast<decltype(l.surfaceCreate)>(
                dlsym(cairo, "cairo_image_surface_create"));
            l.create = reinterpret_cast<decltype(l.create)>(dlsym(cairo, "cairo_create"));
            l.destroy = reinterpret_cast<decltype(l.destroy)>(dlsym(cairo, "cairo_destroy"));
            l.surfaceDestroy = reinterpret_cast<decltype(l.surfaceDestroy)>(
                dlsym(cairo, "cairo_surface_destroy"));
            l.unref = reinterpret_cast<decltype(l.unref)>(dlsym(gobject, "g_object_unref"));
            return l;
        }();
        const bool complete = loaded.newFromData && loaded.renderDocument && loaded.surfaceCreate
                              && loaded.create && loaded.destroy && loaded.surfaceDestroy
                              && loaded.unref;
        return complete ? &loaded : nullptr;
    }
};

void rasteriseLibrsvg(benchmark::State &state)
{
    const Librsvg *rsvg = Librsvg::get();
    if (!rsvg) {
        state.SkipWithError("librsvg-2.so.2 or libcairo.so.2 not found");
        return;
    }
    // Converted before the loop, so the change from QString to UTF-8 is not part of the time.
    const QByteArray svg = finishedIcon().toUtf8();
    const int pixels = int(state.range(0));
    const Librsvg::Rect viewport{0, 0, double(pixels), double(pixels)};
    // The value of CAIRO_FORMAT_ARGB32, whose header is not included.
    constexpr int argb32 = 0;
    for (auto _ : state) {
        void *handle = rsvg->newFromData(reinterpret_cast<const unsigned char *>(svg.constData()),
                                         static_cast<unsigned long>(svg.size()), nullptr);
        // A new surface starts out transparent, so no clearing is needed as in rasterisePaintOnly,
        // but its allocation is timed.
        void *surface = rsvg->surfaceCreate(argb32, pixels, pixels);
        void *cr = rsvg->create(surface);
        benchmark::DoNotOptimize(rsvg->renderDocument(handle, cr, &viewport, nullptr));
        // The context holds a reference to the surface, so the pixels are freed once both are
        // released. Releasing all three objects each round keeps memory from growing over the run.
        rsvg->destroy(cr);
        rsvg->surfaceDestroy(surface);
        rsvg->unref(handle);
    }
}
BENCHMARK(rasteriseLibrsvg)->Arg(40)->Arg(96)->Unit(benchmark::kMicrosecond);

// After the first round the bitmap comes from the cache, so this is the PNG encoding of a
// 96-pixel image (libpng's row filters and zlib), which the bytes of every PNG fix as it is.
void png96(benchmark::State &state)
{
    const QString svg = finishedIcon();
    for (auto _ : state) {
        auto bytes = Renderer::png(svg, 96);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(png96)->Unit(benchmark::kMicrosecond);

// One icon's finished duo text (automatic ink, so the components write currentColor) wrapped
// in a format: what copying it does, and what export does for each file.
void codeFormat(benchmark::State &state, CodeFormat format)
{
    StyleSettings look;
    look.style = IconStyle::Duo;
    look.size = 24;
    // The text is finished before the loop, so only the wrapping is timed. The same look goes to
    // code() below, so that text and settings agree.
    const QString svg = Renderer::styled(Renderer::stroked(lineIcon(), 1.5, false),
                                         IconStyling::inkHex(look), 1.0, IconStyling::tintHex(look),
                                         0.25);
    const QString name = QStringLiteral("calendar-2");
    for (auto _ : state) {
        CodeFormats::Code code = CodeFormats::code(format, name, svg, look);
        benchmark::DoNotOptimize(code);
    }
    // The size of the SVG text going in, not of the code that comes out.
    state.counters["bytes"] = double(svg.size());
}

// Every icon of the bundled catalog, finished in duo (a stroke and a secondary layer, the most
// work for the components), then wrapped: the time per icon is the figure for copying one.
void codeCatalog(benchmark::State &state, CodeFormat format)
{
    StyleSettings look;
    look.style = IconStyle::Duo;
    // Filled on the first call and shared by every format and every repeated run, so the catalog
    // is loaded and styled once, outside the timed loop. That works because the look is the same
    // in each call; a look that depended on the format would find the first call's texts here.
    static const QList<std::pair<QString, QString>> icons = [&] {
        QList<std::pair<QString, QString>> out;
        auto loaded = Catalog::load(QStringLiteral(PICTAVO_BUNDLED_CATALOG));
        // If load() returns anything but a catalog, the list stays empty and the case is skipped
        // below. Icons without a styled text are left out, so the icons counter can be lower than
        // the catalog's size.
        if (auto *catalog = std::get_if<Catalog>(&loaded))
            for (const Icon &icon : catalog->icons)
                if (auto svg = IconStyling::styledSVG(icon, look))
                    out.append({icon.name, *svg});
        return out;
    }();
    if (icons.isEmpty()) {
        state.SkipWithError("no bundled catalog (build the catalog target)");
        return;
    }
    for (auto _ : state)
        for (const auto &[name, svg] : icons) {
            CodeFormats::Code code = CodeFormats::code(format, name, svg, look);
            benchmark::DoNotOptimize(code);
        }
    state.counters["icons"] = double(icons.size());
    // The count is multiplied by the iterations, divided by the time and then inverted, which
    // gives seconds per icon. With 2000 icons, 10 iterations and 4 s: 20000 / 4 = 5000 icons a
    // second, inverted 0.0002 s.
    state.counters["per_icon"] = benchmark::Counter(double(icons.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object, whose constructor picks the platform plugin. It
    // replaces any value from the environment, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so it takes none of the benchmark options out of argc.
    // QGuiApplication keeps a reference to this variable, which therefore has to live as long as
    // app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // The formats are a list known at run time, so their cases are registered here instead of with
    // the BENCHMARK macro, and before RunSpecifiedBenchmarks(), which runs what is registered by
    // then.
    for (const CodeFormat format : CodeFormats::all) {
        benchmark::RegisterBenchmark(("code/" + CodeFormats::raw(format)).toStdString().c_str(),
                                     codeFormat, format)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("codeCatalog/" + CodeFormats::raw(format)).toStdString().c_str(), codeCatalog, format)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
