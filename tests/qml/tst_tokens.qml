// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo

// Hover has to be visible: each hover colour against the surface it sits on.
Item {
    PictavoTestCase {
        name: "Tokens"

        function luminance(c) {
            const lin = (v) => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
        }

        function contrast(a, b) {
            const la = luminance(a);
            const lb = luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        function test_dark_hover_is_visible_data() {
            return [
                { tag: "menu row on the flyout", hover: "rowHover", on: "fly" },
                { tag: "tile on the grid's panel", hover: "tileHover", on: "panel" },
                { tag: "round key", hover: "keyHover", on: "keyBg" },
                { tag: "dropdown capsule on the window", hover: "fillHover", on: "bg" },
            ];
        }

        function test_dark_hover_is_visible(row) {
            const ratio = contrast(Tokens.dark[row.hover], Tokens.dark[row.on]);
            verify(ratio >= 1.15, row.hover + " on " + row.on + " is " + ratio.toFixed(3) + ":1");
        }
    }
}
