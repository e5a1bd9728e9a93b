// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "StyleWriter.h"

#include "DotPaths.h"
#include "PathData.h"

namespace {

// Composes the SVG markup of an icon's four styles from its flattened variants. The line drawing
// gets one fixed set of stroke attributes, the two-tone style puts secondary shapes under that
// same line markup, and duotone and solid keep the paint settings of their own items. A part that
// its style's markup cannot express ends the work with a reason instead of bodies. The bodies have
// no root element until they are wrapped as a document.
const QString kLineAttrs = QStringLiteral(
    "fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");

QString lineElement(const DrawItem &item)
{
    return QStringLiteral("<path ") + kLineAttrs + QStringLiteral(" d=\"")
           + PathData::write(item.path) + QStringLiteral("\"/>");
}

// A full-strength element of the filled styles; strokes stay strokes with their own settings.
QString inkElement(const DrawItem &item)
{
    QString attrs;
    if (item.stroked)
        attrs =
            QStringLiteral(
                "fill=\"none\" stroke=\"currentColor\" stroke-width=\"%1\" stroke-linecap=\"%2\" "
                "stroke-linejoin=\"%3\"")
                .arg(PathData::number(item.strokeWidth), item.lineCap, item.lineJoin);
    else
        attrs = QStringLiteral("fill=\"currentColor\"")
                + (item.evenOdd ? QStringLiteral(" fill-rule=\"evenodd\"") : QString());
    return QStringLiteral("<path ") + attrs + QStringLiteral(" d=\"") + PathData::write(item.path)
           + QStringLiteral("\"/>");
}

// The app writes the tint and its opacity on these; they carry no opacity of their own.
QString secondaryElement(const DrawItem &item)
{
    return QStringLiteral("<path class=\"secondary\" fill=\"currentColor\"")
           + (item.evenOdd ? QStringLiteral(" fill-rule=\"evenodd\"") : QString())
           + QStringLiteral(" d=\"") + PathData::write(item.path) + QStringLiteral("\"/>");
}

// Opacity arrives as a product of factors, so a value a hair under one still counts as opaque:
// 0.9995 is ink, 0.5 is a secondary layer.
bool translucent(const DrawItem &item)
{
    return item.opacity < 0.999;
}

} // namespace

// Layers keep their source order. With nothing translucent to take, the whole bold shape becomes
// the backdrop.
QList<DrawItem> StyleWriter::secondaryLayers(const QList<DrawItem> &boldDuotone,
                                             const QList<DrawItem> &bold)
{
    QList<DrawItem> layers;
    for (const DrawItem &item : boldDuotone)
        if (translucent(item))
            layers.append(item);
    return layers.isEmpty() ? bold : layers;
}

// Three lists are taken by value because widening the dots edits them; the caller's copies stay as
// they were. The secondary layers are not widened here.
StyleWriter::Result StyleWriter::write(QList<DrawItem> linear, QList<DrawItem> boldDuotone,
                                       QList<DrawItem> bold, const QList<DrawItem> &duoSecondary)
{
    // Dots are written so that every renderer draws them; the line drawing has round caps.
    DotPaths::widen(linear, true);
    DotPaths::widen(boldDuotone, false);
    DotPaths::widen(bold, false);
    StyleBodies out;
    for (const DrawItem &item : linear) {
        // The line markup has no fill, so a filled shape would come out as a bare outline.
        if (!item.stroked)
            return QStringLiteral("filled shape in the line drawing");
        if (translucent(item))
            return QStringLiteral("translucent part in the line drawing");
        out.line += lineElement(item);
    }
    for (const DrawItem &item : duoSecondary) {
        // Secondary markup has no stroke settings, so a stroke would turn into the area its path
        // encloses.
        if (!item.filled)
            return QStringLiteral("stroked secondary layer");
        out.duo += secondaryElement(item);
    }
    // SVG paints later elements on top, so the line has to follow the secondary shapes.
    out.duo += out.line;
    for (const DrawItem &item : boldDuotone) {
        // Both kinds of layer go out in one pass, which keeps the stacking of the source.
        if (translucent(item) && !item.filled)
            return QStringLiteral("stroked secondary layer");
        out.duotone += translucent(item) ? secondaryElement(item) : inkElement(item);
    }
    for (const DrawItem &item : bold) {
        // Ink elements are written without opacity, so a translucent part would turn solid.
        if (translucent(item))
            return QStringLiteral("translucent part in the bold drawing");
        out.solid += inkElement(item);
    }
    return out;
}

// The size sets only the outer width and height. The view box stays at 24 units, so at 48 pixels
// one unit covers two.
QString StyleWriter::document(const QString &body, int size)
{
    const QString n = QString::number(size);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + n
           + QStringLiteral("\" height=\"") + n + QStringLiteral("\" viewBox=\"0 0 24 24\">") + body
           + QStringLiteral("</svg>");
}
