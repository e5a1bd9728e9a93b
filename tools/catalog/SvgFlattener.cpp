// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SvgFlattener.h"

#include "PathData.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtMath>

#include <memory>

namespace {

// Reduces SVG markup to a flat list of painted paths in three stages. The XML is first read into a
// tree with an index of ids, then the tree is walked with the inherited paint passed down by
// value, and each shape that paints becomes an item with its transform already applied. The walk
// starts only after the whole body is read, so a reference may point forward. The first construct
// that cannot be reproduced stores a reason and stops the walk through a chain of false returns. A
// flattener collects its items and ids as it runs, so a fresh one is made for each body.
struct Node {
    QString name;
    QHash<QString, QString> attrs;
    QList<std::shared_ptr<Node>> children;
};
using NodePtr = std::shared_ptr<Node>;

// Paint state as it stands at one element. Every step of the walk gets its own copy, so what a
// child sets does not reach its siblings. The plain opacity multiplies down the tree, while the
// fill and stroke opacities are replaced by the nearest element that sets them.
struct Paint {
    QString fill = QStringLiteral("currentColor"); // SVG's default black is the ink
    QString stroke = QStringLiteral("none");
    double strokeWidth = 1;
    QString lineCap = QStringLiteral("butt");
    QString lineJoin = QStringLiteral("miter");
    bool evenOdd = false;
    double opacity = 1;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    QTransform transform;
};

// Attributes whose effect the flattener reproduces (or that have none on our output).
const QSet<QString> &knownAttributes()
{
    static const QSet<QString> names{QStringLiteral("id"),
                                     QStringLiteral("d"),
                                     QStringLiteral("cx"),
                                     QStringLiteral("cy"),
                                     QStringLiteral("r"),
                                     QStringLiteral("rx"),
                                     QStringLiteral("ry"),
                                     QStringLiteral("x"),
                                     QStringLiteral("y"),
                                     QStringLiteral("width"),
                                     QStringLiteral("height"),
                                     QStringLiteral("x1"),
                                     QStringLiteral("y1"),
                                     QStringLiteral("x2"),
                                     QStringLiteral("y2"),
                                     QStringLiteral("points"),
                                     QStringLiteral("fill"),
                                     QStringLiteral("stroke"),
                                     QStringLiteral("stroke-width"),
                                     QStringLiteral("stroke-linecap"),
                                     QStringLiteral("stroke-linejoin"),
                                     QStringLiteral("stroke-miterlimit"),
                                     QStringLiteral("fill-rule"),
                                     QStringLiteral("clip-rule"),
                                     QStringLiteral("opacity"),
                                     QStringLiteral("fill-opacity"),
                                     QStringLiteral("stroke-opacity"),
                                     QStringLiteral("transform"),
                                     QStringLiteral("clip-path"),
                                     QStringLiteral("mask"),
                                     QStringLiteral("href"),
                                     QStringLiteral("xlink:href"),
                                     QStringLiteral("xmlns"),
                                     QStringLiteral("xmlns:xlink")};
    return names;
}

// Holds the state of one run. The items are complete only when the run returned true; after a
// failure they hold what was collected up to that point.
class Flattener {
public:
    QString error;
    QList<DrawItem> items;

    bool run(const QString &body)
    {
        // A body may hold several sibling elements, which XML does not allow at the top level, so
        // a root is put around it. The root also declares the xlink prefix, without which
        // xlink:href would be a parse error.
        QXmlStreamReader xml(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
                             + body + QStringLiteral("</svg>"));
        // Open elements from the root down; the last one is the parent of whatever starts next.
        QList<NodePtr> stack;
        NodePtr root;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                auto node = std::make_shared<Node>();
                node->name = xml.name().toString();
                for (const QXmlStreamAttribute &a : xml.attributes())
                    node->attrs.insert(a.qualifiedName().toString(), a.value().toString());
                if (stack.isEmpty())
                    root = node;
                else
                    stack.last()->children.append(node);
                stack.append(node);
                // Ids are collected from the whole tree, including content under defs. With a
                // duplicate id the later element wins.
                if (auto id = node->attrs.value(QStringLiteral("id")); !id.isEmpty())
                    m_ids.insert(id, node);
            } else if (xml.isEndElement()) {
                stack.removeLast();
            }
        }
        // The loop also ends on a parse error, with a tree that is cut short, so this check has to
        // come before the walk.
        if (xml.hasError())
            return fail(QStringLiteral("malformed SVG: ") + xml.errorString());
        return walk(*root, Paint(), 0);
    }

private:
    QHash<QString, NodePtr> m_ids;

    // Returns false so that callers can report and leave in one statement. The first reason is
    // kept.
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    // Takes a bare number with optional space around it. Empty text and values with a unit, such
    // as "12px", give no value, and the caller decides between a default and a failure.
    static std::optional<double> number(const QString &text)
    {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    // Reads a whole transform list or nothing: an unknown function, a wrong number of arguments or
    // stray text gives no value. Empty text gives the identity.
    static std::optional<QTransform> parseTransform(const QString &text)
    {
        static const QRegularExpression item(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
        static const QRegularExpression sep(QStringLiteral(R"([\s,]+)"));
        QTransform total;
        qsizetype consumed = 0;
        auto it = item.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            // The pattern search jumps over text it does not match. Looking at the gap before each
            // match keeps such text from being ignored; commas and surrounding space are all that
            // may stand there.
            if (!text.mid(consumed, m.capturedStart() - consumed)
                     .trimmed()
                     .remove(QLatin1Char(','))
                     .isEmpty())
                return std::nullopt;
            consumed = m.capturedEnd();
            QList<double> v;
            for (const QString &part : m.captured(2).split(sep, Qt::SkipEmptyParts)) {
                auto n = number(part);
                if (!n)
                    return std::nullopt;
                v.append(*n);
            }
            const QString fn = m.captured(1);
            QTransform t;
            // The argument counts are checked before indexing. An omitted second value is zero for
            // translate but repeats the first for scale, so translate(5) moves along x alone and
            // scale(2) enlarges both axes.
            if (fn == QLatin1String("matrix") && v.size() == 6)
                t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
            else if (fn == QLatin1String("translate") && (v.size() == 1 || v.size() == 2))
                t = QTransform::fromTranslate(v[0], v.value(1, 0));
            else if (fn == QLatin1String("scale") && (v.size() == 1 || v.size() == 2))
                t = QTransform::fromScale(v[0], v.value(1, v[0]));
            else if (fn == QLatin1String("rotate") && (v.size() == 1 || v.size() == 3)) {
                // Calls on a QTransform act on a point in reverse order: the centre moves to the
                // origin, the turn happens there, and the last shift brings it back. With
                // rotate(90 12 12) the point (12, 0) becomes (0, -12), then (12, 0), and ends at
                // (24, 12). Without a centre both shifts are zero.
                const double cx = v.value(1, 0), cy = v.value(2, 0);
                t.translate(cx, cy);
                t.rotate(v[0]);
                t.translate(-cx, -cy);
            } else if (fn == QLatin1String("skewX") && v.size() == 1)
                t.shear(std::tan(qDegreesToRadians(v[0])), 0);
            else if (fn == QLatin1String("skewY") && v.size() == 1)
                t.shear(0, std::tan(qDegreesToRadians(v[0])));
            else
                return std::nullopt;
            // SVG lists apply right to left: the last item acts on the element first.
            total = t * total;
        }
        // Text after the last function is refused too. This also catches a string in which no
        // function was found.
        if (!text.mid(consumed).trimmed().isEmpty())
            return std::nullopt;
        // For "translate(10 0) scale(2)" the product is scale times translate, so x = 3 is first
        // doubled to 6 and then moved to 16.
        return total;
    }

    // The only clip we can drop exactly: one plain rectangle that covers the whole view box.
    bool clipIsViewBox(const QString &ref)
    {
        // Accepts a reference to a local id and nothing else; any other value of the attribute
        // counts as a real clip.
        static const QRegularExpression url(QStringLiteral(R"(^url\(#([^)]+)\)$)"));
        const auto m = url.match(ref.trimmed());
        if (!m.hasMatch())
            return false;
        // An unknown id yields a null pointer, which the next test has to catch before the name is
        // read.
        const NodePtr clip = m_ids.value(m.captured(1));
        if (!clip || clip->name != QLatin1String("clipPath") || clip->children.size() != 1)
            return false;
        const Node &r = *clip->children.first();
        // A transform on the rectangle or on the clip would move the edges compared below, so
        // either one rules the shortcut out.
        if (r.name != QLatin1String("rect") || r.attrs.contains(QStringLiteral("transform"))
            || clip->attrs.contains(QStringLiteral("transform")))
            return false;
        // The fallbacks are chosen to fail the final test: an unreadable x or y becomes 1 and a
        // missing size becomes 0. A missing x or y is the ordinary SVG zero. A rectangle from 0
        // with width 24 passes, while one from -1 with width 24 ends at 23 and does not.
        const double x =
            number(r.attrs.value(QStringLiteral("x"), QStringLiteral("0"))).value_or(1);
        const double y =
            number(r.attrs.value(QStringLiteral("y"), QStringLiteral("0"))).value_or(1);
        const double w = number(r.attrs.value(QStringLiteral("width"))).value_or(0);
        const double h = number(r.attrs.value(QStringLiteral("height"))).value_or(0);
        return x <= 0 && y <= 0 && x + w >= 24 && y + h >= 24;
    }

    // Lays one element's own attributes over the paint inherited from its parent. An attribute
    // outside the known list is a failure and not a detail to skip, because it might change the
    // picture.
    bool inherit(const Node &node, Paint &p)
    {
        for (auto it = node.attrs.cbegin(); it != node.attrs.cend(); ++it)
            if (!knownAttributes().contains(it.key()))
                return fail(QStringLiteral("attribute %1 on %2").arg(it.key(), node.name));
        // An absent attribute leaves the inherited paint as it is. Of the values, "none" and
        // "currentColor" are accepted; "#fff" would be reported, since the drawn items have no
        // field for a colour.
        auto colour = [&](const QString &key, QString &out) {
            if (!node.attrs.contains(key))
                return true;
            const QString v = node.attrs.value(key).trimmed();
            if (v == QLatin1String("none") || v == QLatin1String("currentColor"))
                out = v;
            else
                return fail(QStringLiteral("%1 colour %2").arg(key, v));
            return true;
        };
        // Writes the target only after a successful read, so an absent attribute keeps the value
        // passed in.
        auto value = [&](const QString &key, double &out) {
            if (!node.attrs.contains(key))
                return true;
            auto n = number(node.attrs.value(key));
            if (!n)
                return fail(QStringLiteral("bad %1").arg(key));
            out = *n;
            return true;
        };
        if (!colour(QStringLiteral("fill"), p.fill) || !colour(QStringLiteral("stroke"), p.stroke))
            return false;
        if (!value(QStringLiteral("stroke-width"), p.strokeWidth))
            return false;
        // Opacity starts at 1 and not at the inherited value because it is multiplied in below.
        // The other two start from what was inherited, as their own value replaces it.
        double opacity = 1, fillOpacity = p.fillOpacity, strokeOpacity = p.strokeOpacity;
        if (!value(QStringLiteral("opacity"), opacity)
            || !value(QStringLiteral("fill-opacity"), fillOpacity)
            || !value(QStringLiteral("stroke-opacity"), strokeOpacity))
            return false;
        // A group at 0.5 around a shape at 0.5 gives 0.25, whereas a fill-opacity of 0.8 inside
        // one of 0.5 gives 0.8.
        p.opacity *= opacity;
        p.fillOpacity = fillOpacity;
        p.strokeOpacity = strokeOpacity;
        if (node.attrs.contains(QStringLiteral("stroke-linecap")))
            p.lineCap = node.attrs.value(QStringLiteral("stroke-linecap"));
        if (node.attrs.contains(QStringLiteral("stroke-linejoin")))
            p.lineJoin = node.attrs.value(QStringLiteral("stroke-linejoin"));
        // Any value but "evenodd" switches back to the nonzero rule, so a child can undo what its
        // group set.
        if (node.attrs.contains(QStringLiteral("fill-rule")))
            p.evenOdd = node.attrs.value(QStringLiteral("fill-rule")) == QLatin1String("evenodd");
        if (node.attrs.contains(QStringLiteral("mask")))
            return fail(QStringLiteral("mask"));
        if (node.attrs.contains(QStringLiteral("clip-path"))
            && !clipIsViewBox(node.attrs.value(QStringLiteral("clip-path"))))
            return fail(QStringLiteral("clip path"));
        if (node.attrs.contains(QStringLiteral("transform"))) {
            auto t = parseTransform(node.attrs.value(QStringLiteral("transform")));
            if (!t)
                return fail(QStringLiteral("transform ")
                            + node.attrs.value(QStringLiteral("transform")));
            // The element's own transform acts first and those of its ancestors after it.
            // QTransform applies the left factor first, so the order of this product matters.
            p.transform = *t * p.transform;
        }
        return true;
    }

    // Gives the outline in the element's own coordinates, before any transform. No value means an
    // element that is not a known shape, or coordinates that cannot be read.
    std::optional<QList<PathSeg>> geometry(const Node &n)
    {
        // A missing or unreadable number takes the fallback, which is zero unless the call gives
        // another.
        auto num = [&](const char *key, double fallback = 0) {
            return number(n.attrs.value(QLatin1String(key))).value_or(fallback);
        };
        if (n.name == QLatin1String("path"))
            return PathData::parse(n.attrs.value(QStringLiteral("d")));
        if (n.name == QLatin1String("circle"))
            return PathData::ellipse(num("cx"), num("cy"), num("r"), num("r"));
        if (n.name == QLatin1String("ellipse")) {
            // A missing radius takes the other one's value (SVG 2 "auto").
            const double rx = number(n.attrs.value(QStringLiteral("rx"))).value_or(num("ry"));
            const double ry = number(n.attrs.value(QStringLiteral("ry"))).value_or(rx);
            return PathData::ellipse(num("cx"), num("cy"), rx, ry);
        }
        if (n.name == QLatin1String("rect")) {
            const auto rxAttr = number(n.attrs.value(QStringLiteral("rx")));
            const auto ryAttr = number(n.attrs.value(QStringLiteral("ry")));
            // Each corner radius falls back to the other, and to square corners when neither is
            // given: ry="2" alone rounds both ways by 2.
            const double rx = rxAttr.value_or(ryAttr.value_or(0)), ry = ryAttr.value_or(rx);
            return PathData::rect(num("x"), num("y"), num("width"), num("height"), rx, ry);
        }
        if (n.name == QLatin1String("line"))
            return PathData::polyline({num("x1"), num("y1"), num("x2"), num("y2")}, false);
        if (n.name == QLatin1String("polyline") || n.name == QLatin1String("polygon")) {
            static const QRegularExpression sep(QStringLiteral(R"([\s,]+)"));
            QList<double> pts;
            for (const QString &part :
                 n.attrs.value(QStringLiteral("points")).split(sep, Qt::SkipEmptyParts)) {
                auto v = number(part);
                if (!v)
                    return std::nullopt;
                pts.append(*v);
            }
            // Two points are the least that make a line, and coordinates come in pairs, so "0,0
            // 24" with its three numbers is refused.
            if (pts.size() < 4 || pts.size() % 2)
                return std::nullopt;
            // The last argument marks the outline as closed, which is the one difference between
            // the two elements.
            return PathData::polyline(pts, n.name == QLatin1String("polygon"));
        }
        return std::nullopt;
    }

    // Draws an element and everything below it. The paint is a by-value copy that this call
    // changes freely before handing it on to the children.
    bool walk(const Node &node, Paint paint, int depth)
    {
        // Each nested element and each followed reference adds one level. A use element that
        // refers to itself or to one of its ancestors would otherwise recurse without end.
        if (depth > 32)
            return fail(QStringLiteral("nesting too deep"));
        const QString &name = node.name;
        if (name == QLatin1String("defs") || name == QLatin1String("clipPath")
            || name == QLatin1String("mask"))
            return true; // referenced content, drawn only through what refers to it
        if (name == QLatin1String("title") || name == QLatin1String("desc"))
            return true;
        // The paint is settled before the kind of element is looked at, so groups and references
        // pass their attributes on in the same way as shapes read theirs.
        if (!inherit(node, paint))
            return false;
        if (name == QLatin1String("svg") || name == QLatin1String("g")) {
            for (const NodePtr &child : node.children)
                if (!walk(*child, paint, depth + 1))
                    return false;
            return true;
        }
        if (name == QLatin1String("use")) {
            // The plain href wins when both spellings are present.
            QString ref = node.attrs.value(QStringLiteral("href"),
                                           node.attrs.value(QStringLiteral("xlink:href")));
            if (!ref.startsWith(QLatin1Char('#')) || !m_ids.contains(ref.mid(1)))
                return fail(QStringLiteral("use of unknown %1").arg(ref));
            const double x = number(node.attrs.value(QStringLiteral("x"))).value_or(0);
            const double y = number(node.attrs.value(QStringLiteral("y"))).value_or(0);
            // The offset goes on the left, so it acts before the element's own transform, which is
            // already part of the paint. With x="2" and scale(2), a point at 1 moves to 3 and
            // lands at 6.
            paint.transform = QTransform::fromTranslate(x, y) * paint.transform;
            // The target is drawn with the paint of the referring element. What its parents in the
            // source set does not apply, as SVG prescribes for use.
            return walk(*m_ids.value(ref.mid(1)), paint, depth + 1);
        }
        // Geometry is read before the paint is tested, so an unreadable shape is reported even
        // when it would draw nothing.
        auto path = geometry(node);
        if (!path)
            return fail(QStringLiteral("cannot read %1 geometry").arg(name));
        // Shapes have no step that visits children, so anything nested in one, even a title, is
        // reported instead of being lost.
        if (!node.children.isEmpty())
            return fail(QStringLiteral("%1 with children").arg(name));

        DrawItem item;
        item.filled = paint.fill == QLatin1String("currentColor");
        // A stroke of zero width paints nothing and counts as no stroke.
        item.stroked = paint.stroke == QLatin1String("currentColor") && paint.strokeWidth > 0;
        if (!item.filled && !item.stroked)
            return true; // draws nothing
        // An item has a single opacity, taken from either the fill or the stroke, so it cannot
        // stand for both. As the default fill is ink, a stroked shape has to set or inherit
        // fill="none" to get past this.
        if (item.filled && item.stroked)
            return fail(QStringLiteral("element both filled and stroked"));
        const QTransform &t = paint.transform;
        if (item.stroked && !t.isIdentity()) {
            // A stroke survives a transform only when the transform keeps circles circles.
            const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
            // The two lengths are how far each unit axis is stretched, and a zero product means
            // the axes are still at right angles. Both must hold within rounding. A scale(2)
            // passes and turns a width of 1.5 into 3, a mirror passes with the width unchanged,
            // and scale(2 1) or a skew is refused.
            const double dot = t.m11() * t.m21() + t.m12() * t.m22();
            if (std::abs(sx - sy) > 1e-9 || std::abs(dot) > 1e-9)
                return fail(QStringLiteral("stroke under a non-uniform transform"));
            item.strokeWidth = paint.strokeWidth * sx;
        } else {
            item.strokeWidth = paint.strokeWidth;
        }
        // The transform is worked into the points, so an item needs no reference to the tree it
        // came from.
        item.path = PathData::transformed(*path, t);
        item.evenOdd = paint.evenOdd;
        item.lineCap = paint.lineCap;
        item.lineJoin = paint.lineJoin;
        // The inherited product is combined with the opacity of the paint in use: a group at 0.5
        // and a fill-opacity of 0.4 give 0.2.
        item.opacity = paint.opacity * (item.filled ? paint.fillOpacity : paint.strokeOpacity);
        // A repeated opaque shape paints the same pixels again.
        if (item.opacity >= 1 && items.contains(item))
            return true;
        // A translucent repeat is kept, since painting it again makes it denser: two layers at 0.5
        // cover 0.75. Items are appended in drawing order, which is their stacking order.
        items.append(item);
        return true;
    }
};

} // namespace

SvgFlattener::Result SvgFlattener::flatten(const QString &body)
{
    Flattener f;
    if (!f.run(body))
        return f.error.isEmpty() ? QStringLiteral("cannot flatten") : f.error;
    // A body whose shapes are all unpainted is well-formed, but it is reported as a failure, so a
    // successful result holds at least one item.
    if (f.items.isEmpty())
        return QStringLiteral("draws nothing");
    return f.items;
}
