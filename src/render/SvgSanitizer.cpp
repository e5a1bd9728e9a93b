// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/SvgSanitizer.h"

#include <QList>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace SvgSanitizer {

namespace {

// Both names are compared as exact text, so a drawing that spells either namespace another way,
// with https or a trailing slash for example, counts as using a foreign one.
constexpr QStringView svgNamespace = u"http://www.w3.org/2000/svg";
constexpr QStringView xlinkNamespace = u"http://www.w3.org/1999/xlink";

// Names match by case and the list is searched from front to back, so its order carries no
// meaning. An element left out of it goes together with everything inside it, because read() skips
// the whole subtree.
constexpr QStringView elements[] = {
    u"circle",  u"clipPath", u"defs",           u"desc", u"ellipse",
    u"g",       u"line",     u"linearGradient", u"mask", u"path",
    u"polygon", u"polyline", u"radialGradient", u"rect", u"stop",
    u"svg",     u"symbol",   u"title",          u"use",
};

// What an attribute's value must be.
enum class Grammar {
    // The units are those Scan::unit() knows, the percent sign among them.
    length, // a number with an optional unit
    number,
    numbers, // numbers apart by white space or commas
    path,    // path data
    transform,
    paint, // a colour, none, currentColor or url(#id) with an optional fallback
    colour,
    opacity,   // a number or a percentage
    dashes,    // none or lengths
    reference, // none or url(#id)
    // Needs the '#' as its very first character and is kept on linking elements only, see
    // readStartTag().
    href,      // #id
    id,
    classes,
    // Has no case of its own in valid(): readStartTag() hands such a value to style(), which can
    // keep a part of it.
    style, // declarations of the presentation properties, each checked as its attribute
    fillRule,
    lineCap,
    lineJoin,
    units,
    spread,
    aspect,
    display,
    visibility,
    effect,
    rendering,
};

struct AttributeRule {
    QStringView name;
    Grammar grammar;
    // False for geometry and for style itself, so a style declaration can't set cx and can't hold
    // another style.
    bool presentation; // may stand in a style declaration too
};

// An attribute is kept only if it has a row here and its value fits the row's grammar. The
// namespace declarations and xlink:href have no row: readStartTag() and isAttribute() handle them
// by name. A new row also makes isAttribute() answer true for that name.
constexpr AttributeRule attributes[] = {
    {u"clip-path", Grammar::reference, true},
    {u"clip-rule", Grammar::fillRule, true},
    {u"clipPathUnits", Grammar::units, false},
    {u"class", Grammar::classes, false},
    {u"color", Grammar::colour, true},
    {u"cx", Grammar::length, false},
    {u"cy", Grammar::length, false},
    {u"d", Grammar::path, false},
    {u"display", Grammar::display, true},
    {u"fill", Grammar::paint, true},
    {u"fill-opacity", Grammar::opacity, true},
    {u"fill-rule", Grammar::fillRule, true},
    {u"fr", Grammar::length, false},
    {u"fx", Grammar::length, false},
    {u"fy", Grammar::length, false},
    {u"gradientTransform", Grammar::transform, false},
    {u"gradientUnits", Grammar::units, false},
    {u"height", Grammar::length, false},
    {u"href", Grammar::href, false},
    {u"id", Grammar::id, false},
    {u"mask", Grammar::reference, true},
    {u"maskContentUnits", Grammar::units, false},
    {u"maskUnits", Grammar::units, false},
    {u"offset", Grammar::opacity, false},
    {u"opacity", Grammar::opacity, true},
    {u"pathLength", Grammar::number, false},
    {u"points", Grammar::numbers, false},
    {u"preserveAspectRatio", Grammar::aspect, false},
    {u"r", Grammar::length, false},
    {u"rx", Grammar::length, false},
    {u"ry", Grammar::length, false},
    {u"shape-rendering", Grammar::rendering, true},
    {u"spreadMethod", Grammar::spread, false},
    {u"stop-color", Grammar::colour, true},
    {u"stop-opacity", Grammar::opacity, true},
    {u"stroke", Grammar::paint, true},
    {u"stroke-dasharray", Grammar::dashes, true},
    {u"stroke-dashoffset", Grammar::length, true},
    {u"stroke-linecap", Grammar::lineCap, true},
    {u"stroke-linejoin", Grammar::lineJoin, true},
    {u"stroke-miterlimit", Grammar::number, true},
    {u"stroke-opacity", Grammar::opacity, true},
    {u"stroke-width", Grammar::length, true},
    {u"style", Grammar::style, false},
    {u"transform", Grammar::transform, true},
    {u"vector-effect", Grammar::effect, true},
    {u"version", Grammar::number, false},
    {u"viewBox", Grammar::numbers, false},
    {u"visibility", Grammar::visibility, true},
    {u"width", Grammar::length, false},
    {u"x", Grammar::length, false},
    {u"x1", Grammar::length, false},
    {u"x2", Grammar::length, false},
    {u"y", Grammar::length, false},
    {u"y1", Grammar::length, false},
    {u"y2", Grammar::length, false},
};

// The pointer leads into the constant table, so it stays good for the whole run; null means the
// subset doesn't have the attribute.
const AttributeRule *ruleOf(QStringView name)
{
    for (const AttributeRule &r : attributes)
        if (r.name == name)
            return &r;
    return nullptr;
}

bool isSpace(QChar c)
{
    // Just the four white space characters of XML. QChar::isSpace() would also take others, such
    // as the no-break space.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
bool isDigit(QChar c)
{
    // ASCII digits only, where QChar::isDigit() would accept the digits of other scripts too.
    return c >= u'0' && c <= u'9';
}
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool oneOf(QStringView value, std::initializer_list<QStringView> words)
{
    // An exact match that minds case: "Round" is not "round". Callers trim the value first where
    // white space around it is allowed.
    return std::find(words.begin(), words.end(), value) != words.end();
}

// A scanner over one value.
struct Scan {
    // A view, not a copy: the scanned text must outlive the scanner.
    QStringView s;
    qsizetype i = 0;

    bool atEnd() const { return i >= s.size(); }
    // At the end this gives the null character, which is no digit, letter or sign, so the loops
    // below stop there without a bounds check of their own.
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    void spaces()
    {
        while (!atEnd() && isSpace(s[i]))
            ++i;
    }
    // White space, then at most one comma and white space again.
    void separator()
    {
        spaces();
        // One comma at the most, so in "1,,2" the second comma is left standing and the next
        // number() fails on it.
        if (peek() == u',') {
            ++i;
            spaces();
        }
    }
    // Moves on only on a match, which lets callers try one character after another at the same
    // place.
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
    // [+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?
    bool number()
    {
        // Remembered so that a failed read, of a lone "-" or "." for example, leaves the position
        // where it was.
        const qsizetype start = i;
        if (peek() == u'+' || peek() == u'-')
            ++i;
        // Counts the digits on both sides of the point together: "5." and ".5" each have one and
        // pass, "." has none.
        qsizetype digits = 0;
        while (isDigit(peek()))
            ++i, ++digits;
        if (peek() == u'.') {
            ++i;
            while (isDigit(peek()))
                ++i, ++digits;
        }
        if (digits == 0) {
            i = start;
            return false;
        }
        if (peek() == u'e' || peek() == u'E') {
            // The 'e' may begin a unit instead of an exponent. In "2em" no digit follows it, so
            // the position returns to the 'e', the number is 2 and unit() then finds "em".
            const qsizetype mark = i++;
            if (peek() == u'+' || peek() == u'-')
                ++i;
            if (!isDigit(peek())) {
                i = mark;
                return true;
            }
            while (isDigit(peek()))
                ++i;
        }
        return true;
    }
    bool unit()
    {
        if (take(u'%'))
            return true;
        for (QStringView u : {u"px", u"pt", u"pc", u"mm", u"cm", u"in", u"em", u"ex"}) {
            if (s.sliced(i).startsWith(u)) {
                i += u.size();
                return true;
            }
        }
        // A unit is optional, so this is true without one too, and the call can stand in an &&
        // chain after number(). An unknown unit stays unread and makes whole() fail: "3vw" stops
        // at the 'v'.
        return true;
    }
    bool idName()
    {
        // The first character must be an ASCII letter or '_'. An id such as "1a" is therefore
        // dropped, and so is a "#1a" that points to it, since both go through here.
        if (atEnd() || !(isAsciiLetter(s[i]) || s[i] == u'_'))
            return false;
        while (!atEnd()
               && (isAsciiLetter(s[i]) || isDigit(s[i]) || s[i] == u'_' || s[i] == u'-'
                   || s[i] == u'.'))
            ++i;
        return true;
    }
    // url(#id)
    bool url()
    {
        if (!s.sliced(i).startsWith(u"url(#"))
            return false;
        // Past the five characters of "url(#", to the first one of the id.
        i += 5;
        return idName() && take(u')');
    }
};

// Accepts a value only if the rule reads it to its end, with white space allowed around it. The
// rules themselves stop at the first character they don't know, so this end check is what rejects
// "5 apples" as a length. `accept` is a plain function pointer, so a lambda passed here can't
// capture anything.
bool whole(QStringView value, bool (*accept)(Scan &))
{
    Scan sc{value};
    sc.spaces();
    if (!accept(sc))
        return false;
    sc.spaces();
    return sc.atEnd();
}

bool numberList(Scan &sc, bool units)
{
    // An empty list passes, as in points="".
    if (sc.atEnd())
        return true;
    for (;;) {
        if (!sc.number())
            return false;
        if (units)
            sc.unit();
        // The separator may be empty, because a sign or a point can start the next number: "10-5"
        // reads as 10 and -5, "1.5.5" as 1.5 and .5. Each round reads at least one digit, so the
        // loop ends. How many numbers there are is not checked, not even for a viewBox.
        sc.separator();
        if (sc.atEnd())
            return true;
    }
}

bool isPathData(QStringView value)
{
    // Checks the characters and the first command, not the order of commands or the count of their
    // numbers: "M0 0L5" passes.
    for (QChar c : value)
        if (!(isDigit(c) || isSpace(c) || QStringView(u"MmZzLlHhVvCcSsQqTtAa.,eE+-").contains(c)))
            return false;
    const QStringView t = value.trimmed();
    // Empty path data is accepted; anything else has to start with a move, so "L5 5" is not.
    return t.isEmpty() || t[0] == u'M' || t[0] == u'm';
}

bool isTransform(QStringView value)
{
    Scan sc{value};
    sc.spaces();
    // One function per round, and an empty value passes without any.
    while (!sc.atEnd()) {
        const qsizetype start = sc.i;
        while (isAsciiLetter(sc.peek()))
            ++sc.i;
        // Without a letter here the word is empty and matches no name, so stray characters such as
        // "5" end the check.
        if (!oneOf(value.sliced(start, sc.i - start),
                   {u"matrix", u"translate", u"scale", u"rotate", u"skewX", u"skewY"}))
            return false;
        sc.spaces();
        if (!sc.take(u'('))
            return false;
        sc.spaces();
        for (;;) {
            // At least one number must stand in the brackets, so "scale()" fails. The count isn't
            // compared with what the function takes.
            if (!sc.number())
                return false;
            sc.separator();
            if (sc.take(u')'))
                break;
        }
        sc.separator();
    }
    return true;
}

bool colour(Scan &sc)
{
    if (sc.take(u'#')) {
        qsizetype n = 0;
        while (!sc.atEnd()
               && (isDigit(sc.peek()) || QStringView(u"abcdefABCDEF").contains(sc.peek())))
            ++sc.i, ++n;
        // The lengths of #rgb, #rgba, #rrggbb and #rrggbbaa; "#12345" has five digits and fails.
        return n == 3 || n == 4 || n == 6 || n == 8;
    }
    const qsizetype start = sc.i;
    while (isAsciiLetter(sc.peek()))
        ++sc.i;
    if (sc.i == start)
        return false;
    const QStringView word = sc.s.sliced(start, sc.i - start);
    // Only now is it clear whether the word was a keyword or a function. Keywords are not looked
    // up, which is also how none and currentColor pass.
    if (!sc.take(u'('))
        return true; // a colour keyword: at worst an unknown one, drawn black
    // A url( that is no local reference ends here: "url" is read as the word, the bracket follows,
    // and it is not one of the colour functions.
    if (!oneOf(word, {u"rgb", u"rgba", u"hsl", u"hsla"}))
        return false;
    for (;;) {
        sc.spaces();
        if (sc.take(u')'))
            return true;
        if (!sc.number())
            return false;
        sc.unit();
        sc.spaces();
        // After a number comes a comma, a slash, the closing bracket or the start of the next
        // number. "rgb(255 0 0 / 50%)" goes through by the digits, then the slash, then the
        // bracket. "hsl(120deg 50% 50%)" fails at the 'd', as deg is not among the units.
        if (!sc.take(u',') && !sc.take(u'/') && sc.peek() != u')' && !isDigit(sc.peek())
            && sc.peek() != u'.' && sc.peek() != u'-' && sc.peek() != u'+')
            return false;
    }
}

bool paint(Scan &sc)
{
    if (sc.url()) {
        sc.spaces();
        // What follows the reference is its fallback, read as one colour: "url(#a) none" passes.
        return sc.atEnd() || colour(sc);
    }
    return colour(sc);
}

bool opacity(Scan &sc)
{
    if (!sc.number())
        return false;
    // The sign is optional and its result is not needed. No range is checked, so 2 or -1 passes as
    // well.
    sc.take(u'%');
    return true;
}

// Tells whether the value fits the grammar, without changing it. The keyword cases compare the
// trimmed text; the others scan the raw value, where whole() skips the white space around it.
bool valid(Grammar g, QStringView value)
{
    const QStringView t = value.trimmed();
    switch (g) {
    case Grammar::length: return whole(value, [](Scan &sc) { return sc.number() && sc.unit(); });
    case Grammar::number: return whole(value, [](Scan &sc) { return sc.number(); });
    case Grammar::numbers: return whole(value, [](Scan &sc) { return numberList(sc, false); });
    case Grammar::path: return isPathData(value);
    case Grammar::transform: return isTransform(value);
    case Grammar::paint: return whole(value, paint);
    case Grammar::colour: return whole(value, colour);
    case Grammar::opacity: return whole(value, opacity);
    case Grammar::dashes:
        return t == u"none" || whole(value, [](Scan &sc) { return numberList(sc, true); });
    case Grammar::reference: return t == u"none" || whole(value, [](Scan &sc) { return sc.url(); });
    case Grammar::href:
        // The '#' is tested before the slice, so sliced(1) never runs on an empty value.
        return value.startsWith(u'#')
               && whole(value.sliced(1), [](Scan &sc) { return sc.idName(); });
    case Grammar::id: return whole(value, [](Scan &sc) { return sc.idName(); });
    case Grammar::classes:
        return whole(value, [](Scan &sc) {
            // Names apart by white space; an empty class attribute passes.
            while (!sc.atEnd()) {
                if (!sc.idName())
                    return false;
                sc.spaces();
            }
            return true;
        });
    // Callers must not rely on this for a style attribute: it would reject each one.
    case Grammar::style: return false; // read by style() below
    case Grammar::fillRule: return oneOf(t, {u"nonzero", u"evenodd", u"inherit"});
    case Grammar::lineCap: return oneOf(t, {u"butt", u"round", u"square", u"inherit"});
    case Grammar::lineJoin:
        return oneOf(t, {u"miter", u"round", u"bevel", u"miter-clip", u"arcs", u"inherit"});
    case Grammar::units: return oneOf(t, {u"userSpaceOnUse", u"objectBoundingBox"});
    case Grammar::spread: return oneOf(t, {u"pad", u"reflect", u"repeat"});
    case Grammar::aspect: {
        // Built once, on first use: none, and the nine alignments each alone, with " meet" and
        // with " slice", 28 in all. The match is exact, so "xMidYMid slice" needs its single
        // space.
        static const QStringList words = [] {
            QStringList out{QStringLiteral("none")};
            for (const char *x : {"xMin", "xMid", "xMax"})
                for (const char *y : {"YMin", "YMid", "YMax"})
                    for (const char *how : {"", " meet", " slice"})
                        out.append(QString::fromLatin1(x) + QString::fromLatin1(y)
                                   + QString::fromLatin1(how));
            return out;
        }();
        return words.contains(t);
    }
    case Grammar::display: return oneOf(t, {u"none", u"inline", u"block", u"inherit"});
    case Grammar::visibility: return oneOf(t, {u"visible", u"hidden", u"collapse", u"inherit"});
    case Grammar::effect: return oneOf(t, {u"none", u"non-scaling-stroke"});
    case Grammar::rendering:
        return oneOf(t, {u"auto", u"optimizeSpeed", u"crispEdges", u"geometricPrecision"});
    }
    // Reached by no listed grammar; it rejects a value if a new one is added without a case.
    return false;
}

// A style attribute's declarations that name a presentation property with a valid value,
// joined again; the value itself when every declaration is one.
QString style(QStringView value, bool *unchanged)
{
    QStringList kept;
    bool all = true;
    for (QStringView declaration : value.split(u';')) {
        // Empty pieces, such as the one after a closing semicolon, don't count as a loss.
        if (declaration.trimmed().isEmpty())
            continue;
        // The first colon parts name from value. A piece without one has no rule and is dropped.
        const qsizetype colon = declaration.indexOf(u':');
        const AttributeRule *rule = colon < 0 ? nullptr
                                              : ruleOf(declaration.first(colon).trimmed());
        // "fill:red; cx:5" keeps only "fill:red": cx has a rule, but not as a presentation
        // property. "fill:red !important" goes too, since the '!' is left over after the colour.
        if (rule && rule->presentation && valid(rule->grammar, declaration.sliced(colon + 1)))
            kept.append(declaration.first(colon).trimmed().toString() + u':'
                        + declaration.sliced(colon + 1).trimmed().toString());
        else
            all = false;
    }
    *unchanged = all;
    // With nothing lost the text comes back with its own spacing; otherwise it is joined from
    // trimmed parts, and is empty if none was kept.
    return all ? value.toString() : kept.join(u';');
}

void appendEscaped(QString &out, QStringView text)
{
    // The reader has already resolved the references in the text, so the markup characters must be
    // escaped again on the way out. Going character by character, it can't escape its own output
    // twice.
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out.append(u"&amp;"); break;
        case u'<': out.append(u"&lt;"); break;
        case u'>': out.append(u"&gt;"); break;
        case u'"': out.append(u"&quot;"); break;
        default: out.append(c);
        }
    }
}

struct Kept {
    // The name as it is written in the tag, with its prefix if it has one.
    QString name;
    QString value;
};

// One kept start tag: the attributes it keeps, and whether it had to lose anything.
struct StartTag {
    QList<Kept> attributes;
    bool changed = false;
};

// With `keep` false only whether anything goes is found.
StartTag readStartTag(const QXmlStreamReader &xml, bool keep)
{
    StartTag tag;
    // Does nothing when only looking, while the checks around it still run: both passes judge a
    // tag by the same code.
    const auto add = [&](QString name, QString value) {
        if (keep)
            tag.attributes.append({std::move(name), std::move(value)});
    };
    const QStringView element = xml.name();
    // The reader reports namespace declarations apart from the attributes, so they need this loop
    // of their own, or the rewritten tag would lose its xmlns.
    for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations()) {
        if (ns.prefix().isEmpty() && ns.namespaceUri() == svgNamespace)
            add(QStringLiteral("xmlns"), ns.namespaceUri().toString());
        else if (ns.prefix() == u"xlink" && ns.namespaceUri() == xlinkNamespace)
            add(QStringLiteral("xmlns:xlink"), ns.namespaceUri().toString());
        else
            tag.changed = true;
    }
    // The elements that may carry a link; on another one, href or xlink:href is dropped even if it
    // is a valid "#id".
    const bool linking = element == u"use" || element == u"linearGradient"
                         || element == u"radialGradient";
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        const QStringView value = a.value();
        if (!a.prefix().isEmpty()) {
            // Both the prefix and the namespace behind it must match, since a drawing can bind the
            // name xlink to something else. Other prefixed attributes, xml:space for one, are
            // dropped.
            if (linking && a.qualifiedName() == u"xlink:href" && a.namespaceUri() == xlinkNamespace
                && valid(Grammar::href, value))
                add(a.qualifiedName().toString(), value.toString());
            else
                tag.changed = true;
            continue;
        }
        const AttributeRule *rule = ruleOf(a.name());
        if (!rule || (rule->grammar == Grammar::href && !linking)) {
            tag.changed = true;
            continue;
        }
        if (rule->grammar == Grammar::style) {
            bool unchanged = false;
            const QString kept = style(value, &unchanged);
            tag.changed = tag.changed || !unchanged;
            // If no declaration was kept, the attribute is left out instead of being written
            // empty.
            if (!kept.isEmpty())
                add(a.name().toString(), kept);
            continue;
        }
        // A valid value is kept as it was read, including white space around it.
        if (valid(rule->grammar, value))
            add(a.name().toString(), value.toString());
        else
            tag.changed = true;
    }
    return tag;
}

} // namespace

bool isElement(QStringView name)
{
    return std::find(std::begin(elements), std::end(elements), name) != std::end(elements);
}

bool isAttribute(QStringView name)
{
    // Names are compared as written, prefix included. The element is not considered: href counts
    // here although only linking elements keep it.
    return name == u"xlink:href" || name == u"xmlns" || name == u"xmlns:xlink" || ruleOf(name);
}

namespace {

// `changed` also covers a drawing that loses nothing but has to be written anew, for example
// because of a CDATA section.
enum class Outcome { same, changed, refused };

// One pass of the reader. Without `out` it only looks, and stops at the first thing to drop;
// with it, it writes what is kept.
Outcome read(const QString &svg, QString *out)
{
    QXmlStreamReader xml(svg);
    QString ignored;
    // Gives the writing code something to refer to when there is no `out`; nothing is appended to
    // it then.
    QString &o = out ? *out : ignored;
    bool changed = false;
    bool rooted = false;
    // The '>' waits until it is known whether the element has content, so an element without any
    // can end in "/>".
    bool pending = false; // a start tag written without its '>'
    int depth = 0;        // of the kept elements
    int textOnly = 0;     // depth of the innermost title or desc, 0 outside them

    const auto closePending = [&] {
        if (pending)
            o.append(u'>');
        pending = false;
    };

    while (!xml.atEnd()) {
        // An early answer: the rest of the text is not read, so an error further on shows only in
        // the writing pass.
        if (changed && !out)
            return Outcome::changed;
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The version is set only if the text has an XML declaration, which is not written
            // again.
            if (!xml.documentVersion().isEmpty())
                changed = true;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::Invalid: return Outcome::refused;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction: changed = true; break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            // An element without a namespace is accepted too, so a drawing whose root lacks xmlns
            // still passes.
            const bool known = xml.prefix().isEmpty() && isElement(name)
                               && (xml.namespaceUri().isEmpty()
                                   || xml.namespaceUri() == svgNamespace);
            if (depth == 0 && (!known || name != u"svg"))
                return Outcome::refused;
            // Drops elements outside the subset, elements inside a title or desc, and an svg
            // within the svg.
            if (!known || textOnly > 0 || (depth > 0 && name == u"svg")) {
                changed = true;
                // Reads up to the matching end tag, so that tag never reaches the EndElement case
                // and `depth` must not be raised for a skipped element.
                xml.skipCurrentElement();
                if (xml.hasError())
                    return Outcome::refused;
                break;
            }
            // `out` serves as the flag here: a null pointer means the attributes are only judged.
            const StartTag tag = readStartTag(xml, out);
            changed = changed || tag.changed;
            rooted = true;
            if (!out) {
                // Depth and text state are kept while only looking too, because the checks of
                // nested elements and of text depend on them.
                ++depth;
                if (textOnly == 0 && (name == u"title" || name == u"desc"))
                    textOnly = depth;
                break;
            }
            // The parent has a child now, so its own start tag must be closed before this one is
            // written.
            closePending();
            o.append(u'<');
            o.append(name);
            for (const Kept &a : tag.attributes) {
                o.append(u' ');
                o.append(a.name);
                o.append(u"=\"");
                appendEscaped(o, a.value);
                o.append(u'"');
            }
            pending = true;
            ++depth;
            if (textOnly == 0 && (name == u"title" || name == u"desc"))
                textOnly = depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            // Nothing to write while only looking, but the counting below still has to happen.
            if (!out) {
            } else if (pending) {
                o.append(u"/>");
                pending = false;
            } else {
                o.append(u"</");
                o.append(xml.name());
                o.append(u'>');
            }
            // Must come before the decrement. For a title directly under the root both are 2 at
            // this point, so text handling ends with it; comparing afterwards would see 1 and 2.
            if (textOnly == depth)
                textOnly = 0;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 0)
                break; // white space around the root
            // White space between elements is kept, other text there is dropped.
            if (textOnly == 0 && !xml.isWhitespace()) {
                changed = true; // text only a text element would draw
                break;
            }
            // A quote in the text, however written, would be read as the end of an attribute by
            // the text rewrites after the gate: it is written as &quot;.
            if (xml.isCDATA() || xml.text().contains(u'"'))
                changed = true;
            if (out) {
                // The text needs the open tag's '>' before it.
                closePending();
                appendEscaped(o, xml.text());
            }
            break;
        default: break;
        }
    }
    // Covers a text that ends early and one without a root, an empty string included.
    if (xml.hasError() || depth != 0 || !rooted)
        return Outcome::refused;
    return changed ? Outcome::changed : Outcome::same;
}

} // namespace

std::optional<QString> sanitize(const QString &svg)
{
    // Looking is cheaper than writing, and every catalog drawing needs only the look.
    switch (read(svg, nullptr)) {
    case Outcome::same: return svg;
    case Outcome::refused: return std::nullopt;
    case Outcome::changed: break;
    }
    // Kept text is seldom longer than the source, so one allocation usually does; escaping may
    // still make it grow.
    QString out;
    out.reserve(svg.size());
    // The look stopped at its first finding, so a drawing that was merely `changed` can still turn
    // out to be refused here. What was written until then is thrown away.
    if (read(svg, &out) == Outcome::refused)
        return std::nullopt;
    return out;
}

} // namespace SvgSanitizer
