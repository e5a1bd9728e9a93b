// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The settings panel and the support menu on their own, as the controls bar shows them.
Item {
    id: host
    width: 400
    height: 500

    // Stands in for the controls bar's open flyout.
    property string openFlyout: ""

    Component {
        id: settingsComponent
        SettingsPanel {
            x: 20
            y: 20
        }
    }

    Component {
        id: menuComponent
        SupMenu {
            id: supMenu
            x: 20
            y: 20
            open: host.openFlyout
            onOpenChanged: host.openFlyout = supMenu.open
        }
    }

    PictavoTestCase {
        id: test
        name: "SettingsPanel"

        property var panel: null

        function initTestCase() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
            AppModel.app.theme = ThemePref.Light;
            Fixture.setDesktopDark(false);
            panel = createTemporaryObject(settingsComponent, host);
            verify(panel);
        }

        function cleanupTestCase() {
            AppModel.app.theme = ThemePref.System;
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.actions.exportPattern = "{name}-{style}";
        }

        function find(name) {
            const item = findChild(panel, name);
            verify(item, "no item named " + name);
            return item;
        }

        function shown(name) {
            const item = find(name);
            return item.visible;
        }

        function onPage(page, name) {
            const item = findChild(find("page-" + page), name);
            verify(item, "no item named " + name + " on " + page);
            return item;
        }

        function rowSub(name) {
            return findChild(find("menuRow_" + name), "rowSub").text;
        }

        function test_root_page_data() {
            return [
                { tag: "svg", format: CodeFormat.Svg, label: "SVG" },
                { tag: "vue", format: CodeFormat.Vue, label: "Vue" },
            ];
        }

        // The root page reads the model, whatever was chosen before it opened.
        function test_root_page(row) {
            AppModel.actions.codeFormat = row.format;
            compare(panel.page, "root");
            compare(rowSub("fmt"), row.label);
            compare(rowSub("name"), "{name}-{style}");
            verify(shown("page-root"));
            verify(!shown("page-format"));
            verify(!shown("page-exportName"));
        }

        // The name keeps its whole width; the value gets what is left, cut with an ellipsis,
        // and never runs into the name.
        function test_value_never_over_the_name_data() {
            return [
                { tag: "React Native", row: "fmt", set: { codeFormat: CodeFormat.ReactNative } },
                { tag: "long pattern", row: "name", set: { exportPattern: "{name}-{style}-exported-icon-{name}" } },
                { tag: "short value", row: "fmt", set: { codeFormat: CodeFormat.Svg } },
            ];
        }

        function test_value_never_over_the_name(row) {
            for (const key in row.set)
                AppModel.actions[key] = row.set[key];
            const r = find("menuRow_" + row.row);
            const name = findChild(r, "rowName");
            const sub = findChild(r, "rowSub");
            waitForRendering(panel);
            verify(!name.truncated);
            compare(name.width, name.implicitWidth);
            verify(sub.x >= name.x + name.width + 9, "the value starts " + (sub.x - name.x - name.width) + " after the name");
            verify(sub.x + sub.width <= r.width - 8 + 0.01);
            compare(sub.truncated, sub.implicitWidth > sub.width);
        }

        function test_format_choice_data() {
            return [
                { tag: "React Native", id: "react-native", format: CodeFormat.ReactNative, label: "React Native" },
                { tag: "React", id: "react", format: CodeFormat.React, label: "React" },
                { tag: "Vue", id: "vue", format: CodeFormat.Vue, label: "Vue" },
                { tag: "SVG", id: "svg", format: CodeFormat.Svg, label: "SVG" },
                { tag: "React + TypeScript", id: "react-ts", format: CodeFormat.ReactTs, label: "React + TypeScript" },
                { tag: "Svelte", id: "svelte", format: CodeFormat.Svelte, label: "Svelte" },
                { tag: "Solid", id: "solid", format: CodeFormat.Solid, label: "Solid" },
                { tag: "Angular", id: "angular", format: CodeFormat.Angular, label: "Angular" },
                { tag: "SVG data URI", id: "data-uri", format: CodeFormat.DataUri, label: "SVG data URI" },
                { tag: "Sprite symbol", id: "symbol", format: CodeFormat.Symbol, label: "Sprite symbol" },
            ];
        }

        // The existing four keep their places; the component formats follow in this order.
        function test_format_list_order() {
            compare(ExportFormats.cases.map(c => c.id),
                    ["svg", "react", "react-native", "vue", "react-ts", "svelte", "solid", "angular",
                     "data-uri", "symbol"]);
            mouseClick(find("menuRow_fmt"));
            let previous = null;
            for (const c of ExportFormats.cases) {
                const row = onPage("format", "menuRow_" + c.id);
                compare(findChild(row, "rowName").text, c.label);
                if (previous)
                    verify(row.mapToItem(previous, 0, 0).y > 0, c.id + " comes below the one before");
                previous = row;
            }
        }

        function test_language_choice_data() {
            return [
                { tag: "de", code: "de", label: "Deutsch" },
                { tag: "ja", code: "ja", label: "日本語" },
                { tag: "zh_CN", code: "zh_CN", label: "简体中文" },
                { tag: "en", code: "en", label: "English" },
                { tag: "system", code: "system", label: "System" },
            ];
        }

        // Each language by its own name; the choice is stored for the next start, which the
        // page says, and this run keeps the language it started with.
        function test_language_choice(row) {
            AppModel.app.language = row.code === "system" ? "de" : "system";
            const started = AppModel.app.startLanguage;
            mouseClick(find("menuRow_language"));
            compare(panel.page, "language");
            verify(shown("page-language") && !shown("page-root"));
            compare(onPage("language", "detailTitle").text, "Language");
            compare(onPage("language", "hintText").text, "Applies after a restart.");
            const choice = onPage("language", "menuRow_" + row.code);
            compare(choice.label, row.label);
            mouseClick(choice);
            compare(AppModel.app.language, row.code);
            compare(Fixture.stored("language"), row.code);
            compare(AppModel.app.startLanguage, started);
            for (const code of ["system", "en", "de", "fr", "es", "ja", "zh_CN"])
                compare(onPage("language", "menuRow_" + code).on, code === row.code, code);
            mouseClick(onPage("language", "backButton"));
            compare(panel.page, "root");
            compare(rowSub("language"), row.label);
            AppModel.app.language = "system";
        }

        function test_format_choice(row) {
            AppModel.actions.codeFormat = row.format === CodeFormat.Svg ? CodeFormat.Vue : CodeFormat.Svg;
            mouseClick(find("menuRow_fmt"));
            compare(panel.page, "format");
            verify(shown("page-format") && !shown("page-root"));
            compare(onPage("format", "detailTitle").text, "Copy & export format");
            compare(onPage("format", "hintText").text, "Used by Export, and by Copy with several icons selected.");

            const choice = onPage("format", "menuRow_" + row.id);
            mouseClick(choice);
            compare(AppModel.actions.codeFormat, row.format);
            compare(Fixture.stored("codeFormat"), row.id);
            // The page stays and the highlight moves at once, to exactly this row.
            compare(panel.page, "format");
            for (const c of ExportFormats.cases)
                compare(onPage("format", "menuRow_" + c.id).on, c.id === row.id, c.id);
            compare(findChild(choice, "rowBackground").color, Tokens.current.sel);

            mouseClick(onPage("format", "backButton"));
            compare(panel.page, "root");
            compare(rowSub("fmt"), row.label);
        }

        function openPatternPage(extension) {
            mouseClick(find("menuRow_name"));
            compare(panel.page, "exportName");
            compare(onPage("exportName", "detailTitle").text, "File export name");
            compare(onPage("exportName", "hintText").text,
                    "Tokens {name}, {style}. For example {name}-{style} exports bell-line." + (extension || "svg") + ".");
            const field = find("patternField");
            tryVerify(() => field.activeFocus);
            return field;
        }

        // The example is the file the chosen format writes.
        function test_pattern_hint_names_the_formats_file_data() {
            return [
                { tag: "svg", format: CodeFormat.Svg, extension: "svg" },
                { tag: "react", format: CodeFormat.React, extension: "jsx" },
                { tag: "vue", format: CodeFormat.Vue, extension: "vue" },
                { tag: "angular", format: CodeFormat.Angular, extension: "ts" },
            ];
        }

        function test_pattern_hint_names_the_formats_file(row) {
            AppModel.actions.codeFormat = row.format;
            openPatternPage(row.extension);
        }

        // Every keystroke reaches the model and the store; the root row shows the result.
        function test_typing_the_pattern() {
            const field = openPatternPage();
            compare(field.text, "{name}-{style}");
            field.cursorPosition = field.text.length;
            keyClick("-");
            compare(AppModel.actions.exportPattern, "{name}-{style}-");
            keyClick("x");
            compare(AppModel.actions.exportPattern, "{name}-{style}-x");
            compare(Fixture.stored("exportPattern"), "{name}-{style}-x");
            mouseClick(onPage("exportName", "backButton"));
            compare(rowSub("name"), "{name}-{style}-x");
        }

        function test_clearing_stores_an_empty_pattern() {
            const field = openPatternPage();
            field.selectAll();
            keyClick(Qt.Key_Backspace);
            compare(field.text, "");
            compare(AppModel.actions.exportPattern, "");
            compare(Fixture.stored("exportPattern"), "");
            mouseClick(onPage("exportName", "backButton"));
            compare(rowSub("name"), "");
        }

        // A pattern changed elsewhere shows in an open field.
        function test_field_follows_the_model() {
            const field = openPatternPage();
            AppModel.actions.exportPattern = "{style}/{name}";
            compare(field.text, "{style}/{name}");
        }

        function test_theme_choice_data() {
            return [
                { tag: "light on a dark desktop", theme: "light", pref: ThemePref.Light, desktopDark: true, dark: false },
                { tag: "dark on a light desktop", theme: "dark", pref: ThemePref.Dark, desktopDark: false, dark: true },
                { tag: "system on a dark desktop", theme: "system", pref: ThemePref.System, desktopDark: true, dark: true },
                { tag: "system on a light desktop", theme: "system", pref: ThemePref.System, desktopDark: false, dark: false },
            ];
        }

        function test_theme_choice(row) {
            Fixture.setDesktopDark(row.desktopDark);
            AppModel.app.theme = row.pref === ThemePref.Dark ? ThemePref.Light : ThemePref.Dark;
            mouseClick(find("theme-" + row.theme));
            compare(AppModel.app.theme, row.pref);
            compare(Fixture.stored("theme"), row.theme);
            compare(Tokens.isDark, row.dark);
            // The open panel re-colours with the window.
            compare(find("flyoutSurface").color, (row.dark ? Tokens.dark : Tokens.light).fly);

            let lit = 0;
            for (const theme of ["light", "dark", "system"]) {
                const button = find("theme-" + theme);
                const on = theme === row.theme;
                compare(findChild(button, "themeHighlight").visible, on, theme);
                compare(button.Accessible.selected, on, theme);
                compare(findChild(button, "themeGlyph").color, on ? Tokens.current.txt : Tokens.current.muted, theme);
                lit += on ? 1 : 0;
            }
            compare(lit, 1);
        }

        // Under system, the window keeps following the desktop after the choice.
        function test_system_follows_the_desktop() {
            mouseClick(find("theme-system"));
            Fixture.setDesktopDark(true);
            compare(find("flyoutSurface").color, Tokens.dark.fly);
            Fixture.setDesktopDark(false);
            compare(find("flyoutSurface").color, Tokens.light.fly);
        }

        function test_theme_buttons_explain_themselves_data() {
            return [
                { tag: "light", word: "Light", glyph: "sun" },
                { tag: "dark", word: "Dark", glyph: "moon" },
                { tag: "system", word: "System", glyph: "desktop" },
            ];
        }

        function test_theme_buttons_explain_themselves(row) {
            const button = find("theme-" + row.tag);
            compare(button.Accessible.name, row.word + " theme");
            const glyph = findChild(button, "themeGlyph");
            compare(glyph.name, row.glyph);
            compare(glyph.size, 14);
            compare(glyph.fallback, "questionmark");
            const tip = findChild(button, "tip");
            compare(tip.text, row.word);
            compare(tip.edge, Qt.AlignHCenter);
            mouseMove(button, 10, 10);
            tryCompare(tip, "shown", true);
            mouseMove(host, 390, 490);
            compare(tip.shown, false);
        }

        // Page state is the panel's own: a new panel starts at the root page.
        function test_reopening_starts_at_root_data() {
            return [ { tag: "format", row: "fmt" }, { tag: "exportName", row: "name" } ];
        }

        function test_reopening_starts_at_root(row) {
            mouseClick(find("menuRow_" + row.row));
            compare(panel.page, row.tag);
            panel.destroy();
            panel = createTemporaryObject(settingsComponent, host);
            compare(panel.page, "root");
            verify(find("menuRow_fmt").visible);
        }
    }

    PictavoTestCase {
        name: "SupMenu"

        property var menu: null
        property var opened: []

        function init() {
            host.openFlyout = Flyout.menu;
            opened = [];
            // Record what would go to the browser, and whether the menu had closed by then.
            Support.opener = (url) => opened.push({ url: url, open: host.openFlyout });
            menu = createTemporaryObject(menuComponent, host);
            verify(menu);
        }

        function cleanup() {
            Support.opener = undefined;
            AppModel.app.showOnboarding = false;
        }

        function row(name) {
            const item = findChild(menu, "menuRow_" + name);
            verify(item, "no row " + name);
            return item;
        }

        // Every row's outline glyph draws from its path text, at 16 with a 1.8 stroke.
        function test_row_glyphs_draw() {
            for (const name of ["Take the tour", "Check for updates", "Visit website", "Share on X", "Request icon"]) {
                const glyph = findChild(row(name), "pluginGlyph");
                verify(glyph, name);
                compare(glyph.size, 16, name);
                compare(glyph.stroke, 1.8, name);
                tryCompare(glyph, "shown", "plugin");
            }
        }

        function test_rows_in_order() {
            const names = ["Take the tour", "Check for updates", "Visit website", "Share on X", "Request icon"];
            let y = -1;
            for (const name of names) {
                const r = row(name);
                compare(r.label, name);
                compare(r.on, false);
                compare(r.sub, "");
                verify(r.mapToItem(menu, 0, 0).y > y, name + " is below the row before it");
                y = r.mapToItem(menu, 0, 0).y;
            }
            const sep = findChild(menu, "advSep");
            const sepY = sep.mapToItem(menu, 0, 0).y;
            verify(sepY > row("Check for updates").mapToItem(menu, 0, 0).y);
            verify(sepY < row("Visit website").mapToItem(menu, 0, 0).y);
            compare(menu.width, 184);
        }

        function test_link_rows_close_the_menu_first_data() {
            return [
                { tag: "Visit website", url: Support.website },
                { tag: "Share on X", url: Support.shareAddress },
                { tag: "Request icon", url: Support.iconRequest },
            ];
        }

        function test_link_rows_close_the_menu_first(data) {
            mouseClick(row(data.tag));
            compare(host.openFlyout, Flyout.none);
            compare(opened.length, 1);
            compare(opened[0].open, Flyout.none);
            compare(opened[0].url, data.url);
        }

        function test_share_link_carries_the_website_and_the_line() {
            const share = Support.shareAddress;
            verify(share.startsWith("https://x.com/intent/post?"), share);
            verify(share.indexOf("url=" + encodeURIComponent(Support.website)) > 0, share);
            verify(share.endsWith("&text=One%20shape%20each.%20Sharp%20at%20every%20size.%20%E2%9C%A6"), share);
        }

        // Only web pages go to the browser; the menu still closes.
        function test_only_web_addresses_open_data() {
            return [
                { tag: "https", address: "https://example.org/a?b=c", opens: true },
                { tag: "http", address: "http://example.org/", opens: true },
                { tag: "javascript", address: "javascript:alert(1)", opens: false },
                { tag: "file", address: "file:///etc/passwd", opens: false },
                { tag: "no host", address: "https://", opens: false },
                { tag: "not an address", address: "just words", opens: false },
                { tag: "empty", address: "", opens: false },
            ];
        }

        function test_only_web_addresses_open(data) {
            menu.openURL(data.address);
            compare(host.openFlyout, Flyout.none);
            compare(opened.length, data.opens ? 1 : 0);
        }

        function test_tour_row() {
            mouseClick(row("Take the tour"));
            compare(host.openFlyout, Flyout.none);
            compare(AppModel.app.showOnboarding, true);
        }

        // A second click while the first check runs starts nothing new.
        function test_check_for_updates_starts_one_check() {
            const before = Feed.requests;
            Feed.reset();
            mouseClick(row("Check for updates"));
            compare(host.openFlyout, Flyout.none);
            verify(Feed.checking);
            host.openFlyout = Flyout.menu;
            menu = createTemporaryObject(menuComponent, host);
            mouseClick(row("Check for updates"));
            compare(host.openFlyout, Flyout.none);
            tryCompare(Feed, "checking", false, 5000);
            compare(Feed.requests - before, 1);
            compare(Feed.alerts, ["You’re up to date"]);
        }

        function test_version_line() {
            const line = findChild(menu, "versionLine");
            compare(line.text, "Pictavo v" + Support.version);
            verify(Support.version !== "");
            verify(line.selectByMouse);
            verify(line.readOnly);
            line.selectAll();
            compare(line.selectedText, line.text);
            const credit = findChild(menu, "iconCredit");
            compare(credit.text, "Icons: Solar by 480 Design, CC BY 4.0");
            compare(credit.font.pointSize, line.font.pointSize);
        }
    }
}
