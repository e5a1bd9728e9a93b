// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/Renderer.h"

#include "render/NumberText.h"
#include "render/SharpCorners.h"

// The rewrites below scan the text by hand instead of running regular expressions; each scanner
// finds exactly the matches of the pattern named above it, left to right and without overlap,
// all on the unchanged input. The output is built front to back, which gives the same text as
// replacing the matches from the last to the first.

namespace Renderer {

namespace {

constexpr QStringView strokeWidthOpen = u"stroke-width=\"";
constexpr QStringView secondaryOpen = u"<path class=\"secondary\"";
constexpr QStringView pathOpen = u"<path ";
constexpr QStringView svgOpen = u"<svg ";

// Every occurrence of a literal, replaced; the input itself when there is none.
QString replaceAll(const QString &text, QStringView from, QStringView to)
{
    qsizetype at = text.indexOf(from);
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    qsizetype done = 0;
    while (at >= 0) {
        out.append(QStringView(text).sliced(done, at - done));
        out.append(to);
        done = at + from.size();
        at = text.indexOf(from, done);
    }
    out.append(QStringView(text).sliced(done));
    return out;
}

// stroke-width="[^"]*"
QString setStrokeWidths(const QString &text, QStringView width)
{
    const QStringView s(text);
    QString out;
    qsizetype done = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(strokeWidthOpen, from);
        if (at < 0)
            break;
        const qsizetype close = s.indexOf(u'"', at + strokeWidthOpen.size());
        if (close < 0)
            break; // no later start can find a closing quote either
        if (out.isNull())
            out.reserve(text.size() + 16);
        out.append(s.sliced(done, at - done));
        out.append(strokeWidthOpen);
        out.append(width);
        out.append(u'"');
        done = close + 1;
        from = done;
    }
    if (out.isNull())
        return text;
    out.append(s.sliced(done));
    return out;
}

// \sd="([^"]*)" with group 1 passed through the corner folder.
QString foldPaths(const QString &text)
{
    const QStringView s(text);
    QString out;
    qsizetype done = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(u"d=\"", from + 1);
        if (at < 0)
            break;
        if (!s[at - 1].isSpace()) {
            from = at;
            continue;
        }
        const qsizetype dataStart = at + 3;
        const qsizetype close = s.indexOf(u'"', dataStart);
        if (close < 0)
            break;
        if (out.isNull())
            out.reserve(text.size() + 64);
        out.append(s.sliced(done, dataStart - done));
        if (!SharpCorners::fold(s.sliced(dataStart, close - dataStart), out))
            out.append(s.sliced(dataStart, close - dataStart));
        done = close;
        from =
            close; // the match ends after the quote, which cannot be the white space of a next one
    }
    if (out.isNull())
        return text;
    out.append(s.sliced(done));
    return out;
}

// In one secondary start tag: drop \s(fill|fill-opacity)="[^"]*", then put the tint first.
void appendTintedTag(QString &out, QStringView tag, const QString &tint, QStringView tintAlpha)
{
    out.append(u"<path fill=\"");
    out.append(tint);
    out.append(u"\" fill-opacity=\"");
    out.append(tintAlpha);
    out.append(u"\" ");
    // The tag starts with "<path class=", so its opening is never part of a removed attribute.
    qsizetype done = pathOpen.size();
    qsizetype i = done;
    const qsizetype n = tag.size();
    while (i < n) {
        if (!tag[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype name = i + 1;
        qsizetype valueStart = -1;
        if (tag.sliced(name).startsWith(u"fill=\""))
            valueStart = name + 6;
        else if (tag.sliced(name).startsWith(u"fill-opacity=\""))
            valueStart = name + 14;
        const qsizetype close = valueStart < 0 ? -1 : tag.indexOf(u'"', valueStart);
        if (close < 0) {
            ++i;
            continue;
        }
        out.append(tag.sliced(done, i - done));
        done = close + 1;
        i = done;
    }
    out.append(tag.sliced(done));
}

// <path class="secondary"[^>]*>
QString tintSecondary(const QString &text, const QString &tint, double tintAlpha)
{
    const QStringView s(text);
    qsizetype at = s.indexOf(secondaryOpen);
    if (at < 0)
        return text;
    const QString alpha = num(tintAlpha);
    QString out;
    qsizetype done = 0;
    while (at >= 0) {
        const qsizetype close = s.indexOf(u'>', at + secondaryOpen.size());
        if (close < 0)
            break;
        if (out.isNull())
            out.reserve(text.size() + 64);
        out.append(s.sliced(done, at - done));
        appendTintedTag(out, s.sliced(at, close + 1 - at), tint, alpha);
        done = close + 1;
        at = s.indexOf(secondaryOpen, done);
    }
    if (out.isNull())
        return text;
    out.append(s.sliced(done));
    return out;
}

} // namespace

QString trim(double value)
{
    return NumberText::text(value, 3);
}

QString num(double value)
{
    return NumberText::text(value, 2);
}

QString stroked(const QString &svg, double width, bool sharp)
{
    QString text = setStrokeWidths(svg, trim(width));
    if (!sharp)
        return text;
    text = replaceAll(text, u"stroke-linejoin=\"round\"", u"stroke-linejoin=\"miter\"");
    text = replaceAll(text, u"stroke-linecap=\"round\"", u"stroke-linecap=\"square\"");
    return foldPaths(text);
}

QString styled(const QString &svg, const QString &ink, double alpha, const QString &tint,
               double tintAlpha)
{
    QString text = tintSecondary(svg, tint, tintAlpha);
    text = replaceAll(text, u"currentColor", ink);
    if (alpha < 0.999) {
        const qsizetype at = text.indexOf(svgOpen);
        if (at >= 0) {
            const QString a = num(alpha);
            QString attrs;
            attrs.reserve(48);
            attrs.append(u"<svg stroke-opacity=\"");
            attrs.append(a);
            attrs.append(u"\" fill-opacity=\"");
            attrs.append(a);
            attrs.append(u"\" ");
            text.replace(at, svgOpen.size(), attrs);
        }
    }
    return text;
}

} // namespace Renderer
