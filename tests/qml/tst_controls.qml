// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

Item {
    id: top
    width: 600
    height: 760

    ContentView {
        id: view
        anchors.fill: parent
    }

    // The tour's still: the real bar, flush, with a flyout open and no input.
    Controls {
        id: still
        mock: true
        open: "stroke"
        y: 800
        width: 440
        height: implicitHeight
    }

    // The row arithmetic on plain items: two flexible children of ideal width 40 and 120, and
    // two fixed ones.
    FlexRow {
        id: plainRow
        width: 300
        height: 40
        y: 1000
        Item { objectName: "a"; implicitWidth: 40; implicitHeight: 30; FlexRow.flexible: true }
        Item { objectName: "rule"; implicitWidth: 9; implicitHeight: 16 }
        Item { objectName: "b"; implicitWidth: 120; implicitHeight: 10; FlexRow.flexible: true }
        Item { objectName: "fixed"; implicitWidth: 20; implicitHeight: 20 }
    }

    // Menu panels with rows of their own, for widths, the secondary text and scrolling.
    MenuList {
        id: looseMenu
        y: 1100
        minWidth: 150
        MenuRow { key: "short"; label: "A" }
        MenuRow { key: "sub"; label: "B"; sub: "a secondary text much longer than the room it gets here" }
    }
    MenuList {
        id: longMenu
        y: 1100
        minWidth: 150
        MenuRow { key: "long"; label: "A category name that is much wider than the panel" }
    }
    MenuList {
        id: tallMenu
        y: 1100
        minWidth: 150
        maxHeight: 300
        Repeater {
            model: 20
            MenuRow {
                id: tallRow
                required property int index
                key: "c" + tallRow.index
                label: "Category " + tallRow.index
                on: tallRow.index === 0
            }
        }
    }

    // A panel of the module's own, with its initial value.
    Component {
        id: categoryPanel
        CategoryMenu { open: "category" }
    }

    // A bare panel over something that counts clicks.
    Item {
        id: placeHost
        x: 0
        y: 1200
        width: 100
        height: 30
        MouseArea {
            id: under
            property int clicks: 0
            width: 300
            height: 300
            onClicked: under.clicks++
        }
        Item {
            id: control
            width: 100
            height: 30
            FlyoutPlace {
                id: barePlace
                corner: Qt.TopRightCorner
                drop: 35
                panel: Rectangle { objectName: "barePanel"; width: 160; height: 60 }
            }
        }
    }

    PictavoTestCase {
        id: test
        name: "Controls"

        function find(name, root) {
            const item = findChild(root || view, name);
            verify(item, "no item named " + name);
            return item;
        }

        function bar() {
            return find("controls");
        }

        function initTestCase() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            top.width = 600;
            view.open = Flyout.none;
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            AppModel.selection.lead = "";
            AppModel.look.style = IconStyle.Line;
            AppModel.look.size = 20;
            AppModel.look.round = 2;
            AppModel.look.stroke = 1.5;
            waitForRendering(view);
        }

        // The open flyout's place holds a panel only while its case is open.
        function panelOf(place) {
            return find(place).item;
        }

        function test_first_row_geometry_data() {
            return [
                { tag: "600 points", width: 600, row: 504, search: 420 },
                { tag: "400 points", width: 400, row: 304, search: 220 },
            ];
        }

        function test_first_row_geometry(row) {
            top.width = row.width;
            const first = find("firstRow");
            compare(first.width, row.row);
            const search = find("searchBar");
            compare(search.width, row.search);
            compare(search.height, 34);
            // The row's centre line is the 52-point title bar's.
            compare(first.mapToItem(view, 0, 0).x, 12 + 72);
            compare(first.mapToItem(view, 0, first.height / 2).y, 26);
            const settings = find("settingsButton");
            const menu = find("menuButton");
            compare(settings.mapToItem(first, 0, 0).x, row.search + 8);
            compare(menu.mapToItem(first, 0, 0).x + 34, row.row);
            compare(bar().height, 12 + 31 + 9 + 30 + 12);
        }

        function test_mock_mode_is_flush_and_still() {
            const first = find("firstRow", still);
            compare(first.x, 12);
            compare(first.y, 12);
            compare(still.implicitHeight, 12 + 34 + 9 + 30 + 12);
            verify(!still.enabled);
            verify(!find("searchField", still).activeFocus);
            // Its flyout is open without anyone clicking.
            const menu = find("strokePlace", still).item;
            verify(menu, "the still shows no stroke menu");
            compare(menu.objectName, "strokeMenu");
        }

        function test_the_window_opens_ready_to_type() {
            verify(find("searchField").activeFocus);
            verify(find("searchBar").focused);
            compare(find("activeRing").border.color, Tokens.current.lineHover);
        }

        function test_typing_filters_and_clearing_restores() {
            const all = AppModel.search.visibleCount;
            const field = find("searchField");
            const clear = find("clearButton");
            const placeholder = find("placeholder");
            field.forceActiveFocus();
            verify(!clear.visible);
            verify(placeholder.visible);
            for (const ch of "circle")
                keyClick(ch);
            compare(AppModel.search.query, "circle");
            compare(AppModel.search.visibleCount, 1);
            // The grid itself shows the one match.
            const grid = find("iconGrid");
            compare(grid.icons.count, 1);
            compare(grid.view.count, 1);
            verify(clear.visible);
            verify(!placeholder.visible);
            // The field stays editable after the model took the text.
            keyClick(Qt.Key_Backspace);
            compare(AppModel.search.query, "circl");

            mouseClick(clear);
            compare(AppModel.search.query, "");
            compare(field.text, "");
            verify(!clear.visible);
            verify(placeholder.visible);
            compare(AppModel.search.visibleCount, all);
            compare(find("iconGrid").icons.count, all);
            // A query set elsewhere shows in the field.
            AppModel.search.query = "arrow";
            compare(field.text, "arrow");
        }

        function test_ring_follows_focus_and_query() {
            const ring = find("activeRing");
            const bar = find("searchBar");
            bar.focused = false;
            verify(!find("searchField").activeFocus);
            compare(ring.border.color, Qt.rgba(0, 0, 0, 0));
            AppModel.search.query = "a";
            compare(ring.border.color, Tokens.current.lineHover);
            AppModel.search.query = "";
            bar.focused = true;
            verify(find("searchField").activeFocus);
            compare(ring.border.color, Tokens.current.lineHover);
        }

        // Clicks in order and the open flyout after each.
        function test_toggle_data() {
            return [
                { tag: "click opens, second click closes",
                  clicks: ["styleDropdown", "styleDropdown"], open: ["style", ""] },
                { tag: "another control switches in one step",
                  clicks: ["styleDropdown", "sizeDropdown", "sizeDropdown"], open: ["style", "size", ""] },
                { tag: "category segment, then the keys",
                  clicks: ["categorySegment", "settingsButton", "menuButton", "menuButton"],
                  open: ["category", "settings", "menu", ""] },
                { tag: "corner and stroke",
                  clicks: ["cornerDropdown", "strokeDropdown", "categorySegment", "categorySegment"],
                  open: ["corner", "stroke", "category", ""] },
            ];
        }

        function test_toggle(row) {
            const places = { style: "stylePlace", size: "sizePlace", corner: "cornerPlace",
                             stroke: "strokePlace", category: "categoryPlace" };
            for (let i = 0; i < row.clicks.length; ++i) {
                mouseClick(find(row.clicks[i]));
                compare(view.open, row.open[i], "after click " + i);
                compare(bar().open, row.open[i]);
                // One panel at a time: every other menu place is empty once its exit is over.
                for (const f in places) {
                    const place = find(places[f]);
                    if (f === row.open[i])
                        verify(place.item, f + " shows no panel");
                    else
                        tryCompare(place, "item", null);
                }
            }
        }

        function test_dropdown_states() {
            const style = find("styleDropdown");
            const size = find("sizeDropdown");
            view.open = Flyout.style;
            verify(style.active);
            verify(!size.active);
            tryCompare(style, "openness", 1);
            compare(find("chevron", style).rotation, 180);
            verify(find("openCapsule", style).visible);
            compare(findChild(style, "tip").hidden, true);
            compare(findChild(size, "tip").hidden, false);
            view.open = Flyout.none;
            tryCompare(style, "openness", 0);
            compare(find("chevron", style).rotation, 0);
            compare(style.Accessible.name, "Style, Line");
            compare(find("categorySegment").Accessible.name, "Category, All Categories");
        }

        // Hover follows the pointer on the buttons that carry a tip, and clears once a menu
        // opened by a click has closed and the pointer is elsewhere.
        function test_hover_follows_the_pointer_data() {
            return [
                { tag: "style dropdown", name: "styleDropdown" },
                { tag: "stroke dropdown", name: "strokeDropdown" },
                { tag: "settings button", name: "settingsButton" },
                { tag: "menu button", name: "menuButton" },
            ];
        }

        function test_hover_follows_the_pointer(row) {
            const b = find(row.name);
            const at = b.mapToItem(top, b.width / 2, b.height / 2);
            mouseMove(top, 5, top.height - 5);
            verify(!b.hover);
            mouseMove(top, at.x, at.y);
            tryCompare(b, "hover", true);
            mouseMove(top, 5, top.height - 5);
            tryCompare(b, "hover", false);
            // One click opens its flyout; closing it with the pointer away leaves no highlight.
            mouseMove(top, at.x, at.y);
            mouseClick(top, at.x, at.y);
            verify(view.open !== Flyout.none, "the click opens a flyout");
            view.open = Flyout.none;
            mouseMove(top, 5, top.height - 5);
            tryCompare(b, "hover", false);
            mouseMove(top, at.x, at.y);
            tryCompare(b, "hover", true);
            mouseMove(top, 5, top.height - 5);
            tryCompare(b, "hover", false);
        }

        // The part of the model that holds a setting the rows below name.
        function holder(key) {
            return key === "categoryID" ? AppModel.search : AppModel.look;
        }

        function test_labels_data() {
            return [
                { tag: "sharp", set: { round: 0 }, dropdown: "cornerDropdown", label: "Sharp" },
                { tag: "round 2", set: { round: 2 }, dropdown: "cornerDropdown", label: "Round" },
                { tag: "round 1", set: { round: 1 }, dropdown: "cornerDropdown", label: "Round" },
                { tag: "stroke 1.3", set: { stroke: 1.3 }, dropdown: "strokeDropdown", label: "1.3px" },
                { tag: "stroke 2", set: { stroke: 2 }, dropdown: "strokeDropdown", label: "2px" },
                { tag: "stroke 1.125", set: { stroke: 1.125 }, dropdown: "strokeDropdown", label: "1.13px" },
                { tag: "size 24", set: { size: 24 }, dropdown: "sizeDropdown", label: "24px" },
                { tag: "duo", set: { style: IconStyle.Duo }, dropdown: "styleDropdown", label: "Two-tone" },
                { tag: "solid", set: { style: IconStyle.Solid }, dropdown: "styleDropdown", label: "Fill" },
            ];
        }

        function test_labels(row) {
            for (const key in row.set)
                holder(key)[key] = row.set[key];
            compare(find("dropdownLabel", find(row.dropdown)).text, row.label);
        }

        // Open the menu, click the entry: the setting is written and stored, the menu closes.
        function test_choice_writes_and_closes_data() {
            return [
                { tag: "Sharp", open: "corner", place: "cornerPlace", entry: "Sharp",
                  key: "round", value: 0, stored: 0 },
                { tag: "Round", open: "corner", place: "cornerPlace", entry: "Round",
                  key: "round", value: 2, stored: 2, before: { round: 0 } },
                { tag: "Duotone", open: "style", place: "stylePlace", entry: "duotone",
                  key: "style", value: IconStyle.Duotone, stored: "duotone" },
                { tag: "24px", open: "size", place: "sizePlace", entry: "24",
                  key: "size", value: 24, stored: 24 },
                { tag: "1.25px", open: "stroke", place: "strokePlace", entry: "1.25",
                  key: "stroke", value: 1.25, stored: 1.25 },
                { tag: "2px", open: "stroke", place: "strokePlace", entry: "2.0",
                  key: "stroke", value: 2, stored: 2 },
                { tag: "a category", open: "category", place: "categoryPlace", entry: "shapes",
                  key: "categoryID", value: "shapes" },
                { tag: "all categories", open: "category", place: "categoryPlace", entry: "_all",
                  key: "categoryID", value: "", before: { categoryID: "arrows" } },
            ];
        }

        function test_choice_writes_and_closes(row) {
            for (const key in row.before || {})
                holder(key)[key] = row.before[key];
            view.open = row.open;
            const panel = panelOf(row.place);
            verify(panel);
            const entry = find("menuRow_" + row.entry, panel);
            waitForRendering(view);
            mouseClick(entry);
            compare(holder(row.key)[row.key], row.value);
            if (row.stored !== undefined)
                compare(String(Fixture.stored(row.key)), String(row.stored));
            compare(view.open, "");
            tryCompare(find(row.place), "item", null);
        }

        // Which entry is highlighted for a stored value; none for values the menu does not offer.
        function test_highlights_data() {
            return [
                { tag: "stroke 1.25", set: { stroke: 1.25 }, open: "stroke", place: "strokePlace", on: ["1.25"] },
                { tag: "stroke 1.3", set: { stroke: 1.3 }, open: "stroke", place: "strokePlace", on: [] },
                { tag: "round 1", set: { round: 1 }, open: "corner", place: "cornerPlace", on: [] },
                { tag: "round 0", set: { round: 0 }, open: "corner", place: "cornerPlace", on: ["Sharp"] },
                { tag: "size 32", set: { size: 32 }, open: "size", place: "sizePlace", on: [] },
                { tag: "size 16", set: { size: 16 }, open: "size", place: "sizePlace", on: ["16"] },
                { tag: "style duo", set: { style: IconStyle.Duo }, open: "style", place: "stylePlace", on: ["duo"] },
                { tag: "no category", set: { categoryID: "" }, open: "category", place: "categoryPlace", on: ["_all"] },
                { tag: "unknown category", set: { categoryID: "gone" }, open: "category", place: "categoryPlace", on: [] },
            ];
        }

        function test_highlights(row) {
            for (const key in row.set)
                holder(key)[key] = row.set[key];
            view.open = row.open;
            const panel = panelOf(row.place);
            verify(panel);
            const rows = panel.rows;
            const lit = [];
            for (let i = 0; i < rows.length; ++i) {
                const r = rows[i];
                if (r.on) {
                    lit.push(r.key);
                    compare(find("rowBackground", r).color, Tokens.current.sel);
                    verify(r.Accessible.selected);
                }
            }
            compare(lit, row.on);
        }

        function test_menu_entries_data() {
            return [
                { tag: "style", open: "style", place: "stylePlace", width: 150,
                  names: ["Line", "Two-tone", "Duotone", "Fill"], ids: ["line", "duo", "duotone", "solid"] },
                { tag: "size", open: "size", place: "sizePlace", width: 150,
                  names: ["16px", "20px", "24px"], ids: ["16", "20", "24"] },
                { tag: "corner", open: "corner", place: "cornerPlace", width: 130,
                  names: ["Round", "Sharp"], ids: ["Round", "Sharp"] },
                { tag: "stroke", open: "stroke", place: "strokePlace", width: 130,
                  names: ["1px", "1.25px", "1.5px", "1.75px", "2px"], ids: ["1.0", "1.25", "1.5", "1.75", "2.0"] },
                { tag: "category", open: "category", place: "categoryPlace", width: 220, height: 300,
                  names: ["Favourites", "Recent", undefined, "All Categories", "Arrows", "Shapes"],
                  ids: ["_favourites", "_recent", "_lists", "_all", "arrows", "shapes"] },
            ];
        }

        function test_menu_entries(row) {
            view.open = row.open;
            const panel = panelOf(row.place);
            verify(panel);
            const names = [];
            const ids = [];
            for (let i = 0; i < panel.rows.length; ++i) {
                names.push(panel.rows[i].label);
                ids.push(panel.rows[i].key);
            }
            compare(names, row.names);
            compare(ids, row.ids);
            compare(panel.width, row.width);
            if (row.height !== undefined)
                compare(panel.height, row.height);
            else
                compare(panel.height, 10 + row.names.length * 32 + (row.names.length - 1) * 2);
        }

        // Each choice of an option menu is named as the dropdown names its value once chosen,
        // and lit then; a stroke width's name is the stroke label's for any width.
        function test_rows_name_their_values_as_the_dropdown_does_data() {
            return [
                { tag: "style", open: "style", place: "stylePlace", dropdown: "styleDropdown", key: "style" },
                { tag: "size", open: "size", place: "sizePlace", dropdown: "sizeDropdown", key: "size" },
                { tag: "corner", open: "corner", place: "cornerPlace", dropdown: "cornerDropdown", key: "round" },
                { tag: "stroke", open: "stroke", place: "strokePlace", dropdown: "strokeDropdown", key: "stroke",
                  label: (value) => StrokeOption.label(value) },
            ];
        }

        function test_rows_name_their_values_as_the_dropdown_does(row) {
            view.open = row.open;
            const panel = panelOf(row.place);
            verify(panel);
            const label = find("dropdownLabel", find(row.dropdown));
            verify(panel.rows.length > 1);
            for (let i = 0; i < panel.rows.length; ++i) {
                const r = panel.rows[i];
                holder(row.key)[row.key] = r.value;
                compare(label.text, r.label, r.key);
                verify(r.on, r.key + " is lit");
                if (row.label)
                    compare(r.label, row.label(r.value), r.key);
            }
        }

        // Where each panel hangs: its corner on the control's, then straight down.
        function test_placement_data() {
            return [
                { tag: "category", open: "category", control: "searchBar", place: "categoryPlace", right: false, drop: 39 },
                { tag: "style", open: "style", control: "styleDropdown", place: "stylePlace", right: false, drop: 35 },
                { tag: "stroke", open: "stroke", control: "strokeDropdown", place: "strokePlace", right: false, drop: 35 },
            ];
        }

        function test_placement(row) {
            view.open = row.open;
            const control = find(row.control);
            const place = find(row.place);
            tryCompare(place, "reveal", 1);
            const panel = place.item;
            const at = panel.mapToItem(control, 0, 0);
            compare(at.y, row.drop);
            compare(at.x, row.right ? control.width - panel.width : 0);
            // Over the grid: the panel draws above the content area and takes clicks there.
            const inView = panel.mapToItem(view, panel.width / 2, panel.height - 8);
            verify(inView.y > bar().height, "the panel does not reach into the content area");
            compare(view.childAt(inView.x, inView.y) !== null, true);
            // A click on the panel's padding stays on the panel.
            mouseClick(panel, 2, 2);
            compare(view.open, row.open);
        }

        function test_bare_panel_keeps_its_clicks_and_is_rebuilt() {
            barePlace.shown = true;
            const first = barePlace.item;
            verify(first);
            tryCompare(barePlace, "reveal", 1);
            compare(first.mapToItem(control, 0, 0).x, 100 - 160);
            compare(first.mapToItem(control, 0, 0).y, 35);
            mouseClick(first, 80, 30);
            compare(under.clicks, 0, "the click went through the panel");
            barePlace.shown = false;
            tryCompare(barePlace, "item", null);
            barePlace.shown = true;
            verify(barePlace.item && barePlace.item !== first, "not built afresh");
            barePlace.shown = false;
        }

        // A view of the module, given as its type, is built with its initial properties; a place
        // without a panel stays empty.
        function test_place_builds_typed_views() {
            const bare = barePlace.panel;
            barePlace.panel = categoryPanel;
            try {
                barePlace.shown = true;
                verify(barePlace.item);
                compare(barePlace.item.objectName, "categoryMenu");
                compare(barePlace.item.open, "category");
                barePlace.shown = false;
                tryCompare(barePlace, "item", null);
                barePlace.panel = null;
                barePlace.shown = true;
                compare(barePlace.item, null);
                barePlace.shown = false;
            } finally {
                barePlace.panel = bare;
            }
        }

        function test_key_places_hang_right() {
            for (const [key, place] of [["settingsButton", "settingsPlace"], ["menuButton", "menuPlace"]]) {
                const p = find(place, find(key));
                compare(p.corner, Qt.TopRightCorner);
                compare(p.drop, 39);
            }
            const colour = find("colorPlace");
            compare(colour.corner, Qt.TopRightCorner);
            compare(colour.drop, 30);
            AppModel.look.style = IconStyle.Duo;
            compare(colour.drop, 35);
        }

        function test_second_row_dividers_data() {
            return [
                { tag: "line", style: IconStyle.Line, before: 6, after: 10, trailing: 6, swatch: 20 },
                { tag: "duo", style: IconStyle.Duo, before: 5, after: 7, trailing: 0, swatch: 30 },
                { tag: "duotone", style: IconStyle.Duotone, before: 5, after: 7, trailing: 0, swatch: 30 },
                { tag: "solid", style: IconStyle.Solid, before: 6, after: 10, trailing: 6, swatch: 20 },
            ];
        }

        function test_second_row_dividers(row) {
            AppModel.look.style = row.style;
            const divider = find("swatchDivider");
            compare(divider.before, row.before);
            compare(divider.after, row.after);
            tryCompare(divider, "width", row.before + 1 + row.after);
            const swatches = find("colorSwatches");
            compare(swatches.trailing, row.trailing);
            // Without the swatches view the place keeps their size.
            if (!swatches.view)
                tryCompare(swatches, "width", row.swatch + row.trailing);
        }

        // The bar's second row: spare width in equal parts to the dropdowns, too little taken in
        // proportion to their ideal widths; dividers and swatches keep theirs.
        function test_second_row_widths_data() {
            return [
                { tag: "wide", width: 900 },
                { tag: "600", width: 600 },
                { tag: "narrow", width: 300 },
            ];
        }

        function test_second_row_widths(row) {
            top.width = row.width;
            const flex = find("secondRow");
            waitForRendering(view);
            compare(flex.width, row.width - 24);
            const names = ["styleDropdown", "sizeDropdown", "cornerDropdown", "strokeDropdown"];
            const dropdowns = names.map(n => find(n));
            let fixedIdeal = 0;
            let flexIdeal = 0;
            let x = 0;
            for (let i = 0; i < flex.children.length; ++i) {
                const c = flex.children[i];
                compare(c.x, x, "child " + i + " is not flush with the one before");
                fuzzyCompare(c.y + c.height / 2, flex.height / 2, 0.001);
                x += c.width;
                if (dropdowns.indexOf(c) >= 0) {
                    flexIdeal += c.implicitWidth;
                } else {
                    fixedIdeal += c.implicitWidth;
                    compare(c.width, c.implicitWidth, "a fixed child changed width");
                }
            }
            fuzzyCompare(x, flex.width, 0.001);
            const extra = flex.width - fixedIdeal - flexIdeal;
            for (const d of dropdowns) {
                if (extra >= 0)
                    fuzzyCompare(d.width - d.implicitWidth, extra / 4, 0.001);
                else
                    fuzzyCompare(d.width / d.implicitWidth, 1 + extra / flexIdeal, 0.001);
                // The content stays centred in the widened button.
                const content = find("dropdownContent", d);
                fuzzyCompare(content.x + content.width / 2, d.width / 2, 0.5);
            }
        }

        function test_nothing_truncated_or_overlapping_data() {
            return [
                { tag: "600, line", width: 600, style: IconStyle.Line },
                { tag: "600, two-tone", width: 600, style: IconStyle.Duo },
                { tag: "400, two-tone", width: 400, style: IconStyle.Duo },
                { tag: "400, duotone", width: 400, style: IconStyle.Duotone },
            ];
        }

        function test_nothing_truncated_or_overlapping(row) {
            top.width = row.width;
            AppModel.look.style = row.style;
            AppModel.look.stroke = 1.75;
            waitForRendering(view);
            for (const n of ["styleDropdown", "sizeDropdown", "cornerDropdown", "strokeDropdown"]) {
                const d = find(n);
                const content = find("dropdownContent", d);
                verify(content.width <= d.width, n + " content is wider than its button");
            }
            // The bar's second row fits the window.
            const flex = find("secondRow");
            verify(flex.implicitWidth <= flex.width, "second row needs " + flex.implicitWidth);
        }

        function test_row_arithmetic_data() {
            // Ideal widths: a 40 (flexible), rule 9, b 120 (flexible), fixed 20; sum 189.
            return [
                { tag: "spare shared equally", width: 300, widths: [40 + 55.5, 9, 120 + 55.5, 20] },
                { tag: "exact", width: 189, widths: [40, 9, 120, 20] },
                { tag: "too narrow, proportional", width: 149, widths: [30, 9, 90, 20] },
                { tag: "far too narrow, clamped", width: 0, widths: [0, 9, 0, 20] },
            ];
        }

        function test_row_arithmetic(row) {
            plainRow.width = row.width;
            waitForRendering(top);
            let x = 0;
            for (let i = 0; i < plainRow.children.length; ++i) {
                const c = plainRow.children[i];
                fuzzyCompare(c.width, row.widths[i], 0.001);
                fuzzyCompare(c.x, x, 0.001);
                compare(c.height, c.implicitHeight);
                fuzzyCompare(c.y, (40 - c.implicitHeight) / 2, 0.001);
                x += c.width;
            }
            compare(plainRow.implicitWidth, 189);
            compare(plainRow.implicitHeight, 30);
            plainRow.width = 300;
        }

        function test_row_follows_ideal_width_changes() {
            plainRow.width = 300;
            const a = find("a", plainRow);
            a.implicitWidth = 60;
            waitForRendering(top);
            compare(plainRow.implicitWidth, 209);
            fuzzyCompare(a.width, 60 + (300 - 209) / 2, 0.001);
            a.FlexRow.flexible = false;
            waitForRendering(top);
            compare(a.width, 60);
            a.FlexRow.flexible = true;
            a.implicitWidth = 40;
        }

        function test_menu_widths_and_secondary_text() {
            const subRow = find("menuRow_sub", looseMenu);
            const sub = find("rowSub", subRow);
            compare(looseMenu.width, Math.max(150, 10 + subRow.implicitWidth));
            compare(subRow.width, looseMenu.width - 10);
            compare(sub.width, 108);
            verify(sub.truncated);
            compare(sub.elide, Text.ElideRight);
            // A name longer than the minimum widens the panel instead of being cut.
            const name = find("rowName", longMenu);
            verify(!name.truncated);
            compare(longMenu.width, 10 + 8 + name.implicitWidth + 9 + 8);
        }

        function test_category_menu_is_300_high() {
            view.open = Flyout.category;
            const menu = panelOf("categoryPlace");
            compare(menu.height, 300);
            compare(menu.width, 220);
        }

        function test_tall_menu_scrolls() {
            compare(tallMenu.height, 300);
            const flick = find("menuScroll", tallMenu);
            tryVerify(() => flick.contentHeight === 10 + 20 * 32 + 19 * 2);
            verify(flick.interactive);
            flick.contentY = flick.contentHeight - flick.height;
            const last = find("menuRow_c19", tallMenu);
            const bottom = last.mapToItem(tallMenu, 0, last.height).y;
            compare(bottom, 300 - 5);
        }

        // Picks a style from its menu, as a person does.
        function chooseStyle(key) {
            view.open = Flyout.style;
            const entry = find("menuRow_" + key, panelOf("stylePlace"));
            waitForRendering(view);
            mouseClick(entry);
            compare(view.open, "");
            tryCompare(find("stylePlace"), "item", null);
        }

        // Corners and stroke do nothing in the styles drawn without strokes: there they are
        // dimmed, take no click or Tab, and their tip says why; back in a stroked style they
        // are as before.
        function test_strokeless_styles_turn_corner_and_stroke_off_data() {
            return [
                { tag: "line", style: "line", reason: "" },
                { tag: "two-tone", style: "duo", reason: "" },
                { tag: "duotone", style: "duotone", reason: "Duotone icons are drawn without strokes",
                  next: "lineSwatch" },
                { tag: "fill", style: "solid", reason: "Fill icons are drawn without strokes", next: "mainSwatch" },
            ];
        }

        function test_strokeless_styles_turn_corner_and_stroke_off(row) {
            chooseStyle(row.style);
            const off = row.reason !== "";
            for (const name of ["cornerDropdown", "strokeDropdown"]) {
                const d = find(name);
                compare(d.enabled, !off, name);
                compare(d.opacity, off ? 0.45 : 1, name);
                // The still takes no input, which alone dims nothing.
                compare(findChild(still, name).opacity, off ? 0.45 : 1, "still " + name);
                compare(findChild(still, "styleDropdown").opacity, 1, "still styleDropdown");
                compare(d.Accessible.description, row.reason, name);
                const at = d.mapToItem(top, d.width / 2, d.height / 2);
                mouseMove(top, 5, top.height - 5);
                mouseMove(top, at.x, at.y);
                mouseClick(top, at.x, at.y);
                compare(view.open, off ? "" : name === "cornerDropdown" ? "corner" : "stroke", name);
                view.open = Flyout.none;
                const place = findChild(bar(), name + "Off");
                verify(place);
                compare(place.visible, off, name);
                if (off) {
                    // The reason shows where the pointer rests, and not while a menu is open.
                    const tip = findChild(place, "tip");
                    compare(tip.text, row.reason);
                    mouseMove(top, at.x + 1, at.y);
                    tryCompare(tip, "shown", true);
                    tryCompare(findChild(tip, "tipBubble"), "opacity", 1);
                    view.open = Flyout.size;
                    compare(tip.hidden, true);
                    view.open = Flyout.none;
                }
                mouseMove(top, 5, top.height - 5);
            }
            // Tab from the size dropdown passes over what is off.
            find("sizeDropdown").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(find(off ? row.next : "cornerDropdown").activeFocus);
            find("searchField").forceActiveFocus();
            chooseStyle("line");
            verify(find("cornerDropdown").enabled);
            verify(find("strokeDropdown").enabled);
        }

        function test_segment_backing_and_tip() {
            const backing = find("segmentBacking");
            verify(!backing.parent.visible);
            view.open = Flyout.category;
            verify(backing.parent.visible);
            compare(backing.color, Tokens.current.panel2);
            compare(findChild(find("categorySegment"), "tip").hidden, true);
            AppModel.search.categoryID = "shapes";
            compare(findChild(find("categorySegment"), "tip").text, "Showing Shapes");
            compare(find("categorySegment").Accessible.name, "Category, Shapes");
        }
    }
}
