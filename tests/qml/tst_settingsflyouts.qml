// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The settings panel and the support menu where the window shows them: below their keys in
// the controls bar, opened and closed through the window's one open flyout.
Item {
    id: host
    width: 600
    height: 760

    ContentView {
        id: view
        anchors.fill: parent
    }

    PictavoTestCase {
        name: "SettingsFlyouts"

        property var opened: []

        function initTestCase() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            AppModel.app.showOnboarding = false;
            AppModel.selection.lead = "";
            AppModel.app.theme = ThemePref.Light;
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
            Fixture.setDesktopDark(false);
            view.open = Flyout.none;
            opened = [];
            Support.opener = (url) => opened.push({ url: url, open: view.open });
        }

        function cleanup() {
            Support.opener = undefined;
            view.open = Flyout.none;
            tryVerify(() => !find("settingsPlace").item && !find("menuPlace").item);
        }

        function cleanupTestCase() {
            AppModel.app.theme = ThemePref.System;
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
        }

        function find(name, parent) {
            const item = findChild(parent || view, name);
            verify(item, "no item named " + name);
            return item;
        }

        function openPanel(button, place) {
            mouseClick(find(button));
            const p = find(place);
            tryVerify(() => p.item !== null && p.item.visible);
            return p.item;
        }

        function closeWithKey(button, place) {
            mouseClick(find(button));
            const p = find(place);
            tryVerify(() => p.item === null, 2000);
        }

        // The panel hangs below its key, right edges flush.
        function test_panels_hang_below_their_keys_data() {
            return [
                { tag: "settings", button: "settingsButton", place: "settingsPlace", width: 236 },
                { tag: "menu", button: "menuButton", place: "menuPlace", width: 184 },
            ];
        }

        function test_panels_hang_below_their_keys(row) {
            const panel = openPanel(row.button, row.place);
            const key = find(row.button);
            tryCompare(find(row.place), "reveal", 1); // the entrance scale has settled
            const k = key.mapToItem(view, 0, 0);
            const p = panel.mapToItem(view, 0, 0);
            compare(panel.width, row.width);
            compare(Math.round(p.x + panel.width), Math.round(k.x + key.width));
            compare(Math.round(p.y), Math.round(k.y + 39));
        }

        function test_reopening_starts_at_root_data() {
            return [
                { tag: "format", row: "menuRow_fmt" },
                { tag: "exportName", row: "menuRow_name" },
            ];
        }

        function test_reopening_starts_at_root(row) {
            let panel = openPanel("settingsButton", "settingsPlace");
            mouseClick(find(row.row, panel));
            compare(panel.page, row.tag);
            closeWithKey("settingsButton", "settingsPlace");
            panel = openPanel("settingsButton", "settingsPlace");
            compare(panel.page, "root");
            // Escape and the settings command do the same.
            mouseClick(find(row.row, panel));
            keyClick(Qt.Key_Escape);
            compare(view.open, Flyout.none);
            tryVerify(() => find("settingsPlace").item === null, 2000);
            CommandTable.command("settings").trigger();
            const place = find("settingsPlace");
            tryVerify(() => place.item !== null);
            compare(place.item.page, "root");
        }

        // The choice reaches every part of the window at once, the open panel included.
        function test_theme_recolours_the_window_data() {
            return [
                { tag: "dark", theme: "dark", pref: ThemePref.Dark, palette: "dark" },
                { tag: "light", theme: "light", pref: ThemePref.Light, palette: "light" },
            ];
        }

        function test_theme_recolours_the_window(row) {
            AppModel.app.theme = row.pref === ThemePref.Dark ? ThemePref.Light : ThemePref.Dark;
            const panel = openPanel("settingsButton", "settingsPlace");
            mouseClick(find("theme-" + row.theme, panel));
            const t = Tokens[row.palette];
            compare(find("background").color, t.bg);
            compare(find("barBackground").color, t.bg);
            compare(find("flyoutSurface", panel).color, t.fly);
            compare(AppModel.look.isDark, row.palette === "dark");
            compare(view.open, Flyout.settings);
        }

        function test_link_rows_close_the_menu_first_data() {
            return [
                { tag: "Visit website", url: Support.website },
                { tag: "Share on X", url: Support.shareAddress },
                { tag: "Request icon", url: Support.iconRequest },
            ];
        }

        function test_link_rows_close_the_menu_first(row) {
            const menu = openPanel("menuButton", "menuPlace");
            mouseClick(find("menuRow_" + row.tag, menu));
            compare(view.open, Flyout.none);
            compare(opened.length, 1);
            compare(opened[0].open, Flyout.none);
            compare(opened[0].url, row.url);
            tryVerify(() => find("menuPlace").item === null, 2000);
        }

        function test_tour_row_closes_and_starts_the_tour() {
            const menu = openPanel("menuButton", "menuPlace");
            mouseClick(find("menuRow_Take the tour", menu));
            compare(view.open, Flyout.none);
            compare(AppModel.app.showOnboarding, true);
        }

        // Twice in a row while the first check is out: one request, one answer.
        function test_check_for_updates_once() {
            const before = Feed.requests;
            Feed.reset();
            let menu = openPanel("menuButton", "menuPlace");
            mouseClick(find("menuRow_Check for updates", menu));
            compare(view.open, Flyout.none);
            verify(Feed.checking);
            tryVerify(() => find("menuPlace").item === null, 2000);
            menu = openPanel("menuButton", "menuPlace");
            mouseClick(find("menuRow_Check for updates", menu));
            compare(view.open, Flyout.none);
            tryCompare(Feed, "checking", false, 5000);
            compare(Feed.requests - before, 1);
            compare(Feed.alerts.length, 1);
        }
    }
}
