// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The action bar for a selected icon: the 1 : 1.6 row, labels and tips that follow the code
// format, pattern and style, the buttons' actions and looks, and the band that lets clicks by.
Item {
    id: top
    width: 600
    height: 300

    // Stands for the grid under the bar.
    MouseArea {
        id: under
        anchors.fill: parent
        property int clicks: 0
        onClicked: under.clicks++
    }

    ActionBar {
        id: bar
        width: top.width
        anchors.bottom: parent.bottom
        iconId: "arrows/arrow-up"
        iconName: "arrow-up"
    }

    RatioRow {
        id: three
        width: 320
        height: 20
        ratios: [1, 2, 1]
        spacing: 10
        Item {}
        Item {}
        Item {}
    }

    PictavoTestCase {
        name: "ActionBar"

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
            AppModel.look.style = IconStyle.Line;
            AppModel.selection.lead = "arrows/arrow-up";
            under.clicks = 0;
            mouseMove(top, 5, 5);
        }

        function cleanupTestCase() {
            AppModel.selection.lead = "";
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
            AppModel.app.theme = ThemePref.System;
        }

        // The 36-point star, 8 points, then the row of the two wide buttons.
        function test_rowAt600() {
            compare(bar.height, 60);
            const star = bar.favouriteButton;
            compare([star.x, star.y, star.width, star.height], [12, 12, 36, 36]);
            compare(bar.row.width, 576 - 36 - 8);
            compare(bar.row.height, 36);
            fuzzyCompare(bar.exportButton.width, 201.5385, 0.001);
            fuzzyCompare(bar.copyButton.width, 322.4615, 0.001);
            fuzzyCompare(bar.copyButton.x - (bar.exportButton.x + bar.exportButton.width), 8, 0.001);
            compare(bar.exportButton.mapToItem(bar, 0, 0).x, 12 + 36 + 8);
            compare(bar.exportButton.mapToItem(bar, 0, 0).y, 12);
        }

        function test_ratioRowGeneral() {
            // (320 − 20) shared 1 : 2 : 1.
            const kids = three.children;
            compare([kids[0].x, kids[1].x, kids[2].x], [0, 85, 245]);
            compare([kids[0].width, kids[1].width, kids[2].width], [75, 150, 75]);
            compare(kids[1].height, 20);
            const lone = Qt.createQmlObject('import QtQuick; import Pictavo; RatioRow { ratios: [2]; Item {} }', top);
            compare(lone.width, 300, "the width it asks for by itself");
            compare(lone.height, 36);
            compare(lone.children[0].width, 300, "no gap to leave for one child");
            lone.destroy();
        }

        function test_labelsAndTips_data() {
            return [
                { tag: "svg names the file", format: CodeFormat.Svg, pattern: "{name}-{style}", style: IconStyle.Line,
                  label: "Export", tip: "Save arrow-up-line.svg" },
                { tag: "svg in another style", format: CodeFormat.Svg, pattern: "{name}-{style}", style: IconStyle.Duotone,
                  label: "Export", tip: "Save arrow-up-duotone.svg" },
                { tag: "a pattern without tokens", format: CodeFormat.Svg, pattern: "icon", style: IconStyle.Line,
                  label: "Export", tip: "Save icon.svg" },
                { tag: "tokens twice", format: CodeFormat.Svg, pattern: "{name}/{name}-{style}", style: IconStyle.Solid,
                  label: "Export", tip: "Save arrow-up/arrow-up-solid.svg" },
                { tag: "a name that holds a token is not replaced again", format: CodeFormat.Svg, pattern: "{style}{name}",
                  style: IconStyle.Duo, label: "Export", tip: "Save duoarrow-up.svg" },
                { tag: "react", format: CodeFormat.React, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as React" },
                { tag: "react native", format: CodeFormat.ReactNative, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as React Native" },
                { tag: "vue", format: CodeFormat.Vue, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as Vue" },
                { tag: "react-ts", format: CodeFormat.ReactTs, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as React + TypeScript" },
                { tag: "data uri", format: CodeFormat.DataUri, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as SVG data URI" },
                { tag: "symbol", format: CodeFormat.Symbol, pattern: "{name}", style: IconStyle.Line,
                  label: "Copy code", tip: "Copy as Sprite symbol" },
            ];
        }

        function test_labelsAndTips(data) {
            AppModel.actions.codeFormat = data.format;
            AppModel.actions.exportPattern = data.pattern;
            AppModel.look.style = data.style;
            compare(findChild(bar.exportButton, "pillLabel").text, data.label);
            compare(findChild(bar.exportButton, "exportTip").text, data.tip);
            compare(findChild(bar.copyButton, "pillLabel").text, "Copy icon");
            compare(findChild(bar.copyButton, "copyTip").text, "Copy as SVG, ready to paste");
        }

        function test_tipsShowAbove() {
            const b = bar.copyButton;
            mouseMove(b, b.width / 2, b.height / 2);
            const tip = findChild(b, "copyTip");
            tryCompare(tip, "shown", true);
            const bubble = findChild(b, "tipBubble");
            compare(bubble.mapToItem(b, 0, bubble.height).y, -4, "4 points above the button");
        }

        function test_buttonsRunTheirActions() {
            AppModel.actions.codeFormat = CodeFormat.React;
            const e = bar.exportButton;
            mouseClick(e, e.width / 2, e.height / 2);
            compare(AppModel.app.toast, "Copied as React");
            const c = bar.copyButton;
            mouseClick(c, c.width / 2, c.height / 2);
            compare(AppModel.app.toast, "Copied arrow-up");
            compare(under.clicks, 0, "the buttons take their clicks");
        }

        function test_capsuleHitShape() {
            const c = bar.copyButton;
            AppModel.app.flash("idle");
            mouseClick(c, 1, 1);
            compare(AppModel.app.toast, "idle", "the corner outside the capsule is not the button");
            mouseClick(c, c.height / 2, c.height / 2);
            compare(AppModel.app.toast, "Copied arrow-up");
        }

        function test_bandLetsClicksThrough() {
            under.clicks = 0;
            // 30 points above the bar: inside the band, outside the bar.
            mouseClick(top, top.width / 2, top.height - 60 - 30);
            compare(under.clicks, 1);
        }

        function test_primaryLiftsOnHover() {
            const c = bar.copyButton;
            const e = bar.exportButton;
            const restY = c.mapToItem(bar, 0, 0).y;
            mouseMove(c, c.width / 2, c.height / 2);
            tryCompare(c, "lift", 1);
            fuzzyCompare(c.mapToItem(bar, 0, 0).y, restY - 2, 0.01);
            mouseMove(e, e.width / 2, e.height / 2);
            tryCompare(e, "lift", 1);
            compare(e.mapToItem(bar, 0, 0).y, 12, "the secondary button does not move");
            compare(findChild(e, "pillCapsule").color, Tokens.current.keyHover);
            tryCompare(c, "lift", 0);
            fuzzyCompare(c.mapToItem(bar, 0, 0).y, restY, 0.01);
        }

        function test_pressedDims() {
            const c = bar.copyButton;
            mousePress(c, c.width / 2, c.height / 2);
            compare(c.opacity, 0.85);
            mouseRelease(c, c.width / 2, c.height / 2);
            compare(c.opacity, 1);
        }

        function test_looks() {
            const t = Tokens.current;
            compare(findChild(bar.copyButton, "pillCapsule").color, t.accent);
            compare(findChild(bar.copyButton, "pillLabel").color, t.onAccent);
            compare(findChild(bar.copyButton, "pillRing").visible, false);
            compare(findChild(bar.exportButton, "pillCapsule").color, t.keyBg);
            compare(findChild(bar.exportButton, "pillLabel").color, t.txt);
            compare(findChild(bar.exportButton, "pillRing").border.color, t.keyRing);
            // The ring lies on the fill's edge all round, the rounded ends included.
            const ring = findChild(bar.exportButton, "pillRing");
            const fill = findChild(bar.exportButton, "pillCapsule");
            const r = ring.mapToItem(bar.exportButton, 0, 0);
            const f = fill.mapToItem(bar.exportButton, 0, 0);
            compare(Qt.rect(r.x, r.y, ring.width, ring.height), Qt.rect(f.x, f.y, fill.width, fill.height));
            compare(fill.width, bar.exportButton.width);
            compare(findChild(bar, "actionBand").height, 104);
        }
    }
}
