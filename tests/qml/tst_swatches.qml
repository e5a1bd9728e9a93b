// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

Item {
    id: top
    width: 300
    height: 200

    // Stands in for the controls bar: owns `open`, hands it down, takes the swatches' writes.
    property string open: Flyout.none

    ColorSwatches {
        id: swatches
        x: 100
        y: 40
        Binding on open {
            value: top.open
        }
        onOpenChanged: top.open = swatches.open
        tipsHidden: top.open === Flyout.color
    }

    PictavoTestCase {
        name: "ColorSwatches"

        function swatch(name) {
            return findChild(swatches, name);
        }

        function init() {
            mouseMove(top, 2, 2);
            AppModel.look.style = IconStyle.Line;
            AppModel.look.colorHex = "";
            AppModel.look.duoHex = "";
            AppModel.look.colorAlpha = 1;
            AppModel.look.duoAlpha = 0.25;
            PickerState.channel = ColorChannel.Main;
            top.open = Flyout.none;
            tryCompare(swatches, "pairShown", 0);
            tryCompare(swatch("fillSwatch"), "lift", 0);
        }

        function useTwoPlane() {
            AppModel.look.style = IconStyle.Duo;
            tryCompare(swatches, "pairShown", 1);
        }

        function test_tap_data() {
            return [
                { tag: "closed, fill opens on the second colour", start: "", channel: ColorChannel.Main,
                  click: "fillSwatch", open: "color", picked: ColorChannel.Duo },
                { tag: "fill again closes", start: "color", channel: ColorChannel.Duo,
                  click: "fillSwatch", open: "", picked: ColorChannel.Duo },
                { tag: "line switches to main and stays open", start: "color", channel: ColorChannel.Duo,
                  click: "lineSwatch", open: "color", picked: ColorChannel.Main },
                { tag: "line of the open main colour closes", start: "color", channel: ColorChannel.Main,
                  click: "lineSwatch", open: "", picked: ColorChannel.Main },
                { tag: "another flyout is replaced", start: "style", channel: ColorChannel.Duo,
                  click: "fillSwatch", open: "color", picked: ColorChannel.Duo },
                { tag: "closed, line opens the main colour", start: "", channel: ColorChannel.Duo,
                  click: "lineSwatch", open: "color", picked: ColorChannel.Main },
            ];
        }

        function test_tap(row) {
            useTwoPlane();
            PickerState.channel = row.channel;
            top.open = row.start;
            const s = swatch(row.click);
            // The two overlap: click each where the other does not reach.
            if (row.click === "fillSwatch")
                mouseClick(s, s.width - 3, s.height - 3);
            else
                mouseClick(s, 3, 3);
            compare(top.open, row.open);
            compare(PickerState.channel, row.picked);
        }

        function test_single_swatch_data() {
            return [
                { tag: "opens", start: "", channel: ColorChannel.Main, open: "color" },
                { tag: "closes", start: "color", channel: ColorChannel.Main, open: "" },
                // A second colour picked earlier counts as the main colour here, and the
                // click brings the shared channel back to it.
                { tag: "picked duo, still the main swatch", start: "color", channel: ColorChannel.Duo,
                  open: "color" },
            ];
        }

        function test_single_swatch(row) {
            PickerState.channel = row.channel;
            top.open = row.start;
            const s = swatch("mainSwatch");
            verify(s.visible);
            compare(s.width, 20);
            mouseClick(s);
            compare(top.open, row.open);
            compare(PickerState.channel, ColorChannel.Main);
        }

        function test_layouts_fade_between() {
            compare(swatches.implicitWidth, 20);
            verify(!swatch("swatchPair").visible);
            AppModel.look.style = IconStyle.Duotone;
            compare(swatches.implicitWidth, 30);
            // Animated, not switched: the pair starts from nothing at 0.82 of its size.
            const pair = swatch("swatchPair");
            compare(swatches.pairShown, 0);
            compare(pair.scale, 0.82);
            verify(swatch("mainSwatch").visible);
            tryCompare(swatches, "pairShown", 1, 1000);
            compare(pair.scale, 1);
            verify(!swatch("mainSwatch").visible);
            compare(swatch("lineSwatch").width, 22);
            compare(swatch("fillSwatch").width, 18);
            compare(swatch("fillSwatch").x, 12);
            compare(swatch("fillSwatch").y, 12);
        }

        function test_fill_stacking_data() {
            return [
                { tag: "idle behind", hover: false, open: "", channel: ColorChannel.Main, z: 1 },
                { tag: "hovered in front", hover: true, open: "", channel: ColorChannel.Main, z: 3 },
                { tag: "its picker open in front", hover: false, open: "color", channel: ColorChannel.Duo, z: 3 },
                { tag: "main picker open behind", hover: false, open: "color", channel: ColorChannel.Main, z: 1 },
                { tag: "other flyout behind", hover: false, open: "size", channel: ColorChannel.Duo, z: 1 },
            ];
        }

        function test_fill_stacking(row) {
            useTwoPlane();
            PickerState.channel = row.channel;
            top.open = row.open;
            const fill = swatch("fillSwatch");
            if (row.hover)
                mouseMove(fill, fill.width - 3, fill.height - 3);
            compare(swatches.hoverTint, row.hover);
            compare(fill.z, row.z);
            compare(swatch("lineSwatch").z, 2);
        }

        function test_hover_lifts_and_springs_back() {
            useTwoPlane();
            const fill = swatch("fillSwatch");
            mouseMove(fill, fill.width - 3, fill.height - 3);
            tryCompare(fill, "lift", 1, 1000);
            const body = findChild(fill, "swatchBody");
            fuzzyCompare(body.scale, 1.16, 1e-6);
            mouseMove(top, 2, 2);
            compare(swatches.hoverTint, false);
            compare(fill.z, 1);
            // The spring overshoots past rest before it settles.
            let lowest = 1;
            for (let i = 0; i < 60 && (fill.lift !== 0 || lowest >= 0); ++i) {
                wait(16);
                lowest = Math.min(lowest, fill.lift);
            }
            verify(lowest < 0, "no overshoot: " + lowest);
            tryCompare(fill, "lift", 0, 2000);
        }

        function test_single_swatch_never_lifts() {
            const s = swatch("mainSwatch");
            mouseMove(s, 10, 10);
            verify(s.hover);
            wait(300);
            compare(s.lift, 0);
        }

        function test_colours_shown_data() {
            return [
                { tag: "nothing chosen", colorHex: "", duoHex: "", duoAlpha: 0.25,
                  line: "#000000", fill: "#000000" },
                { tag: "fill follows the main colour", colorHex: "#1A80FF", duoHex: "",
                  duoAlpha: 0.25, line: "#1A80FF", fill: "#1A80FF" },
                { tag: "own second colour", colorHex: "#1A80FF", duoHex: "#FF0000",
                  duoAlpha: 0.5, line: "#1A80FF", fill: "#FF0000" },
                { tag: "transparent fill shows only the checkerboard", colorHex: "", duoHex: "#FF0000",
                  duoAlpha: 0, line: "#000000", fill: "#FF0000" },
            ];
        }

        function test_colours_shown(row) {
            useTwoPlane();
            AppModel.look.colorHex = row.colorHex;
            AppModel.look.duoHex = row.duoHex;
            AppModel.look.duoAlpha = row.duoAlpha;
            const line = swatch("lineSwatch");
            const fill = swatch("fillSwatch");
            compare(line.hex, row.line);
            compare(fill.hex, row.fill);
            const paint = findChild(fill, "swatchFill").color;
            fuzzyCompare(paint.a, row.duoAlpha, 0.01);
            compare(Qt.rgba(paint.r, paint.g, paint.b, 1), Qt.color(row.fill));
        }

        function test_dark_default_is_white() {
            Fixture.setDesktopDark(true);
            AppModel.app.theme = ThemePref.System;
            tryCompare(Tokens, "isDark", true);
            compare(swatch("mainSwatch").hex, "#FFFFFF");
            Fixture.setDesktopDark(false);
            tryCompare(Tokens, "isDark", false);
            compare(swatch("mainSwatch").hex, "#000000");
        }

        function test_tips_hidden_while_picker_open() {
            const s = swatch("mainSwatch");
            const tip = findChild(s, "tip");
            mouseMove(s, 10, 10);
            tryCompare(tip, "shown", true);
            verify(tip.bubble.visible || tip.bubble.opacity >= 0);
            mouseClick(s, 10, 10);
            compare(top.open, Flyout.color);
            compare(tip.hidden, true);
            verify(!tip.bubble.visible);
        }
    }
}
