// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The window by keyboard beyond the grid: the Tab order, the dropdowns' and the category's
// menus, the settings panel and its pages, the support menu, the colour picker and the tour.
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

    // A menu with a row that is off, for the keys' passing over it.
    MenuList {
        id: loose
        x: 400
        y: 600
        property string picked
        MenuRow { key: "a"; label: "A"; onTriggered: loose.picked = "a" }
        MenuRow { key: "b"; label: "B"; enabled: false; onTriggered: loose.picked = "b" }
        RowRule { key: "rule" }
        MenuRow { key: "c"; label: "C"; on: true; onTriggered: loose.picked = "c" }
        MenuRow { key: "d"; label: "D"; onTriggered: loose.picked = "d" }
    }


    PictavoTestCase {
        id: test
        name: "Tabs"

        function find(name) {
            const item = findChild(view, name);
            verify(item, "no item named " + name);
            return item;
        }
        function focused() {
            const item = top.Window.activeFocusItem;
            return item ? item.objectName : "";
        }
        // Presses the key until `name` has the focus, at most `limit` times.
        function tabTo(name, limit) {
            for (let i = 0; i < (limit || 20) && focused() !== name; ++i)
                keyClick(Qt.Key_Tab);
            compare(focused(), name);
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
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            AppModel.look.style = IconStyle.Line;
            AppModel.look.size = 20;
            AppModel.actions.codeFormat = CodeFormat.Svg;
            AppModel.look.colorHex = "";
            AppModel.look.colorAlpha = 1;
            tryCompare(find("colorPlace"), "item", null);
            find("searchBar").takeFocus();
            tryVerify(() => focused() === "searchField");
        }

        function cleanupTestCase() {
            AppModel.selection.lead = "";
            AppModel.look.style = IconStyle.Line;
            AppModel.app.theme = ThemePref.System;
        }

        function test_tabGoesRoundTheWindow_data() {
            const bar = ["searchField", "categorySegment", "styleDropdown", "sizeDropdown", "cornerDropdown",
                         "strokeDropdown"];
            const keys = ["settingsButton", "menuButton", "iconGrid"];
            return [
                { tag: "nothing selected", style: IconStyle.Line, selection: "",
                  order: bar.concat(["mainSwatch"], keys, ["searchField"]) },
                { tag: "an icon selected: the action bar", style: IconStyle.Line, selection: "arrows/arrow-up",
                  order: bar.concat(["mainSwatch"], keys, ["favouriteButton", "exportButton", "copyButton", "searchField"]) },
                { tag: "two colours: both swatches", style: IconStyle.Duo, selection: "",
                  order: bar.concat(["lineSwatch", "fillSwatch"], keys, ["searchField"]) },
            ];
        }

        function test_tabGoesRoundTheWindow(data) {
            AppModel.look.style = data.style;
            AppModel.selection.lead = data.selection;
            if (data.selection !== "")
                tryCompare(find("actionBar"), "reveal", 1);
            // The swatches' cross-fade.
            tryCompare(find("swatchPair"), "opacity", data.style === IconStyle.Duo ? 1 : 0);
            const forward = [focused()];
            for (let i = 1; i < data.order.length; ++i) {
                keyClick(Qt.Key_Tab);
                forward.push(focused());
            }
            compare(forward, data.order);
            const backward = [focused()];
            for (let i = 1; i < data.order.length; ++i) {
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
                backward.push(focused());
            }
            compare(backward, data.order.slice().reverse());
            // The keyboard put it there: the control shows its ring.
            keyClick(Qt.Key_Tab);
            compare(focused(), "categorySegment");
            verify(findChild(find("categorySegment"), "focusRing").visible);
        }

        function test_aDropdownsMenuByKeyboard_data() {
            return [
                { tag: "Return picks", open: Qt.Key_Space, close: Qt.Key_Return, style: IconStyle.Duo },
                { tag: "Escape keeps", open: Qt.Key_Return, close: Qt.Key_Escape, style: IconStyle.Line },
            ];
        }

        function test_aDropdownsMenuByKeyboard(data) {
            tabTo("styleDropdown");
            keyClick(data.open);
            compare(view.open, "style");
            tryVerify(() => focused() === "styleMenu", 1000, "the menu has the focus");
            const menu = find("styleMenu");
            compare(menu.keys.index, 0, "on the current choice, Line");
            keyClick(Qt.Key_Down);
            compare(menu.keys.index, 1);
            verify(menu.rows[1].keyCurrent);
            verify(findChild(menu.rows[1], "focusRing").visible);
            keyClick(data.close);
            compare(view.open, "");
            compare(AppModel.look.style, data.style);
            tryVerify(() => focused() === "styleDropdown", 1000, "the focus is back on the dropdown");
        }

        function test_menusPassOverRowsThatAreOff() {
            loose.picked = "";
            loose.keyboardStart();
            compare(loose.keys.index, 3, "starts on the current choice");
            keyClick(Qt.Key_Up);
            compare(loose.keys.index, 0, "the rule is no row, B is off");
            verify(!loose.rows[1].enabled);
            keyClick(Qt.Key_Up);
            compare(loose.keys.index, 0, "no wrapping");
            keyClick(Qt.Key_End);
            compare(loose.keys.index, 4);
            keyClick(Qt.Key_Home);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(loose.picked, "c");
            find("searchBar").takeFocus();
        }

        function test_theCategoryMenuScrollsToTheKeysRow() {
            tabTo("categorySegment");
            keyClick(Qt.Key_Return);
            compare(view.open, "category");
            tryVerify(() => focused() === "categoryMenu");
            const menu = find("categoryMenu");
            keyClick(Qt.Key_End);
            const last = menu.rows[menu.rows.length - 1];
            verify(last.keyCurrent);
            const bottom = last.mapToItem(menu.flick, 0, last.height).y;
            verify(bottom <= menu.flick.height, "the last row is in view");
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Return);
            compare(AppModel.search.categoryID, "later");
            compare(view.open, "");
            tryVerify(() => focused() === "categorySegment");
        }

        function test_theSettingsPanelByKeyboard() {
            tabTo("settingsButton");
            keyClick(Qt.Key_Return);
            compare(view.open, "settings");
            const panel = find("settingsPanel");
            tryVerify(() => focused() === "settingsPanel");
            compare(panel.keys.index, 0);
            keyClick(Qt.Key_Return);
            compare(panel.page, "format");
            compare(panel.keys.index, 1, "on the current format, SVG");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Space);
            compare(AppModel.actions.codeFormat, CodeFormat.React);
            keyClick(Qt.Key_Home);
            keyClick(Qt.Key_Return);
            compare(panel.page, "root", "Back");
            compare(panel.keys.index, 0);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(panel.page, "exportName");
            tryVerify(() => focused() === "patternField");
            keyClick(Qt.Key_End);
            keyClick("x");
            compare(AppModel.actions.exportPattern, "{name}-{style}x");
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Return);
            compare(panel.page, "root", "Return in the field goes back");
            compare(panel.keys.index, 1, "to the row it came from");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(panel.page, "language");
            compare(panel.keys.index, 1, "on the current choice, System");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Space);
            compare(AppModel.app.language, "en");
            keyClick(Qt.Key_Home);
            keyClick(Qt.Key_Return);
            compare(panel.page, "root", "Back");
            compare(panel.keys.index, 2, "to the language row");
            AppModel.app.language = "system";
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Return);
            compare(AppModel.app.theme, ThemePref.Dark);
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Return);
            compare(AppModel.app.theme, ThemePref.Light);
            keyClick(Qt.Key_Escape);
            compare(view.open, "");
            tryVerify(() => focused() === "settingsButton");
            compare(AppModel.actions.exportPattern, "{name}-{style}");
            AppModel.actions.codeFormat = CodeFormat.Svg;

            // Ctrl+, opens it for the keys too.
            find("searchBar").takeFocus();
            keyClick(Qt.Key_Comma, Qt.ControlModifier);
            compare(view.open, "settings");
            tryVerify(() => focused() === "settingsPanel");
            keyClick(Qt.Key_Escape);
        }

        function test_theSupportMenuAndTheTourByKeyboard() {
            tabTo("menuButton");
            keyClick(Qt.Key_Space);
            compare(view.open, "menu");
            const menu = find("supMenu");
            tryVerify(() => focused() === "supMenu");
            compare(menu.keys.index, 0);
            keyClick(Qt.Key_Return); // "Take the tour"
            compare(view.open, "");
            verify(AppModel.app.showOnboarding);
            tryVerify(() => focused() === "seeHowItWorks", 2000, "the tour's main button has the focus");
            const tour = findChild(view, "onboardingTour");
            keyClick(Qt.Key_Tab);
            compare(focused(), "skipOnboarding");
            keyClick(Qt.Key_Tab);
            compare(focused(), "modalClose");
            keyClick(Qt.Key_Tab);
            compare(focused(), "seeHowItWorks", "round the card, never behind it");
            keyClick(Qt.Key_Return);
            compare(tour.at, 0, "the welcome page has no Next for Return");
            keyClick(Qt.Key_Space);
            compare(tour.at, 1);
            tryVerify(() => focused() === "next");
            keyClick(Qt.Key_Right);
            compare(tour.at, 2);
            keyClick(Qt.Key_Left);
            compare(tour.at, 1);
            keyClick(Qt.Key_Return);
            compare(tour.at, 2, "Return is Next");
            keyClick(Qt.Key_Tab);
            compare(focused(), "modalClose");
            keyClick(Qt.Key_Tab);
            compare(focused(), "back");
            keyClick(Qt.Key_Space);
            compare(tour.at, 1, "Space presses the focused button");
            keyClick(Qt.Key_Escape);
            verify(!AppModel.app.showOnboarding);
            Fixture.setStored("onboarded", true);
        }

        function test_theColourPickerByKeyboard() {
            // The one swatch fades in after a two-colour style; hidden, it is no Tab stop.
            tryCompare(find("mainSwatch"), "opacity", 1);
            tabTo("mainSwatch");
            keyClick(Qt.Key_Space);
            compare(view.open, "color");
            const picker = find("colorPopover");
            tryVerify(() => focused() === "svSquare");
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Up, Qt.ShiftModifier);
            fuzzyCompare(picker.editor.s, 0.01, 1e-9);
            fuzzyCompare(picker.editor.v, 0.1, 1e-9);
            keyClick(Qt.Key_Tab);
            compare(focused(), "hueTrack");
            keyClick(Qt.Key_Right);
            fuzzyCompare(picker.editor.h, 0.01, 1e-9);
            keyClick(Qt.Key_Right, Qt.ShiftModifier);
            fuzzyCompare(picker.editor.h, 0.11, 1e-9);
            keyClick(Qt.Key_Tab);
            compare(focused(), "alphaTrack");
            keyClick(Qt.Key_Left);
            fuzzyCompare(AppModel.look.colorAlpha, 0.99, 1e-9);
            keyClick(Qt.Key_Left, Qt.ShiftModifier);
            fuzzyCompare(AppModel.look.colorAlpha, 0.89, 1e-9);
            keyClick(Qt.Key_Tab);
            compare(focused(), "alphaField");
            keyClick(Qt.Key_Tab);
            compare(focused(), "hexField");
            keyClick(Qt.Key_Tab);
            compare(focused(), "copyButton");
            keyClick(Qt.Key_Return);
            verify(picker.editor.copied);
            keyClick(Qt.Key_Tab);
            compare(focused(), "resetButton", "the colour is not the default: reset is there");
            keyClick(Qt.Key_Return);
            compare(AppModel.look.colorHex, "");
            compare(focused(), "svSquare", "the keys go on from the square");
            keyClick(Qt.Key_Escape);
            compare(view.open, "");
            tryVerify(() => focused() === "mainSwatch");
        }

        // What assistive technology is told about each control the keys reach.
        function test_everyControlSaysWhatItIs() {
            AppModel.selection.lead = "arrows/arrow-up";
            const expected = [
                ["searchField", Accessible.EditableText, "Search icons"],
                ["categorySegment", Accessible.ButtonMenu, "Category, All Categories"],
                ["styleDropdown", Accessible.ButtonMenu, "Style, Line"],
                ["sizeDropdown", Accessible.ButtonMenu, "Size, 20px"],
                ["cornerDropdown", Accessible.ButtonMenu, "Corner, Round"],
                ["strokeDropdown", Accessible.ButtonMenu, "Line thickness, 1.5px"],
                ["mainSwatch", Accessible.ButtonDropDown, "Colour"],
                ["settingsButton", Accessible.ButtonMenu, "Settings"],
                ["menuButton", Accessible.ButtonMenu, "Menu"],
                ["iconGrid", Accessible.List, "arrow up, 2 of 61"],
                ["actionBarView", Accessible.ToolBar, "arrow up"],
                ["exportButton", Accessible.Button, "Export"],
                ["copyButton", Accessible.Button, "Copy icon"],
            ];
            for (const [name, role, text] of expected) {
                const item = find(name);
                compare(item.Accessible.role, role, name);
                compare(item.Accessible.name, text, name);
            }
            // The panels and their rows.
            tabTo("settingsButton");
            keyClick(Qt.Key_Return);
            tryVerify(() => focused() === "settingsPanel");
            compare(find("settingsPanel").Accessible.role, Accessible.Dialog);
            compare(find("menuRow_fmt").Accessible.role, Accessible.MenuItem);
            compare(find("menuRow_fmt").Accessible.name, "Copy & export format");
            compare(find("menuRow_fmt").Accessible.description, "SVG");
            compare(find("themeSwitch").Accessible.name, "Theme");
            keyClick(Qt.Key_Escape);
            tabTo("mainSwatch");
            keyClick(Qt.Key_Return);
            tryVerify(() => focused() === "svSquare");
            compare(find("colorPopover").Accessible.role, Accessible.Dialog);
            compare(find("hueTrack").Accessible.role, Accessible.Slider);
            compare(find("alphaTrack").Accessible.description, "100 %");
            compare(find("svSquare").Accessible.description, "saturation 0 %, brightness 0 %");
            keyClick(Qt.Key_Escape);
        }

        function test_theTwoColourPickerStartsOnItsTab() {
            AppModel.look.style = IconStyle.Duo;
            tryCompare(find("swatchPair"), "opacity", 1);
            tabTo("fillSwatch");
            keyClick(Qt.Key_Return);
            tryVerify(() => focused() === "fillTab");
            compare(PickerState.channel, ColorChannel.Duo);
            keyClick(Qt.Key_Left);
            compare(focused(), "lineTab");
            keyClick(Qt.Key_Space);
            compare(PickerState.channel, ColorChannel.Main);
            keyClick(Qt.Key_Escape);
            tryVerify(() => focused() === "lineSwatch");
            PickerState.channel = ColorChannel.Main;
        }
    }
}
