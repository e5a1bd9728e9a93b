// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The window by keyboard on the grid fixture (61 icons, 8 columns at 600 points, 8 rows; the
// grid area is 346 high, so it scrolls): search to grid and back, moving and extending the
// selection, scrolling it into view, the grid's keys, type-to-search and the focus ring.
Item {
    id: top
    width: 600
    height: 440

    ContentView {
        id: view
        anchors.fill: parent
    }

    // The window's shortcuts, as in Main.qml.
    Commands {
        window: top.Window.window
    }


    PictavoTestCase {
        id: test
        name: "Keyboard"

        readonly property var ids: [
            "arrows/arrow-up-right", "arrows/arrow-up", "arrows/arrow-00", "arrows/arrow-01",
            "arrows/arrow-02", "arrows/arrow-03", "arrows/arrow-04", "arrows/arrow-05",
            "arrows/arrow-06", "arrows/arrow-07"
        ]

        function find(name) {
            const item = findChild(view, name);
            verify(item, "no item named " + name);
            return item;
        }
        function grid() { return find("iconGrid"); }
        function field() { return find("searchField"); }

        function cell(id) {
            const g = find("gridView");
            let found = null;
            tryVerify(() => {
                const items = g.contentItem.children;
                for (let i = 0; i < items.length; ++i)
                    if (items[i].objectName === "iconCell" && items[i].iconId === id && items[i].visible)
                        found = items[i];
                return found !== null;
            }, 2000, "no cell for " + id);
            return found;
        }

        // The row of the visible icon at `index`, in the grid's coordinates.
        function cellBox(index) {
            const g = grid();
            const row = Math.floor(index / g.columns);
            const y = row * g.pitch - g.offset;
            return { top: y, bottom: y + g.column };
        }

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            view.open = Flyout.none;
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            AppModel.actions.codeFormat = CodeFormat.Svg;
            tryVerify(() => findChild(view, "iconGrid") !== null);
            const g = find("gridView");
            g.contentY = g.originY;
            find("searchBar").takeFocus();
            tryVerify(() => field().activeFocus);
        }

        function cleanupTestCase() {
            AppModel.selection.lead = "";
            AppModel.app.theme = ThemePref.System;
        }

        function test_searchTakesTheFocusAtStartAndDownEntersTheGrid() {
            verify(field().activeFocus);
            keyClick(Qt.Key_Down);
            verify(grid().activeFocus, "Down moves the focus into the grid");
            compare(AppModel.selection.lead, ids[0], "nothing was selected: the first icon is");
        }

        function test_downKeepsASelectionInView() {
            AppModel.selection.lead = ids[5];
            keyClick(Qt.Key_Down);
            verify(grid().activeFocus);
            compare(AppModel.selection.lead, ids[5]);
            compare(AppModel.selection.count, 1);
        }

        // 61 icons in 8 columns: the last row holds 5 (indexes 56 to 60); 3 rows to a page.
        function test_arrowsMoveTheSelection_data() {
            return [
                { tag: "Right", from: 0, key: Qt.Key_Right, to: 1 },
                { tag: "Left at the first icon stays", from: 0, key: Qt.Key_Left, to: 0 },
                { tag: "Left", from: 9, key: Qt.Key_Left, to: 8 },
                { tag: "Right at the last icon stays", from: 60, key: Qt.Key_Right, to: 60 },
                { tag: "Down a row", from: 3, key: Qt.Key_Down, to: 11 },
                { tag: "Up a row", from: 11, key: Qt.Key_Up, to: 3 },
                { tag: "Down into the shorter last row: its last icon", from: 55, key: Qt.Key_Down, to: 60 },
                { tag: "Down in the last row stays", from: 58, key: Qt.Key_Down, to: 58 },
                { tag: "Home", from: 30, key: Qt.Key_Home, to: 0 },
                { tag: "End", from: 3, key: Qt.Key_End, to: 60 },
                { tag: "Page Down: the rows that fit", from: 2, key: Qt.Key_PageDown, to: 2 + 3 * 8 },
                { tag: "Page Down near the end: the last icon", from: 50, key: Qt.Key_PageDown, to: 60 },
                { tag: "Page Up", from: 42, key: Qt.Key_PageUp, to: 42 - 3 * 8 },
                { tag: "Page Up near the top: the same column of the first row", from: 12, key: Qt.Key_PageUp, to: 4 },
            ];
        }

        function test_arrowsMoveTheSelection(data) {
            compare(grid().pageRows, 3);
            const g = grid();
            AppModel.selection.lead = g.icons.idAt(data.from);
            keyClick(Qt.Key_Down); // into the grid; the selection stays
            compare(AppModel.selection.lead, g.icons.idAt(data.from));
            keyClick(data.key);
            compare(AppModel.search.visibleIndex(AppModel.selection.lead), data.to);
            compare(AppModel.selection.count, 1);
            verify(g.activeFocus);
        }

        function test_upFromTheFirstRowGoesBackToTheSearch() {
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Up);
            verify(field().activeFocus, "Up from the first row leaves the grid");
            compare(AppModel.selection.lead, ids[1], "the selection stays");
            keyClick(Qt.Key_Down);
            verify(grid().activeFocus);
            compare(AppModel.selection.lead, ids[1]);
        }

        function test_escapeGoesBackToTheSearchInItsOrder() {
            AppModel.search.query = "arrow";
            keyClick(Qt.Key_Down);
            verify(grid().activeFocus);
            keyClick(Qt.Key_Escape);
            compare(AppModel.selection.lead, "", "first the selection");
            verify(field().activeFocus);
            compare(AppModel.search.query, "arrow");
            keyClick(Qt.Key_Escape);
            compare(AppModel.search.query, "", "then the search");
        }

        // Every step keeps the selected row whole, under the sticky header and above the bar.
        function test_selectionScrollsIntoView() {
            const g = grid();
            keyClick(Qt.Key_Down);
            for (let step = 0; step < 7; ++step) {
                keyClick(Qt.Key_Down);
                // The view lays its cells out on its next polish; a loaded machine may be a frame late.
                const box = () => cellBox(AppModel.search.visibleIndex(AppModel.selection.lead));
                tryVerify(() => box().top >= (g.offset > 0 ? g.clearTop : 0) - 0.01, 2000,
                          "row under the header at step " + step);
                tryVerify(() => box().bottom <= g.height - g.clearBottom + 0.01, 2000,
                          "row above the bar at step " + step);
            }
            verify(g.offset > 0, "it scrolled");
            tryCompare(find("stickyHeader"), "opacity", 1);
            const header = find("stickyHeader");
            const box = cellBox(AppModel.search.visibleIndex(AppModel.selection.lead));
            verify(box.top >= header.y + header.height, "clear of the header itself");
            keyClick(Qt.Key_Home);
            compare(g.offset, 0, "Home scrolls back to the top");
            keyClick(Qt.Key_End);
            const last = cellBox(60);
            verify(last.bottom <= g.height - g.clearBottom + 0.01);
            verify(last.top >= 0);
            // The icon's own cell is there, drawn with its ring.
            const c = cell(AppModel.selection.lead);
            verify(findChild(c, "selectionRing").visible);
        }

        function test_shiftArrowsExtendTheRange() {
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Right, Qt.ShiftModifier);
            keyClick(Qt.Key_Right, Qt.ShiftModifier);
            compare(AppModel.selection.ids, ids.slice(0, 3));
            compare(AppModel.selection.lead, ids[2], "the lead moves with the keys");
            keyClick(Qt.Key_Left, Qt.ShiftModifier);
            compare(AppModel.selection.ids, ids.slice(0, 2), "back towards the anchor shrinks it");
            keyClick(Qt.Key_Down, Qt.ShiftModifier);
            compare(AppModel.selection.count, 10, "from the anchor to one row down");
            keyClick(Qt.Key_End, Qt.ShiftModifier);
            compare(AppModel.selection.count, 61);
            keyClick(Qt.Key_Right);
            compare(AppModel.selection.count, 1, "a plain key selects one icon again");
            compare(AppModel.selection.lead, grid().icons.idAt(60));
        }

        function test_returnAndCtrlCCopy_data() {
            return [
                { tag: "Return, SVG", key: Qt.Key_Return, modifiers: Qt.NoModifier, format: CodeFormat.Svg, toast: "Copied arrow-up-right" },
                { tag: "Enter on the keypad", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, format: CodeFormat.Svg, toast: "Copied arrow-up-right" },
                { tag: "Return copies the icon whatever the format", key: Qt.Key_Return, modifiers: Qt.NoModifier, format: CodeFormat.React, toast: "Copied arrow-up-right" },
                { tag: "Ctrl+C", key: Qt.Key_C, modifiers: Qt.ControlModifier, format: CodeFormat.Vue, toast: "Copied arrow-up-right" },
                { tag: "Ctrl+Shift+C, the window's key", key: Qt.Key_C, modifiers: Qt.ControlModifier | Qt.ShiftModifier, format: CodeFormat.Svg, toast: "Copied arrow-up-right" },
                { tag: "Ctrl+S copies code in a code format", key: Qt.Key_S, modifiers: Qt.ControlModifier, format: CodeFormat.React, toast: "Copied as React" },
            ];
        }

        function test_returnAndCtrlCCopy(data) {
            AppModel.actions.codeFormat = data.format;
            keyClick(Qt.Key_Down);
            AppModel.app.flash("before");
            keyClick(data.key, data.modifiers);
            compare(AppModel.app.toast, data.toast);
            verify(grid().activeFocus, "the focus stays in the grid");
        }

        function test_theSearchFieldKeepsItsKeys() {
            AppModel.search.query = "arrow";
            field().selectAll();
            AppModel.app.flash("before");
            keyClick(Qt.Key_A, Qt.ControlModifier);
            compare(AppModel.selection.count, 0, "Ctrl+A in the field selects its text, not icons");
            compare(field().selectedText, "arrow");
            keyClick(Qt.Key_Return);
            compare(AppModel.app.toast, "before", "Return in the field copies nothing");
        }

        function test_ctrlASelectsEveryVisibleIcon() {
            AppModel.search.query = "shape";
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            compare(AppModel.selection.count, 20);
            compare(AppModel.selection.ids.length, 20);
            verify(AppModel.selection.ids.every((id) => id.startsWith("shapes/")));
        }

        function test_typingInTheGridSearches() {
            AppModel.search.query = "arr";
            keyClick(Qt.Key_Down);
            verify(grid().activeFocus);
            keyClick("o");
            verify(field().activeFocus, "the field has the focus again");
            compare(AppModel.search.query, "arro", "and the character");
            compare(field().cursorPosition, 4);
            keyClick(Qt.Key_W);
            compare(AppModel.search.query, "arrow");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Backspace);
            compare(AppModel.search.query, "arro", "Backspace goes to the field too");
            verify(field().activeFocus);
        }

        // Two rings of selLine: the selection's at the edge, the focus ring 4 points inside;
        // only after a key moved the selection, gone at the next click.
        function test_focusRingOnlyWhileTheKeyboardMovesIt() {
            keyClick(Qt.Key_Down);
            const first = cell(ids[0]);
            const ring = findChild(first, "focusRing");
            verify(ring.visible);
            compare(ring.border.width, 2);
            compare(ring.border.color, Tokens.current.selLine);
            compare(ring.x, 4);
            keyClick(Qt.Key_Right);
            verify(!ring.visible, "the ring moves with the lead");
            const second = cell(ids[1]);
            verify(findChild(second, "focusRing").visible);
            // A click selects without a ring; the grid keeps the focus.
            const third = cell(ids[2]);
            const at = third.mapToItem(top, third.width / 2, third.height / 2);
            mouseClick(top, at.x, at.y);
            compare(AppModel.selection.lead, ids[2]);
            verify(grid().activeFocus);
            verify(!findChild(third, "focusRing").visible, "no ring after a click");
            verify(findChild(third, "selectionRing").visible);
            // Hover is a fill, never the ring.
            mouseMove(top, at.x, at.y);
            verify(!findChild(third, "focusRing").visible);
            keyClick(Qt.Key_Left);
            verify(findChild(second, "focusRing").visible, "the next key shows it again");
        }

        // Tabbed into with nothing selected, the grid shows its focus on the first icon and
        // selects nothing until a key acts: Space selects it, Return selects and copies it, an
        // arrow starts from it.
        function test_tabIntoTheGridShowsTheFocusOnTheFirstIcon_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, lead: 0, toast: "before" },
                { tag: "Return", key: Qt.Key_Return, lead: 0, toast: "Copied arrow-up-right" },
                { tag: "Right", key: Qt.Key_Right, lead: 0, toast: "before" },
                { tag: "End", key: Qt.Key_End, lead: 60, toast: "before" },
            ];
        }

        function test_tabIntoTheGridShowsTheFocusOnTheFirstIcon(data) {
            find("menuButton").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(grid().activeFocus, "Tab from the menu button goes to the grid");
            compare(AppModel.selection.lead, "", "taking the focus selects nothing");
            const first = cell(ids[0]);
            verify(findChild(first, "focusRing").visible, "the ring is on the first icon");
            verify(!findChild(first, "selectionRing").visible);
            verify(!findChild(cell(ids[1]), "focusRing").visible);
            AppModel.app.flash("before");
            keyClick(data.key);
            compare(AppModel.search.query, "", "the key stays in the grid");
            compare(grid().leadIndex, data.lead);
            compare(AppModel.selection.count, 1);
            compare(AppModel.app.toast, data.toast);
            verify(grid().activeFocus);
        }

        function test_theGridSaysWhereTheSelectionIs() {
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            compare(grid().Accessible.name, "arrow 00, 3 of 61");
            compare(grid().Accessible.role, Accessible.List);
            keyClick(Qt.Key_Right, Qt.ShiftModifier);
            compare(grid().Accessible.name, "arrow 01, 4 of 61, 2 selected");
        }
    }
}
