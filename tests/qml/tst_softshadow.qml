// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The buttons' shadows: a primary pill's shadow fades in with its lift and rises with it, from
// the one bitmap it was given; the round key's shadow sits one point below its disc.
Item {
    id: top
    width: 300
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    PillButton {
        id: pill
        x: 40
        y: 60
        width: 160
        primary: true
        text: "Copy icon"
    }

    RoundIconButton {
        id: key
        x: 230
        y: 60
        symbol: "settings"
    }

    PictavoTestCase {
        name: "SoftShadow"

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
        }

        function cleanupTestCase() {
            AppModel.app.theme = ThemePref.System;
        }

        function shadowOf(item, name) {
            const found = findChild(item, name);
            verify(found, name);
            return found;
        }

        // The lightness just under the pill's bottom edge, where only its shadow can fall.
        function under(image) {
            const p = pill.mapToItem(top, pill.width / 2, pill.height + 2);
            return image.red(Math.round(p.x), Math.round(p.y));
        }

        function test_pillShadowFollowsItsLift() {
            mouseMove(top, 5, 5);
            tryCompare(pill, "lift", 0);
            const shadow = shadowOf(pill, "pillShadow");
            compare(shadow.opacity, 0);
            verify(!shadow.visible);
            waitForRendering(top);
            const atRest = under(grabImage(top));

            mouseMove(pill, pill.width / 2, pill.height / 2);
            // While it eases in, the shadow's opacity is the lift, whatever the step.
            tryVerify(() => pill.lift > 0.05 && pill.lift < 0.95, 1000);
            compare(shadow.opacity, pill.lift);
            tryCompare(pill, "lift", 1);
            compare(shadow.opacity, 1);
            compare(shadow.verticalOffset, 4);
            compare(shadow.blur, 8);
            waitForRendering(top);
            const changes = shadow.bitmapChanges;
            verify(changes >= 1);
            verify(shadow.bitmapSize.width > 0);
            // The software renderer draws no shadows (nor did the effect before).
            if (top.GraphicsInfo.api !== GraphicsInfo.Software) {
                const lifted = under(grabImage(top));
                verify(lifted < atRest - 3, "the lifted shadow darkens under the pill: " + atRest + " → " + lifted);
            }

            // Down again and up again: moved and faded, never blurred anew.
            mouseMove(top, 5, 5);
            tryCompare(pill, "lift", 0);
            mouseMove(pill, pill.width / 2, pill.height / 2);
            tryCompare(pill, "lift", 1);
            waitForRendering(top);
            compare(shadow.bitmapChanges, changes);
            mouseMove(top, 5, 5);
            tryCompare(pill, "lift", 0);
        }

        function test_keyShadowUnderItsDisc() {
            const shadow = shadowOf(key, "discShadow");
            const disc = findChild(key, "disc");
            compare([shadow.x, shadow.y, shadow.width, shadow.height], [disc.x, disc.y, disc.width, disc.height]);
            compare(shadow.radius, disc.radius);
            compare(shadow.verticalOffset, 1);
            compare(shadow.opacity, 0.4);
            // Hovering lights the disc; the shadow keeps its bitmap.
            waitForRendering(top);
            const changes = shadow.bitmapChanges;
            verify(changes >= 1);
            mouseMove(key, 17, 17);
            tryVerify(() => key.hover);
            waitForRendering(top);
            compare(shadow.bitmapChanges, changes);
            // A new theme recolours it.
            AppModel.app.theme = ThemePref.Dark;
            waitForRendering(top);
            tryVerify(() => shadow.bitmapChanges === changes + 1);
            AppModel.app.theme = ThemePref.Light;
            mouseMove(top, 5, 5);
        }
    }
}
