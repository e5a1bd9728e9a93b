// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The swatches and the picker in the real controls bar of the window.
Item {
    id: top
    width: 600
    height: 760

    ContentView {
        id: view
        anchors.fill: parent
    }

    PictavoTestCase {
        name: "ColourInBar"

        function find(name, within) {
            return findChild(within || view, name);
        }

        function popover() {
            return find("colorPlace").item;
        }

        function init() {
            // An earlier test file may have loaded a catalog, which asks for the tour.
            AppModel.app.showOnboarding = false;
            mouseMove(top, 300, 700);
            AppModel.look.style = IconStyle.Line;
            AppModel.look.colorHex = "";
            AppModel.look.duoHex = "";
            PickerState.channel = ColorChannel.Main;
            view.open = Flyout.none;
            tryCompare(find("colorPlace"), "item", null);
            // The row lays out again after a change of layout; click once it has settled.
            tryCompare(find("swatchControl"), "pairShown", 0);
            wait(20);
        }

        function test_swatch_opens_picker_under_itself_data() {
            return [
                { tag: "single plane", style: IconStyle.Line, swatch: "mainSwatch", drop: 30, width: 196 },
                { tag: "two plane", style: IconStyle.Duo, swatch: "lineSwatch", drop: 35, width: 212 },
            ];
        }

        function test_swatch_opens_picker_under_itself(row) {
            AppModel.look.style = row.style;
            const place = find("colorSwatches");
            const swatch = find(row.swatch, place);
            tryCompare(find("swatchControl"), "pairShown", row.style === IconStyle.Line ? 0 : 1);
            wait(20);
            mouseClick(swatch, 3, 3);
            compare(view.open, Flyout.color);
            tryVerify(() => popover() !== null);
            const panel = popover();
            compare(panel.objectName, "colorPopover");
            compare(panel.width, row.width);
            tryCompare(find("colorPlace").holder, "opacity", 1);
            // Top-right corner on the place's (trailing padding included), moved down.
            const corner = panel.mapToItem(place, panel.width, 0);
            fuzzyCompare(corner.x, place.width, 0.01);
            fuzzyCompare(corner.y, row.drop, 0.01);
            // The swatch tips stay away while the picker is open.
            verify(find("tip", swatch).hidden);
            mouseClick(swatch, 3, 3);
            compare(view.open, Flyout.none);
            tryCompare(find("colorPlace"), "item", null);
        }

        function test_fill_switches_the_open_picker() {
            AppModel.look.style = IconStyle.Duotone;
            AppModel.look.colorHex = "#1A80FF";
            AppModel.look.duoHex = "#FF0000";
            const fill = find("fillSwatch");
            tryCompare(find("swatchControl"), "pairShown", 1);
            wait(20);
            mouseClick(find("lineSwatch"), 3, 3);
            tryVerify(() => popover() !== null);
            const panel = popover();
            compare(panel.editor.hexText, "1A80FF");
            mouseClick(fill, fill.width - 3, fill.height - 3);
            compare(view.open, Flyout.color);
            // Same showing, now on the second colour.
            compare(popover(), panel);
            compare(panel.editor.hexText, "FF0000");
        }

        function test_escape_closes_the_picker() {
            mouseClick(find("mainSwatch"), 3, 3);
            tryVerify(() => popover() !== null);
            keyClick(Qt.Key_Escape);
            compare(view.open, Flyout.none);
        }
    }
}
