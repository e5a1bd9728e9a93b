// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// Every control the keys activate, one table: which keys do it, that a held key's repeats do
// it again, that other keys do not, that Escape closes what a control opened and gives the
// focus back, the ring, and a screen reader's press.
Item {
    id: top
    width: 600
    height: 760

    ContentView {
        id: view
        anchors.fill: parent
    }

    Commands {
        window: top.Window.window
    }

    PictavoTestCase {
        id: test
        name: "KeyControls"

        // The controls that open a flyout: the flyout, and what has the focus once it shows.
        readonly property var openers: [
            { control: "categorySegment", flyout: "category", focus: "categoryMenu" },
            { control: "styleDropdown", flyout: "style", focus: "styleMenu" },
            { control: "sizeDropdown", flyout: "size", focus: "sizeMenu" },
            { control: "cornerDropdown", flyout: "corner", focus: "cornerMenu" },
            { control: "strokeDropdown", flyout: "stroke", focus: "strokeMenu" },
            { control: "mainSwatch", flyout: "color", focus: "svSquare" },
            { control: "settingsButton", flyout: "settings", focus: "settingsPanel" },
            { control: "menuButton", flyout: "menu", focus: "supMenu" },
        ]
        // The controls inside the picker: the style it shows them in, the swatch that opens it,
        // and whether pressing one did its part.
        readonly property var pressers: [
            { control: "copyButton", style: IconStyle.Line, swatch: "mainSwatch",
              done: () => find("colorPopover").editor.copied },
            { control: "resetButton", style: IconStyle.Line, swatch: "mainSwatch",
              done: () => AppModel.look.colorHex === "" },
            { control: "stripResetButton", style: IconStyle.Duo, swatch: "fillSwatch",
              done: () => AppModel.look.duoHex === "" },
            { control: "lineTab", style: IconStyle.Duo, swatch: "fillSwatch",
              done: () => PickerState.channel === ColorChannel.Main },
            { control: "fillTab", style: IconStyle.Duo, swatch: "lineSwatch",
              done: () => PickerState.channel === ColorChannel.Duo },
        ]

        function find(name) {
            const item = findChild(view, name);
            verify(item, "no item named " + name);
            return item;
        }
        function focused() {
            const item = top.Window.activeFocusItem;
            return item ? item.objectName : "";
        }
        function tabTo(name) {
            for (let i = 0; i < 20 && focused() !== name; ++i)
                keyClick(Qt.Key_Tab);
            compare(focused(), name);
        }
        // A press of `key` on the focused control: a first press, or one of a held key's repeats.
        function press(key, repeat) {
            const modifiers = key === Qt.Key_Enter ? Qt.KeypadModifier : Qt.NoModifier;
            if (repeat)
                Fixture.pressKey(top, key, modifiers, true);
            else
                keyClick(key, modifiers);
        }

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            AppModel.app.showOnboarding = false;
            view.open = Flyout.none;
            AppModel.selection.lead = "";
            AppModel.look.style = IconStyle.Line;
            AppModel.look.colorHex = "";
            AppModel.look.duoHex = "";
            PickerState.channel = ColorChannel.Main;
            tryCompare(find("colorPlace"), "item", null);
            find("searchBar").takeFocus();
            tryVerify(() => focused() === "searchField");
        }

        function cleanupTestCase() {
            AppModel.look.colorHex = "";
            AppModel.look.duoHex = "";
            AppModel.look.style = IconStyle.Line;
            PickerState.channel = ColorChannel.Main;
            AppModel.app.theme = ThemePref.System;
        }

        function test_openersOpenForTheKeys_data() {
            const rows = [];
            for (const o of openers) {
                for (const [word, key] of [["Space", Qt.Key_Space], ["Return", Qt.Key_Return],
                                           ["Enter", Qt.Key_Enter], ["Down", Qt.Key_Down]]) {
                    rows.push({ tag: o.control + ", " + word, opener: o, key: key, repeat: false });
                    rows.push({ tag: o.control + ", " + word + " held", opener: o, key: key, repeat: true });
                }
            }
            return rows;
        }

        // The flyout opens for the keys: its panel takes the focus; a held key's repeats open it
        // as the first press does (nothing tells them apart).
        function test_openersOpenForTheKeys(data) {
            tabTo(data.opener.control);
            verify(findChild(find(data.opener.control), "focusRing").visible, "the ring while the keys are there");
            press(data.key, data.repeat);
            compare(view.open, data.opener.flyout);
            tryVerify(() => focused() === data.opener.focus, 1000, "the panel has the focus");
            keyClick(Qt.Key_Escape);
            compare(view.open, "");
            tryVerify(() => focused() === data.opener.control, 1000, "the focus is back on the control");
        }

        function test_otherKeysOpenNothing_data() {
            const rows = [];
            for (const o of openers) {
                for (const [word, key] of [["Up", Qt.Key_Up], ["Left", Qt.Key_Left], ["A", Qt.Key_A]])
                    rows.push({ tag: o.control + ", " + word, opener: o, key: key });
            }
            return rows;
        }

        function test_otherKeysOpenNothing(data) {
            tabTo(data.opener.control);
            keyClick(data.key);
            compare(view.open, "");
        }

        function test_aScreenReadersPressIsAClick_data() {
            return openers.map((o) => ({ tag: o.control, opener: o }));
        }

        // As a click: it opens, and the panel does not take the focus.
        function test_aScreenReadersPressIsAClick(data) {
            const control = find(data.opener.control);
            control.Accessible.pressAction();
            compare(view.open, data.opener.flyout);
            const place = find(data.opener.flyout + "Place");
            verify(!place.keyboard, "opened as by the pointer");
            control.Accessible.pressAction();
            compare(view.open, "", "and again closes");
        }

        function test_pickerControlsPressForTheKeys_data() {
            const rows = [];
            for (const p of pressers) {
                for (const [word, key] of [["Space", Qt.Key_Space], ["Return", Qt.Key_Return],
                                           ["Enter", Qt.Key_Enter]]) {
                    rows.push({ tag: p.control + ", " + word, presser: p, key: key, repeat: false, acts: true });
                    rows.push({ tag: p.control + ", " + word + " held", presser: p, key: key, repeat: true, acts: true });
                }
                rows.push({ tag: p.control + ", Down", presser: p, key: Qt.Key_Down, repeat: false, acts: false });
            }
            return rows;
        }

        function test_pickerControlsPressForTheKeys(data) {
            AppModel.look.style = data.presser.style;
            AppModel.look.colorHex = "FF0000";
            AppModel.look.duoHex = "00FF00";
            tryCompare(find("swatchPair"), "opacity", data.presser.style === IconStyle.Duo ? 1 : 0);
            tabTo(data.presser.swatch);
            keyClick(Qt.Key_Return);
            tryVerify(() => ["svSquare", "lineTab", "fillTab"].includes(focused()), 1000, "the picker has the focus");
            // The keys' hop to it would pass through others that act on their own keys.
            const control = find(data.presser.control);
            verify(control.visible);
            control.forceActiveFocus();
            compare(focused(), data.presser.control);
            verify(findChild(control, "focusRing").visible);
            press(data.key, data.repeat);
            compare(data.presser.done(), data.acts);
            // The focus goes back to the swatch of the channel now chosen.
            const back = PickerState.channel === ColorChannel.Duo ? "fillSwatch" : AppModel.look.twoPlane ? "lineSwatch" : "mainSwatch";
            keyClick(Qt.Key_Escape);
            compare(view.open, "");
            tryVerify(() => focused() === back);
        }

        function test_noRingAfterAClick() {
            tabTo("styleDropdown");
            const ring = findChild(find("styleDropdown"), "focusRing");
            verify(ring.visible);
            mouseClick(find("sizeDropdown"));
            verify(!ring.visible);
            compare(view.open, "size");
            verify(!find("sizePlace").keyboard);
        }
    }
}
