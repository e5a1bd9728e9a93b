// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo

Item {
    id: top
    width: 400
    height: 300

    Rectangle {
        id: control
        x: 150
        y: 100
        width: 40
        height: 30
        color: "transparent"

        Tip {
            id: tip
            text: "A tip that is much longer than its control"
        }
    }

    Checker {
        id: checker
        x: 300
        y: 0
        width: 2
        height: 12
        square: 3
    }

    // Rounded, over a colour: its dark squares must not let the colour through.
    Rectangle {
        id: under
        x: 320
        y: 0
        width: 24
        height: 24
        color: "#ff0000"
        Checker {
            id: roundChecker
            anchors.fill: parent
            square: 6
            radius: 4
        }
    }

    PictavoTestCase {
        name: "Tip"

        function init() {
            mouseMove(top, 5, 5);
            tryCompare(tip, "shown", false);
            tip.edge = Qt.AlignHCenter;
            tip.hidden = false;
            tip.drop = 0;
            tip.above = false;
            wait(120);
        }

        function test_geometry_data() {
            return [
                { tag: "below", edge: Qt.AlignHCenter, drop: 0, above: false, gap: 4 },
                { tag: "below with drop 8", edge: Qt.AlignHCenter, drop: 8, above: false, gap: 12 },
                { tag: "above ignores drop", edge: Qt.AlignHCenter, drop: 8, above: true, gap: 4 },
                { tag: "leading", edge: Qt.AlignLeft, drop: 0, above: false, gap: 4 },
                { tag: "trailing", edge: Qt.AlignRight, drop: 0, above: false, gap: 4 },
            ];
        }

        function test_geometry(row) {
            tip.edge = row.edge;
            tip.drop = row.drop;
            tip.above = row.above;
            const b = tip.bubble;
            compare(b.height, 22);
            if (row.above)
                compare(-(b.y + b.height), row.gap);
            else
                compare(b.y - control.height, row.gap);
            // One line at natural width, past the control on the side away from the edge.
            verify(b.width > control.width);
            if (row.edge === Qt.AlignLeft)
                compare(b.x, 0);
            else if (row.edge === Qt.AlignRight)
                compare(b.x + b.width, control.width);
            else
                fuzzyCompare(b.x + b.width / 2, control.width / 2, 0.01);
        }

        function test_rest_shows_after_delay() {
            mouseMove(control, 10, 10);
            verify(tip.hovering);
            compare(tip.shown, false);
            tryCompare(tip, "shown", true, 1000);
            tryCompare(tip.bubble, "opacity", 1);
            verify(tip.bubble.visible);
            mouseMove(top, 5, 5);
            // Leaving fades out at once.
            compare(tip.shown, false);
            tryCompare(tip.bubble, "visible", false);
        }

        function test_quick_pass_shows_nothing() {
            mouseMove(control, 10, 10);
            mouseMove(top, 5, 5);
            wait(200);
            compare(tip.shown, false);
            compare(tip.bubble.visible, false);
        }

        function test_hidden_never_shows() {
            tip.hidden = true;
            mouseMove(control, 10, 10);
            tryCompare(tip, "shown", true, 1000);
            wait(200);
            compare(tip.bubble.visible, false);
            // Clearing it shows the bubble again while the pointer rests.
            tip.hidden = false;
            verify(tip.bubble.visible);
        }

        function test_bubble_takes_no_clicks() {
            const below = Qt.createQmlObject(
                'import QtQuick; MouseArea { z: -1; x: 140; y: 130; width: 80; height: 40; property int n: 0; onClicked: n++ }',
                top);
            try {
                mouseMove(control, 10, 10);
                tryCompare(tip.bubble, "opacity", 1);
                const p = tip.bubble.mapToItem(top, tip.bubble.width / 2, tip.bubble.height / 2);
                mouseClick(top, p.x, p.y);
                compare(below.n, 1);
            } finally {
                below.destroy();
            }
        }

        // Narrower than one square: grey at the start of even rows, odd rows white.
        function test_checker_rows() {
            const image = grabImage(checker);
            for (let row = 0; row < 4; ++row) {
                const px = image.pixel(1, row * 3 + 1);
                if (row % 2 === 0)
                    fuzzyCompare(px.r, 1 - 0.14, 0.01, "row " + row);
                else
                    compare(px.r, 1, "row " + row);
            }
        }

        // White with black squares at 14 %, opaque: drawn over the white, not in its place.
        function test_checker_is_opaque_when_rounded() {
            const image = grabImage(under);
            for (const p of [{ x: 9, y: 9, v: 1 - 0.14 }, { x: 3, y: 15, v: 1 - 0.14 },
                             { x: 3, y: 9, v: 1 }, { x: 15, y: 9, v: 1 }]) {
                const px = image.pixel(p.x, p.y);
                const where = "at " + p.x + "," + p.y;
                fuzzyCompare(px.r, p.v, 0.01, where);
                fuzzyCompare(px.g, p.v, 0.01, where + " (nothing of the colour beneath)");
                fuzzyCompare(px.b, p.v, 0.01, where);
            }
        }
    }
}
