// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// Interface and option glyphs: geometry measured on the drawn pixels, the catalog lookups
// with their fallbacks, and the shared glyph cache.
Item {
    id: top
    width: 400
    height: 400

    Component {
        id: sizeGlyph
        SizeGlyph { color: "black" }
    }
    Component {
        id: cornerGlyph
        CornerGlyph { color: "black" }
    }
    Component {
        id: strokeGlyph
        StrokeGlyph { color: "black" }
    }
    Component {
        id: styleGlyph
        StyleGlyph { color: "black" }
    }
    Component {
        id: valueGlyph
        ValueGlyph { color: "black" }
    }
    Component {
        id: kitIcon
        KitIcon {}
    }
    Component {
        id: categoryGlyph
        CategoryGlyph {}
    }
    Component {
        id: pluginGlyph
        PluginGlyph {}
    }
    Component {
        id: gridGlyph
        GridGlyph {}
    }

    PictavoTestCase {
        id: test
        name: "Glyphs"

        function initTestCase() {
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function make(component, props) {
            const item = createTemporaryObject(component, top, props);
            verify(item);
            return item;
        }

        // How much black ink (0..1) covers the pixel at (x, y): the glyphs draw black on the
        // window's white.
        function alphaAt(image, x, y) {
            return 1 - image.pixel(x, y).r;
        }

        // Grabbing renders a frame, polish included.
        function settle(item) {
            return grabImage(item);
        }

        function test_sizeSide_data() {
            return [
                { tag: "16 px in a 16-point row", frame: 16, size: 16, side: 6.1867 },
                { tag: "48 px in a 16-point row", frame: 16, size: 48, side: 13.2267 },
                { tag: "24 px in a 14-point button", frame: 14, size: 24, side: 6.9533 },
                { tag: "20 px at 24 points is in units", frame: 24, size: 20, side: 10.6 },
            ];
        }

        function test_sizeSide(data) {
            const g = make(sizeGlyph, { width: data.frame, height: data.frame, size: data.size });
            fuzzyCompare(g.side, data.side, 0.001);
        }

        // The outline is centred and its pen straddles the side: for 48 px in a 48-point frame
        // the side is 39.68 points, the pen 4, so ink spans 2.16 .. 45.84 and 6.16 .. 41.84 is
        // hollow.
        function test_sizeOutlineOnPixels() {
            const g = make(sizeGlyph, { width: 48, height: 48, size: 48 });
            const image = settle(g);
            compare(alphaAt(image, 1, 24), 0, "outside the square on the left");
            verify(alphaAt(image, 3, 24) > 0.9, "the left edge");
            verify(alphaAt(image, 44, 24) > 0.9, "the right edge");
            compare(alphaAt(image, 46, 24), 0, "outside the square on the right");
            compare(alphaAt(image, 24, 24), 0, "hollow centre");
            compare(alphaAt(image, 8, 24), 0, "just inside the left edge");
        }

        function test_cornerRadius_data() {
            return [
                { tag: "negative is sharp", round: -3, radius: 0 },
                { tag: "0 is sharp", round: 0, radius: 0 },
                { tag: "1 is a small radius", round: 1, radius: 5 },
                { tag: "2 is the large radius", round: 2, radius: 9 },
                { tag: "3 too", round: 3, radius: 9 },
                { tag: "7 too", round: 7, radius: 9 },
            ];
        }

        // In a 48-point frame the corner point (6, 6) units is (12, 12): inked only when sharp;
        // the arc of radius 5 passes 1.46 units inside it, the one of 9 much further.
        function test_cornerRadius(data) {
            const g = make(cornerGlyph, { width: 48, height: 48, round: data.round });
            compare(g.radius, data.radius);
            const image = settle(g);
            if (data.radius === 0)
                verify(alphaAt(image, 12, 12) > 0.9, "the corner point is drawn");
            else
                compare(alphaAt(image, 11, 11), 0, "the corner point is cut off");
            verify(alphaAt(image, 12, 36) > 0.9, "the vertical edge");
            verify(alphaAt(image, 36, 12) > 0.9, "the top edge");
            if (data.radius === 9) {
                // The arc's midpoint: 9 units from (15, 15) towards the corner.
                const m = 2 * (15 - 9 / Math.SQRT2);
                verify(alphaAt(image, Math.round(m), Math.round(m)) > 0.5, "on the large arc");
            }
        }

        function test_strokeThickness_data() {
            return [
                { tag: "1 px in a 14-point frame", frame: 14, width: 1, line: 1.05 },
                { tag: "2 px in a 14-point frame", frame: 14, width: 2, line: 2.1 },
                { tag: "1.5 px in a 16-point row", frame: 16, width: 1.5, line: 1.8 },
            ];
        }

        function test_strokeThickness(data) {
            const g = make(strokeGlyph, { width: data.frame, height: data.frame, strokeWidth: data.width });
            fuzzyCompare(g.lineWidth, data.line, 0.0001);
        }

        // 2 px at 48 points: 3.6 units = 7.2 points about y 24, from x 8 to 40 plus round caps.
        function test_strokeOnPixels() {
            const g = make(strokeGlyph, { width: 48, height: 48, strokeWidth: 2 });
            const image = settle(g);
            verify(alphaAt(image, 24, 21) > 0.9, "inside the line");
            verify(alphaAt(image, 24, 26) > 0.9, "inside the line");
            compare(alphaAt(image, 24, 19), 0, "above the line");
            compare(alphaAt(image, 24, 29), 0, "below the line");
            verify(alphaAt(image, 6, 24) > 0.5, "the round cap reaches past the end");
            compare(alphaAt(image, 2, 24), 0, "left of the cap");
        }

        // Probes in a 48-point frame (2 points per unit): the ring at 7.5 units above the centre,
        // a point in the upper half and one in the lower half of the disc.
        function test_styleOnPixels_data() {
            return [
                { tag: "line: a ring only", style: IconStyle.Line, ring: "full", upper: "none", lower: "none" },
                { tag: "duo: faint disc and full ring", style: IconStyle.Duo, ring: "full", upper: "faint", lower: "faint" },
                { tag: "duotone: faint disc, full lower half", style: IconStyle.Duotone, ring: "faint", upper: "faint", lower: "full" },
                { tag: "solid: a filled circle", style: IconStyle.Solid, ring: "any", upper: "full", lower: "full" },
            ];
        }

        function test_styleOnPixels(data) {
            const g = make(styleGlyph, { width: 48, height: 48, style: data.style });
            const image = settle(g);
            const expect = (what, x, y) => {
                const a = alphaAt(image, x, y);
                if (what === "none")
                    compare(a, 0, "nothing at " + x + "," + y);
                else if (what === "faint")
                    verify(a > 0.15 && a < 0.35, "faint at " + x + "," + y + ": " + a);
                else if (what === "full")
                    verify(a > 0.9, "full at " + x + "," + y + ": " + a);
            };
            expect(data.ring, 24, 9);
            expect(data.upper, 24, 18);
            expect(data.lower, 24, 30);
        }

        // The dropdowns and their menus draw a value of any option with ValueGlyph: it must be
        // that option's own glyph, pixel for pixel, and another value must look different.
        function test_valueGlyphIsTheOptionsGlyph_data() {
            return [
                { tag: "style duo", option: ValueGlyph.Style, value: IconStyle.Duo, glyph: styleGlyph,
                  props: { style: IconStyle.Duo }, other: IconStyle.Line },
                { tag: "style duotone", option: ValueGlyph.Style, value: IconStyle.Duotone, glyph: styleGlyph,
                  props: { style: IconStyle.Duotone }, other: IconStyle.Solid },
                { tag: "size 16", option: ValueGlyph.Size, value: 16, glyph: sizeGlyph,
                  props: { size: 16 }, other: 24 },
                { tag: "size 24", option: ValueGlyph.Size, value: 24, glyph: sizeGlyph,
                  props: { size: 24 }, other: 20 },
                { tag: "round", option: ValueGlyph.Corner, value: 2, glyph: cornerGlyph,
                  props: { round: 2 }, other: 0 },
                { tag: "sharp", option: ValueGlyph.Corner, value: 0, glyph: cornerGlyph,
                  props: { round: 0 }, other: 1 },
                { tag: "stroke 1.25", option: ValueGlyph.Stroke, value: 1.25, glyph: strokeGlyph,
                  props: { strokeWidth: 1.25 }, other: 2 },
                { tag: "stroke 2", option: ValueGlyph.Stroke, value: 2, glyph: strokeGlyph,
                  props: { strokeWidth: 2 }, other: 1 },
            ];
        }

        function test_valueGlyphIsTheOptionsGlyph(data) {
            // Side by side: a grab is of the window under the item.
            const own = settle(make(data.glyph, Object.assign({ width: 32, height: 32 }, data.props)));
            const g = make(valueGlyph, { x: 40, width: 32, height: 32, option: data.option, value: data.value });
            verify(settle(g).equals(own), "the same drawing");
            g.value = data.other;
            verify(!settle(g).equals(own), "another value draws another glyph");
        }

        function test_categoryGlyph_data() {
            return [
                { tag: "all categories", id: "", name: "", shown: "grid" },
                { tag: "an unknown id", id: "nowhere", name: "", shown: "grid" },
                { tag: "a category without icons", id: "none", name: "", shown: "grid" },
                { tag: "its representative", id: "arrows", name: "arrow-up", shown: "kit" },
                { tag: "a rep no icon has: its first icon", id: "shapes", name: "shape-00", shown: "kit" },
                { tag: "a rep of another category: its own first icon", id: "ui", name: "search", shown: "kit" },
                // The drawing is looked up by name; the first "dup" has no line drawing at 24.
                { tag: "a name an earlier category has too", id: "later", name: "dup", shown: "fallback" },
            ];
        }

        function test_categoryGlyph(data) {
            const g = make(categoryGlyph, { categoryId: data.id });
            compare(g.width, 16);
            tryCompare(g, "shown", data.shown);
            compare(g.iconName, data.name);
        }

        function test_kitIconLookups_data() {
            return [
                { tag: "a catalog glyph", name: "search", shown: "kit" },
                { tag: "no line drawing at 24", name: "blank", shown: "fallback" },
                { tag: "no such name", name: "nothing-like-it", shown: "fallback" },
            ];
        }

        function test_kitIconLookups(data) {
            const g = make(kitIcon, { name: data.name, size: 15, fallback: "magnifyingglass" });
            tryCompare(g, "shown", data.shown);
        }

        // Template tinting: the glyph takes the colour it is given, whatever the icon colour.
        // The question mark fallback is our own stroke drawing, never the theme's filled disc:
        // ink on the stem and the dot, none beside them or between them.
        function test_questionMarkIsOurOwn() {
            const g = make(kitIcon, { name: "nothing-like-it", size: 24, fallback: "questionmark", color: "black" });
            tryCompare(g, "shown", "fallback");
            waitForRendering(g);
            const image = grabImage(g);
            const ink = (x, y) => image.pixel(x, y).a > 0.3 && image.pixel(x, y).r < 0.5;
            verify(ink(12, 14), "stem");
            verify(ink(12, 18), "dot");
            verify(!ink(12, 16), "gap between stem and dot");
            verify(!ink(4, 12) && !ink(20, 12) && !ink(12, 22), "no disc around it");
        }

        function test_kitIconTint() {
            AppModel.look.colorHex = "#00FF00";
            const g = make(kitIcon, { name: "search", size: 48, color: "#FF0000" });
            tryCompare(g, "shown", "kit");
            const image = settle(g);
            let red = 0;
            let green = 0;
            for (let x = 0; x < 48; ++x)
                for (let y = 0; y < 48; ++y) {
                    const p = image.pixel(x, y);
                    if (p.r > 0.95 && p.g < 0.05 && p.b < 0.05)
                        ++red;
                    if (p.g > p.r + 0.05)
                        ++green;
                }
            verify(red > 50, "the glyph is drawn in its colour");
            compare(green, 0, "the icon colour does not reach it");
            AppModel.look.colorHex = "";
        }

        // Same name and size share one decoded image; another size is decoded separately.
        function test_kitIconCache() {
            const before = KitGlyphs.cachedGlyphs();
            const a = make(kitIcon, { name: "arrow-up", size: 14 });
            const b = make(kitIcon, { name: "arrow-up", size: 14 });
            tryCompare(a, "shown", "kit");
            tryCompare(b, "shown", "kit");
            compare(KitGlyphs.cachedGlyphs(), before + 1);
            const c = make(kitIcon, { name: "arrow-up", size: 13 });
            tryCompare(c, "shown", "kit");
            compare(KitGlyphs.cachedGlyphs(), before + 2);
        }

        // The user's stroke and corners never reach interface glyphs.
        function test_kitIconIgnoresSettings() {
            AppModel.look.stroke = 1.5;
            AppModel.look.round = 2;
            const g = make(kitIcon, { name: "search", size: 32, color: "black" });
            tryCompare(g, "shown", "kit");
            const before = settle(g);
            AppModel.look.stroke = 2.5;
            AppModel.look.round = 0;
            const after = settle(g);
            verify(before.equals(after));
            AppModel.look.stroke = 1.5;
            AppModel.look.round = 2;
        }

        // A catalog without the name shows the fallback; once one that has it is loaded the
        // catalog glyph appears, with no new view.
        function test_kitIconFollowsTheCatalog() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
            const g = make(kitIcon, { name: "search", size: 17, fallback: "magnifyingglass" });
            tryCompare(g, "shown", "fallback");
            loadCatalog("grid-catalog.json");
            tryCompare(g, "shown", "kit");
        }

        function test_gridGlyph() {
            const g = make(gridGlyph, { size: 24, color: "black" });
            tryCompare(g, "shown", "grid");
            const image = settle(g);
            // The squares' outlines at x 4..10 and 14..20, the gap between them empty.
            verify(alphaAt(image, 4, 7) > 0.5, "the first square's left side");
            compare(alphaAt(image, 12, 7), 0, "between the squares");
            compare(alphaAt(image, 7, 7), 0, "inside a square");
        }

        function test_pluginDocument_data() {
            return [
                { tag: "fractional stroke", size: 16, stroke: 1.8, width: "16", strokeText: "1.8" },
                { tag: "whole stroke keeps a decimal", size: 16.7, stroke: 2, width: "16", strokeText: "2.0" },
            ];
        }

        function test_pluginDocument(data) {
            const text = KitGlyphs.pluginText("<path d=\"M4 12h16\"/>", data.size, data.stroke);
            compare(text, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + data.width
                    + "\" height=\"" + data.width + "\" viewBox=\"0 0 24 24\" fill=\"none\" "
                    + "stroke=\"#000000\" stroke-width=\"" + data.strokeText
                    + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
                    + "<path d=\"M4 12h16\"/></svg>");
        }

        function test_pluginGlyph() {
            const drawn = make(pluginGlyph, { paths: "<path d=\"M4 12h16\"/>", size: 16, stroke: 1.8 });
            tryCompare(drawn, "shown", "plugin");
            const broken = make(pluginGlyph, { paths: "<path d=", size: 16, stroke: 1.8 });
            grabImage(broken);
            compare(broken.shown, "");
        }
    }
}
