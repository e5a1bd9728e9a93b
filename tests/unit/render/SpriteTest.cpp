// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Many drawings in one text: the sprite's symbols and ids, and the components of the code
// formats with their imports once.
#include "render/Sprite.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Builds short lists of named drawings, hands them to `Sprite` and checks the joined text. The
// checks are exact text where the layout matters, counts and order where names or imports must not
// repeat, and a pass through `QXmlStreamReader` where the result has to be well-formed XML. Most
// tests take their lists from `named`, which gives this one drawing to each name; tests about
// namespaces, root ids or tints bring drawings of their own.
const QString line = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 24 24\" "
    "fill=\"none\" stroke=\"#000000\"><path d=\"M4 4L20 20\"/></svg>");

// Order and duplicates are kept, since the tests on unique names depend on both. All entries get
// the same drawing, so they differ by name only.
QList<Sprite::Drawing> named(const QStringList &names, const QString &svg = line)
{
    QList<Sprite::Drawing> out;
    for (const QString &n : names)
        out.append({n, svg});
    return out;
}

TEST(Sprite, SymbolIdsAreXmlIdsAndUnique)
{
    // Ids come back in the order of the drawings. A name that starts with a digit or a hyphen gets
    // a prefix, because an XML id may not begin with either, and an empty name becomes the bare
    // word icon. Each character that is not allowed turns into one hyphen, so a b/c gives a-b-c,
    // while the accented letter is valid and stays.
    const struct {
        QStringList names;
        QStringList ids;
    } cases[] = {
        {{"bell", "arrow-up"}, {"bell", "arrow-up"}},
        // The second bell never takes the name of the icon really called bell-2.
        {{"bell", "bell", "bell-2"}, {"bell", "bell-3", "bell-2"}},
        {{"bell", "bell", "bell"}, {"bell", "bell-2", "bell-3"}},
        {{"4k", "-x", "_x", ""}, {"icon-4k", "icon--x", "_x", "icon"}},
        {{"a b/c", "x&y\"z<", "café"}, {"a-b-c", "x-y-z-", "café"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sprite::symbolIds(named(c.names)), c.ids) << c.names.join(',').toStdString();
}

TEST(Sprite, EachSymbolIsTheDrawingWithoutItsSize)
{
    const QString duo = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
        "<path fill=\"#CC3300\" fill-opacity=\"0.25\" class=\"secondary\" d=\"M1 1L2 2\"/><path d=\"M3 3\"/></svg>");
    // The root of each drawing becomes a `symbol`: its `xmlns`, `width` and `height` go, the other
    // attributes stay in their order and the content is copied as it stands.
    const QString sprite = Sprite::build({{"bell", line}, {"dot", duo}});
    EXPECT_EQ(
        sprite,
        "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
        "<symbol id=\"bell\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#000000\"><path d=\"M4 4L20 20\"/></symbol>\n"
        "<symbol id=\"dot\" viewBox=\"0 0 24 24\"><path fill=\"#CC3300\" fill-opacity=\"0.25\" "
        "class=\"secondary\" d=\"M1 1L2 2\"/><path d=\"M3 3\"/></symbol>\n"
        "</svg>\n");
    // An empty list still gives a complete outer element.
    EXPECT_EQ(Sprite::build({}), "<svg xmlns=\"http://www.w3.org/2000/svg\">\n</svg>\n");
}

TEST(Sprite, NamespacesMoveToTheOuterElementOnce)
{
    const QString linked = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox='0 0 16 16'>"
        "<path id=\"p\" d=\"M0 0\"/><use xlink:href=\"#p\"/></svg>");
    // The last two drawings have nothing to show, one being an empty element and the other no SVG
    // at all. Each still has to yield an empty symbol, so that no id goes missing.
    const QString sprite = Sprite::build({{"a", linked},
                                          {"b", linked},
                                          {"c", QStringLiteral("<svg/>")},
                                          {"d", QStringLiteral("not svg")}});
    EXPECT_TRUE(sprite.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                  "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"));
    // Two drawings declare the prefix, and only the outer element may still carry it.
    EXPECT_EQ(sprite.count("xmlns:xlink"), 1);
    // The single quotes around the value show that attributes are taken over as text and not
    // written anew.
    EXPECT_TRUE(sprite.contains("<symbol id=\"a\" viewBox='0 0 16 16'><path"));
    EXPECT_TRUE(sprite.contains("<symbol id=\"c\"></symbol>\n<symbol id=\"d\"></symbol>\n"));

    // A real parser reads it: the namespace is declared where the symbols use it.
    QXmlStreamReader xml(sprite);
    int symbols = 0;
    // The reader also counts as being at its end after an error, so malformed text ends the loop
    // early. Only `hasError` below tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"symbol")
            ++symbols;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Includes the two empty symbols.
    EXPECT_EQ(symbols, 4);
}

TEST(Sprite, ComponentsHaveTheirImportsOnceAndUniqueNames)
{
    // The repeated name is there to force a number: the third component has to become BellIcon2.
    const QList<Sprite::Drawing> drawings = named({"bell", "arrow-up", "bell"});
    const StyleSettings look;

    const QString react = Sprite::components(CodeFormat::React, drawings, look);
    EXPECT_TRUE(react.startsWith("export const BellIcon = (props) => (\n  <svg {...props} "));
    EXPECT_EQ(react.count("export const "), 3);
    EXPECT_TRUE(react.contains("\n);\n\nexport const ArrowUpIcon = "));
    EXPECT_TRUE(react.contains("export const BellIcon2 = "));
    // Plain React components need no import, so the word must not turn up anywhere in the text.
    EXPECT_FALSE(react.contains("import"));

    const QString native = Sprite::components(CodeFormat::ReactNative, drawings, look);
    EXPECT_TRUE(native.startsWith("import Svg, { Path, Circle, Rect, G } from 'react-native-svg';\n"
                                  "export const BellIcon = "));
    EXPECT_EQ(native.count("import "), 1);
    EXPECT_EQ(native.count("export const "), 3);
    // Each part is the single icon's text without its imports.
    const QString alone = CodeFormats::code(CodeFormat::ReactNative, "arrow-up", line, look).text;
    // Cutting at the first export drops the import line of the single icon. The comparison works
    // because arrow-up occurs once in the list and so has the same component name in both texts.
    EXPECT_TRUE(native.contains(alone.mid(alone.indexOf("export const "))));

    // A Vue component is a file of its own, so the joined text marks where each one starts with a
    // comment holding its file name, after a blank line.
    const QString vue = Sprite::components(CodeFormat::Vue, drawings, look);
    EXPECT_TRUE(vue.startsWith("<!-- BellIcon.vue -->\n<template>\n  <svg v-bind=\"$attrs\" "));
    EXPECT_EQ(vue.count("<template>"), 3);
    EXPECT_TRUE(vue.contains("\n</template>\n\n<!-- ArrowUpIcon.vue -->\n"));
    EXPECT_TRUE(vue.contains("<!-- BellIcon2.vue -->"));

    // For plain SVG the components are simply the sprite, and the style settings change nothing
    // here.
    EXPECT_EQ(Sprite::components(CodeFormat::Svg, drawings, look), Sprite::build(drawings));
}

// Names that differ only in case or separators make one component name; each gets its own.
TEST(Sprite, ComponentNamesAreUniqueInOneText)
{
    // Four of the five names reduce to BellIcon, and they are numbered in list order. The other
    // name in between takes no number and does not disturb the count.
    const QList<Sprite::Drawing> drawings = named({"bell", "Bell", "bell_", "arrow-up", "bell"});
    const StyleSettings look;
    const char *names[] = {"BellIcon", "BellIcon2", "BellIcon3", "ArrowUpIcon", "BellIcon4"};
    for (CodeFormat format :
         {CodeFormat::React, CodeFormat::ReactNative, CodeFormat::ReactTs, CodeFormat::Solid}) {
        const QString text = Sprite::components(format, drawings, look);
        // Position of the last declaration found. Each search starts there, so the names must also
        // appear in the order of the drawings.
        qsizetype at = 0;
        for (const char *n : names) {
            // The character after the name is part of the search text. Without it, a search for
            // BellIcon would also be satisfied by BellIcon2.
            const QString declared = (format == CodeFormat::Solid
                                          ? QStringLiteral("export function ")
                                          : QStringLiteral("export const "))
                                     + QString::fromLatin1(n)
                                     + (format == CodeFormat::Solid ? u'(' : u' ');
            const qsizetype next = text.indexOf(declared, at);
            // A missing name gives -1, which is below any position and fails here.
            EXPECT_GE(next, at) << CodeFormats::raw(format).toStdString() << ' ' << n;
            // After a miss the position stays put, so the remaining names are still checked from
            // the last hit.
            at = next < 0 ? at : next;
        }
    }
    // Angular selectors have to be unique as well. The quotes around each one keep 'bell-icon'
    // from matching inside 'bell-icon2', so a count of 1 is exact.
    const QString angular = Sprite::components(CodeFormat::Angular, drawings, look);
    for (const char *selector : {"'bell-icon'", "'bell-icon2'", "'bell-icon3'", "'bell-icon4'"})
        EXPECT_EQ(angular.count(QString::fromLatin1(selector)), 1) << selector;
    const QString vue = Sprite::components(CodeFormat::Vue, drawings, look);
    for (const char *n : names)
        EXPECT_EQ(vue.count(QStringLiteral("<!-- %1.vue -->").arg(QString::fromLatin1(n))), 1) << n;
}

// A drawing that links with xlink:href still makes a well-formed sprite of symbols.
TEST(Sprite, SymbolsOfLinkingDrawingsAreWellFormed)
{
    const QString linked = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 16 16\">"
        "<path id=\"p\" d=\"M0 0\"/><use xlink:href=\"#p\"/></svg>");
    // Only the first drawing declares the prefix, yet the declaration belongs on the outer element
    // that encloses both symbols.
    const QString symbols = Sprite::components(CodeFormat::Symbol, {{"a", linked}, {"b", line}},
                                               StyleSettings());
    EXPECT_TRUE(symbols.startsWith(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"));
    QXmlStreamReader xml(symbols);
    while (!xml.atEnd())
        xml.readNext();
    // An undeclared `xlink` prefix would be an error for this namespace-aware reader.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// A drawing with an id on its root: the symbol's id replaces it, so no tag has two.
TEST(Sprite, TheSymbolIdReplacesTheDrawingsOwn)
{
    const QString withId = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"g\" viewBox=\"0 0 24 24\"><path d=\"M0 0\"/></svg>");
    const QString expected = QStringLiteral(
        "<symbol id=\"bell\" viewBox=\"0 0 24 24\"><path d=\"M0 0\"/></symbol>");
    const QString sprite = Sprite::build({{"bell", withId}});
    const QString symbols = Sprite::components(CodeFormat::Symbol, {{"bell", withId}},
                                               StyleSettings());
    // The sprite and the symbol format must give the same element, so both texts go through the
    // same checks.
    for (const QString &text : {sprite, symbols}) {
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
        QXmlStreamReader xml(text);
        while (!xml.atEnd())
            xml.readNext();
        // Two `id` attributes on one tag are not well-formed XML, so a root id left in place would
        // show up here too.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
}

// The other formats: each module's imports once, at the top; a file's worth each for Svelte;
// the symbols inside one sprite; data URIs one a line.
TEST(Sprite, EveryFormatJoinsItsComponentsOnce)
{
    const QList<Sprite::Drawing> drawings = named({"bell", "bell", "arrow-up"});
    const StyleSettings look;
    // One row for each format whose text opens with a module import: the exact beginning, which
    // includes the blank line after the import, and the words that open a component.
    const struct {
        CodeFormat format;
        const char *starts;
        const char *each; // once per component
    } modules[] = {
        {CodeFormat::ReactTs,
         "import { forwardRef, type SVGAttributes } from 'react';\n\nexport interface BellIconProps",
         "export const "},
        {CodeFormat::Solid,
         "import { mergeProps, splitProps, type JSX } from 'solid-js';\n\nexport interface BellIconProps",
         "export function "},
        {CodeFormat::Angular,
         "import { ChangeDetectionStrategy, Component, Input, booleanAttribute } from '@angular/core';\n\n@Component(",
         "export class "},
    };
    for (const auto &m : modules) {
        const QString text = Sprite::components(m.format, drawings, look);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(m.starts)))
            << CodeFormats::raw(m.format).toStdString();
        // Three components share one import statement; a second one would mean that a component
        // was joined together with its own header.
        EXPECT_EQ(text.count(QStringLiteral("import ")), 1)
            << CodeFormats::raw(m.format).toStdString();
        EXPECT_EQ(text.count(QString::fromUtf8(m.each)), 3)
            << CodeFormats::raw(m.format).toStdString();
        EXPECT_TRUE(text.contains("BellIcon2")) << CodeFormats::raw(m.format).toStdString();
        // Three line breaks in a row would be two blank lines.
        EXPECT_FALSE(text.contains("\n\n\n")) << "one blank line between components";
    }

    // Svelte components are files of their own too, so each keeps its script block and is headed
    // by its file name.
    const QString svelte = Sprite::components(CodeFormat::Svelte, drawings, look);
    EXPECT_TRUE(svelte.startsWith("<!-- BellIcon.svelte -->\n<script>"));
    EXPECT_TRUE(svelte.contains("\n<!-- BellIcon2.svelte -->\n<script>"));
    EXPECT_EQ(svelte.count("<script>"), 3);

    const QString symbols = Sprite::components(CodeFormat::Symbol, drawings, look);
    EXPECT_TRUE(
        symbols.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<symbol id=\"bell\" "));
    // The number given to the second bell has to reach the reference as well as the symbol, or its
    // `use` would show the first bell.
    EXPECT_TRUE(symbols.contains("<symbol id=\"bell-2\" ")
                && symbols.contains("<use href=\"#bell-2\"/>"));
    EXPECT_TRUE(symbols.endsWith("</svg>\n"));
    QXmlStreamReader xml(symbols);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    // Empty parts are skipped, so a line break at the end of the text does not count as an entry.
    const QStringList uris =
        Sprite::components(CodeFormat::DataUri, drawings, look).split(u'\n', Qt::SkipEmptyParts);
    // Stops the test if the count is wrong, because the lines below index the list directly.
    ASSERT_EQ(uris.size(), 3);
    EXPECT_TRUE(uris[0].startsWith("bell: url(\"data:image/svg+xml,"));
    EXPECT_TRUE(uris[1].startsWith("bell-2: url(\"data:image/svg+xml,"));
    EXPECT_TRUE(uris[2].startsWith("arrow-up: url("));
}

} // namespace
