// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The drawing subset: what stays byte for byte, what is dropped, what is refused.
#include "render/SvgSanitizer.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Runs small SVG strings through SvgSanitizer::sanitize and checks each against one of three
// outcomes: the same string, a string with parts cut out, or no result at all. The inputs are
// mostly fragments wrapped in one fixed root tag, so the expected output can be written in the
// same form and compared character by character. A result with cuts must also parse as XML and
// come back unchanged from a second pass.
const QString open = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">");
// The root with nothing left inside.
const QString empty = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"/>");

// The fragment goes in without escaping, so broken markup reaches the sanitizer as written. An
// empty fragment gives a root with separate opening and closing tags, not the self-closed form in
// `empty`.
QString drawing(const char *inside)
{
    return open + QString::fromUtf8(inside) + QStringLiteral("</svg>");
}

// Reads every token and keeps nothing. atEnd() also turns true once the reader hits an error, so
// the loop ends on broken text too, and hasError() then tells the two endings apart.
bool wellFormed(const QString &text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

TEST(SvgSanitizer, ADrawingInsideTheSubsetComesBackAsItIs)
{
    // The second drawing mixes quote styles, line breaks, indentation and a trailing newline,
    // which writing the XML out anew would be likely to change. The third has no xmlns at all: a
    // bare svg root is accepted, while a root in a wrong namespace is refused in the last test.
    const QString kept[] = {
        drawing(
            "<path class=\"secondary\" fill=\"currentColor\" d=\"M12.7 20C12.7 20.4 12.4 20.7 12 20.7Z\"/>"
            "<path fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\" fill-rule=\"evenodd\" d=\"M4 12L20 12\"/>"),
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "viewBox='0 0 16 16'>\n  <defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" "
            "gradientUnits=\"objectBoundingBox\"><stop offset=\"50%\" stop-color=\"#fff\" "
            "stop-opacity=\".5\"/></linearGradient><clipPath id=\"c\"><rect width=\"4\" height=\"4\" "
            "rx=\"1\"/></clipPath><path id=\"p\" d=\"m0 0h1v1z\"/></defs>\n"
            "  <g transform=\"translate(1 2) rotate(45,1,1) scale(2)\" clip-path=\"url(#c)\" "
            "style=\"fill: url(#g) #000; opacity:0.5\"><use xlink:href=\"#p\"/><use href=\"#p\" x=\"2\"/>"
            "<circle cx=\"1e1\" cy=\"-2.5\" r=\"3px\" fill=\"rgb(10, 20, 30)\"/><polygon "
            "points=\"0,0 1,1 2,0\"/><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke-dasharray=\"1 2\"/></g>"
            "<title>Bell &amp; {ring} &lt;b&gt;</title></svg>\n"),
        QStringLiteral("<svg viewBox=\"0 0 1 1\"/>"),
    };
    for (const QString &svg : kept) {
        // Both the input and the result are const here, so constData() does not detach them. Equal
        // pointers therefore mean that the result shares the input's buffer, which equal text
        // alone would not show.
        const std::optional<QString> out = SvgSanitizer::sanitize(svg);
        ASSERT_TRUE(out) << svg.toStdString();
        EXPECT_EQ(*out, svg);
        // The same text, not a copy of it.
        EXPECT_EQ(out->constData(), svg.constData()) << svg.toStdString();
    }
}

TEST(SvgSanitizer, WhatDoesNotDrawIsDropped)
{
    // A dropped element takes its content with it, so the text inside foreignObject or script does
    // not move up into the parent. A bad attribute costs only itself: a use with a refused href
    // stays as an empty use, and a path can lose all its attributes and remain. A style is trimmed
    // property by property and goes when none is left. When no child survives, the root is
    // expected self-closed, as in `empty`. In the namespace row the inner path inherits urn:y from
    // its g, so both go.
    const struct {
        const char *what;
        QString in;
        QString out;
    } cases[] = {
        {"script", drawing("<script>alert(1)</script><path d=\"M0 0\"/>"),
         drawing("<path d=\"M0 0\"/>")},
        {"handlers", drawing("<path onclick=\"alert(1)\" onload=\"x()\" d=\"M0 0\"/>"),
         drawing("<path d=\"M0 0\"/>")},
        {"handler on the root",
         QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"alert(1)\"><g/></svg>"),
         QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>")},
        {"foreignObject and its content",
         drawing(
             "<foreignObject><div xmlns=\"http://www.w3.org/1999/xhtml\">x</div></foreignObject><g/>"),
         drawing("<g/>")},
        {"text elements", drawing("<text>{alert(1)}</text>"), empty},
        {"images and external references",
         drawing(
             "<image href=\"file:///etc/passwd\"/><use href=\"other.svg#a\"/><use href=\"javascript:alert(1)\"/>"
             "<path fill=\"url(http://x/#a)\" clip-path=\"url(evil.svg#c)\" d=\"M0 0\"/>"),
         drawing("<use/><use/><path d=\"M0 0\"/>")},
        {"xlink:href on a shape",
         drawing(
             "<path xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#a\" d=\"M0 0\"/>"),
         drawing("<path xmlns:xlink=\"http://www.w3.org/1999/xlink\" d=\"M0 0\"/>")},
        {"processing instructions, comments, the declaration",
         QStringLiteral("<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.css\"?><!-- c -->")
             + drawing("<g/><!-- d -->"),
         drawing("<g/>")},
        {"unknown namespaces",
         QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:x=\"urn:x\" x:a=\"1\"><x:g/>"
             "<g xmlns=\"urn:y\"><path d=\"M0 0\"/></g></svg>"),
         QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")},
        {"attributes that are no presentation",
         drawing("<path data-x=\"{{a}}\" aria-label=\"a\" xml:space=\"preserve\" d=\"M0 0\"/>"),
         drawing("<path d=\"M0 0\"/>")},
        {"values outside their grammar",
         drawing(
             "<path d=\"M0 0{alert(1)}\" fill=\"red;x:y\" stroke-width=\"1}\" transform=\"eval(1)\" "
             "id=\"a&quot;b\" class=\"{{x}}\"/>"),
         drawing("<path/>")},
        {"style keeps only presentation properties",
         drawing(
             "<path style=\"fill:#fff;behavior:url(x.htc);background:url(javascript:a)\" d=\"M0 0\"/>"
             "<g style=\"@import url(x.css)\"/>"),
         drawing("<path style=\"fill:#fff\" d=\"M0 0\"/><g/>")},
        {"stray text and CDATA", drawing("hello<g>x</g><title><![CDATA[a<b]]> \"q\"</title>"),
         drawing("<g/><title>a&lt;b &quot;q&quot;</title>")},
        {"elements inside a title", drawing("<title>a<script>b</script>c</title>"),
         drawing("<title>ac</title>")},
        {"a nested svg", drawing("<svg><path d=\"M0 0\"/></svg>"), empty},
    };
    for (const auto &c : cases) {
        const std::optional<QString> out = SvgSanitizer::sanitize(c.in);
        // A refused row ends the test here, because the lines below dereference the optional. The
        // later checks are EXPECTs, so one wrong row does not hide the others.
        ASSERT_TRUE(out) << c.what;
        EXPECT_EQ(out->toStdString(), c.out.toStdString()) << c.what;
        EXPECT_TRUE(wellFormed(*out)) << c.what;
        // What comes out is inside the subset: a second pass keeps it as it is.
        EXPECT_EQ(SvgSanitizer::sanitize(*out), *out) << c.what;
    }
}

TEST(SvgSanitizer, RefusesWhatItCannotReadSafely)
{
    // These inputs give no result at all instead of a trimmed one. Some are not well-formed, such
    // as the unclosed g, but being well-formed is not enough: a document with only a DOCTYPE in
    // front is refused, and so is a prefixed root, even though its namespace is the SVG one. A
    // null string counts as refused, not as an empty drawing.
    const struct {
        const char *what;
        QString in;
    } cases[] = {
        {"an internal DTD with entities",
         QStringLiteral("<!DOCTYPE svg [<!ENTITY a \"<script>x</script>\">]>")
             + drawing("<title>&a;</title>")},
        {"a DTD alone",
         QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\">")
             + drawing("")},
        {"an undeclared entity", drawing("<title>&x;</title>")},
        // Names no XML reader takes: expressions and framework bindings.
        {"an expression in an element name", drawing("<path{...alert(1)} d=\"M0 0\"/>")},
        {"an expression in an attribute name", drawing("<path x{...alert(1)}y=\"1\" d=\"M0 0\"/>")},
        {"Angular bindings",
         drawing("<path (click)=\"a()\" [innerHTML]=\"b\" *ngIf=\"c\" d=\"M0 0\"/>")},
        {"Vue bindings", drawing("<path :d=\"alert(1)\" v-on:click=\"a\" d=\"M0 0\"/>")},
        {"cut off", open + QStringLiteral("<g>")},
        {"another root", QStringLiteral("<html><svg/></html>")},
        {"a prefixed root", QStringLiteral("<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"/>")},
        {"a root in another namespace", QStringLiteral("<svg xmlns=\"urn:x\"/>")},
        {"nothing", QString()},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(SvgSanitizer::sanitize(c.in)) << c.what;
}

} // namespace
