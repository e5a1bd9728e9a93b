// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Only pictavo_raster (QtGui) defines images; text-only users need no QtGui headers.
class QImage;

// Stateless SVG text operations (pictavo_core) and rasterisation with the process-wide image
// cache (pictavo_raster).
namespace Renderer {
// Number rule for SVG attributes: round half away from zero at 3 (trim) or 2 (num) decimals.
QString trim(double value);
QString num(double value);

// Every stroke-width becomes trim(width); with sharp, round joins/caps become miter/square and
// every path's data goes through SharpCorners::fold.
QString stroked(const QString &svg, double width, bool sharp);
// Tint on secondary paths, ink for currentColor, overall opacity on the root when alpha < 0.999.
QString styled(const QString &svg, const QString &ink, double alpha, const QString &tint,
               double tintAlpha);

// pictavo_raster: the text QtSvg is given to draw. QtSvg reads files for an <image> (any href;
// a data: URI holding an SVG is parsed as a nested document that reads its own) and for an
// xml-stylesheet instruction, and entities or a declaration can spell those out. A text with
// none of these is returned as it is; otherwise it is written anew without images, processing
// instructions, the DTD, comments and CSS @import rules, and up to the first XML error only.
QString withoutExternalReferences(const QString &svg);
// pictavo_raster: whether QtSvg would lay out text to draw it (a text or textArea element,
// whatever its prefix, in what withoutExternalReferences leaves). Text takes the font database
// and with it a QGuiApplication; a drawing of shapes alone rasterises without one.
bool drawsText(const QString &svg);

// pictavo_raster, main thread only: the decoded image at pixels x pixels, cached by text and
// size; null image when the text does not decode (never cached).
QImage image(const QString &svg, int pixels);
// The same drawing without the cache: ARGB32 premultiplied, transparent where nothing is drawn,
// the view box stretched over the square. Null when the text does not decode. Only what the
// text itself holds is drawn (see withoutExternalReferences), read as the characters it holds
// whatever encoding a declaration names.
QImage rasterise(const QString &svg, int pixels);
// PNG bytes of the image at pixels x pixels, or no value. The file's density makes its physical
// edge `points` points of 1/96 inch (96 × pixels / points dpi), so an icon rendered at four times
// its size still pastes into a vector tool at its size; without `points`, Qt's own density
// (96 dpi, one pixel per point).
std::optional<QByteArray> png(const QString &svg, int pixels, int points);
std::optional<QByteArray> png(const QString &svg, int pixels);
} // namespace Renderer
