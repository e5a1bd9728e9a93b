// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The component formats read the SVG text they are given, whatever it holds, and write text
// their framework reads as the same drawing. tests/formats runs the real compilers on the
// catalog's drawings; these cases cover what the catalog never holds.
#include "render/CodeFormat.h"
#include "render/ComponentCode.h"
#include "render/IconStyling.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Feeds small SVG strings and style settings to the component writers and compares the result,
// either whole or by telling fragments. Settings come from look(), which passes a default
// StyleSettings through an optional edit, so a case names only what it changes. Tests of what is
// read go through symbolOf(), which keeps the symbol markup and cuts off the usage comment behind
// it. The later tests look at what differs between frameworks, namely escaping, stroke width,
// names and selectors, and at input whose names or text a framework could take for code.
StyleSettings look(const std::function<void(StyleSettings &)> &edit = {})
{
    StyleSettings s;
    // Calling an empty std::function throws, and the default argument is empty.
    if (edit)
        edit(s);
    return s;
}

// The symbol writes the drawing back as XML, so it shows what was read.
std::string symbolOf(const QString &svg, const StyleSettings &s = StyleSettings())
{
    // The id is the same for all cases, so each expected text starts with it. If the usage comment
    // were missing, indexOf would give -1 and left(-1) the whole text, so the comparison would
    // still see everything written.
    const QString text = ComponentCode::symbol(QStringLiteral("a"), svg, s);
    return text.left(text.indexOf(QStringLiteral("\n<!--"))).toStdString();
}

struct ReadCase {
    const char *what;
    QString svg;
    // The expected markup up to the usage comment, without the line break before it.
    const char *symbol;
};

TEST(ComponentCodeRead, AnyTextGivesBalancedMarkup)
{
    // An end tag closes back to its own element: in "<g><path></g><rect/>" the path is closed with
    // the g, and the rect lands beside the group. One that matches nothing open, such as "</b>",
    // is skipped. Childless elements are written self-closed, but the symbol itself keeps an end
    // tag even when it is empty. White space alone between tags is dropped. Width and height go
    // only from the root, so the path keeps its width of 3.
    const ReadCase cases[] = {
        {"prolog, declaration and comments skipped",
         "<?xml version=\"1.0\"?><!DOCTYPE svg><svg viewBox=\"0 0 24 24\"><!-- c --><path d=\"M1\"/></svg>",
         "<symbol id=\"a\" viewBox=\"0 0 24 24\"><path d=\"M1\"/></symbol>"},
        {"unclosed elements closed at the end", "<svg><g><path d=\"M1\">",
         "<symbol id=\"a\"><g><path d=\"M1\"/></g></symbol>"},
        {"a stray end tag dropped, nothing read after the root",
         "<svg></b><path/></svg><path d=\"x\"/>", "<symbol id=\"a\"><path/></symbol>"},
        {"an end tag closes what is inside it", "<svg><g><path></g><rect/></svg>",
         "<symbol id=\"a\"><g><path/></g><rect/></symbol>"},
        {"no root at all", "not markup", "<symbol id=\"a\"></symbol>"},
        {"an empty text", "", "<symbol id=\"a\"></symbol>"},
        {"cut off inside a tag", "<svg viewBox=\"0 0",
         "<symbol id=\"a\" viewBox=\"0 0\"></symbol>"},
        {"cut off inside a comment", "<svg><path/><!-- x", "<symbol id=\"a\"><path/></symbol>"},
        {"quotes kept, bare values quoted", "<svg a='x\"y' b=z c d = \"1\"/>",
         "<symbol id=\"a\" a='x\"y' b=\"z\" c=\"\" d=\"1\"></symbol>"},
        {"text as written, CDATA escaped", "<svg><text>a &amp; b<![CDATA[<c>]]></text>\n  </svg>",
         "<symbol id=\"a\"><text>a &amp; b&lt;c></text></symbol>"},
        {"the root's size and namespaces are the sprite's",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"x\" width=\"20\" height=\"20\" fill-opacity=\"0.5\">"
         "<path width=\"3\"/></svg>",
         "<symbol id=\"a\" fill-opacity=\"0.5\"><path width=\"3\"/></symbol>"},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(symbolOf(c.svg), c.symbol) << c.what;
}

struct ColourCase {
    const char *what;
    // The svg is the same for all rows; only these settings decide which colours are replaced.
    StyleSettings look;
    const char *symbol;
};

// The ink was written for every currentColor; the secondary layer's tint follows the ink only
// while it is automatic.
TEST(ComponentCodeRead, AutomaticColoursBecomeCurrentColor)
{
    // Holds three colours: black is the automatic ink on light, white the automatic ink on dark,
    // and red is neither. On light the black becomes currentColor and the white stays; with dark
    // set it is the other way round. Red stays in both, and so does "none".
    const QString svg = QStringLiteral(
        "<svg stroke=\"#000000\"><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\"/>"
        "<path fill=\"#000000\" stroke=\"none\"/><path fill=\"#FFFFFF\" class=\"secondary\"/></svg>");
    const ColourCase cases[] = {
        {"automatic ink, chosen tint", look([](auto &s) { s.duoHex = "#FF0000"; }),
         "<symbol id=\"a\" stroke=\"currentColor\"><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\"/>"
         "<path fill=\"currentColor\" stroke=\"none\"/><path fill=\"#FFFFFF\" class=\"secondary\"/></symbol>"},
        {"the tint follows the ink", look(),
         "<symbol id=\"a\" stroke=\"currentColor\"><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\"/>"
         "<path fill=\"currentColor\" stroke=\"none\"/><path fill=\"#FFFFFF\" class=\"secondary\"/></symbol>"},
        {"on dark the automatic ink is white", look([](auto &s) { s.dark = true; }),
         "<symbol id=\"a\" stroke=\"#000000\"><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\"/>"
         "<path fill=\"#000000\" stroke=\"none\"/><path fill=\"currentColor\" class=\"secondary\"/></symbol>"},
        {"a chosen ink stays", look([](auto &s) { s.colorHex = "#000000"; }),
         "<symbol id=\"a\" stroke=\"#000000\"><path fill=\"#FF0000\" fill-opacity=\"0.3\" class=\"secondary\"/>"
         "<path fill=\"#000000\" stroke=\"none\"/><path fill=\"#FFFFFF\" class=\"secondary\"/></symbol>"},
    };
    for (const ColourCase &c : cases)
        EXPECT_EQ(symbolOf(svg, c.look), c.symbol) << c.what;

    // In a component the same attributes are the color prop.
    const QString react = ComponentCode::reactTs(QStringLiteral("AIcon"), svg, look());
    // The line breaks around it pin the root's stroke, since the root's attributes stand on lines
    // of their own.
    EXPECT_TRUE(react.contains(QStringLiteral("\n      stroke={color}\n")));
    EXPECT_TRUE(react.contains(QStringLiteral("<path fill={color} stroke=\"none\" />")));
    EXPECT_TRUE(react.contains(QStringLiteral("color = 'currentColor'")));
    // A chosen ink stays a literal in the symbol, which has no parameters. In a component it is
    // still replaced by the prop, and the chosen value becomes the prop's default.
    const QString chosen = ComponentCode::reactTs(QStringLiteral("AIcon"), svg,
                                                  look([](auto &s) { s.colorHex = "#000000"; }));
    EXPECT_TRUE(chosen.contains(QStringLiteral("color = '#000000'")));
    EXPECT_TRUE(chosen.contains(QStringLiteral("<path fill={color} stroke=\"none\" />")))
        << "the chosen ink is the default";
}

TEST(ComponentCodeText, BracesAndBlocksStayText)
{
    // Puts braces in an attribute and in text, next to the other characters that can end text or
    // start an expression: >, @, a backtick, ${ and one backslash.
    const QString svg = QStringLiteral("<svg><text x=\"{a}\">{b} > @c `${d}\\</text></svg>");
    const StyleSettings s;
    // JSX does not evaluate braces inside a quoted attribute, so x keeps "{a}", while the braces
    // in the text become character references.
    const QString react = ComponentCode::reactTs(QStringLiteral("AIcon"), svg, s);
    EXPECT_TRUE(react.contains(
        QStringLiteral("<text x=\"{a}\">\n        &#123;b&#125; &gt; @c `$&#123;d&#125;\\\n")))
        << react.toStdString();
    // Svelte does evaluate braces inside quoted attributes, so here the attribute is escaped too.
    const QString svelte = ComponentCode::svelte(svg, s);
    EXPECT_TRUE(svelte.contains(QStringLiteral(
        "<text x=\"&#123;a&#125;\">\n    &#123;b&#125; &gt; @c `$&#123;d&#125;\\\n")))
        << svelte.toStdString();
    // Angular's template is a template literal as well.
    const QString angular = ComponentCode::angular(QStringLiteral("AIcon"), svg, s);
    EXPECT_TRUE(angular.contains(QStringLiteral(
        "<text x=\"&#123;a&#125;\">\n        &#123;b&#125; &gt; &#64;c \\`$&#123;d&#125;\\\\\n")))
        << angular.toStdString();
}

TEST(ComponentCodeText, OnlyStrokedStylesTakeAStrokeWidth)
{
    const QString svg = QStringLiteral(
        "<svg width=\"24\" height=\"24\"><path stroke-width=\"2\"/></svg>");
    for (const IconStyle style : IconStyles::all) {
        const StyleSettings s = look([&](auto &l) {
            l.style = style;
            l.size = 24;
            // Differs from the 2 in the drawing, so "1.25" in the output can only come from the
            // settings.
            l.stroke = 1.25;
        });
        SCOPED_TRACE(IconStyles::raw(style).toStdString());
        for (CodeFormat f :
             {CodeFormat::ReactTs, CodeFormat::Svelte, CodeFormat::Solid, CodeFormat::Angular}) {
            const QString text = CodeFormats::code(f, QStringLiteral("a"), svg, s).text;
            // Compares two booleans, so it fails both when a stroked style lacks the prop and when
            // another style has it.
            EXPECT_EQ(text.contains(QStringLiteral("absoluteStrokeWidth")),
                      IconStyles::stroked(style))
                << CodeFormats::raw(f).toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("1.25")), IconStyles::stroked(style))
                << "the chosen width is the default";
            // A filled drawing keeps its stroke width as written.
            EXPECT_EQ(text.contains(QStringLiteral("stroke-width=\"2\""))
                          || text.contains(QStringLiteral("strokeWidth=\"2\"")),
                      !IconStyles::stroked(style));
        }
    }
}

TEST(ComponentCodeText, ExistingFormatsIgnoreTheLook)
{
    // The width and stroke width differ from the settings below and the stroke equals their ink,
    // so a format that applied the look would give a different text.
    const QString svg = QStringLiteral(
        "<svg width=\"20\" stroke=\"#000000\" stroke-width=\"1.8\"><path class=\"secondary\"/></svg>");
    const StyleSettings other = look([](auto &s) {
        s.style = IconStyle::Duo;
        s.size = 24;
        s.stroke = 2;
        s.colorHex = "#000000";
        s.duoHex = "#112233";
        s.dark = true;
    });
    // Compared with each other and not with a fixed text; the exact output of these formats is
    // pinned in the wrapping tests.
    for (CodeFormat f :
         {CodeFormat::Svg, CodeFormat::React, CodeFormat::ReactNative, CodeFormat::Vue})
        EXPECT_EQ(CodeFormats::code(f, QStringLiteral("bell"), svg, StyleSettings()).text,
                  CodeFormats::code(f, QStringLiteral("bell"), svg, other).text)
            << CodeFormats::raw(f).toStdString();
}

TEST(ComponentCodeSymbol, IdAndUseEscaped)
{
    // The id is written twice. In the symbol "a--b" may stand, but the usage line is an XML
    // comment, where two hyphens in a row are not allowed, so the second one becomes &#45; there.
    // The quote, < and & are escaped in both places, and the size of 16 appears only in the usage
    // line.
    const QString text = ComponentCode::symbol(QStringLiteral("a--b\"<&"), QStringLiteral("<svg/>"),
                                               look([](auto &s) { s.size = 16; }));
    EXPECT_EQ(
        text.toStdString(),
        "<symbol id=\"a--b&quot;&lt;&amp;\"></symbol>\n"
        "<!-- <svg width=\"16\" height=\"16\"><use href=\"#a-&#45;b&quot;&lt;&amp;\"/></svg> -->\n");
}

TEST(ComponentCodeSelector, KebabCaseOfTheComponentName)
{
    // An ASCII capital after the first character starts a new word, and a digit does not:
    // Icon3dCubeIcon gives icon3d-cube-icon. A character outside ASCII is written as u and its
    // code point in hex, so Ü (U+00DC) turns ÜberIcon into udcber-icon.
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"BellIcon", "bell-icon"},
        {u"ArrowLeftIcon", "arrow-left-icon"},
        {u"Icon3dCubeIcon", "icon3d-cube-icon"},
        {u"Chevron2Icon", "chevron2-icon"},
        {u"IconIcon", "icon-icon"},
        {u"\u00dcberIcon", "udcber-icon"},
        {u"Stra\u00dfeIcon", "straudfe-icon"},
    };
    for (const auto &[component, selector] : cases)
        EXPECT_EQ(ComponentCode::selector(QString::fromUtf16(component)).toStdString(), selector);
}

TEST(ComponentCodeDataUri, PercentEncodedUtf8)
{
    // Encoding goes byte by byte over the UTF-8 text, so é gives two escapes and the emoji four. A
    // raw double quote would end the url("...") and a raw # would start a fragment, so both are
    // encoded. The third row lists characters that pass unchanged, and an empty drawing leaves
    // just the prefix.
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("<svg a=\"#%\"/>"),
         "url(\"data:image/svg+xml,%3Csvg%20a=%22%23%25%22/%3E\")"},
        {QString::fromUtf16(u"\u00e9\U0001F600'&\n"),
         "url(\"data:image/svg+xml,%C3%A9%F0%9F%98%80%27%26%0A\")"},
        {QStringLiteral("azAZ09-._~!$()*+,;=:@/?"),
         "url(\"data:image/svg+xml,azAZ09-._~!$()*+,;=:@/?\")"},
        {QString(), "url(\"data:image/svg+xml,\")"},
    };
    for (const auto &[svg, uri] : cases)
        EXPECT_EQ(ComponentCode::dataUri(svg).toStdString(), uri);
}

} // namespace

namespace {

// The writers alone, fed markup the sanitizer would never let through: no name becomes code
// and no text an expression in any framework.
TEST(ComponentCodeHostile, NamesAreNeverCodeAndTextNeverAnExpression)
{
    // Each alert carries its own number, so a failure tells which place let it through. 11 and 12
    // stand in text, 15 in a comment, and the others in tag or attribute names and in attribute
    // values.
    const QString hostile = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" x{...alert(1)}y=\"1\" onload=\"alert(2)\">"
        "<path{...alert(3)} d=\"M0 0\"/><path x{...alert(16)}y=\"1\" d=\"M2 2\"/>"
        "<path (click)=\"alert(4)\" [innerHTML]=\"alert(5)\" *ngIf=\"alert(6)\" :d=\"alert(7)\" v-html=\"alert(8)\" "
        "@click=\"alert(9)\" on-click=\"alert(10)\" bind-innerHTML=\"alert(13)\" #r=\"alert(14)\" d=\"M1 1\"/>"
        "<text>{alert(11)} {{alert(12)}} a>b</text><!-- {alert(15)} --></svg>");
    // Hides the look() function inside this test; default settings are enough here.
    const StyleSettings look;
    for (CodeFormat format : CodeFormats::all) {
        if (format == CodeFormat::Svg || format == CodeFormat::DataUri)
            continue; // the drawing as it is: the gate in front decides what it holds
        const QString text = CodeFormats::code(format, QStringLiteral("bell"), hostile, look).text;
        const std::string what = CodeFormats::raw(format).toStdString();
        // 11 and 12 are left out because text must survive. The closing bracket is part of the
        // search, so "alert(1)" does not match inside "alert(11)".
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16})
            EXPECT_FALSE(text.contains(QStringLiteral("alert(%1)").arg(n)))
                << what << ' ' << n << '\n'
                << text.toStdString();
        // The names must go as well as their values, also in the camel-case spellings that a JSX
        // writer could turn them into.
        for (const char *code : {"{...alert", "onLoad", "onload", "(click)", "[innerHTML]", "*ngIf",
                                 ":d=", "v-html", "@click", "on-click", "onClick"})
            EXPECT_FALSE(text.contains(QString::fromLatin1(code))) << what << ' ' << code;
        // Both paths carry refused attributes; they must lose those and still keep their d.
        EXPECT_TRUE(text.contains("d=\"M1 1\"") && text.contains("d=\"M2 2\"")) << what;
        if (format == CodeFormat::Symbol)
            continue; // XML: braces in text are text
        // The text stays, as text.
        EXPECT_FALSE(text.contains("{alert")) << what;
        // The text is still there with each brace as a reference, so a doubled brace gives two
        // references and opens no interpolation.
        EXPECT_TRUE(text.contains("&#123;alert(11)&#125;")) << what << '\n' << text.toStdString();
        EXPECT_TRUE(text.contains("&#123;&#123;alert(12)&#125;&#125;")) << what;
        EXPECT_TRUE(text.contains("a&gt;b")) << what;
    }
}

// A drawing of plain names and text is copied as it is.
TEST(ComponentCodeHostile, PlainMarkupPassesTheGuardUnchanged)
{
    // Covers what a guard might wrongly touch: namespace declarations, a prefixed attribute,
    // single quotes and an entity in text.
    const QString plain = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" "
        "viewBox='0 0 24 24'><path class=\"secondary\" stroke-width=\"1.5\" d=\"M0 0\"/><use xlink:href=\"#a\"/>"
        "<title>Bell &amp; ring</title></svg>");
    const QString out = ComponentCode::guarded(plain);
    EXPECT_EQ(out, plain);
    // Equal pointers mean that the same shared QString buffer came back, so plain input is neither
    // rebuilt nor copied.
    EXPECT_EQ(out.constData(), plain.constData());
    // A colon or a hyphen alone does not decide: xlink:href and stroke-width are plain, bind:this
    // and v-html are not. Names that begin with "on" are refused in either case and with a hyphen,
    // and so is the empty name.
    const struct {
        const char *name;
        bool plain;
    } names[] = {
        {"stroke-width", true},
        {"xlink:href", true},
        {"xmlns:xlink", true},
        {"viewBox", true},
        {"onclick", false},
        {"onLoad", false},
        {"on-click", false},
        {"v-html", false},
        {"v-on:click", false},
        {":d", false},
        {"@click", false},
        {"(click)", false},
        {"[innerHTML]", false},
        {"*ngIf", false},
        {"#ref", false},
        {"bind-innerHTML", false},
        {"bind:this", false},
        {"x{...a}", false},
        {"", false},
    };
    for (const auto &n : names)
        EXPECT_EQ(ComponentCode::isPlainAttribute(QString::fromLatin1(n.name)), n.plain) << n.name;
}

} // namespace
