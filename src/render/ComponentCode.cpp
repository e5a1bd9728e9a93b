// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/ComponentCode.h"

#include "catalog/IconStyle.h"
#include "render/IconStyling.h"
#include "render/NumberText.h"

#include <QVarLengthArray>

#include <span>
#include <vector>

namespace ComponentCode {

namespace {

// What an attribute's value becomes in a component: the text as written, or a prop.
enum class Role : quint8 { fixed, size, color, stroke };

// One attribute of the drawing. name and value are views into the text given to parse, so that
// text has to outlive the Drawing. quote is the mark the value is written back with and must not
// occur in the value. The role starts as fixed and is settled by assignRoles once the attributes
// of the element have all been read.
struct Attr {
    QStringView name;
    QStringView value; // as written, character references and all
    QChar quote = u'"';
    Role role = Role::fixed;
};

// One step of the drawing in document order. For <svg><g><path/></g></svg> the list is open svg
// (0), open g (1), open path (2, empty), close g (1), close svg (0), with depths in brackets. An
// empty element has no close node.
struct Node {
    enum class Kind : quint8 { open, close, text };
    Kind kind = Kind::open;
    bool empty = false; // an element with nothing inside, written <x />
    bool cdata = false; // text of a CDATA section, not escaped yet
    int depth = 0;      // the root is 0, its children 1
    QStringView name;   // of an open or close node
    QStringView text;
    // A range in Drawing::attrs, kept as index and count because that vector may move its contents
    // while parse still adds to it.
    std::size_t firstAttr = 0;
    std::size_t attrCount = 0;
};

// The drawing as the components write it: the root's open node first and its close node last
// (both made up when the text has no root), every element closed, every attribute with its role.
struct Drawing {
    std::vector<Node> nodes;
    std::vector<Attr> attrs;

    // Close and text nodes have a count of 0 and give an empty span.
    std::span<const Attr> attrsOf(const Node &n) const
    {
        return {attrs.data() + n.firstAttr, n.attrCount};
    }
    // Valid on any result of parse, which produces at least an open and a close node even for
    // empty text.
    const Node &root() const { return nodes.front(); }
};

// The four characters XML counts as white space. QChar::isSpace would also take a no-break space,
// which is content.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Empty text counts as blank.
bool blank(QStringView s)
{
    for (QChar c : s)
        if (!isSpace(c))
            return false;
    return true;
}

// The colour a component starts with when its user gives none: the chosen one, or currentColor
// while the colour is automatic.
QString defaultColor(const StyleSettings &look)
{
    return look.colorHex.value_or(QStringLiteral("currentColor"));
}

// The roles of one element's attributes. The ink was written for every currentColor of the
// drawing; the tint on the secondary layer follows `color` only while it is automatic.
void assignRoles(std::span<Attr> attrs, bool root, const StyleSettings &look, const QString &ink,
                 const QString &tint)
{
    // Needs a pass of its own, since class may be written after the fill whose role depends on it.
    // The value has to be exactly "secondary"; a list of classes does not match.
    bool secondary = false;
    for (const Attr &a : attrs)
        secondary = secondary || (a.name == u"class" && a.value == u"secondary");
    for (Attr &a : attrs) {
        // Limited to the root: the width of a <rect> inside is geometry and must not follow the
        // size prop.
        if (root && (a.name == u"width" || a.name == u"height")) {
            a.role = Role::size;
        } else if (a.name == u"fill" || a.name == u"stroke") {
            // On the secondary layer the fill is compared with the tint, and a chosen duo colour
            // stays as written text. Elsewhere the value is compared with the ink: with an ink of
            // #000000, fill="#000000" follows the color prop while fill="none" stays fixed.
            if (secondary && a.name == u"fill")
                a.role = !look.duoHex && a.value == tint ? Role::color : Role::fixed;
            else
                a.role = a.value == ink ? Role::color : Role::fixed;
        } else if (a.name == u"stroke-width" && IconStyles::stroked(look.style)) {
            // The generators use the same test to decide whether to declare strokeWidth. Without
            // it an unstroked component would refer to a stroke value it never defines.
            a.role = Role::stroke;
        }
    }
}

// A forgiving reader for the pipeline's own SVG text: comments, processing instructions and
// declarations are skipped, stray end tags dropped, unclosed elements closed at the end, and
// nothing after the root's end is read.
Drawing parse(QStringView s, const StyleSettings &look)
{
    // One pass over the text that fills nodes and attrs. look has no influence on the structure,
    // just on the roles.
    Drawing d;
    d.nodes.reserve(16);
    d.attrs.reserve(64);
    const QString ink = IconStyling::inkHex(look);
    const QString tint = IconStyling::tintHex(look);
    // Its size is the depth of the next child, and its last entry is the element that text or a
    // start tag now falls into.
    QVarLengthArray<QStringView, 8> open; // the elements not closed yet, root first
    bool rooted = false;
    const qsizetype n = s.size();
    qsizetype i = 0;

    // Closes the innermost open element; open must not be empty. When the last node is that
    // element's own open node, nothing was written inside, so it is marked empty instead of
    // getting a close node. The root is exempt (depth > 0): the writers skip the first and last
    // node as the root's pair, and without a close node they would lose a child.
    const auto closeTop = [&] {
        const int depth = int(open.size()) - 1;
        Node &last = d.nodes.back();
        if (depth > 0 && last.kind == Node::Kind::open && last.depth == depth) {
            last.empty = true;
        } else {
            Node close;
            close.kind = Node::Kind::close;
            close.depth = depth;
            close.name = open.back();
            d.nodes.push_back(close);
        }
        open.pop_back();
    };
    const auto addText = [&](QStringView text, bool cdata) {
        // Text outside the root has no place in the result, and text of white space alone is
        // layout. An element holding nothing else therefore still counts as empty.
        if (open.isEmpty() || blank(text))
            return;
        Node t;
        t.kind = Node::Kind::text;
        t.cdata = cdata;
        t.depth = int(open.size());
        t.text = text;
        d.nodes.push_back(t);
    };
    // Index just past the terminator found from `from`, or the end of the text.
    const auto skipPast = [&](QStringView terminator, qsizetype from) {
        // An unterminated comment or declaration swallows the rest of the text, which also ends
        // the main loop.
        const qsizetype at = s.indexOf(terminator, from);
        return at < 0 ? n : at + terminator.size();
    };

    while (i < n) {
        if (s[i] != u'<') {
            qsizetype end = s.indexOf(u'<', i);
            if (end < 0)
                end = n;
            addText(s.sliced(i, end - i), false);
            i = end;
            continue;
        }
        // A null character when < is the last one, so none of the tests below match it.
        const QChar second = i + 1 < n ? s[i + 1] : QChar();
        // Left empty for ordinary start tags, so all the startsWith tests below fail quickly and
        // control reaches the start-tag part.
        const QStringView rest = second == u'!' || second == u'?' || second == u'/' ? s.sliced(i)
                                                                                    : QStringView();
        // The comment and CDATA tests must come before the one for "<!", which is a prefix of
        // both.
        if (rest.startsWith(u"<!--")) {
            i = skipPast(u"-->", i + 4);
            continue;
        }
        if (rest.startsWith(u"<![CDATA[")) {
            const qsizetype at = s.indexOf(u"]]>", i + 9);
            const qsizetype end = at < 0 ? n : at;
            // Past the nine characters of the opening mark. The content is taken as it stands, <
            // and & included, and flagged so that the writers escape it: <![CDATA[a<b]]> gives the
            // text a<b.
            addText(s.sliced(i + 9, end - i - 9), true);
            i = at < 0 ? n : at + 3;
            continue;
        }
        if (rest.startsWith(u"<?")) {
            i = skipPast(u"?>", i + 2);
            continue;
        }
        if (rest.startsWith(u"<!")) {
            i = skipPast(u">", i + 2);
            continue;
        }
        if (rest.startsWith(u"</")) {
            const qsizetype at = s.indexOf(u'>', i + 2);
            const qsizetype end = at < 0 ? n : at;
            // Trimmed because an end tag may carry white space after its name, as in </g >.
            const QStringView name = s.sliced(i + 2, end - i - 2).trimmed();
            i = at < 0 ? n : at + 1;
            // It closes the innermost open element of its name and everything inside that.
            qsizetype k = open.size() - 1;
            // With svg, g and path open, </g> finds k = 1, and the loop below closes path and then
            // g, leaving svg. The search runs from the inside out, so of two nested g the inner
            // one is closed.
            while (k >= 0 && open[k] != name)
                --k;
            // No open element has this name, so the stray tag is ignored.
            if (k < 0)
                continue;
            while (open.size() > k)
                closeTop();
            // The root is closed. Reading on could add nodes after its close node, which has to
            // stay the last one.
            if (open.isEmpty())
                break;
            continue;
        }

        // A start tag.
        qsizetype j = i + 1;
        while (j < n && !isSpace(s[j]) && s[j] != u'/' && s[j] != u'>')
            ++j;
        Node node;
        node.name = s.sliced(i + 1, j - i - 1);
        node.depth = int(open.size());
        // Taken before the attributes are read; the count follows from how far the vector has
        // grown afterwards.
        node.firstAttr = d.attrs.size();
        bool selfClosed = false;
        for (;;) {
            while (j < n && isSpace(s[j]))
                ++j;
            if (j >= n) {
                selfClosed = true; // cut off: the element ends with the text
                break;
            }
            if (s[j] == u'>') {
                ++j;
                break;
            }
            // A slash that is not followed by > means nothing here and is stepped over.
            if (s[j] == u'/') {
                ++j;
                if (j < n && s[j] == u'>') {
                    ++j;
                    selfClosed = true;
                    break;
                }
                continue;
            }
            const qsizetype nameStart = j;
            while (j < n && !isSpace(s[j]) && s[j] != u'=' && s[j] != u'>' && s[j] != u'/')
                ++j;
            Attr a;
            a.name = s.sliced(nameStart, j - nameStart);
            // Looks past white space for the = without moving j, so width = "24" is read as one
            // attribute, while in a b="1" the a is an attribute with an empty value.
            qsizetype k = j;
            while (k < n && isSpace(s[k]))
                ++k;
            if (k < n && s[k] == u'=') {
                j = k + 1;
                while (j < n && isSpace(s[j]))
                    ++j;
                if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                    a.quote = s[j];
                    const qsizetype close = s.indexOf(a.quote, j + 1);
                    const qsizetype end = close < 0 ? n : close;
                    a.value = s.sliced(j + 1, end - j - 1);
                    // Without a closing quote the value takes the rest of the text, and the next
                    // turn ends the element as cut off.
                    j = close < 0 ? n : close + 1;
                } else {
                    // An unquoted value runs to white space or >, so a slash belongs to it, as in
                    // a path or an address.
                    const qsizetype start = j;
                    while (j < n && !isSpace(s[j]) && s[j] != u'>')
                        ++j;
                    a.value = s.sliced(start, j - start);
                    // The value will be written in quotes, and a double quote inside it would end
                    // it early.
                    if (a.value.contains(u'"'))
                        a.quote = u'\'';
                }
            }
            // A name is empty here when the text has a stray =. The value behind it has been
            // consumed by now, so the loop has moved on and the attribute can simply be left out.
            if (!a.name.isEmpty())
                d.attrs.push_back(a);
        }
        node.attrCount = d.attrs.size() - node.firstAttr;
        // Must wait until the element's last attribute is in: the span points into the vector,
        // which a further push_back could move. The first element read is the root, hence !rooted.
        assignRoles(std::span<Attr>(d.attrs.data() + node.firstAttr, node.attrCount), !rooted, look,
                    ink, tint);
        rooted = true;
        d.nodes.push_back(node);
        // A self-closed element is pushed as well and popped at once by closeTop, so both
        // spellings, <g/> and <g></g>, end up as the same node.
        open.push_back(node.name);
        i = j;
        if (selfClosed) {
            closeTop();
            // The root itself was self-closed, so the drawing is complete.
            if (open.isEmpty())
                break;
        }
    }
    // Elements the text never closed are closed from the inside out, which puts the root's close
    // node at the end.
    while (!open.isEmpty())
        closeTop();
    // No element was found. An empty svg pair keeps the promise that the first and last node are
    // the root's, so the writers need no special case.
    if (!rooted) {
        Node root;
        root.name = u"svg";
        d.nodes.push_back(root);
        Node close = root;
        close.kind = Node::Kind::close;
        d.nodes.push_back(close);
    }
    return d;
}

// How a component's markup is written.
struct Syntax {
    bool react = false;   // React's attribute names: className, strokeWidth
    bool angular = false; // [attr.name]="expr", and @ in text is a block
    bool braces = false;  // { and } in a fixed value open an expression (Svelte, Angular)
    // A role whose expression is left empty is written as fixed text by appendAttr.
    QStringView size;     // the expressions of the roles
    QStringView color;
    QStringView stroke;
    // The spans do not own their lines, so the arrays behind them must live until appendMarkup
    // returns; the generators use static constants.
    std::span<const QStringView> first; // root attribute lines before the drawing's own
    std::span<const QStringView> last;  // and after them
    QStringView title;                  // the first line inside the root
};

void pad(QString &out, int columns)
{
    // A wide indent is written in several pieces of this literal. columns must not be negative.
    static constexpr QStringView spaces = u"                                ";
    for (; columns > spaces.size(); columns -= int(spaces.size()))
        out.append(spaces);
    out.append(spaces.first(columns));
}

// stroke-width -> strokeWidth, class -> className, xlink:href -> xlinkHref; aria- and data-
// names stay as they are.
void appendReactName(QString &out, QStringView name)
{
    if (name == u"class") {
        out.append(u"className");
        return;
    }
    // React keeps the hyphens in these two families, so ariaHidden would not be recognised.
    if (name.startsWith(u"aria-") || name.startsWith(u"data-")) {
        out.append(name);
        return;
    }
    // Runs between the separators are copied whole, the letter after one upper-cased.
    qsizetype done = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != u'-' && name[i] != u':')
            continue;
        out.append(name.sliced(done, i - done));
        done = i + 1;
        if (done < name.size()) {
            // For stroke-width the run "stroke" has been copied; W is added here, and i is set so
            // that the loop's own increment lands on the i of "idth". That tail is copied with the
            // next run or at the end.
            out.append(name[done].toUpper());
            ++done;
            i = done - 1;
        }
    }
    out.append(name.sliced(done));
}

// The text with its special characters as character references: braces and > (braces), & and
// < (markup), @ (at); runs between them are copied whole.
void appendEscaped(QString &out, QStringView text, bool braces, bool markup, bool at)
{
    // done marks the end of what has been copied. A character whose flag is off yields an empty
    // reference and just stays in the current run. With braces on, a{b} becomes a&#123;b&#125;.
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView reference;
        switch (text[i].unicode()) {
        case u'{': reference = braces ? u"&#123;" : u""; break;
        case u'}': reference = braces ? u"&#125;" : u""; break;
        case u'>': reference = braces ? u"&gt;" : u""; break;
        // Callers set markup for raw text only. In text that already holds references it would
        // turn &amp; into &amp;amp;.
        case u'&': reference = markup ? u"&amp;" : u""; break;
        case u'<': reference = markup ? u"&lt;" : u""; break;
        case u'@': reference = at ? u"&#64;" : u""; break;
        // Inside the switch this continues the for loop, so ordinary characters skip the copying
        // below.
        default: continue;
        }
        if (reference.isEmpty())
            continue;
        out.append(text.sliced(done, i - done));
        out.append(reference);
        done = i + 1;
    }
    out.append(text.sliced(done));
}

void appendAttr(QString &out, const Attr &a, const Syntax &x)
{
    // The name is written without escaping, so callers test it first and skip names that fail.
    Q_ASSERT(isPlainAttribute(a.name));
    QStringView expr;
    switch (a.role) {
    case Role::fixed: break;
    case Role::size: expr = x.size; break;
    case Role::color: expr = x.color; break;
    case Role::stroke: expr = x.stroke; break;
    }
    // Fixed text, either by role or because the syntax gives no expression for the role.
    if (expr.isEmpty()) {
        if (x.react)
            appendReactName(out, a.name);
        else
            out.append(a.name);
        out.append(u'=');
        out.append(a.quote);
        // Ampersands stay untouched because the value still has its character references. In JSX a
        // quoted value takes braces literally, so the React and Solid writers leave this flag off.
        if (x.braces)
            appendEscaped(out, a.value, true, false, false);
        else
            out.append(a.value);
        out.append(a.quote);
        return;
    }
    // The attr. form binds an attribute. A plain [width] would bind a DOM property, and SVG
    // elements have no settable properties for these names.
    if (x.angular) {
        out.append(u"[attr.");
        out.append(a.name);
        out.append(u"]=\"");
        out.append(expr);
        out.append(u'"');
        return;
    }
    // JSX and Svelte share the form name={expression}; just the spelling of the name differs.
    if (x.react)
        appendReactName(out, a.name);
    else
        out.append(a.name);
    out.append(u"={");
    out.append(expr);
    out.append(u'}');
}

// The root with one attribute a line, then one line per element or text inside it.
void appendMarkup(QString &out, const Drawing &d, const Syntax &x, int indent)
{
    const Node &root = d.root();
    // Names that could be read as code are never written (the sanitizer in front keeps none).
    const QStringView rootName = isPlainElement(root.name) ? root.name : QStringView(u"svg");
    pad(out, indent);
    out.append(u'<');
    out.append(rootName);
    out.append(u'\n');
    const auto line = [&](QStringView text) {
        pad(out, indent + 2);
        out.append(text);
        out.append(u'\n');
    };
    // Order matters in JSX, where a later attribute wins: a spread in last lets the caller
    // override what the drawing wrote, and one placed in first could not.
    for (QStringView text : x.first)
        line(text);
    for (const Attr &a : d.attrsOf(root)) {
        if (!isPlainAttribute(a.name))
            continue;
        pad(out, indent + 2);
        appendAttr(out, a, x);
        out.append(u'\n');
    }
    for (QStringView text : x.last)
        line(text);
    pad(out, indent);
    out.append(u">\n");
    if (!x.title.isEmpty())
        line(x.title);
    // Skips the first and last node, the root's pair, which is written by hand around the loop.
    for (std::size_t k = 1; k + 1 < d.nodes.size(); ++k) {
        const Node &node = d.nodes[k];
        // The close node carries the same name as its open node, so both tags of such an element
        // go and what lies inside is still written.
        if (node.kind != Node::Kind::text && !isPlainElement(node.name))
            continue;
        // The root's children have depth 1: with an indent of 4 they start at column 6, level with
        // the title line.
        pad(out, indent + 2 * node.depth);
        switch (node.kind) {
        case Node::Kind::open:
            out.append(u'<');
            out.append(node.name);
            for (const Attr &a : d.attrsOf(node)) {
                if (!isPlainAttribute(a.name))
                    continue;
                out.append(u' ');
                appendAttr(out, a, x);
            }
            // parse gives an empty element no close node, so the tag has to close itself here.
            out.append(node.empty ? u" />" : u">");
            break;
        case Node::Kind::close:
            out.append(u"</");
            out.append(node.name);
            out.append(u'>');
            break;
        case Node::Kind::text:
            // Every markup is read as JSX or a template: braces and > never stand for themselves.
            appendEscaped(out, node.text.trimmed(), true, node.cdata, x.angular);
            break;
        }
        out.append(u'\n');
    }
    pad(out, indent);
    out.append(u"</");
    out.append(rootName);
    out.append(u'>');
}

// A JavaScript string literal in single quotes.
void appendJsString(QString &out, QStringView text)
{
    // Everything that would end the literal or break its line is escaped: it's becomes 'it\'s'.
    // U+2028 and U+2029 count as line ends in JavaScript source, and older engines refuse them
    // inside a string.
    out.append(u'\'');
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out.append(u"\\\\"); break;
        case u'\'': out.append(u"\\'"); break;
        case u'\n': out.append(u"\\n"); break;
        case u'\r': out.append(u"\\r"); break;
        case 0x2028: out.append(u"\\u2028"); break;
        case 0x2029: out.append(u"\\u2029"); break;
        default: out.append(c);
        }
    }
    out.append(u'\'');
}

// The stroke width the line-and-duo components default to: the look's, in pixels at its size.
QString strokeDefault(const StyleSettings &look)
{
    return NumberText::text(look.stroke, 3);
}

// The view-box stroke from the strokeWidth prop, by the rule the SVG text was written with
// (pixels x 24 / size, three decimals), as two statements: `scale` is the size the width is
// kept at, the look's (the stroke grows with the icon) or the drawn size with
// absoluteStrokeWidth; the second gives the result. `declare` and `result` start them.
void appendStrokeRule(QString &out, QStringView indent, QStringView declare, QStringView result,
                      QStringView width, QStringView absolute, QStringView size,
                      const StyleSettings &look)
{
    // Writes, for a look of size 48: scale = absoluteStrokeWidth && Number(size) > 0 ?
    // Number(size) : 48. A size such as "1em" converts to NaN, fails the comparison and falls back
    // to the look's size, which also keeps the division below away from zero.
    out.append(indent);
    out.append(declare);
    out.append(u"scale = ");
    out.append(absolute);
    out.append(u" && Number(");
    out.append(size);
    out.append(u") > 0 ? Number(");
    out.append(size);
    out.append(u") : ");
    out.append(QString::number(look.size));
    out.append(u";\n");
    out.append(indent);
    out.append(result);
    // With a width of 2 and a scale of 48 this gives 2 x 24 / 48 = 1 view-box unit. At a scale of
    // 36 it gives 1.3333, which multiplying, rounding and dividing by 1000 turns into 1.333.
    out.append(u"Math.round(((Number(");
    out.append(width);
    out.append(u") * 24) / scale) * 1000) / 1000;\n");
}

void appendPropsInterface(QString &out, const QString &component, QStringView base, bool stroked)
{
    // The interface is named after the component, BellIconProps for BellIcon, and the generators
    // write that same name in the signature. The stroke fields must appear under the same
    // condition as their defaults there, or the TypeScript would not compile.
    out.append(u"export interface ");
    out.append(component);
    out.append(u"Props extends ");
    out.append(base);
    out.append(u" {\n  size?: number | string;\n  color?: string;\n");
    if (stroked)
        out.append(u"  strokeWidth?: number | string;\n  absoluteStrokeWidth?: boolean;\n");
    out.append(u"  title?: string;\n}\n\n");
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of a tag starting at i ('<'): just past its '>', quoted values skipped.
qsizetype tagEnd(QStringView s, qsizetype i)
{
    // Null while outside quotes, otherwise the mark that ends the current value. In <a t="x>y">
    // the first > is therefore passed over, and an apostrophe inside double quotes opens nothing.
    QChar quote;
    for (++i; i < s.size(); ++i) {
        if (!quote.isNull()) {
            if (s[i] == quote)
                quote = QChar();
        } else if (s[i] == u'"' || s[i] == u'\'') {
            quote = s[i];
        } else if (s[i] == u'>') {
            return i + 1;
        }
    }
    // A tag that never ends takes the rest of the text.
    return s.size();
}

// One start or end tag with only its plain attributes; `changed` when one went.
void appendGuardedTag(QString &out, QStringView tag, bool *changed)
{
    // Start and end tags share this path, as they differ just in where the name begins.
    const bool end = tag.startsWith(u"</");
    qsizetype i = end ? 2 : 1;
    const qsizetype nameStart = i;
    while (i < tag.size() && !isSpace(tag[i]) && tag[i] != u'/' && tag[i] != u'>')
        ++i;
    // The tag is dropped whole but its content is not, because guarded goes on after it. The end
    // tag fails the same test, so the pair disappears together.
    if (!isPlainElement(tag.sliced(nameStart, i - nameStart))) {
        *changed = true;
        return;
    }
    qsizetype done = 0;
    while (i < tag.size()) {
        // Counts from the white space before the name, so a dropped attribute leaves no double
        // gap.
        const qsizetype attrStart = i;
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] == u'/' || tag[i] == u'>')
            break;
        const qsizetype name = i;
        while (i < tag.size() && !isSpace(tag[i]) && tag[i] != u'=' && tag[i] != u'/'
               && tag[i] != u'>')
            ++i;
        const QStringView attrName = tag.sliced(name, i - name);
        bool quoted = false;
        // A value counts when its quote follows the = directly and is closed. Bare names and
        // unquoted values leave quoted false and are dropped below, since JSX does not accept a
        // value without quotes.
        if (i < tag.size() && tag[i] == u'=' && i + 1 < tag.size()
            && (tag[i + 1] == u'"' || tag[i + 1] == u'\'')) {
            const qsizetype close = tag.indexOf(tag[i + 1], i + 2);
            i = close < 0 ? tag.size() : close + 1;
            quoted = close >= 0;
        } else {
            while (i < tag.size() && !isSpace(tag[i]) && tag[i] != u'>')
                ++i;
        }
        if (!quoted || !isPlainAttribute(attrName)) {
            // In <path onclick="x" d="M0"/> this copies "<path" and moves done behind the handler;
            // the final append adds the rest and gives <path d="M0"/>. Kept attributes are never
            // copied singly, they are part of the next run.
            out.append(tag.sliced(done, attrStart - done));
            done = i;
            *changed = true;
        }
    }
    out.append(tag.sliced(done));
}

} // namespace

bool isPlainElement(QStringView name)
{
    // A letter, then letters and digits. Names with a hyphen, colon or dot fail, as in my-icon,
    // svg:path or a.b; the last one JSX would read as a member of a variable.
    if (name.isEmpty() || !isAsciiLetter(name[0]))
        return false;
    for (QChar c : name)
        if (!isAsciiLetter(c) && !isAsciiDigit(c))
            return false;
    return true;
}

bool isPlainAttribute(QStringView name)
{
    // One known namespace prefix is taken off, and the remaining tests look at what follows:
    // xlink:href is judged as href, and xlink:onload is refused just like onload. No prefix in the
    // list begins another, so at most one applies.
    QStringView local = name;
    for (QStringView prefix : {u"xlink:", u"xmlns:", u"xml:"})
        if (name.startsWith(prefix))
            local = name.sliced(prefix.size());
    // Requiring a letter here turns away @click, :href, [x], (x), #ref and a prefix with nothing
    // behind it.
    if (local.isEmpty() || !isAsciiLetter(local[0]))
        return false;
    for (QChar c : local)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'-')
            return false;
    // Handlers, and the names frameworks read as bindings or directives.
    for (QStringView code : {u"on", u"v-", u"bind-", u"bindon-", u"let-", u"ref-"})
        if (local.startsWith(code, Qt::CaseInsensitive))
            return false;
    return true;
}

QString guarded(const QString &markup)
{
    // Copies the markup while dropping what a template or JSX would read differently. Unlike parse
    // it keeps the layout and the order of the text, so a plain drawing comes out exactly as it
    // went in.
    const QStringView s(markup);
    QString out;
    out.reserve(s.size() + 16);
    bool changed = false;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'<') {
            const QStringView rest = s.sliced(i);
            // The three forms need different terminators, and the longest opening is tested first
            // because "<!" also matches a comment.
            if (rest.startsWith(u"<!--") || rest.startsWith(u"<?") || rest.startsWith(u"<!")) {
                // Neither JSX nor a template shows these as the drawing did.
                const QStringView terminator = rest.startsWith(u"<!--") ? u"-->"
                                               : rest.startsWith(u"<?") ? u"?>"
                                                                        : u">";
                const qsizetype at = s.indexOf(terminator, i + 2);
                // Without a terminator the rest of the text is dropped.
                i = at < 0 ? s.size() : at + terminator.size();
                changed = true;
                continue;
            }
            const qsizetype end = tagEnd(s, i);
            appendGuardedTag(out, s.sliced(i, end - i), &changed);
            i = end;
            continue;
        }
        qsizetype end = s.indexOf(u'<', i);
        if (end < 0)
            end = s.size();
        // Braces would open an expression, and JSX refuses a bare > in text. An ampersand is left
        // alone because the text is markup already and & starts a reference there.
        for (const QChar c : s.sliced(i, end - i)) {
            switch (c.unicode()) {
            case u'{':
                out.append(u"&#123;");
                changed = true;
                break;
            case u'}':
                out.append(u"&#125;");
                changed = true;
                break;
            case u'>':
                out.append(u"&gt;");
                changed = true;
                break;
            default: out.append(c);
            }
        }
        i = end;
    }
    // The caller's own string is returned when nothing was touched, which shares its data and
    // makes no second copy.
    return changed ? out : markup;
}

QString reactTs(const QString &component, const QString &svg, const StyleSettings &look)
{
    // d holds views into svg, so it must not outlive this call. The same goes for the other
    // generators.
    const Drawing d = parse(svg, look);
    const bool stroked = IconStyles::stroked(look.style);
    // Static because the Syntax keeps just a span over it.
    static constexpr QStringView first[] = {u"ref={ref}"};
    // An icon without a title is hidden from screen readers; an empty title counts as none. The
    // spread comes last, so a caller's own aria-hidden still wins.
    static constexpr QStringView last[] = {u"aria-hidden={title ? undefined : 'true'}",
                                           u"{...props}"};
    Syntax x;
    x.react = true;
    x.size = u"size";
    x.color = u"color";
    // Names the constant that appendStrokeRule declares further down; the two have to agree. No
    // attribute has the stroke role in an unstroked style, so the name is then never written.
    x.stroke = u"stroke";
    x.first = first;
    x.last = last;
    x.title = u"{title ? <title>{title}</title> : null}";

    QString out;
    out.reserve(svg.size() + 1024);
    out.append(u"import { forwardRef, type SVGAttributes } from 'react';\n\n");
    appendPropsInterface(out, component, u"SVGAttributes<SVGSVGElement>", stroked);
    out.append(u"export const ");
    out.append(component);
    out.append(u" = forwardRef<SVGSVGElement, ");
    out.append(component);
    // The inner function repeats the name because React's tools and warnings take it from there,
    // and an arrow function passed in directly would have none.
    out.append(u"Props>(function ");
    out.append(component);
    out.append(u"(\n  { size = ");
    out.append(QString::number(look.size));
    out.append(u", color = ");
    appendJsString(out, defaultColor(look));
    if (stroked) {
        out.append(u", strokeWidth = ");
        out.append(strokeDefault(look));
        out.append(u", absoluteStrokeWidth = false");
    }
    // Taking the own props out here leaves the rest for the spread. Otherwise title and
    // absoluteStrokeWidth would land on the <svg> as attributes.
    out.append(u", title, ...props },\n  ref,\n) {\n");
    if (stroked) {
        appendStrokeRule(out, u"  ", u"const ", u"const stroke = ", u"strokeWidth",
                         u"absoluteStrokeWidth", u"size", look);
    }
    out.append(u"  return (\n");
    appendMarkup(out, d, x, 4);
    out.append(u"\n  );\n});\n");
    return out;
}

QString svelte(const QString &svg, const StyleSettings &look)
{
    const Drawing d = parse(svg, look);
    const bool stroked = IconStyles::stroked(look.style);
    // $$restProps holds the attributes given to the component that no export let declares, so
    // size, color and title are not repeated on the <svg>.
    static constexpr QStringView last[] = {u"aria-hidden={title ? undefined : 'true'}",
                                           u"{...$$restProps}"};
    Syntax x;
    x.braces = true;
    x.size = u"size";
    x.color = u"color";
    x.stroke = u"stroke";
    x.last = last;
    x.title = u"{#if title}<title>{title}</title>{/if}";

    QString out;
    out.reserve(svg.size() + 1024);
    // No component name is needed: in Svelte the importing file chooses it. The types are JSDoc
    // comments, so the script stays plain JavaScript.
    out.append(u"<script>\n  /** @type {number | string} */\n  export let size = ");
    out.append(QString::number(look.size));
    out.append(u";\n  /** @type {string} */\n  export let color = ");
    appendJsString(out, defaultColor(look));
    out.append(u";\n");
    if (stroked) {
        out.append(u"  /** @type {number | string} */\n  export let strokeWidth = ");
        out.append(strokeDefault(look));
        out.append(u";\n  /** @type {boolean} */\n  export let absoluteStrokeWidth = false;\n");
    }
    out.append(u"  /** @type {string | undefined} */\n  export let title = undefined;\n");
    if (stroked) {
        out.append(u'\n');
        // A $: statement runs again when a prop it reads changes, and Svelte declares scale and
        // stroke from the assignment itself. A const would keep the first value.
        appendStrokeRule(out, u"  ", u"$: ", u"$: stroke = ", u"strokeWidth",
                         u"absoluteStrokeWidth", u"size", look);
    }
    out.append(u"</script>\n\n");
    appendMarkup(out, d, x, 0);
    out.append(u'\n');
    return out;
}

QString solid(const QString &component, const QString &svg, const StyleSettings &look)
{
    const Drawing d = parse(svg, look);
    const bool stroked = IconStyles::stroked(look.style);
    static constexpr QStringView last[] = {u"aria-hidden={local.title ? undefined : 'true'}",
                                           u"{...rest}"};
    Syntax x;
    x.size = u"local.size";
    x.color = u"local.color";
    // A call, because stroke is written as a function below. Solid runs a component's body once,
    // and just expressions that read props while rendering are updated later.
    x.stroke = u"stroke()";
    x.last = last;
    // Always there: Solid's compiler would make a <title> written in a condition an HTML
    // element, which names nothing inside an <svg>. Empty, it names nothing either.
    x.title = u"<title>{local.title}</title>";

    // Solid's props lose their reactivity when destructured, so defaults come from mergeProps and
    // the separation from splitProps. Later sources win in mergeProps, which puts the caller's
    // props after the defaults.
    QString out;
    out.reserve(svg.size() + 1024);
    out.append(u"import { mergeProps, splitProps, type JSX } from 'solid-js';\n\n");
    appendPropsInterface(out, component, u"JSX.SvgSVGAttributes<SVGSVGElement>", stroked);
    out.append(u"export function ");
    out.append(component);
    out.append(u"(props: ");
    out.append(component);
    out.append(
        u"Props): JSX.Element {\n  const [local, rest] = splitProps(\n    mergeProps({ size: ");
    out.append(QString::number(look.size));
    out.append(u", color: ");
    appendJsString(out, defaultColor(look));
    if (stroked) {
        out.append(u", strokeWidth: ");
        out.append(strokeDefault(look));
        out.append(u", absoluteStrokeWidth: false");
    }
    out.append(u" }, props),\n    ['size', 'color', ");
    // This list has to name each prop of the interface written above; one left out would go into
    // rest and be spread onto the <svg>.
    if (stroked)
        out.append(u"'strokeWidth', 'absoluteStrokeWidth', ");
    out.append(u"'title'],\n  );\n");
    if (stroked) {
        out.append(u"  const stroke = () => {\n");
        appendStrokeRule(out, u"    ", u"const ", u"return ", u"local.strokeWidth",
                         u"local.absoluteStrokeWidth", u"local.size", look);
        out.append(u"  };\n");
    }
    out.append(u"  return (\n");
    appendMarkup(out, d, x, 4);
    out.append(u"\n  );\n}\n");
    return out;
}

QString angular(const QString &component, const QString &svg, const StyleSettings &look)
{
    const Drawing d = parse(svg, look);
    const bool stroked = IconStyles::stroked(look.style);
    // Binding null makes Angular remove the attribute, where the string "null" would stay on the
    // element.
    static constexpr QStringView last[] = {u"[attr.aria-hidden]=\"title ? null : 'true'\""};
    Syntax x;
    x.angular = true;
    x.braces = true;
    x.size = u"size";
    x.color = u"color";
    x.stroke = u"stroke";
    x.last = last;
    x.title = u"@if (title) {<title>{{ title }}</title>}";

    QString out;
    out.reserve(svg.size() + 2048);
    out.append(u"import { ChangeDetectionStrategy, Component, Input");
    // Imported just when the absoluteStrokeWidth input below uses it, so an unstroked component
    // has no unused import.
    if (stroked)
        out.append(u", booleanAttribute");
    out.append(u" } from '@angular/core';\n\n@Component({\n  selector: '");
    // The selector is derived from the class name, so BellIcon is used as <bell-icon>.
    out.append(selector(component));
    out.append(
        u"',\n  standalone: true,\n  changeDetection: ChangeDetectionStrategy.OnPush,\n  template: `\n");
    // The template is a template literal: its own backslashes, backticks and ${ stay text.
    const qsizetype start = out.size();
    // start was taken after the opening backtick, so the escaping below covers the markup and
    // leaves that delimiter alone.
    appendMarkup(out, d, x, 4);
    const auto special = [](QStringView text, qsizetype k) {
        const QChar c = text[k];
        // A dollar sign matters just in front of a brace, so a$b stays as it is.
        return c == u'\\' || c == u'`' || (c == u'$' && k + 1 < text.size() && text[k + 1] == u'{');
    };
    // A view into out, usable until out is next changed. It is read for the last time before the
    // truncate below.
    const QStringView written(out);
    qsizetype first = start;
    while (first < written.size() && !special(written, first))
        ++first;
    if (first < written.size()) {
        // A real copy, since out is cut at this point and written again over the same buffer.
        // Markup without special characters never gets here.
        const QString markup = out.sliced(first);
        out.truncate(first);
        qsizetype done = 0;
        for (qsizetype k = 0; k < markup.size(); ++k) {
            if (special(markup, k)) {
                out.append(QStringView(markup).sliced(done, k - done));
                out.append(u'\\');
                // Set to the special character itself, not past it, so that it is copied behind
                // its backslash with the next run.
                done = k;
            }
        }
        out.append(QStringView(markup).sliced(done));
    }
    out.append(u"\n  `,\n})\nexport class ");
    out.append(component);
    out.append(u" {\n  @Input() size: number | string = ");
    out.append(QString::number(look.size));
    out.append(u";\n  @Input() color = ");
    appendJsString(out, defaultColor(look));
    out.append(u";\n");
    if (stroked) {
        out.append(u"  @Input() strokeWidth: number | string = ");
        out.append(strokeDefault(look));
        out.append(u";\n  @Input({ transform: booleanAttribute }) absoluteStrokeWidth = false;\n");
    }
    out.append(u"  @Input() title?: string;\n");
    if (stroked) {
        out.append(u"\n  protected get stroke(): number {\n");
        // Class members need this. in front, unlike in the template. As a getter the value is
        // worked out again whenever the template is checked, so it follows changes of the inputs.
        appendStrokeRule(out, u"    ", u"const ", u"return ", u"this.strokeWidth",
                         u"this.absoluteStrokeWidth", u"this.size", look);
        out.append(u"  }\n");
    }
    out.append(u"}\n");
    return out;
}

QString symbol(const QString &id, const QString &svg, const StyleSettings &look)
{
    // Parsed like the component formats, but a symbol has no props, so the roles are turned back
    // into plain values.
    const Drawing d = parse(svg, look);
    const QString color = defaultColor(look);
    QString escapedId;
    // Ampersands are escaped before the quote is replaced; the other way round the & of &quot;
    // would be escaped again. An id of a"b&c becomes a&quot;b&amp;c.
    appendEscaped(escapedId, id, false, true, false);
    escapedId.replace(u'"', QStringLiteral("&quot;"));

    QString out;
    out.reserve(svg.size() + 128);
    out.append(u"<symbol id=\"");
    out.append(escapedId);
    out.append(u'"');
    const auto appendAttrs = [&](const Node &node, bool root) {
        for (const Attr &a : d.attrsOf(node)) {
            if (!isPlainAttribute(a.name))
                continue;
            // The sprite's <svg> and each <use> give the size; the namespace is the sprite's; the
            // symbol's id replaces the drawing's own.
            if (root
                && (a.role == Role::size || a.name == u"xmlns" || a.name.startsWith(u"xmlns:")
                    || a.name == u"id"))
                continue;
            out.append(u' ');
            out.append(a.name);
            out.append(u'=');
            out.append(a.quote);
            // An automatic colour is written as currentColor, so the symbol takes the text colour
            // where it is used. The stroke role has no prop to follow here and keeps its written
            // width.
            out.append(a.role == Role::color ? QStringView(color) : a.value);
            out.append(a.quote);
        }
    };
    appendAttrs(d.root(), true);
    out.append(u'>');
    // The same walk as in appendMarkup, but on one line and without trimming, so text keeps its
    // own white space.
    for (std::size_t k = 1; k + 1 < d.nodes.size(); ++k) {
        const Node &node = d.nodes[k];
        if (node.kind != Node::Kind::text && !isPlainElement(node.name))
            continue;
        switch (node.kind) {
        case Node::Kind::open:
            out.append(u'<');
            out.append(node.name);
            appendAttrs(node, false);
            out.append(node.empty ? u"/>" : u">");
            break;
        case Node::Kind::close:
            out.append(u"</");
            out.append(node.name);
            out.append(u'>');
            break;
        case Node::Kind::text:
            // Other text still has its references from the source and must not be escaped a second
            // time.
            if (node.cdata)
                appendEscaped(out, node.text, false, true, false);
            else
                out.append(node.text);
            break;
        }
    }
    // The comment after the symbol shows how to use it, at the look's size.
    out.append(u"</symbol>\n<!-- <svg width=\"");
    out.append(QString::number(look.size));
    out.append(u"\" height=\"");
    out.append(QString::number(look.size));
    out.append(u"\"><use href=\"#");
    // A comment cannot hold "--"; the reference keeps the character for whoever pastes it.
    QString href = escapedId;
    // Matches do not overlap, so three hyphens become -&#45;- and no two are left side by side.
    href.replace(QStringLiteral("--"), QStringLiteral("-&#45;"));
    out.append(href);
    out.append(u"\"/></svg> -->\n");
    return out;
}

QString dataUri(const QString &svg)
{
    // Unreserved characters and the delimiters that mean nothing inside url("..."); everything
    // else, quotes, #, %, <, >, & and white space included, is percent-encoded.
    static constexpr auto keep = [](unsigned char c) {
        // Compared by value instead of through a library call, so neither the locale nor a byte of
        // 0x80 and above can change the answer.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || c == '-' || c == '.' || c == '_' || c == '~' || c == '!' || c == '$' || c == '('
               || c == ')' || c == '*' || c == '+' || c == ',' || c == ';' || c == '=' || c == ':'
               || c == '@' || c == '/' || c == '?';
    };
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    static constexpr QStringView open = u"url(\"data:image/svg+xml,";
    // Percent-encoding works on bytes, so the text goes to UTF-8 first: é becomes %C3%A9.
    const QByteArray utf8 = svg.toUtf8();
    // At most three characters a byte; the text is cut to what was written.
    QString out(open.size() + 3 * utf8.size() + 2, Qt::Uninitialized);
    // Writes straight into the uninitialised buffer. It cannot run over, because a byte gives at
    // most three characters and the last two places are for the closing quote and bracket.
    char16_t *at = reinterpret_cast<char16_t *>(out.data());
    for (const QChar c : open)
        *at++ = c.unicode();
    for (const char ch : utf8) {
        // char may be signed. Without the cast a byte above 0x7F would shift to a negative number
        // and index outside hex; for < (0x3C) the two halves are 3 and C, giving %3C.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            *at++ = c;
        } else {
            *at++ = u'%';
            *at++ = hex[c >> 4];
            *at++ = hex[c & 15];
        }
    }
    *at++ = u'"';
    *at++ = u')';
    // The distance written so far is the true length. Without the cut, the uninitialised tail
    // would stay in the result.
    out.truncate(at - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

QString selector(const QString &component)
{
    QString out;
    out.reserve(component.size() + 8);
    // Whole code points, so a character outside the BMP is encoded once and not as two surrogates.
    const QList<uint> points = component.toUcs4();
    for (const uint c : points) {
        const bool upper = QChar::isUpper(char32_t(c));
        // A hyphen goes before each upper-case letter but not at the start: BellIcon gives
        // bell-icon, Icon3dCubeIcon gives icon3d-cube-icon, and capitals in a row are split one by
        // one, ABIcon to a-b-icon.
        if (upper && !out.isEmpty() && !out.endsWith(u'-'))
            out.append(u'-');
        if (c < 0x80 && QChar::isLetterOrNumber(char32_t(c))) {
            // Within ASCII the upper-case letters are A to Z, so the offset to a is enough.
            out.append(QChar(char16_t(upper ? c - 'A' + 'a' : c)));
        } else {
            // Anything else is spelled as u and its code point in hexadecimal, é as ue9 and _ as
            // u5f, so the selector consists of ASCII letters, digits and hyphens.
            out.append(u'u');
            out.append(QString::number(c, 16));
        }
    }
    return out;
}

} // namespace ComponentCode
