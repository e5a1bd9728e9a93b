// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "StyleAgreement.h"

#include "catalog/Catalog.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QImage>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Compares the duo, duotone and solid drawings of each icon with its line drawing, and duotone
// with solid, by how closely their edges run together. Each drawing is rasterised once into an
// edge map and a distance map, and every later score is computed from those two. A second stage
// looks for pairs of icons whose duotone or solid drawings seem to be exchanged, working only on
// the icons with weaker scores. Indices into the catalog, the drawings and the verdicts are the
// same throughout.
constexpr int N = StyleAgreement::kPixels;

// One style of one icon as shape: the edges of its ink (filled areas and strokes alike, the
// secondary layer counted as ink), and the distance of every pixel to the nearest edge.
struct Drawing {
    // Both maps hold N * N entries row by row, with pixel x, y at y * N + x.
    std::vector<unsigned char> edge;
    std::vector<float> distance; // pixels
    int edges = 0;
};

Drawing drawing(const Icon &icon, IconStyle style)
{
    StyleSettings s;
    s.style = style;
    // Opaque black and opaque red let the pixels be sorted by layer afterwards, from the red
    // channel alone.
    s.colorHex = QStringLiteral("#000000");
    s.duoHex = QStringLiteral("#FF0000");
    s.duoAlpha = 1;
    Drawing d;
    d.edge.assign(size_t(N * N), 0);
    // Far larger than any distance in the image. Without edges it stays everywhere, so nothing
    // counts as close to a blank drawing.
    d.distance.assign(size_t(N * N), 1e6f);
    s.size = 24;
    const auto svg = IconStyling::styledSVG(icon, s);
    if (!svg)
        return d;
    const QImage image = Renderer::rasterise(*svg, N).convertToFormat(QImage::Format_ARGB32);
    // 0 nothing, 1 ink, 2 secondary layer: the ink drawn over a secondary layer keeps its edges.
    auto label = [&](int x, int y) {
        // Everything outside the image counts as empty, so ink that touches the border has an edge
        // there.
        if (x < 0 || y < 0 || x >= N || y >= N)
            return 0;
        const QRgb p = image.pixel(x, y);
        // Half coverage is the limit for antialiased pixels: an alpha of 127 is nothing, 128 is
        // ink.
        return qAlpha(p) < 128 ? 0 : qRed(p) > 128 ? 2 : 1;
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (const int l = label(x, y); l
                                           && (label(x + 1, y) != l || label(x - 1, y) != l
                                               || label(x, y + 1) != l || label(x, y - 1) != l)) {
                d.edge[size_t(y * N + x)] = 1;
                d.distance[size_t(y * N + x)] = 0;
                ++d.edges;
            }
    // Two-pass chamfer distance (1, sqrt 2).
    constexpr float diag = 1.41421356f;
    auto at = [&](int x, int y) -> float & { return d.distance[size_t(y * N + x)]; };
    // The first pass carries distances down and to the right, the second back up and to the left;
    // both are needed to reach pixels on every side of an edge. The result is close to the true
    // distance: 3 across and 1 down gives 2 + 1.41 = 3.41 instead of 3.16.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float &v = at(x, y);
            if (x > 0)
                v = std::min(v, at(x - 1, y) + 1);
            if (y > 0)
                v = std::min(v, at(x, y - 1) + 1);
            if (x > 0 && y > 0)
                v = std::min(v, at(x - 1, y - 1) + diag);
            if (x + 1 < N && y > 0)
                v = std::min(v, at(x + 1, y - 1) + diag);
        }
    for (int y = N - 1; y >= 0; --y)
        for (int x = N - 1; x >= 0; --x) {
            float &v = at(x, y);
            if (x + 1 < N)
                v = std::min(v, at(x + 1, y) + 1);
            if (y + 1 < N)
                v = std::min(v, at(x, y + 1) + 1);
            if (x + 1 < N && y + 1 < N)
                v = std::min(v, at(x + 1, y + 1) + diag);
            if (x > 0 && y + 1 < N)
                v = std::min(v, at(x - 1, y + 1) + diag);
        }
    return d;
}

// Share of a's edges within the tolerance of b's.
double near(const Drawing &a, const Drawing &b)
{
    // The tolerance is given in units of the 24 px grid and scaled to the raster here.
    constexpr float tolerance = StyleAgreement::kTolerance * N / 24;
    // Avoids dividing by zero: two blank drawings agree fully, a blank one and a drawn one not at
    // all.
    if (a.edges == 0)
        return b.edges == 0 ? 1 : 0;
    int in = 0;
    for (size_t i = 0; i < a.edge.size(); ++i)
        in += a.edge[i] && b.distance[i] <= tolerance;
    return double(in) / a.edges;
}

double similarity(const Drawing &a, const Drawing &b)
{
    // One direction is not enough: if a is only a part of b, all its edges lie near b's and score
    // 1. With 0.4 the other way, the mean drops to 0.7. The mean also makes the order of the
    // arguments irrelevant.
    return (near(a, b) + near(b, a)) / 2;
}

} // namespace

namespace StyleAgreement {

bool Verdict::agrees() const
{
    // Every score has to reach its minimum, and a suspected swap fails the icon even when all
    // scores do.
    return duo >= kMinLine && duotone >= kMinLine && solid >= kMinLine && family >= kMinFamily
           && duotoneSwappedWith.isEmpty() && solidSwappedWith.isEmpty();
}

QList<Verdict> verdicts(const Catalog &catalog)
{
    struct Drawn {
        Drawing line, duo, duotone, solid;
    };
    // The parallel maps run over indices so that each worker can find its icon and drawings.
    // blockingMapped keeps the input order, so entry i of the results belongs to icon i.
    QList<qsizetype> order(catalog.icons.size());
    std::iota(order.begin(), order.end(), 0);
    const QList<Drawn> drawn = QtConcurrent::blockingMapped(order, [&](qsizetype i) {
        const Icon &icon = catalog.icons[i];
        return Drawn{drawing(icon, IconStyle::Line), drawing(icon, IconStyle::Duo),
                     drawing(icon, IconStyle::Duotone), drawing(icon, IconStyle::Solid)};
    });
    QList<Verdict> out = QtConcurrent::blockingMapped(order, [&](qsizetype i) {
        Verdict v;
        v.name = catalog.icons[i].name;
        v.duo = similarity(drawn[i].duo, drawn[i].line);
        v.duotone = similarity(drawn[i].duotone, drawn[i].line);
        v.solid = similarity(drawn[i].solid, drawn[i].line);
        v.family = similarity(drawn[i].duotone, drawn[i].solid);
        return v;
    });
    // Only a style that matches its own line drawing by less than 1 - margin can match another's
    // better by the margin, so only those icons are paired up.
    for (bool solid : {false, true}) {
        QList<qsizetype> loose;
        for (qsizetype i = 0; i < out.size(); ++i)
            if ((solid ? out[i].solid : out[i].duotone) <= 1 - kSwapMargin)
                loose.append(i);
        auto style = [&](qsizetype i) -> const Drawing & {
            return solid ? drawn[i].solid : drawn[i].duotone;
        };
        // The workers only read: non-const access would detach `loose`, which QtConcurrent shares
        // while it maps it, from several threads at once.
        const QList<qsizetype> &candidates = loose;
        const QList<Verdict> &scores = out;
        auto own = [&](qsizetype i) { return solid ? scores[i].solid : scores[i].duotone; };
        // Lists, for each loose icon, the others whose line drawing its style matches clearly
        // better than its own. The outer position is a place in `loose`, while the values inside
        // are catalog indices.
        const QList<QList<qsizetype>> closer =
            QtConcurrent::blockingMapped(loose, [&](qsizetype i) {
                QList<qsizetype> found;
                for (qsizetype j : candidates) {
                    // An icon scores 0 against itself, so it is not offered as its own swap
                    // partner.
                    const double s = j == i ? 0 : similarity(style(i), drawn[j].line);
                    if (s >= kSwapMatch && s >= own(i) + kSwapMargin)
                        found.append(j);
                }
                return found;
            });
        // A swap is only recorded when it is mutual. With loose = {3, 8}, closer[0] must contain 8
        // and closer[1] must contain 3; a match in one direction may just mean similar icons. If
        // several partners qualify, the last one is kept.
        for (qsizetype a = 0; a < loose.size(); ++a)
            for (qsizetype j : closer[a])
                if (closer[loose.indexOf(j)].contains(loose[a]))
                    (solid ? out[loose[a]].solidSwappedWith
                           : out[loose[a]].duotoneSwappedWith) = out[j].name;
    }
    return out;
}

QString describe(const Verdict &v)
{
    QString text = QStringLiteral(
                       "%1: duo %2, duotone %3, solid %4 against line; duotone %5 against solid")
                       .arg(v.name)
                       .arg(v.duo, 0, 'f', 2)
                       .arg(v.duotone, 0, 'f', 2)
                       .arg(v.solid, 0, 'f', 2)
                       .arg(v.family, 0, 'f', 2);
    // The swap notes are added only when a partner was found, so an ordinary verdict stays at the
    // five scores.
    if (!v.duotoneSwappedWith.isEmpty())
        text += QStringLiteral("; its duotone is the drawing of ") + v.duotoneSwappedWith;
    if (!v.solidSwappedWith.isEmpty())
        text += QStringLiteral("; its solid is the drawing of ") + v.solidSwappedWith;
    return text;
}

} // namespace StyleAgreement
