// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The fast path (On Demand over the file's buffer, drawings unescaped in place) against the
// strict decoder: what it takes, it must decode to exactly the strict decoder's catalog; what
// the strict decoder refuses, it must decline, so the refusal and its message stay the strict
// decoder's.
#include "SameCatalog.h"
#include "catalog/CatalogDecoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

QByteArray padded(const QByteArray &json)
{
    QByteArray b(json.size() + qsizetype(CatalogDecoding::padding), Qt::Uninitialized);
    std::memcpy(b.data(), json.constData(), size_t(json.size()));
    std::memset(b.data() + json.size(), 0, CatalogDecoding::padding);
    b.resize(json.size());
    return b;
}

std::variant<Catalog, CatalogError> strict(const QByteArray &json)
{
    return CatalogDecoding::decodeBuffer(json.constData(), size_t(json.size()), false);
}

QByteArray doc(const QByteArray &drawing, const QByteArray &extra = {})
{
    return R"({"sizes":[16,20,24],)" + extra
           + R"("categories":[{"icons":[{"keywords":["ding","Ring"],"name":"Door-bell","svgs":{"line-24":")"
           + drawing + R"(","solid-24":"<svg/>"}}],"id":"misc","label":"Misc","rep":null},)"
           + R"({"id":"arrows","label":"Arrows","rep":"up","icons":[{"name":"up","keywords":[],"svgs":null},{"name":"down","keywords":["south"]}]}]})";
}

// Escapes dense and sparse, runs between them of every length up to past two blocks of 16: far
// enough in, the unescaping moves whole blocks at a time.
QByteArray manyEscapes()
{
    static const char *escapes[] = {R"(\")", R"(\n)", R"(\\)", R"(\/)", R"(\t)"};
    QByteArray out;
    // First runs of whole blocks (an escape right at a block's start), then of every length.
    for (int i = 0; i < 120; ++i)
        out += QByteArray(i < 60 ? i % 4 * 16 : i * 7 % 37, char('a' + i % 26)) + escapes[i % 5];
    return out;
}

// Four categories of two icons each; `change` rewrites the text of one of them (by index) to
// put a fault or an oddity where a split puts it in the middle or at the edge of a part.
QByteArray categories(int at = -1, const std::function<QByteArray(QByteArray)> &change = {})
{
    QByteArray out = R"({"sizes":[24],"categories":[)";
    for (int c = 0; c < 4; ++c) {
        const QByteArray n = QByteArray::number(c);
        QByteArray cat = R"({"id":"c)" + n + R"(","label":"Cat )" + n + R"(","icons":[)"
                         + R"({"name":"first-)" + n
                         + R"(","keywords":["one","Two"],"svgs":{"line-24":"<svg id=\")" + n
                         + R"(\"/>","solid-24":"<b/>"}},)" + R"({"name":"second-)" + n
                         + R"(","keywords":["three"],"svgs":{"line-24":"<i>\n</i>"}}]})";
        if (c == at)
            cat = change(cat);
        out += (c ? ",\n  " : "") + cat;
    }
    return out + "]}";
}

QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    return text.replace(from, to);
}

// A value under an ignored key of the catalog (or of its first icon) nested n arrays deep.
QByteArray nested(int n, bool inIcon = false)
{
    const QByteArray value = QByteArray(n, '[') + QByteArray(n, ']');
    if (inIcon)
        return R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"a","keywords":[],"v":)"
               + value + "}]}]}";
    return R"({"sizes":[24],"v":)" + value + R"(,"categories":[]})";
}

QByteArray withIconKeys()
{
    return R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"a","name":"b","keywords":[]}]}]})";
}

struct Case {
    const char *name;
    QByteArray json;
    bool fast; // the fast path is expected to take it
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class InPlaceAgrees : public testing::TestWithParam<Case> {};

TEST_P(InPlaceAgrees, WithTheStrictDecoder)
{
    const Case &c = GetParam();
    const auto reference = strict(c.json);
    // One walk over the file, and the categories split between two and three threads: each way
    // takes the same catalogs, declines the same ones and decodes alike.
    for (size_t parts : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << parts << " part(s)");
        QByteArray buffer = padded(c.json);
        const std::optional<Catalog> fast = CatalogDecoding::decodeInPlace(buffer, parts);
        EXPECT_EQ(fast.has_value(), c.fast);
        if (fast) {
            ASSERT_TRUE(std::holds_alternative<Catalog>(reference))
                << "taken by the fast path, refused by the strict decoder";
            expectSame(*fast, std::get<Catalog>(reference));
        }
    }
    // The public entry point agrees with the strict decoder in every case, errors included.
    const auto viaDecode = Catalog::decode(c.json);
    ASSERT_EQ(viaDecode.index(), reference.index());
    if (auto *e = std::get_if<CatalogError>(&reference))
        EXPECT_EQ(std::get<CatalogError>(viaDecode).description, e->description);
    else
        expectSame(std::get<Catalog>(viaDecode), std::get<Catalog>(reference));
}

const QByteArray svg =
    R"(<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">\n  <path d=\"M12 3v18\"/>\n</svg>)";

INSTANTIATE_TEST_SUITE_P(
    Catalogs, InPlaceAgrees,
    testing::Values(
        Case{"plain", doc(svg), true},
        Case{"every short escape", doc(R"(a\"b\\c\/d\be\ff\ng\rh\ti)"), true},
        Case{"escapes at the ends", doc(R"(\"x\")"), true},
        Case{"long plain drawing", doc(QByteArray(5000, 'x')), true},
        Case{"many escapes", doc(manyEscapes()), true},
        Case{"UTF-8 text", doc("\xe2\x9c\x93 caf\xc3\xa9"), true},
        Case{"ignored keys of every kind",
             doc(svg, R"("version":1,"meta":{"a":[1,2.5,-3e4,true,false,null,"s\u00e9"],"b":{}},)"),
             true},
        Case{"byte-order mark", "\xEF\xBB\xBF" + doc(svg), true},
        Case{
            "repeated drawing key",
            R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"a","keywords":[],"svgs":{"line-24":"one","line-24":"two"}}]}]})",
            true},
        // Declined, decoded by the strict decoder.
        Case{"unicode escape in a drawing", doc(R"(caf\u00e9 \ud83d\ude00)"), false},
        Case{"integral double size", R"({"sizes":[24.0],"categories":[]})", false},
        Case{"repeated top-level key", R"({"sizes":[1],"categories":5,"categories":[]})", false},
        Case{"repeated icon key", withIconKeys(), false},
        // Refused by both.
        Case{"bad escape in a drawing", doc(R"(a\qb)"), false},
        Case{"lone surrogate in a drawing", doc(R"(\ud800x)"), false},
        Case{"raw control character in a drawing", doc("a\tb"), false},
        Case{"trailing value", doc(svg) + " 1", false},
        Case{"trailing brace", doc(svg) + "}", false},
        Case{"bad literal under an ignored key", doc(svg, R"("v":tru,)"), false},
        Case{"bad number under an ignored key", doc(svg, R"("v":01,)"), false},
        Case{"huge integer under an ignored key",
             doc(svg, R"("v":123456789012345678901234567890,)"), false},
        Case{"bad escape under an ignored key", doc(svg, R"("v":"\x",)"), false},
        Case{"missing sizes", R"({"categories":[]})", false},
        Case{
            "keyword not a string",
            R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"a","keywords":[1]}]}]})",
            false},
        Case{
            "drawing not a string",
            R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"a","keywords":[],"svgs":{"line-24":1}}]}]})",
            false},
        Case{"unterminated", doc(svg).chopped(3), false}, Case{"not an object", "[1,2]", false},
        // The strict decoder's parser takes 1,024 levels of objects and arrays, the catalog's own
        // object among them; an icon's own keys are five levels down.
        Case{"nested to the limit", nested(1023), true},
        Case{"nested past the limit", nested(1024), false},
        Case{"nested to the limit in an icon", nested(1019, true), true},
        Case{"nested past the limit in an icon", nested(1020, true), false},
        Case{"nested far past the limit", nested(200000), false},
        // Split at categories: faults and oddities in the middle of a part and at its edges.
        Case{"four categories", categories(), true},
        Case{"no categories", R"({"sizes":[24],"categories":[ ]})", true},
        Case{"space around the categories", replaced(categories(), "},", "}  \n\t ,\n "), true},
        Case{"id after the icons in a later category",
             categories(2,
                        [](QByteArray c) {
                            return replaced(replaced(c, R"("id":"c2",)", ""), "]}",
                                            R"(],"id":"c2"})");
                        }),
             true},
        Case{"repeated drawing key in the last category",
             categories(3,
                        [](QByteArray c) {
                            return replaced(c, R"("solid-24":"<b/>")",
                                            R"("solid-24":"<b/>","solid-24":"<u/>")");
                        }),
             true},
        Case{"unicode escape in a middle category",
             categories(2, [](QByteArray c) { return replaced(c, "<b/>", R"(<b>\u00e9</b>)"); }),
             false},
        Case{"repeated icon key in the first category",
             categories(0,
                        [](QByteArray c) {
                            return replaced(c, R"("name":"second-0",)",
                                            R"("name":"second-0","name":"again",)");
                        }),
             false},
        Case{"bad icon in the middle of a part",
             categories(2,
                        [](QByteArray c) {
                            return replaced(c, R"("keywords":["three"])",
                                            R"("keywords":["three",4])");
                        }),
             false},
        Case{"bad escape in the last category",
             categories(3, [](QByteArray c) { return replaced(c, "<i>", R"(<i\q>)"); }), false},
        Case{"category not an object", categories(1, [](QByteArray) { return QByteArray("7"); }),
             false},
        Case{"missing comma between categories",
             replaced(categories(), "},\n  {\"id\":\"c2", "}\n  {\"id\":\"c2"), false},
        Case{"unterminated string in a middle category",
             categories(1,
                        [](QByteArray c) {
                            return replaced(c, R"("label":"Cat 1")", R"("label":"Cat 1)");
                        }),
             false},
        Case{"unbalanced brace in a category", categories(2, [](QByteArray c) { return c + "}"; }),
             false},
        // Ids: a part that is no plain text, and two icons that would share one.
        Case{"slash in an icon name",
             categories(1, [](QByteArray c) { return replaced(c, "first-1", "fir/st-1"); }), false},
        Case{"slash in a category id",
             categories(2,
                        [](QByteArray c) { return replaced(c, R"("id":"c2")", R"("id":"c/2")"); }),
             false},
        Case{"line break in an icon name",
             categories(3, [](QByteArray c) { return replaced(c, "second-3", R"(sec\nond)"); }),
             false},
        Case{"NUL in a category id",
             categories(
                 0, [](QByteArray c) { return replaced(c, R"("id":"c0")", R"("id":"c\u00000")"); }),
             false},
        Case{"C1 control in an icon name",
             categories(0, [](QByteArray c) { return replaced(c, "first-0", "fir\u0085st"); }),
             false},
        Case{"one name twice in a category",
             categories(1, [](QByteArray c) { return replaced(c, "second-1", "first-1"); }), false},
        Case{"one category id twice, other names",
             categories(3,
                        [](QByteArray c) { return replaced(c, R"("id":"c3")", R"("id":"c1")"); }),
             true},
        Case{"one category id twice, a name in both",
             categories(3,
                        [](QByteArray c) {
                            return replaced(replaced(c, R"("id":"c3")", R"("id":"c1")"), "second-3",
                                            "second-1");
                        }),
             false}),
    [](const testing::TestParamInfo<Case> &info) {
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// Category a with icon b/c and category a/b with icon c would both be a/b/c: a favourite stored
// for one would show the other. Each fault is named where it is, as the decoder names others.
TEST(Ids, PartsThatAreNoPlainTextAndSharedIdsAreRefused)
{
    struct IdCase {
        QByteArray categories;
        QString message;
    };
    const auto icon = [](const char *name) {
        return QByteArray(R"({"name":")") + name + R"(","keywords":[]})";
    };
    const auto category = [](const char *id, const QByteArray &icons) {
        return QByteArray(R"({"id":")") + id + R"(","label":"L","icons":[)" + icons + "]}";
    };
    const IdCase cases[] = {
        {category("a", icon("b/c")), R"(categories[0].icons[0].name holds a "/": "b/c")"},
        {category("a", icon("x")) + "," + category("a/b", icon("c")),
         R"(categories[1].id holds a "/": "a/b")"},
        // Escaped in the JSON (a raw control character is a syntax error), shown escaped.
        {category("a", icon("x") + "," + icon(R"(two\nlines)")),
         R"(categories[0].icons[1].name holds a control character: "two\x0Alines")"},
        {category(R"(n\u0000ul)", icon("x")), R"(categories[0].id holds a NUL: "n\x00ul")"},
        {category("a", icon("b\u0085")),
         R"(categories[0].icons[0].name holds a control character: "b\x85")"},
        {category("a", icon(R"(b/c\u0000)")),
         R"(categories[0].icons[0].name holds a NUL: "b/c\x00")"},
        {category("a", icon("x") + "," + icon("y") + "," + icon("x")),
         R"(categories[0].icons[2] has the id "a/x" of categories[0].icons[0])"},
        {category("a", icon("x")) + "," + category("b", icon("y")) + ","
             + category("a", icon("z") + "," + icon("x")),
         R"(categories[2].icons[1] has the id "a/x" of categories[0].icons[0])"},
    };
    for (const IdCase &c : cases) {
        const auto decoded = Catalog::decode(R"({"sizes":[24],"categories":[)" + c.categories
                                             + "]}");
        const CatalogError *error = std::get_if<CatalogError>(&decoded);
        ASSERT_TRUE(error) << c.categories.toStdString();
        EXPECT_EQ(error->description, c.message);
    }
}

// The drawings are slices of the buffer: they outlive the buffer's own handle, and changing one
// copies it rather than writing over the file's bytes that others share.
TEST(InPlace, DrawingsShareTheBufferSafely)
{
    std::optional<Catalog> c;
    {
        QByteArray buffer = padded(doc(svg));
        c = CatalogDecoding::decodeInPlace(buffer);
    }
    ASSERT_TRUE(c);
    const Icon &bell = c->icons.at(0);
    const QByteArray *line = bell.svgData(QStringLiteral("line-24"));
    ASSERT_TRUE(line);
    EXPECT_EQ(
        *line,
        QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">\n  <path d=\"M12 3v18\"/>\n</svg>"));
    QByteArray changed = *line;
    changed.append("<!-- more -->");
    changed[1] = 'S';
    EXPECT_TRUE(line->startsWith("<svg xmlns"));
    EXPECT_EQ(*bell.svgData(QStringLiteral("solid-24")), QByteArray("<svg/>"));
    EXPECT_EQ(bell.svg(IconStyle::Line, 24)->size(), line->size());
}

} // namespace
