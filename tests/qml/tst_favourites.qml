// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// Favourites and recent icons in the window: adding and removing them from the context menu,
// the action bar's star, Ctrl+D and many icons at once; the star on favourite cells; the
// recent list's order and cap; the two entries of the category menu, their counts and the
// lists they show, search inside them, their empty states, ids the catalog lacks, and
// "Clear Recent".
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
        name: "Favourites"

        function find(name, root) {
            const item = findChild(root || view, name);
            verify(item, "no item named " + name);
            return item;
        }

        // Both lists empty, ids of other catalogs included: the next test starts clean.
        function forgetLists() {
            AppModel.lists.toggleFavourites(AppModel.lists.favouriteIds());
            const stored = Fixture.stored("favourites");
            for (const id of (stored === undefined ? [] : [].concat(stored)))
                AppModel.lists.setFavourite(id, false);
            AppModel.lists.clearRecent();
        }

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
            AppModel.look.style = IconStyle.Line;
            AppModel.look.size = 20;
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            view.open = Flyout.none;
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            forgetLists();
            compare(AppModel.lists.favouriteCount, 0);
            compare(AppModel.lists.recentCount, 0);
            mouseMove(top, top.width - 2, top.height - 2);
        }

        function cleanup() {
            view.open = Flyout.none;
            AppModel.search.categoryID = "";
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            forgetLists();
        }

        function cleanupTestCase() {
            loadCatalog("good");
            AppModel.app.theme = ThemePref.System;
        }

        function grid() {
            return find("gridView");
        }

        function cell(id) {
            let found = null;
            tryVerify(() => {
                const items = grid().contentItem.children;
                for (let i = 0; i < items.length; ++i)
                    if (items[i].objectName === "iconCell" && items[i].iconId === id && items[i].visible)
                        found = items[i];
                return found !== null;
            }, 2000, "no cell for " + id);
            return found;
        }

        // The ids of the grid's rows, in order.
        function shownIds() {
            const icons = find("iconGrid").icons;
            const ids = [];
            for (let i = 0; i < icons.count; ++i)
                ids.push(icons.idAt(i));
            return ids;
        }

        function centre(item) {
            return item.mapToItem(top, item.width / 2, item.height / 2);
        }

        function clickCentre(item) {
            mouseClick(item, item.width / 2, item.height / 2);
        }

        function stored(key) {
            const v = Fixture.stored(key);
            return v === undefined ? [] : [].concat(v);
        }

        function menuEntry(menu, name) {
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).objectName === name || menu.itemAt(i).action?.objectName === name)
                    return menu.itemAt(i);
            return null;
        }

        function openIconMenu(id) {
            const at = centre(cell(id));
            mouseClick(top, at.x, at.y, Qt.RightButton);
            const menu = find("iconGrid").menu;
            tryCompare(menu, "opened", true);
            compare(menu.iconId, id);
            return menu;
        }

        function openCategoryMenu() {
            view.open = Flyout.category;
            const menu = find("categoryPlace").item;
            verify(menu);
            return menu;
        }

        function test_contextMenuAddsAndRemoves() {
            AppModel.selection.lead = "arrows/arrow-00";
            let menu = openIconMenu("arrows/arrow-up");
            let entry = menu.itemAt(menu.count - 1);
            compare(entry.text, "Add to Favourites");
            clickCentre(entry);
            tryCompare(menu, "opened", false);
            verify(AppModel.lists.isFavourite("arrows/arrow-up"));
            compare(stored("favourites"), ["arrows/arrow-up"], "stored at once");
            compare(AppModel.selection.lead, "arrows/arrow-00", "the menu's icon, not the selection");

            menu = openIconMenu("arrows/arrow-up");
            entry = menu.itemAt(menu.count - 1);
            compare(entry.text, "Remove from Favourites");
            clickCentre(entry);
            tryCompare(menu, "opened", false);
            verify(!AppModel.lists.isFavourite("arrows/arrow-up"));
            compare(stored("favourites"), []);
        }

        function test_starButtonSaysWhich() {
            AppModel.selection.lead = "arrows/arrow-up";
            const star = find("favouriteButton");
            const tip = find("favouriteTip", star);
            tryCompare(find("actionBar"), "reveal", 1);
            compare(tip.text, "Add to Favourites");
            compare(star.Accessible.name, "Add to Favourites");
            compare(find("favouriteGlyph", star).filled, false);
            mouseMove(star, star.width / 2, star.height / 2);
            tryCompare(tip, "shown", true);
            clickCentre(star);
            verify(AppModel.lists.isFavourite("arrows/arrow-up"));
            compare(tip.text, "Remove from Favourites");
            compare(find("favouriteGlyph", star).filled, true);
            clickCentre(star);
            verify(!AppModel.lists.isFavourite("arrows/arrow-up"));
            compare(tip.text, "Add to Favourites");
        }

        function test_ctrlDToggles() {
            keyClick(Qt.Key_D, Qt.ControlModifier);
            compare(AppModel.lists.favouriteCount, 0, "nothing selected, nothing added");
            AppModel.selection.lead = "shapes/shape-01";
            keyClick(Qt.Key_D, Qt.ControlModifier);
            compare(AppModel.lists.favouriteIds(), ["shapes/shape-01"]);
            AppModel.selection.lead = "arrows/arrow-02";
            keyClick(Qt.Key_D, Qt.ControlModifier);
            compare(AppModel.lists.favouriteIds(), ["shapes/shape-01", "arrows/arrow-02"], "in the order added");
            keyClick(Qt.Key_D, Qt.ControlModifier);
            compare(AppModel.lists.favouriteIds(), ["shapes/shape-01"]);
        }

        // Several icons at once: all added unless every one is a favourite, then all removed.
        function test_manyAtOnce() {
            AppModel.lists.setFavourite("ui/ui-00", true);
            AppModel.lists.toggleFavourites(["arrows/arrow-03", "ui/ui-00", "shapes/shape-04"]);
            compare(AppModel.lists.favouriteIds(), ["ui/ui-00", "arrows/arrow-03", "shapes/shape-04"]);
            compare(stored("favourites"), ["ui/ui-00", "arrows/arrow-03", "shapes/shape-04"]);
            AppModel.lists.toggleFavourites(["shapes/shape-04", "ui/ui-00"]);
            compare(AppModel.lists.favouriteIds(), ["arrows/arrow-03"]);
        }

        // The star shows on a favourite's tile while hovered or selected, in the secondary ink.
        function test_starMarkOnHoverAndSelectionOnly() {
            AppModel.lists.setFavourite("arrows/arrow-up", true);
            const fav = cell("arrows/arrow-up");
            const other = cell("arrows/arrow-00");
            const mark = find("favouriteMark", fav);
            compare(mark.count, 0, "at rest the grid stays calm");
            let at = centre(fav);
            mouseMove(top, at.x, at.y);
            tryCompare(mark, "count", 1);
            tryVerify(() => mark.itemAt(0) !== null);
            const star = mark.itemAt(0);
            compare(star.color, Tokens.current.muted);
            tryCompare(star, "shown", "plugin");
            // In the tile's top right corner.
            const tile = find("tile", fav);
            compare(star.mapToItem(tile, star.width, 0).x, tile.width - 5);
            compare(star.mapToItem(tile, 0, 0).y, 5);
            at = centre(other);
            mouseMove(top, at.x, at.y);
            tryCompare(mark, "count", 0);
            compare(find("favouriteMark", other).count, 0, "not a favourite");
            AppModel.selection.lead = "arrows/arrow-up";
            compare(mark.count, 1);
            AppModel.lists.setFavourite("arrows/arrow-up", false);
            compare(mark.count, 0);
        }

        function test_recentOrderAndCap() {
            loadGeneratedCatalog(60, 3);
            try {
                // Icon k is in category k % 3.
                const id = (k) => "cat-" + Math.floor(k / 20) + "/icon-" + k;
                for (let k = 0; k < 50; ++k)
                    AppModel.actions.copyIcon(id(k));
                let recent = AppModel.lists.recentIds();
                compare(recent.length, 48);
                compare(recent[0], id(49), "newest first");
                compare(recent[47], id(2), "the oldest fell off");
                compare(stored("recent").length, 48);
                AppModel.actions.copyPNG(id(10));
                recent = AppModel.lists.recentIds();
                compare(recent.length, 48, "no repeats");
                compare(recent[0], id(10));
                compare(recent.indexOf(id(10), 1), -1);
                compare(recent[47], id(2));

                AppModel.search.collection = Search.Recent;
                tryVerify(() => shownIds().length === 48);
                compare(shownIds(), AppModel.lists.recentIds());
                const menu = openCategoryMenu();
                compare(find("rowSub", find("menuRow__recent", menu)).text, "48");
            } finally {
                AppModel.search.collection = Search.Category;
                loadCatalog("grid-catalog.json");
            }
        }

        function test_menuEntriesAndCounts() {
            AppModel.lists.setFavourite("shapes/shape-02", true);
            AppModel.lists.setFavourite("arrows/arrow-up", true);
            AppModel.actions.copyIcon("ui/ui-01");
            const menu = openCategoryMenu();
            const names = [];
            for (let i = 0; i < 4; ++i)
                names.push(menu.rows[i].key);
            compare(names, ["_favourites", "_recent", "_lists", "_all"], "above the categories, then a rule");
            const favRow = find("menuRow__favourites", menu);
            const recentRow = find("menuRow__recent", menu);
            compare(find("rowName", favRow).text, "Favourites");
            compare(find("rowSub", favRow).text, "2");
            compare(find("rowName", recentRow).text, "Recent");
            compare(find("rowSub", recentRow).text, "1");
            compare(find("collectionGlyph", favRow).collection, IconCollection.Favourites);
            compare(find("collectionGlyph", recentRow).collection, IconCollection.Recent);
            tryCompare(find("collectionGlyph", favRow), "shown", "plugin");
            const rule = find("menuRow__lists", menu);
            verify(find("rowRule", rule).visible);
            compare(rule.height, 7);
            verify(find("menuRow__all", menu).on);

            waitForRendering(view);
            clickCentre(favRow);
            compare(AppModel.search.collection, Search.Favourites);
            compare(AppModel.search.categoryID, "");
            compare(view.open, "");
            tryCompare(find("categoryPlace"), "item", null);
            tryVerify(() => shownIds().length === 2);
            compare(shownIds(), ["shapes/shape-02", "arrows/arrow-up"], "in the order added");

            // The search field's segment names it.
            const segment = find("categorySegment");
            compare(find("tip", segment).text, "Showing Favourites");
            compare(segment.Accessible.name, "Category, Favourites");
            verify(find("segmentCollectionGlyph", segment).visible);
            verify(!find("categoryGlyph", segment).visible);

            const again = openCategoryMenu();
            verify(find("menuRow__favourites", again).on);
            verify(!find("menuRow__all", again).on);
            waitForRendering(view);
            clickCentre(find("menuRow__recent", again));
            compare(AppModel.search.collection, Search.Recent);
            tryVerify(() => shownIds().length === 1);
            compare(find("tip", segment).text, "Showing Recent");
            compare(find("segmentCollectionGlyph", segment).collection, IconCollection.Recent);

            // A category leaves the list; so does All Categories.
            const third = openCategoryMenu();
            waitForRendering(view);
            clickCentre(find("menuRow_shapes", third));
            compare(AppModel.search.collection, Search.Category);
            compare(AppModel.search.categoryID, "shapes");
            verify(find("categoryGlyph", segment).visible);
            AppModel.search.collection = Search.Favourites;
            const fourth = openCategoryMenu();
            waitForRendering(view);
            clickCentre(find("menuRow__all", fourth));
            compare(AppModel.search.collection, Search.Category);
            compare(find("tip", segment).text, "Showing All Categories");
        }

        // Recent reorders as icons are used; favourites follow their toggles.
        function test_listsFollowTheirChanges() {
            AppModel.actions.copyIcon("arrows/arrow-00");
            AppModel.actions.copyIcon("arrows/arrow-01");
            AppModel.search.collection = Search.Recent;
            tryVerify(() => shownIds().length === 2);
            compare(shownIds(), ["arrows/arrow-01", "arrows/arrow-00"]);
            AppModel.actions.copyIcon("arrows/arrow-00");
            compare(shownIds(), ["arrows/arrow-00", "arrows/arrow-01"]);

            AppModel.search.collection = Search.Favourites;
            AppModel.lists.setFavourite("ui/ui-02", true);
            tryVerify(() => shownIds().length === 1);
            AppModel.selection.lead = "ui/ui-02";
            keyClick(Qt.Key_D, Qt.ControlModifier);
            tryVerify(() => AppModel.search.visibleCount === 0);
            verify(find("empty").visible);
        }

        function test_searchInsideTheLists() {
            for (const id of ["ui/search", "arrows/arrow-up", "shapes/shape-05", "arrows/arrow-up-right"])
                AppModel.lists.setFavourite(id, true);
            AppModel.search.collection = Search.Favourites;
            AppModel.search.query = "arrow";
            tryVerify(() => shownIds().length === 2);
            compare(shownIds(), ["arrows/arrow-up", "arrows/arrow-up-right"]);
            AppModel.search.query = "arrow-up-right";
            tryVerify(() => shownIds().length === 1);
            compare(shownIds(), ["arrows/arrow-up-right"], "the best rank first");
            AppModel.search.query = "zzzz";
            tryVerify(() => find("empty").visible);
            compare(find("emptyTitle").text, "No icons found");
            compare(find("emptyHint").text, "Try another word, or All Categories.");
            AppModel.search.query = "";
            tryVerify(() => shownIds().length === 4);

            AppModel.actions.copyIcon("shapes/shape-05");
            AppModel.actions.copyIcon("ui/search");
            AppModel.search.collection = Search.Recent;
            AppModel.search.query = "shape";
            tryVerify(() => shownIds().length === 1);
            compare(shownIds(), ["shapes/shape-05"]);
        }

        function test_emptyLists_data() {
            return [
                { tag: "favourites", collection: Search.Favourites, title: "No favourites yet",
                  hint: "Right-click an icon and choose Add to Favourites, or press Ctrl+D." },
                { tag: "recent", collection: Search.Recent, title: "No recent icons",
                  hint: "Icons you copy, save, export or drag show up here." },
                { tag: "favourites, with a search", collection: Search.Favourites, query: "arrow",
                  title: "No favourites yet",
                  hint: "Right-click an icon and choose Add to Favourites, or press Ctrl+D." },
            ];
        }

        function test_emptyLists(row) {
            AppModel.search.collection = row.collection;
            AppModel.search.query = row.query || "";
            tryVerify(() => find("empty").visible);
            compare(findChild(view, "iconGrid"), null);
            compare(find("emptyTitle").text, row.title);
            compare(find("emptyHint").text, row.hint);
        }

        // Ids the catalog lacks stay stored, are not shown or counted, and come back with a
        // catalog that has them.
        function test_idsMissingFromTheCatalog() {
            // As another program or an older catalog left them.
            Fixture.setStored("favourites", ["gone/icon", "arrows/arrow-up", "ui/ui-03"]);
            AppModel.selection.lead = "shapes/shape-00";
            keyClick(Qt.Key_D, Qt.ControlModifier);
            compare(AppModel.lists.favouriteIds(), ["arrows/arrow-up", "ui/ui-03", "shapes/shape-00"]);
            compare(stored("favourites"), ["gone/icon", "arrows/arrow-up", "ui/ui-03", "shapes/shape-00"]);
            compare(AppModel.lists.favouriteCount, 3);

            loadCatalog("good");
            try {
                compare(AppModel.lists.favouriteIds(), ["arrows/arrow-up"]);
                compare(AppModel.lists.favouriteCount, 1);
                AppModel.search.collection = Search.Favourites;
                tryVerify(() => shownIds().length === 1);
                compare(find("rowSub", find("menuRow__favourites", openCategoryMenu())).text, "1");
            } finally {
                view.open = Flyout.none;
                AppModel.search.collection = Search.Category;
                loadCatalog("grid-catalog.json");
            }
            compare(AppModel.lists.favouriteIds(), ["arrows/arrow-up", "ui/ui-03", "shapes/shape-00"]);
            compare(stored("favourites")[0], "gone/icon");
        }

        function test_clearRecentFromTheRecentEntry() {
            AppModel.actions.copyIcon("arrows/arrow-up");
            AppModel.actions.copyIcon("arrows/arrow-00");
            const menu = openCategoryMenu();
            const row = find("menuRow__recent", menu);
            waitForRendering(view);
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton);
            tryCompare(menu.recentMenu, "opened", true);
            compare(view.open, Flyout.category, "the category menu stays");
            compare(AppModel.search.collection, Search.Category, "a secondary click does not choose the entry");
            const entry = menu.recentMenu.itemAt(0);
            compare(entry.text, "Clear Recent");
            clickCentre(entry);
            tryCompare(menu.recentMenu, "opened", false);
            compare(AppModel.lists.recentCount, 0);
            compare(Fixture.stored("recent"), undefined);
            tryCompare(find("rowSub", find("menuRow__recent", find("categoryPlace").item)), "text", "0");
        }

        function test_clearRecentFromTheSupportMenu() {
            AppModel.actions.copyIcon("arrows/arrow-up");
            AppModel.lists.setFavourite("arrows/arrow-up", true);
            view.open = Flyout.menu;
            const menu = find("menuPlace").item;
            verify(menu);
            waitForRendering(view);
            clickCentre(find("menuRow_Clear Recent", menu));
            compare(view.open, "");
            compare(AppModel.lists.recentCount, 0);
            compare(AppModel.lists.favouriteIds(), ["arrows/arrow-up"], "favourites stay");
        }
    }
}
