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

    Component {
        id: contentViewComponent
        ContentView {
            anchors.fill: parent
        }
    }

    PictavoTestCase {
        id: test
        name: "Onboarding"

        readonly property string welcomeBody: "Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start."

        function find(parent, name) {
            const item = findChild(parent, name);
            verify(item, "no item named " + name);
            return item;
        }

        function loadGenerated(icons, categories) {
            loadGeneratedCatalog(icons, categories, 10000);
            compare(AppModel.state, AppModel.Ready);
        }

        // Shows the tour and waits until it is built and settled on its first page.
        function openTour() {
            AppModel.app.showOnboarding = true;
            tryVerify(() => findChild(view, "onboardingTour") !== null, 2000, "the tour was not built");
            const tour = findChild(view, "onboardingTour");
            tryCompare(find(view, "onboarding"), "opacity", 1);
            return tour;
        }

        function waitClosed() {
            tryVerify(() => findChild(view, "onboardingTour") === null, 2000, "the tour stayed");
        }

        function visibleCopy(tour) {
            return find(tour, "copy" + tour.page);
        }

        function initTestCase() {
            loadGenerated(1250, 24);
        }

        function cleanupTestCase() {
            AppModel.app.showOnboarding = false;
            Fixture.setStored("onboarded", true);
            // Back to the shared fixture catalog for the files after this one.
            loadCatalog("good", 10000);
        }

        function init() {
            AppModel.app.showOnboarding = false;
            waitClosed();
            view.open = Flyout.none;
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            Fixture.forget("onboarded");
        }

        function cleanup() {
            AppModel.app.showOnboarding = false;
            waitClosed();
        }

        // The two counted texts follow the catalog: US-English grouping for icons, a plain
        // integer for categories.
        function test_counted_texts_data() {
            return [
                { tag: "1,250 icons in 24 categories", icons: 1250, categories: 24,
                  title: "1,250 icons, one shape each", count: "24" },
                { tag: "under a thousand", icons: 999, categories: 3,
                  title: "999 icons, one shape each", count: "3" },
                { tag: "one category", icons: 12, categories: 1,
                  title: "12 icons, one shape each", count: "1" },
            ];
        }

        function test_counted_texts(row) {
            loadGenerated(row.icons, row.categories);
            try {
                const tour = openTour();
                tour.at = 1;
                compare(findChild(visibleCopy(tour), "title").text, row.title);
                tour.at = 3;
                compare(findChild(visibleCopy(tour), "title").text, "Organized the way you think");
                compare(findChild(visibleCopy(tour), "body").text, row.count
                        + " categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.");
            } finally {
                cleanup();
                loadGenerated(1250, 24);
            }
        }

        function test_pages_in_order() {
            const tour = openTour();
            const titles = ["Welcome to Pictavo", "1,250 icons, one shape each",
                "Find any icon in a keystroke", "Organized the way you think",
                "Line, two-tone, duotone and fill", "Dial it in to the pixel",
                "Recolor to match your palette", "Copy, drag or export"];
            const flyouts = ["", "", "", "category", "style", "size", "color", ""];
            compare(tour.steps.length, 8);
            for (let i = 0; i < titles.length; ++i) {
                compare(tour.steps[i].title, titles[i]);
                compare(tour.steps[i].welcome, i === 0);
                compare(tour.steps[i].shot, i === 7 ? "end" : "top");
                compare(tour.steps[i].flyout, flyouts[i]);
            }
            compare(findChild(visibleCopy(tour), "body").text, welcomeBody);
            // The tools named are the ones people here paste and drop into.
            verify(tour.steps[1].body.includes("pastes into Figma, Inkscape or code ready to use"));
            verify(tour.steps[7].body.includes("straight into Figma, Inkscape or your file manager."));
            // An index past the end shows the last page.
            tour.at = 12;
            compare(tour.page, 7);
            compare(findChild(visibleCopy(tour), "title").text, "Copy, drag or export");
        }

        function test_welcome_and_back() {
            const tour = openTour();
            verify(find(tour, "welcomeFooter").visible);
            verify(!find(tour, "stepFooter").visible);
            verify(find(tour, "welcomeHero").visible);
            mouseClick(find(tour, "seeHowItWorks"));
            compare(tour.at, 1);
            verify(find(tour, "stepFooter").visible);
            verify(!find(tour, "welcomeFooter").visible);
            tryVerify(() => findChild(tour, "panelShot") !== null);
            mouseClick(find(tour, "back"));
            compare(tour.at, 0);
            verify(find(tour, "welcomeFooter").visible);
            verify(!find(tour, "stepFooter").visible, "dots on the welcome page");
            compare(AppModel.app.showOnboarding, true);
        }

        function test_dots_data() {
            return [1, 3, 7].map(page => ({ tag: "page " + page, page: page }));
        }

        function test_dots(row) {
            const tour = openTour();
            tour.at = row.page;
            const dots = find(tour, "dots");
            compare(dots.Accessible.name, "Step " + row.page + " of 7");
            let count = 0;
            for (let i = 1; i <= 7; ++i) {
                const dot = find(dots, "dot" + i);
                ++count;
                const current = i === row.page;
                tryCompare(dot, "width", current ? 18 : 7);
                compare(dot.height, 7);
                tryCompare(dot, "color", current ? Tokens.current.accent : Tokens.current.line);
            }
            compare(count, 7);
            verify(findChild(dots, "dot8") === null);
        }

        // Return: nothing on the welcome page, Next on the others, closing on the last.
        function test_return_key() {
            const tour = openTour();
            keyClick(Qt.Key_Return);
            compare(tour.at, 0);
            tour.at = 1;
            for (let page = 1; page < 7; ++page) {
                compare(find(tour, "next").text, "Next");
                keyClick(Qt.Key_Return);
                compare(tour.at, page + 1);
                compare(AppModel.app.showOnboarding, true);
            }
            compare(find(tour, "next").text, "Get started");
            compare(Fixture.stored("onboarded"), undefined);
            keyClick(Qt.Key_Return);
            compare(AppModel.app.showOnboarding, false);
            compare(Fixture.stored("onboarded"), true);
            waitClosed();
        }

        // Every way out closes the tour and marks it done.
        function test_closing_data() {
            return [
                { tag: "Skip onboarding", page: 0, how: "skipOnboarding" },
                { tag: "Get started", page: 7, how: "next" },
                { tag: "close button", page: 4, how: "modalClose" },
                { tag: "scrim", page: 2, how: "scrim" },
                { tag: "Escape", page: 5, how: "escape" },
                { tag: "Settings command", page: 3, how: "settings" },
            ];
        }

        function test_closing(row) {
            const tour = openTour();
            tour.at = row.page;
            if (row.how === "escape") {
                keyClick(Qt.Key_Escape);
            } else if (row.how === "settings") {
                CommandTable.command("settings").trigger();
                compare(view.open, "settings");
            } else if (row.how === "scrim") {
                // Beside the card, on the dimmed window.
                const card = find(tour, "modalCard");
                const p = card.mapToItem(view, 0, card.height / 2);
                mouseClick(view, p.x / 2, p.y);
            } else {
                const button = find(tour, row.how);
                mouseClick(button, button.width / 2, button.height / 2);
            }
            compare(AppModel.app.showOnboarding, false);
            compare(Fixture.stored("onboarded"), true);
            // Typing goes to the search field again, without a click first.
            tryVerify(() => find(view, "searchField").activeFocus, 1000, "the search field has the focus");
            keyClick(Qt.Key_B);
            compare(AppModel.search.query, "b");
            AppModel.search.query = "";
            waitClosed();
            tryCompare(view, "blur", 0);
        }

        // Typing while the tour shows reaches neither the search field nor the grid behind it.
        function test_typing_behind_the_tour_leaves_the_search_alone() {
            AppModel.search.query = "";
            const field = find(view, "searchField");
            field.forceActiveFocus();
            openTour();
            verify(!field.activeFocus);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_E);
            compare(AppModel.search.query, "");
            keyClick(Qt.Key_Escape);
            waitClosed();
        }

        // Behind the scrim nothing lights up: no cell hover, no key hover, no tip.
        function test_nothing_behind_the_tour_reacts_to_the_pointer() {
            const tour = openTour();
            const card = find(tour, "modalCard");
            const key = find(view, "settingsButton");
            const k = key.mapToItem(view, key.width / 2, key.height / 2);
            const spots = [k, Qt.point(card.mapToItem(view, 0, 0).x / 2, view.height - 80)];
            for (const p of spots) {
                mouseMove(view, p.x, p.y);
                wait(Motion.tipDelay + 50);
                verify(!key.hover, "the settings key stays unlit");
                const cells = findChild(view, "gridView").contentItem.children;
                for (let i = 0; i < cells.length; ++i)
                    if (cells[i].objectName === "iconCell")
                        verify(!cells[i].hover, "cell " + cells[i].iconId + " stays unlit");
                verify(!findChild(key, "tip").shown, "no tip behind the tour");
            }
            mouseMove(view, view.width - 2, view.height - 2);
        }

        function test_clicks_on_the_card_stay_on_the_card() {
            const tour = openTour();
            const card = find(tour, "modalCard");
            mouseClick(card, card.width / 2, 300);
            compare(AppModel.app.showOnboarding, true);
            compare(Fixture.stored("onboarded"), undefined);
        }

        // Shown again, even mid-fade, it starts at the welcome page; "onboarded" stays.
        function test_reopening_starts_at_welcome() {
            let tour = openTour();
            tour.at = 5;
            keyClick(Qt.Key_Escape);
            compare(Fixture.stored("onboarded"), true);
            AppModel.app.showOnboarding = true;
            tour = findChild(view, "onboardingTour");
            if (tour)
                compare(tour.at, 0);
            waitClosedOrOpen();
            tour = openTour();
            compare(tour.at, 0);
            compare(Fixture.stored("onboarded"), true);
            keyClick(Qt.Key_Escape);
            waitClosed();
            tour = openTour();
            compare(tour.at, 0);
            compare(find(tour, "modalShell").shown, true);
        }

        function waitClosedOrOpen() {
            tryCompare(find(view, "onboarding"), "opacity", 1);
        }

        // The mock grid takes the first 36 icons of the catalog, whatever the search; the last
        // page selects the 15th under the action bar only when there is one.
        function test_mock_grid_data() {
            return [
                { tag: "fewer than 15 icons", icons: 10, cells: 10, selected: -1 },
                { tag: "exactly 15 icons", icons: 15, cells: 15, selected: 14 },
                { tag: "more than 36 icons", icons: 40, cells: 36, selected: 14 },
            ];
        }

        function test_mock_grid(row) {
            loadGenerated(row.icons, 2);
            try {
                AppModel.search.query = "icon-3"; // the mock ignores the filter
                const tour = openTour();
                tour.at = 7;
                tryVerify(() => findChild(find(tour, "shot7"), "panelShot") !== null);
                const shot = find(find(tour, "shot7"), "panelShot");
                verify(!shot.enabled, "the mock takes input");
                verify(shot.Accessible.ignored);
                const grid = find(shot, "mockGrid");
                const cells = [];
                for (let i = 0; i < grid.children.length; ++i)
                    if (grid.children[i].objectName === "iconCell")
                        cells.push(grid.children[i]);
                compare(cells.length, row.cells);
                for (let i = 0; i < cells.length; ++i) {
                    compare(cells[i].iconId, "cat-" + (i < Math.ceil(row.icons / 2) ? 0 : 1) + "/icon-" + i);
                    compare(cells[i].selected, i === row.selected, "cell " + i);
                }
                const bar = findChild(shot, "mockActionBar");
                if (row.selected < 0) {
                    verify(bar === null, "an action bar with nothing selected");
                } else {
                    verify(bar);
                    compare(bar.iconId, "cat-" + (14 < Math.ceil(row.icons / 2) ? 0 : 1) + "/icon-14");
                    compare(bar.width, 440);
                }
                // The top shots show the page's flyout open in a bar drawn in mock mode.
                tour.at = 3;
                tryVerify(() => findChild(find(tour, "shot3"), "mockControls") !== null);
                const controls = find(find(tour, "shot3"), "mockControls");
                compare(controls.mock, true);
                compare(controls.open, "category");
                compare(AppModel.selection.lead, "", "the mock selected a real icon");
            } finally {
                cleanup();
                AppModel.search.query = "";
                loadGenerated(1250, 24);
            }
        }

        // The mock window is 440 × 400 scaled to 320 wide: 20 below the top for the first
        // pages, its bottom 20 above the picture's bottom on the last.
        function test_mock_placement_data() {
            return [
                { tag: "top", page: 2, y: 20, fade: true },
                { tag: "end", page: 7, y: 236 - 20 - 400 * 320 / 440, fade: false },
            ];
        }

        function test_mock_placement(row) {
            const tour = openTour();
            tour.at = row.page;
            const holder = find(tour, "shot" + row.page);
            tryVerify(() => findChild(holder, "panelShot") !== null);
            const shot = find(holder, "panelShot");
            compare(shot.width, 360);
            compare(shot.height, 236);
            const mock = find(shot, "mockWindow");
            compare(mock.width, 440);
            compare(mock.height, 400);
            fuzzyCompare(mock.y, row.y, 0.001);
            fuzzyCompare(mock.x, 20, 0.001);
            const corner = mock.mapToItem(shot, 440, 400);
            fuzzyCompare(corner.x, 340, 0.001);
            fuzzyCompare(corner.y, row.y + 290.909, 0.001);
            compare(find(shot, "shotFade").visible, row.fade);
        }

        // Quitting with the tour still open must not mark it done.
        function test_quitting_leaves_onboarded_unset() {
            const other = createTemporaryObject(contentViewComponent, top);
            verify(other);
            AppModel.app.showOnboarding = true;
            tryVerify(() => findChild(other, "onboardingTour") !== null);
            const tour = findChild(other, "onboardingTour");
            tour.at = 4;
            other.destroy();
            wait(0);
            compare(Fixture.stored("onboarded"), undefined);
        }

        function test_card_layout() {
            const tour = openTour();
            const card = find(tour, "modalCard");
            tryCompare(card, "entrance", 1);
            compare(card.width, 360);
            compare(find(tour, "picture").height, 236);
            verify(find(tour, "copy").height >= 128);
            const close = find(tour, "modalClose");
            compare(close.width, 36);
            compare(close.x + close.width, 360 + 14);
            compare(close.y, -14);
            compare(close.Accessible.name, "Close");
            compare(find(tour, "scrim").color, Qt.rgba(12 / 255, 14 / 255, 20 / 255, 0.22));
            // Centred in the window, and the window behind is hidden from assistive technology.
            const centre = card.mapToItem(view, card.width / 2, card.height / 2);
            fuzzyCompare(centre.x, view.width / 2, 1);
            fuzzyCompare(centre.y, view.height / 2, 1);
            verify(find(view, "scene").Accessible.ignored);
            // The labels of Back and Next are at least 88 wide and 34 high.
            tour.at = 1;
            for (const name of ["back", "next"]) {
                const button = find(tour, name);
                verify(button.width >= 88, name + " " + button.width);
                compare(button.height, 34);
            }
        }
    }
}
