// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/Sprite.h"

#include "render/IconStyling.h"

#include <QSet>

namespace Sprite {

namespace {

const QString svgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");

// The parts of a drawing: its root element's attributes as written, and what lies between
// the root's start and end tags.
struct Parts {
    struct Attribute {
        QStringView name;
        QStringView text; // ` name="value"` as it stands, leading space included
    };
    QList<Attribute> attributes;
    QStringView content;
    bool ok = false;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u':';
}

Parts split(QStringView svg)
{
    Parts parts;
    const qsizetype open = svg.indexOf(u"<svg");
    if (open < 0)
        return parts;
    qsizetype i = open + 4;
    const qsizetype n = svg.size();
    for (;;) {
        const qsizetype before = i;
        while (i < n && svg[i].isSpace())
            ++i;
        if (i >= n)
            return parts;
        if (svg[i] == u'>' || (svg[i] == u'/' && i + 1 < n && svg[i + 1] == u'>'))
            break;
        const qsizetype nameStart = i;
        while (i < n && isNameChar(svg[i]))
            ++i;
        const QStringView name = svg.sliced(nameStart, i - nameStart);
        while (i < n && svg[i].isSpace())
            ++i;
        if (name.isEmpty() || i >= n || svg[i] != u'=')
            return parts;
        ++i;
        while (i < n && svg[i].isSpace())
            ++i;
        if (i >= n || (svg[i] != u'"' && svg[i] != u'\''))
            return parts;
        const qsizetype close = svg.indexOf(svg[i], i + 1);
        if (close < 0)
            return parts;
        i = close + 1;
        parts.attributes.append({name, svg.sliced(before, i - before)});
    }
    if (svg[i] == u'/') {
        parts.ok = true; // <svg …/>: nothing inside
        return parts;
    }
    const qsizetype contentStart = i + 1;
    const qsizetype end = svg.lastIndexOf(u"</svg>");
    if (end < contentStart)
        return parts;
    parts.content = svg.sliced(contentStart, end - contentStart);
    parts.ok = true;
    return parts;
}

QString baseId(const QString &name)
{
    QString id;
    id.reserve(name.size() + 5);
    for (const QChar c : name)
        id += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'-');
    if (id.isEmpty())
        return QStringLiteral("icon");
    if (!id[0].isLetter() && id[0] != u'_')
        id.prepend(QStringLiteral("icon-"));
    return id;
}

} // namespace

QStringList symbolIds(const QList<Drawing> &drawings)
{
    // Every plain id is reserved first, so a numbered one never takes another icon's name.
    QSet<QString> plain;
    for (const Drawing &d : drawings)
        plain.insert(baseId(d.name));
    QSet<QString> taken;
    QStringList ids;
    ids.reserve(drawings.size());
    for (const Drawing &d : drawings) {
        const QString wanted = baseId(d.name);
        if (!taken.contains(wanted)) {
            taken.insert(wanted);
            ids.append(wanted);
            continue;
        }
        QString id;
        for (int n = 2;; ++n) {
            id = wanted + u'-' + QString::number(n);
            if (!taken.contains(id) && !plain.contains(id))
                break;
        }
        taken.insert(id);
        ids.append(id);
    }
    return ids;
}

QString build(const QList<Drawing> &drawings)
{
    const QStringList ids = symbolIds(drawings);
    QString symbols;
    qsizetype size = 0;
    for (const Drawing &d : drawings)
        size += d.svg.size() + 32;
    symbols.reserve(size);
    QStringList namespaces; // the drawings' own xmlns:* declarations, once each
    for (qsizetype k = 0; k < drawings.size(); ++k) {
        const Parts parts = split(drawings[k].svg);
        symbols += QStringLiteral("<symbol id=\"") + ids[k] + u'"';
        if (parts.ok) {
            for (const Parts::Attribute &a : parts.attributes) {
                // The symbol's id replaces the drawing's own.
                if (a.name == u"xmlns" || a.name == u"width" || a.name == u"height"
                    || a.name == u"version" || a.name == u"id")
                    continue;
                if (a.name.startsWith(u"xmlns:")) {
                    const QString declaration = a.text.trimmed().toString();
                    if (!namespaces.contains(declaration))
                        namespaces.append(declaration);
                    continue;
                }
                symbols += a.text;
            }
            symbols += u'>';
            symbols += parts.content;
        } else {
            symbols += u'>'; // not an SVG document: an empty symbol keeps the ids in step
        }
        symbols += QStringLiteral("</symbol>\n");
    }
    QString out = QStringLiteral("<svg xmlns=\"") + svgNamespace + u'"';
    for (const QString &declaration : std::as_const(namespaces))
        out += u' ' + declaration;
    out += QStringLiteral(">\n");
    out += symbols;
    out += QStringLiteral("</svg>\n");
    return out;
}

QString components(CodeFormat format, const QList<Drawing> &drawings, const StyleSettings &look)
{
    if (format == CodeFormat::Svg)
        return build(drawings);
    // Each component under a name no other in the text has.
    const QStringList ids = symbolIds(drawings);
    QStringList names;
    for (const Drawing &d : drawings)
        names.append(d.name);
    const QStringList components = CodeFormats::uniqueComponentNames(names);
    const auto code = [&](qsizetype k, const QString &name) {
        return CodeFormats::code(format, name, drawings[k].svg, look, components[k]).text;
    };

    QStringList parts;
    parts.reserve(drawings.size());
    switch (format) {
    case CodeFormat::Symbol:
        // The symbols of a sprite, each with its <use>, in the sprite's element.
        // xlink is the one prefix a drawing keeps (SvgSanitizer); its symbols leave the
        // declaration to the sprite.
        for (qsizetype k = 0; k < drawings.size(); ++k)
            parts.append(code(k, ids[k]));
        return QStringLiteral("<svg xmlns=\"") + svgNamespace
               + (parts.join(QString()).contains(u"xlink:")
                      ? QStringLiteral("\" xmlns:xlink=\"") + xlinkNamespace
                      : QString())
               + QStringLiteral("\">\n") + parts.join(u'\n') + QStringLiteral("</svg>\n");
    case CodeFormat::DataUri:
        // One line each, named.
        for (qsizetype k = 0; k < drawings.size(); ++k)
            parts.append(ids[k] + QStringLiteral(": ") + code(k, drawings[k].name));
        return parts.join(u'\n') + u'\n';
    case CodeFormat::Vue:
    case CodeFormat::Svelte:
        // A component is a file of its own: each is headed by its file's name.
        for (qsizetype k = 0; k < drawings.size(); ++k)
            parts.append(QStringLiteral("<!-- ") + components[k] + u'.' + CodeFormats::ext(format)
                         + QStringLiteral(" -->\n") + code(k, drawings[k].name));
        return parts.join(u'\n');
    default: break;
    }
    // Modules: the import lines they start with come once, at the top, with the blank line the
    // format leaves after them.
    QStringList imports;
    bool blankAfterImports = false;
    for (qsizetype k = 0; k < drawings.size(); ++k) {
        QString text = code(k, drawings[k].name);
        qsizetype at = 0;
        while (QStringView(text).sliced(at).startsWith(u"import ")) {
            const qsizetype end = text.indexOf(u'\n', at);
            const QString line = end < 0 ? text.mid(at) : text.mid(at, end - at + 1);
            if (!imports.contains(line))
                imports.append(line);
            at = end < 0 ? text.size() : end + 1;
        }
        if (at > 0 && at < text.size() && text[at] == u'\n')
            blankAfterImports = true;
        while (at < text.size() && text[at] == u'\n')
            ++at;
        parts.append(text.mid(at));
    }
    return imports.join(QString()) + (blankAfterImports ? QStringLiteral("\n") : QString())
           + parts.join(u'\n');
}

} // namespace Sprite
