// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

Item {
    id: top
    width: 400
    height: 400

    Component {
        id: popoverComponent
        ColorPopover {
            x: 20
            y: 20
        }
    }

    // Reads the clipboard back the way a user would: paste.
    TextInput {
        id: pasteTarget
        visible: false
    }

    PictavoTestCase {
        name: "ColorPopover"

        property var popover: null

        function init() {
            mouseMove(top, 390, 390);
            AppModel.app.theme = ThemePref.Light;
            // The window mirrors the scheme into the model; there is no window here.
            AppModel.look.isDark = false;
            AppModel.look.style = IconStyle.Line;
            AppModel.look.colorHex = "";
            AppModel.look.duoHex = "";
            AppModel.look.colorAlpha = 1;
            AppModel.look.duoAlpha = 0.25;
            PickerState.channel = ColorChannel.Main;
            popover = createTemporaryObject(popoverComponent, top);
        }

        function part(name) {
            return findChild(popover, name);
        }

        function clipboardText() {
            pasteTarget.text = "";
            pasteTarget.paste();
            return pasteTarget.text;
        }

        function test_single_plane_then_two_plane() {
            compare(popover.width, 196);
            verify(part("pickerHeader").visible);
            verify(!part("tabStrip").visible);
            AppModel.look.colorHex = "#1A80FF";
            AppModel.look.duoHex = "#FF0000";
            PickerState.channel = ColorChannel.Duo;
            // Single-plane: the picked second colour does not count.
            compare(popover.editor.channel, ColorChannel.Main);
            AppModel.look.style = IconStyle.Duotone;
            compare(popover.width, 212);
            verify(!part("pickerHeader").visible);
            verify(part("tabStrip").visible);
            // The style change refreshed the fields to the second colour.
            compare(popover.editor.channel, ColorChannel.Duo);
            compare(popover.editor.hexText, "FF0000");
            compare(popover.editor.alphaText, "25");
            AppModel.look.style = IconStyle.Solid;
            compare(popover.width, 196);
            compare(popover.editor.hexText, "1A80FF");
        }

        function test_strip_is_flush_with_the_panel() {
            AppModel.look.style = IconStyle.Duo;
            const strip = part("tabStrip");
            const origin = strip.mapToItem(popover, 0, 0);
            compare(origin.y, 10);
            const line = part("lineTab");
            const corner = line.mapToItem(popover, 0, 0);
            compare(corner.x, 0);
            compare(corner.y, 0);
            compare(line.height, 31);
            // The square starts 10 below the 31-point strip.
            // Positioners lay out on the next frame.
            tryCompare(part("svSquare"), "y", 31);
            compare(part("svSquare").mapToItem(popover, 0, 0).y, 41);
        }

        function test_tabs_switch_channels() {
            AppModel.look.style = IconStyle.Duo;
            AppModel.look.colorHex = "#1A80FF";
            AppModel.look.colorAlpha = 0.8;
            const fillTab = part("fillTab");
            const lineTab = part("lineTab");
            verify(lineTab.selected);
            // An unset second colour follows the main one, dot and all.
            compare(findChild(fillTab, "tabDot").color, ColorValues.color("#1A80FF", 0.25));
            mouseClick(fillTab);
            compare(PickerState.channel, ColorChannel.Duo);
            verify(fillTab.selected && !lineTab.selected);
            compare(popover.editor.hexText, "1A80FF");
            compare(popover.editor.alphaText, "25");
            compare(part("alphaTrack").value, 0.25);
            AppModel.look.duoHex = "#00FF00";
            popover.editor.syncFromModel();
            compare(findChild(fillTab, "tabDot").color, ColorValues.color("#00FF00", 0.25));
            compare(part("hexField").text, "00FF00");
            mouseClick(lineTab);
            compare(PickerState.channel, ColorChannel.Main);
            compare(part("hexField").text, "1A80FF");
            compare(popover.editor.alphaText, "80");
        }

        function test_reset_presence_data() {
            return [
                { tag: "main at default", style: IconStyle.Line, channel: ColorChannel.Main, colorHex: "", colorAlpha: 1,
                  duoHex: "", duoAlpha: 0.25, present: false },
                { tag: "main colour chosen", style: IconStyle.Line, channel: ColorChannel.Main, colorHex: "#000000",
                  colorAlpha: 1, duoHex: "", duoAlpha: 0.25, present: true },
                { tag: "main opacity changed", style: IconStyle.Line, channel: ColorChannel.Main, colorHex: "",
                  colorAlpha: 0.99, duoHex: "", duoAlpha: 0.25, present: true },
                { tag: "single plane ignores the second colour", style: IconStyle.Line, channel: ColorChannel.Duo,
                  colorHex: "", colorAlpha: 1, duoHex: "#FF0000", duoAlpha: 0.5, present: false },
                { tag: "fill at default", style: IconStyle.Duo, channel: ColorChannel.Duo, colorHex: "#FF0000",
                  colorAlpha: 0.5, duoHex: "", duoAlpha: 0.25, present: false },
                { tag: "fill opacity changed", style: IconStyle.Duotone, channel: ColorChannel.Duo, colorHex: "",
                  colorAlpha: 1, duoHex: "", duoAlpha: 0.3, present: true },
            ];
        }

        function test_reset_presence(row) {
            AppModel.look.style = row.style;
            PickerState.channel = row.channel;
            AppModel.look.colorHex = row.colorHex;
            AppModel.look.colorAlpha = row.colorAlpha;
            AppModel.look.duoHex = row.duoHex;
            AppModel.look.duoAlpha = row.duoAlpha;
            const button = part(row.style === IconStyle.Line ? "resetButton" : "stripResetButton");
            compare(button.visible, row.present);
            if (!row.present)
                return;
            mouseClick(button);
            if (row.channel === ColorChannel.Duo && row.style !== IconStyle.Line) {
                compare(AppModel.look.duoHex, "");
                compare(AppModel.look.duoAlpha, 0.25);
                compare(AppModel.look.colorHex, row.colorHex);
            } else {
                compare(AppModel.look.colorHex, "");
                compare(AppModel.look.colorAlpha, 1);
            }
            verify(!button.visible);
        }

        function test_press_on_square_writes_the_colour_data() {
            return [
                { tag: "main", style: IconStyle.Line, channel: ColorChannel.Main, field: "colorHex" },
                { tag: "fill", style: IconStyle.Duo, channel: ColorChannel.Duo, field: "duoHex" },
            ];
        }

        function test_press_on_square_writes_the_colour(row) {
            AppModel.look.style = row.style;
            PickerState.channel = row.channel;
            const square = part("svSquare");
            compare(square.height, 120);
            // Black keeps hue 0: half saturation, three quarters brightness is #BF6060.
            mousePress(square, square.width / 2, 30);
            mouseRelease(square, square.width / 2, 30);
            fuzzyCompare(popover.editor.s, 0.5, 1e-9);
            fuzzyCompare(popover.editor.v, 0.75, 1e-9);
            compare(AppModel.look[row.field], "#BF6060");
            compare(part("hexField").text, "BF6060");
            // Dragging past the corner clamps.
            mousePress(square, 5, 5);
            mouseMove(square, -40, square.height + 40);
            mouseRelease(square, -40, square.height + 40);
            compare(popover.editor.s, 0);
            compare(popover.editor.v, 0);
            compare(AppModel.look[row.field], "#000000");
        }

        function test_hue_survives_black() {
            AppModel.look.colorHex = "#000000";
            popover.editor.syncFromModel();
            const hue = part("hueTrack");
            mouseClick(hue, hue.width / 2, 6);
            fuzzyCompare(popover.editor.h, 0.5, 1e-9);
            compare(AppModel.look.colorHex, "#000000");
            const square = part("svSquare");
            mouseClick(square, square.width - 1, 0);
            // Hue one half at nearly full saturation and brightness: cyan.
            verify(/^#0[0-9A-F]FFFF$/.test(AppModel.look.colorHex), AppModel.look.colorHex);
        }

        function test_alpha_track_and_field() {
            const track = part("alphaTrack");
            mouseClick(track, track.width / 3, 6);
            compare(AppModel.look.colorAlpha, 0.33);
            compare(part("alphaField").text, "33");
            const field = part("alphaField");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_5);
            keyClick(Qt.Key_0);
            keyClick(Qt.Key_Return);
            compare(AppModel.look.colorAlpha, 0.5);
            field.selectAll();
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Return);
            compare(AppModel.look.colorAlpha, 0.5);
            compare(field.text, "50");
        }

        function test_hex_field() {
            const field = part("hexField");
            field.forceActiveFocus();
            field.selectAll();
            for (const k of "1a2b3")
                keyClick(k);
            compare(AppModel.look.colorHex, "");
            keyClick("c");
            compare(AppModel.look.colorHex, "#1A2B3C");
            compare(field.text, "1a2b3c");
            keyClick(Qt.Key_Return);
            compare(field.text, "1A2B3C");
            field.selectAll();
            for (const k of "abc")
                keyClick(k);
            keyClick(Qt.Key_Return);
            compare(AppModel.look.colorHex, "#AABBCC");
            compare(field.text, "AABBCC");
            field.selectAll();
            for (const k of "gg0000")
                keyClick(k);
            keyClick(Qt.Key_Return);
            compare(AppModel.look.colorHex, "#AABBCC");
            compare(field.text, "AABBCC");
        }

        function test_copy_puts_hex_and_ticks() {
            AppModel.look.colorHex = "#1A80FF";
            AppModel.look.colorAlpha = 0.4;
            const button = part("copyButton");
            const glyph = part("copyGlyph");
            compare(glyph.name, "copy");
            mouseClick(button);
            compare(clipboardText(), "#1A80FF");
            verify(/^#[0-9A-F]{6}$/.test(clipboardText()));
            compare(popover.editor.copied, true);
            compare(glyph.name, "check");
            compare(glyph.color, Qt.color("#1F9D52"));
            wait(900);
            compare(popover.editor.copied, true);
            tryCompare(popover.editor, "copied", false, 1000);
            compare(glyph.name, "copy");
        }

        function test_second_copy_does_not_extend_the_first() {
            const button = part("copyButton");
            mouseClick(button);
            wait(700);
            mouseClick(button);
            // The first timer still ends the tick 1.2 s after the first click.
            tryCompare(popover.editor, "copied", false, 800);
        }

        function test_default_shows_theme_colour() {
            compare(part("hexField").text, "000000");
            AppModel.app.theme = ThemePref.Dark;
            tryCompare(Tokens, "isDark", true);
            AppModel.look.isDark = true;
            popover.editor.syncFromModel();
            compare(part("hexField").text, "FFFFFF");
        }
    }
}
