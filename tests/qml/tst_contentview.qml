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

    // An open panel stands in for any flyout: it must re-colour with the window.
    FlyoutStyle {
        id: panel
        width: 200
        height: 100
    }

    PictavoTestCase {
        id: test
        name: "ContentView"

        readonly property string iconId: "arrows/arrow-up"

        function find(name) {
            const item = findChild(view, name);
            verify(item, "no item named " + name);
            return item;
        }

        function initTestCase() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            AppModel.app.showOnboarding = false;
            view.open = Flyout.none;
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            AppModel.app.theme = ThemePref.Light;
            Fixture.setDesktopDark(false);
            Fixture.forget("onboarded");
        }

        function cleanupTestCase() {
            AppModel.app.theme = ThemePref.System;
            // Later files load catalogs too: no tour over their views.
            AppModel.app.showOnboarding = false;
            Fixture.setStored("onboarded", true);
        }

        // Escape: the first applicable rule wins and only that one.
        function test_escape_data() {
            return [
                { tag: "tour closes first, even over a flyout",
                  tour: true, open: "category", selection: iconId, query: "arrow",
                  expect: { tour: false, open: "category", selection: iconId, query: "arrow", onboarded: true } },
                { tag: "then the flyout",
                  tour: false, open: "style", selection: iconId, query: "arrow",
                  expect: { tour: false, open: "", selection: iconId, query: "arrow", onboarded: undefined } },
                { tag: "then the selection",
                  tour: false, open: "", selection: iconId, query: "arrow",
                  expect: { tour: false, open: "", selection: "", query: "arrow", onboarded: undefined } },
                { tag: "then the search text",
                  tour: false, open: "", selection: "", query: "arrow",
                  expect: { tour: false, open: "", selection: "", query: "", onboarded: undefined } },
                { tag: "search cleared even when empty",
                  tour: false, open: "", selection: "", query: "",
                  expect: { tour: false, open: "", selection: "", query: "", onboarded: undefined } },
            ];
        }

        function test_escape(row) {
            AppModel.search.query = row.query;
            AppModel.selection.lead = row.selection;
            view.open = row.open;
            AppModel.app.showOnboarding = row.tour;
            keyClick(Qt.Key_Escape);
            compare(AppModel.app.showOnboarding, row.expect.tour);
            compare(view.open, row.expect.open);
            compare(AppModel.selection.lead, row.expect.selection);
            compare(AppModel.search.query, row.expect.query);
            compare(Fixture.stored("onboarded"), row.expect.onboarded);
        }

        function test_escape_sequence() {
            AppModel.search.query = "arrow";
            AppModel.selection.lead = iconId;
            view.open = "size";
            keyClick(Qt.Key_Escape);
            compare(view.open, "");
            compare(AppModel.selection.lead, iconId);
            keyClick(Qt.Key_Escape);
            compare(AppModel.selection.lead, "");
            compare(AppModel.search.query, "arrow");
            keyClick(Qt.Key_Escape);
            compare(AppModel.search.query, "");
        }

        function test_settings_request_data() {
            return [
                { tag: "from the tour", tour: true, open: "", onboarded: true },
                { tag: "from the category menu", tour: false, open: "category", onboarded: undefined },
                { tag: "with nothing open", tour: false, open: "", onboarded: undefined },
            ];
        }

        function test_settings_request(row) {
            AppModel.app.showOnboarding = row.tour;
            view.open = row.open;
            CommandTable.command("settings").trigger();
            compare(AppModel.app.showOnboarding, false);
            compare(view.open, "settings");
            compare(Fixture.stored("onboarded"), row.onboarded);
        }

        // With a flyout open a click on an icon only closes the flyout; the next one selects.
        function test_dismiss_layer_eats_one_click() {
            const grid = find("gridView");
            let cell = null;
            tryVerify(() => {
                for (let i = 0; i < grid.contentItem.children.length; ++i) {
                    const c = grid.contentItem.children[i];
                    if (c.objectName === "iconCell" && c.iconId === iconId)
                        cell = c;
                }
                return cell !== null;
            });
            const at = cell.mapToItem(view, cell.width / 2, cell.height / 2);
            view.open = "category";
            const layer = find("dismissLayer");
            verify(layer.visible);
            mouseClick(view, at.x, at.y);
            compare(view.open, "");
            compare(AppModel.selection.lead, "", "the click went through the dismiss layer");
            verify(!layer.visible);
            mouseClick(view, at.x, at.y);
            compare(AppModel.selection.lead, iconId);
        }

        function test_toast_spacing_data() {
            return [
                { tag: "nothing selected", selection: "", spacing: 16 },
                { tag: "icon selected", selection: iconId, spacing: 78 },
                // The spacing follows the selection text, not whether the icon exists.
                { tag: "unknown id selected", selection: "gone/icon", spacing: 78 },
            ];
        }

        function test_toast_spacing(row) {
            AppModel.selection.lead = row.selection;
            AppModel.app.flash("Copied arrow-up");
            const toast = find("toast");
            tryCompare(toast, "opacity", 1);
            compare(find("toastText").text, "Copied arrow-up");
            tryCompare(view, "toastSpacing", row.spacing);
            const bottom = toast.mapToItem(view, 0, toast.height).y;
            compare(view.height - bottom, row.spacing);
            fuzzyCompare(toast.mapToItem(view, toast.width / 2, 0).x, view.width / 2, 0.5);
        }

        function test_states_data() {
            return [
                { tag: "missing catalog", catalog: "missing", query: "", shown: "failure",
                  text: "The icon catalog is missing from the app." },
                { tag: "undecodable catalog", catalog: "bad", query: "", shown: "failure",
                  text: "Could not read the icon catalog: " },
                { tag: "no match", catalog: "good", query: "zzzz", shown: "empty",
                  text: "No icons found" },
                { tag: "matches", catalog: "good", query: "arrow", shown: "iconGrid", text: "" },
            ];
        }

        function test_states(row) {
            loadCatalog(row.catalog);
            AppModel.search.query = row.query;
            const names = ["loading", "failure", "empty"];
            for (const name of names)
                compare(find(name).visible, name === row.shown, name);
            compare(find("grid").count, row.shown === "iconGrid" ? 1 : 0);
            if (row.shown === "failure") {
                const failure = find("failure");
                verify(failure.text.startsWith(row.text), failure.text);
                compare(failure.color, Tokens.current.muted);
                if (row.catalog === "bad")
                    verify(failure.text.length > row.text.length, "no reason given");
            } else if (row.shown === "empty") {
                compare(find("emptyTitle").text, "No icons found");
                compare(find("emptyHint").text, "Try another word, or All Categories.");
                compare(find("emptyHint").color, Tokens.current.muted);
            }
            loadCatalog("good");
        }

        function test_clearing_the_search_brings_the_grid_back() {
            AppModel.search.query = "zzzz";
            verify(find("empty").visible);
            compare(find("grid").count, 0);
            keyClick(Qt.Key_Escape);
            verify(!find("empty").visible);
            compare(find("grid").count, 1);
            verify(find("iconGrid"));
        }

        function test_action_bar_follows_the_selected_icon_data() {
            return [
                { tag: "catalog icon", selection: iconId, present: true },
                { tag: "id not in the catalog", selection: "gone/icon", present: false },
                { tag: "none", selection: "", present: false },
            ];
        }

        function test_action_bar_follows_the_selected_icon(row) {
            AppModel.selection.lead = row.selection;
            const bar = find("actionBar");
            compare(bar.present, row.present);
            tryCompare(bar, "visible", row.present);
        }

        function test_tour_overlay_and_blur() {
            verify(!view.modal);
            AppModel.app.showOnboarding = true;
            verify(view.modal);
            tryCompare(view, "blur", 8);
            tryCompare(find("onboarding"), "opacity", 1);
            keyClick(Qt.Key_Escape);
            tryCompare(view, "blur", 0);
            tryCompare(find("onboarding"), "visible", false);
        }

        function test_theme_repicks_tokens_data() {
            return [
                { tag: "forced dark", theme: ThemePref.Dark, desktopDark: false, dark: true },
                { tag: "forced light over a dark desktop", theme: ThemePref.Light, desktopDark: true, dark: false },
                { tag: "system, desktop dark", theme: ThemePref.System, desktopDark: true, dark: true },
                { tag: "system, desktop light", theme: ThemePref.System, desktopDark: false, dark: false },
            ];
        }

        function test_theme_repicks_tokens(row) {
            Fixture.setDesktopDark(row.desktopDark);
            AppModel.app.theme = row.theme;
            const expected = row.dark ? Tokens.dark : Tokens.light;
            verify(Tokens.current === expected);
            compare(AppModel.look.isDark, row.dark);
            compare(find("background").color, expected.bg);
            compare(findChild(panel, "flyoutSurface").color, expected.fly);
            compare(findChild(panel, "flyoutRing").border.color, expected.ring);
        }

        function test_theme_dark_to_system_on_a_dark_desktop_stays_dark() {
            Fixture.setDesktopDark(true);
            AppModel.app.theme = ThemePref.Dark;
            verify(Tokens.current === Tokens.dark);
            AppModel.app.theme = ThemePref.System;
            verify(Tokens.current === Tokens.dark);
            compare(AppModel.look.isDark, true);
            AppModel.app.theme = ThemePref.Light;
            verify(Tokens.current === Tokens.light);
            compare(AppModel.look.isDark, false);
        }
    }
}
