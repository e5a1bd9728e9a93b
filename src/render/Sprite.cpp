#include "render/Sprite.h"

#include <QSet>

namespace Sprite {

namespace {

const QString svgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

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

// The component name in a React text: `export const NAME = `.
QString exportedName(const QString &code)
{
    constexpr QStringView marker = u"export const ";
    const qsizetype at = code.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    const qsizetype end = code.indexOf(u' ', start);
    return end < 0 ? QString() : code.mid(start, end - start);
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
                if (a.name == u"xmlns" || a.name == u"width" || a.name == u"height"
                    || a.name == u"version")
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

QString components(CodeFormat format, const QList<Drawing> &drawings)
{
    if (format == CodeFormat::svg)
        return build(drawings);
    QSet<QString> taken;
    QString prelude;
    QStringList parts;
    parts.reserve(drawings.size());
    for (const Drawing &d : drawings) {
        // The React text names the component as every format would; another icon of the same
        // name gets the name "<name>-2" would have.
        QString name = d.name;
        QString component = exportedName(CodeFormats::code(CodeFormat::react, name, d.svg).text);
        for (int n = 2; taken.contains(component); ++n) {
            name = d.name + u'-' + QString::number(n);
            component = exportedName(CodeFormats::code(CodeFormat::react, name, d.svg).text);
        }
        taken.insert(component);
        QString text = CodeFormats::code(format, name, d.svg).text;
        if (format == CodeFormat::vue) {
            parts.append(QStringLiteral("<!-- ") + component + QStringLiteral(".vue -->\n") + text);
            continue;
        }
        // What stands before the component is the format's imports: kept once.
        const qsizetype at = text.indexOf(u"export const ");
        if (at > 0) {
            if (prelude.isEmpty())
                prelude = text.left(at);
            text.remove(0, at);
        }
        parts.append(text);
    }
    return prelude + parts.join(u'\n');
}

} // namespace Sprite
