// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The icon grid on the grid fixture catalog: 20 arrows, 20 shapes, 20 interface icons, one
// more. Layout, the sticky header and fade, the cells' clicks, menu, chip and accessibility.
Item {
    id: top
    width: 600
    height: 200

    IconGrid {
        id: grid
        width: top.width
        height: top.height
    }

    // A cell's image on its own, for the hand-over between looks and icons.
    IconImage {
        id: loose
        width: 20
        height: 20
        model: AppModel
    }

    SignalSpy {
        id: looseImage
        target: loose
        signalName: "hasImageChanged"
    }

    SignalSpy {
        id: toastSpy
        target: AppModel.app
        signalName: "toastChanged"
    }

    PictavoTestCase {
        id: test
        name: "IconGrid"

        function initTestCase() {
            AppModel.app.theme = ThemePref.Light;
            AppModel.look.style = IconStyle.Line;
            AppModel.look.size = 20;
            loadCatalog("grid-catalog.json");
            compare(AppModel.state, AppModel.Ready);
        }

        function init() {
            top.width = 600;
            AppModel.selection.lead = "";
            AppModel.search.query = "";
            AppModel.search.categoryID = "";
            AppModel.actions.codeFormat = CodeFormat.Svg;
            grid.menu.close();
            scrollTo(0);
            mouseMove(top, top.width - 2, top.height - 2);
        }

        function cleanupTestCase() {
            AppModel.app.theme = ThemePref.System;
        }

        function scrollTo(offset) {
            grid.view.contentY = grid.view.originY + offset;
        }

        function cell(id) {
            let found = null;
            tryVerify(() => {
                const items = grid.view.contentItem.children;
                for (let i = 0; i < items.length; ++i)
                    if (items[i].objectName === "iconCell" && items[i].iconId === id && items[i].visible)
                        found = items[i];
                return found !== null;
            }, 2000, "no cell for " + id);
            return found;
        }

        function centre(item) {
            return item.mapToItem(top, item.width / 2, item.height / 2);
        }

        // Widths W = width - 24: n is the largest with n·62 + (n − 1)·6 ≤ W.
        function test_columns_data() {
            return [
                { tag: "narrower than one column", width: 40, columns: 1, column: 16 },
                { tag: "one column below 130", width: 100, columns: 1, column: 76 },
                { tag: "one column, capped at 96", width: 153, columns: 1, column: 96 },
                { tag: "two columns from W 130", width: 154, columns: 2, column: 62 },
                { tag: "the default window", width: 600, columns: 8, column: 66.75 },
                { tag: "a wide window", width: 1000, columns: 14, column: 64.142857 },
                { tag: "many columns", width: 1200, columns: 17, column: 63.529412 },
            ];
        }

        function test_columns(data) {
            top.width = data.width;
            grid.view.forceLayout();
            compare(grid.columns, data.columns);
            fuzzyCompare(grid.column, data.column, 0.0001);
            const first = cell("arrows/arrow-up-right");
            fuzzyCompare(first.width, data.column, 0.0001);
            compare(first.height, first.width);
            // The block is centred within the 12-point padding.
            const W = data.width - 24;
            const block = data.columns * grid.column + (data.columns - 1) * 6;
            fuzzyCompare(first.mapToItem(grid, 0, 0).x, 12 + (W - block) / 2, 0.01);
            compare(first.mapToItem(grid, 0, 0).y, 0, "no top padding");
            if (data.columns > 1) {
                const second = cell("arrows/arrow-up");
                fuzzyCompare(second.mapToItem(grid, 0, 0).x - first.mapToItem(grid, 0, 0).x,
                             grid.column + 6, 0.01);
            }
        }

        // At 600 points a row is 66.75 high and 72.75 apart; rows 0–1 and half of row 2 are
        // arrows, row 3 shapes, row 5 interface icons.
        function test_headerAndFade_data() {
            return [
                { tag: "at rest", offset: 0, scrolled: false, header: "" },
                { tag: "2 points: fade, no header yet", offset: 2, scrolled: true, header: "" },
                { tag: "3 points: the first row's category", offset: 3, scrolled: true, header: "Arrows" },
                { tag: "first row still 8.75 below the top", offset: 58, scrolled: true, header: "Arrows" },
                { tag: "first row at 8: the next row, resting below the top", offset: 58.75, scrolled: true, header: "Arrows" },
                { tag: "a row resting 3.75 below the top after 5 wheel notches", offset: 5 * 72, scrolled: true, header: "Interface" },
                { tag: "the next row's top just below the top", offset: 4 * 72.75 - 1, scrolled: true, header: "Shapes" },
                { tag: "the leftmost of a mixed row", offset: 2 * 72.75 + 5, scrolled: true, header: "Arrows" },
                { tag: "row 3", offset: 3 * 72.75 + 3, scrolled: true, header: "Shapes" },
                { tag: "row 5", offset: 5 * 72.75 + 10, scrolled: true, header: "Interface" },
            ];
        }

        function test_headerAndFade(data) {
            scrollTo(data.offset);
            compare(grid.scrolled, data.scrolled);
            compare(grid.headerShown, data.header !== "");
            const fade = findChild(grid, "topFade");
            tryCompare(fade, "opacity", data.scrolled ? 1 : 0);
            const header = findChild(grid, "stickyHeader");
            tryCompare(header, "opacity", data.header !== "" ? 1 : 0);
            if (data.header !== "") {
                compare(findChild(grid, "stickyHeaderText").text, data.header);
                compare(header.y, 8);
            }
        }

        function test_combineRule() {
            const a = { cat: "a", minY: -10, maxY: 20 };
            const b = { cat: "b", minY: -10, maxY: 20 };
            const low = { cat: "c", minY: 50, maxY: 80 };
            const gone = { cat: "d", minY: -60, maxY: 8 };
            compare(grid.combine(null, null), null);
            compare(grid.combine(null, gone), null, "a bottom at 8 or above never counts");
            compare(grid.combine(null, a).cat, "a");
            compare(grid.combine(a, b).cat, "a", "the first of one row");
            compare(grid.combine(low, a).cat, "a", "the smaller bottom wins");
            compare(grid.combine(a, low).cat, "a");
        }

        // Scrolled to the end, the last row's tiles end 30 points above the bottom, 76 with the
        // action bar (the cells' own 6-point gap is part of it).
        function test_bottomPaddingFollowsSelection_data() {
            return [
                { tag: "nothing selected", selection: "", padding: 30 },
                { tag: "action bar", selection: "arrows/arrow-up", padding: 76 },
            ];
        }

        function test_bottomPaddingFollowsSelection(data) {
            AppModel.selection.lead = data.selection;
            tryCompare(grid, "bottomPadding", data.padding);
            const end = () => Math.max(0, grid.view.contentHeight + grid.view.bottomMargin - grid.view.height);
            scrollTo(end());
            let bottom = -1;
            tryVerify(() => {
                const items = grid.view.contentItem.children;
                for (let i = 0; i < items.length; ++i)
                    if (items[i].objectName === "iconCell" && items[i].visible)
                        bottom = Math.max(bottom, items[i].mapToItem(grid, 0, items[i].height).y);
                return bottom > 0;
            });
            fuzzyCompare(grid.height - bottom, data.padding, 0.01);
            AppModel.selection.lead = "";
            tryCompare(grid, "bottomPadding", 30);
        }

        function test_clicks() {
            const up = cell("arrows/arrow-up");
            let at = centre(up);
            mouseClick(top, at.x, at.y);
            compare(AppModel.selection.lead, "arrows/arrow-up");
            verify(findChild(up, "selectionRing").visible);
            mouseMove(top, top.width - 2, top.height - 2);
            compare(findChild(up, "tile").color, Tokens.current.sel);
            mouseClick(top, at.x, at.y);
            compare(AppModel.selection.lead, "", "clicking the selected icon deselects it");
            mouseClick(top, at.x, at.y);
            const other = cell("arrows/arrow-00");
            at = centre(other);
            mouseClick(top, at.x, at.y);
            compare(AppModel.selection.lead, "arrows/arrow-00", "another click moves the selection");
        }

        function test_doubleClickSelectsAndCopiesOnce_data() {
            return [
                { tag: "unselected", before: "" },
                { tag: "already selected", before: "arrows/arrow-up" },
            ];
        }

        function test_doubleClickSelectsAndCopiesOnce(data) {
            AppModel.selection.lead = data.before;
            const up = cell("arrows/arrow-up");
            const at = centre(up);
            AppModel.app.flash("before");
            toastSpy.clear();
            mouseDoubleClickSequence(top, at.x, at.y);
            compare(AppModel.selection.lead, "arrows/arrow-up");
            compare(toastSpy.count, 1, "copied once");
            compare(AppModel.app.toast, "Copied arrow-up");
        }

        // Right-clicking another icon while the menu is open: the menu is for the icon that
        // shows hovered, and only that one does.
        function test_contextMenuFollowsTheHighlight() {
            const a = cell("arrows/arrow-up");
            const b = cell("arrows/arrow-02");
            const pa = centre(a);
            const pb = centre(b);
            mouseMove(top, pa.x, pa.y);
            tryCompare(a, "hover", true);
            mouseClick(top, pa.x, pa.y, Qt.RightButton);
            tryCompare(grid.menu, "opened", true);
            compare(grid.menu.iconId, "arrows/arrow-up");
            // Pointing elsewhere while it is open leaves the highlight on the menu's icon.
            mouseMove(top, pb.x, pb.y);
            verify(a.hover && !b.hover, "the menu's icon keeps the highlight");
            mouseClick(top, pb.x, pb.y, Qt.RightButton);
            tryCompare(grid.menu, "opened", true);
            const shown = [a, b].filter((c) => c.hover).map((c) => c.iconId);
            compare(shown, [grid.menu.iconId], "the highlighted icon is the menu's");
            grid.menu.close();
            tryCompare(grid.menu, "opened", false);
            mouseMove(top, pb.x + 1, pb.y);
            tryCompare(b, "hover", true);
            compare(a.hover, false, "no stale highlight after the menu");
            mouseMove(top, top.width - 2, top.height - 2);
        }

        function test_contextMenu() {
            AppModel.selection.lead = "arrows/arrow-00";
            const up = cell("arrows/arrow-up");
            const at = centre(up);
            mouseClick(top, at.x, at.y, Qt.RightButton);
            const menu = grid.menu;
            tryCompare(menu, "opened", true);
            compare(menu.iconId, "arrows/arrow-up");
            compare(AppModel.selection.lead, "arrows/arrow-00", "opening the menu keeps the selection");
            const texts = [];
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).objectName.endsWith("Separator") ? "-" : menu.itemAt(i).text);
            compare(texts, ["Copy SVG", "Copy as PNG", "-", "Save SVG…", "Save PNG…", "-", "Add to Favourites"]);
            toastSpy.clear();
            const copy = menu.itemAt(0);
            mouseClick(copy, copy.width / 2, copy.height / 2);
            compare(AppModel.app.toast, "Copied arrow-up");
            tryCompare(menu, "opened", false);
            mouseClick(top, at.x, at.y, Qt.RightButton);
            tryCompare(menu, "opened", true);
            const png = menu.itemAt(1);
            mouseClick(png, png.width / 2, png.height / 2);
            compare(AppModel.app.toast, "Copied arrow-up as PNG (80 px)");
            compare(AppModel.selection.lead, "arrows/arrow-00");
        }

        // No drawing for the line style at 20: an empty tile that still selects and has its menu.
        function test_emptyTile() {
            AppModel.search.query = "blank";
            const blank = cell("ui/blank");
            const image = findChild(blank, "iconImage");
            waitForRendering(blank);
            compare(image.hasImage, false);
            const at = centre(blank);
            mouseClick(top, at.x, at.y);
            compare(AppModel.selection.lead, "ui/blank");
            mouseClick(top, at.x, at.y, Qt.RightButton);
            tryCompare(grid.menu, "opened", true);
            compare(grid.menu.iconId, "ui/blank");
            grid.menu.close();
            // Its actions do nothing: no toast.
            toastSpy.clear();
            blank.doubleClick();
            compare(toastSpy.count, 0);
            compare(AppModel.selection.lead, "ui/blank");
        }

        function test_iconDrawnAtSizeTimesRatio() {
            const up = cell("arrows/arrow-up");
            const image = findChild(up, "iconImage");
            tryCompare(image, "hasImage", true);
            compare(image.width, 20);
            compare(image.pixelWidth, Math.round(20 * Screen.devicePixelRatio));
            AppModel.look.size = 24;
            tryCompare(image, "pixelWidth", Math.round(24 * Screen.devicePixelRatio));
            compare(image.width, 24);
            AppModel.look.size = 20;
        }

        // Every column lands the bitmap on whole device pixels, whatever the width's fractions
        // and the scroll offset: the window shows the crisp raster itself, not a resampled one.
        function test_iconsLandOnWholePixels_data() {
            return [
                { tag: "600 points (66.75 columns)", width: 600, offset: 0,
                  ids: ["arrows/arrow-up-right", "arrows/arrow-03", "arrows/arrow-12"] },
                { tag: "1000 points, scrolled 0.4", width: 1000, offset: 0.4,
                  ids: ["arrows/arrow-up", "arrows/arrow-10", "shapes/shape-00"] },
                { tag: "1200 points, scrolled 37.3", width: 1200, offset: 37.3,
                  ids: ["arrows/arrow-15", "shapes/shape-03"] },
                { tag: "457 points, scrolled 5.5", width: 457, offset: 5.5,
                  ids: ["arrows/arrow-02", "arrows/arrow-09"] },
            ];
        }

        function test_iconsLandOnWholePixels(data) {
            top.width = data.width;
            grid.view.forceLayout();
            scrollTo(data.offset);
            for (const id of data.ids) {
                const image = findChild(cell(id), "iconImage");
                tryCompare(image, "hasImage", true);
                const origin = image.mapToItem(null, image.imageOrigin());
                const dpr = Screen.devicePixelRatio;
                fuzzyCompare(origin.x * dpr, Math.round(origin.x * dpr), 0.001, id + " x");
                fuzzyCompare(origin.y * dpr, Math.round(origin.y * dpr), 0.001, id + " y");
                // The software scene graph rounds image positions itself; the GL one shows it.
                waitForRendering(top);
                const diff = Fixture.crispness(image, Tokens.current.panel);
                verify(diff >= 0, id + " is on screen");
                verify(diff < 1, id + " differs from the crisp raster by " + diff);
            }
            // Once still the grid may draw from its layer: the icons stay as crisp.
            tryCompare(grid, "still", grid.onWholePixels(), grid.settleMs * 10);
            waitForRendering(top);
            for (const id of data.ids) {
                const diff = Fixture.crispness(findChild(cell(id), "iconImage"), Tokens.current.panel);
                verify(diff >= 0 && diff < 1, id + " in the still grid differs from the crisp raster by " + diff);
            }
        }

        // A new look is drawn off the main thread; until it arrives the old bitmap stays, so a
        // setting change never flashes empty tiles.
        function test_newLookKeepsTheOldBitmapUntilDrawn() {
            const up = cell("arrows/arrow-up");
            const image = findChild(up, "iconImage");
            tryCompare(image, "pending", false);
            verify(image.hasImage);
            const stroke = AppModel.look.stroke;
            AppModel.look.stroke = 1.37;
            image.refreshNow();
            verify(image.pending);
            verify(image.hasImage);
            tryCompare(image, "pending", false);
            verify(image.hasImage);
            AppModel.look.stroke = stroke;
        }

        // The image follows every field of the model's look, the appearance included, so a cell
        // shows what a copy gives: each change puts another bitmap in place.
        function test_imageFollowsTheLook_data() {
            return [
                { tag: "appearance", key: "isDark", value: true },
                { tag: "style", key: "style", value: IconStyle.Solid },
                { tag: "size", key: "size", value: 24 },
                { tag: "stroke", key: "stroke", value: 1.33 },
                { tag: "corners", key: "round", value: 0 },
                { tag: "ink", key: "colorHex", value: "#123457" },
                { tag: "ink opacity", key: "colorAlpha", value: 0.61 },
            ];
        }

        function test_imageFollowsTheLook(row) {
            loose.asynchronous = true;
            loose.icon = cell("arrows/arrow-up").icon;
            loose.refreshNow();
            tryCompare(loose, "pending", false);
            const before = AppModel.look[row.key];
            waitForItemPolished(loose); // the polish the new icon asked for is done
            tryCompare(loose, "pending", false);
            looseImage.clear();
            AppModel.look[row.key] = row.value;
            try {
                tryVerify(() => looseImage.count > 0, 1000, "another bitmap is shown");
                tryCompare(loose, "pending", false);
                verify(loose.hasImage);
            } finally {
                AppModel.look[row.key] = before;
            }
            tryCompare(loose, "pending", false);
        }

        // Another icon in the same item (a reused cell) never stands in with the old drawing;
        // the synchronous path has its bitmap at once.
        function test_otherIconStartsEmpty() {
            const a = cell("arrows/arrow-up");
            const b = cell("arrows/arrow-up-right");
            const stroke = AppModel.look.stroke;
            loose.asynchronous = true;
            loose.icon = a.icon;
            loose.refreshNow();
            tryCompare(loose, "pending", false);
            verify(loose.hasImage);
            AppModel.look.stroke = 1.41;
            loose.icon = b.icon;
            loose.refreshNow();
            verify(loose.pending);
            compare(loose.hasImage, false);
            tryCompare(loose, "hasImage", true);
            compare(loose.pending, false);

            AppModel.look.stroke = 1.43;
            loose.asynchronous = false;
            loose.icon = a.icon;
            loose.refreshNow();
            compare(loose.pending, false);
            verify(loose.hasImage);
            compare(loose.pixelWidth, Math.round(20 * Screen.devicePixelRatio));
            loose.asynchronous = true;
            AppModel.look.stroke = stroke;
        }

        function test_accessibility() {
            const cellItem = cell("arrows/arrow-up-right");
            compare(cellItem.Accessible.name, "arrow up right");
            compare(cellItem.Accessible.role, Accessible.Button);
            compare(cellItem.Accessible.selected, false);
            AppModel.selection.lead = "arrows/arrow-up-right";
            compare(cellItem.Accessible.selected, true);
            // The default action selects and never deselects.
            cellItem.Accessible.pressAction();
            compare(AppModel.selection.lead, "arrows/arrow-up-right");
            toastSpy.clear();
            cellItem.Accessible.toggleAction();
            compare(AppModel.app.toast, "Copied arrow-up-right");
        }

        function test_hoverChip() {
            const c = cell("arrows/arrow-up-right");
            const chip = c.chip;
            verify(!chip.visible, "no chip before hovering");
            const at = centre(c);
            mouseMove(top, at.x, at.y);
            tryCompare(chip, "visible", true);
            compare(c.z, 1, "the hovered cell draws above its neighbours");
            compare(findChild(c, "tile").color, Tokens.current.tileHover);
            const label = findChild(c, "nameChipText");
            compare(label.text, "arrow-up-right");
            verify(!label.truncated);
            compare(chip.width, label.implicitWidth + 16);
            verify(chip.width > c.width, "wider than the tile, not cut to it");
            // Bottom-centred on the tile, 3 points further down, unless that would cut it at
            // the window's edge: the first column's chip is moved in to 4 points from it.
            const box = chip.mapToItem(c, 0, 0);
            fuzzyCompare(box.y + chip.height, c.height + 3, 0.01);
            const centred = c.mapToItem(null, (c.width - chip.width) / 2, 0).x;
            fuzzyCompare(chip.mapToItem(null, 0, 0).x, Math.max(4, centred), 0.01);
            mouseMove(top, top.width - 2, top.height - 2);
            tryCompare(chip, "visible", false);
            compare(c.z, 0);
        }

        // The outer columns' chips stay whole inside the window; inner ones are centred.
        function test_chipsStayInsideTheWindow_data() {
            return [
                { tag: "first column, 600", width: 600, id: "arrows/arrow-up-right" },
                { tag: "last column, 600", width: 600, id: "arrows/arrow-05" },
                { tag: "inner column, 600", width: 600, id: "arrows/arrow-02" },
                { tag: "one column, 100", width: 100, id: "arrows/arrow-up-right" },
            ];
        }

        function test_chipsStayInsideTheWindow(data) {
            top.width = data.width;
            grid.view.forceLayout();
            const c = cell(data.id);
            const at = centre(c);
            mouseMove(top, at.x, at.y);
            tryCompare(c.chip, "visible", true);
            const left = c.chip.mapToItem(null, 0, 0).x;
            const window = c.Window.window.contentItem.width;
            verify(left >= 4 - 0.01, "starts at " + left);
            verify(left + c.chip.width <= window - 4 + 0.01, "ends at " + (left + c.chip.width));
            const centred = c.mapToItem(null, (c.width - c.chip.width) / 2, 0).x;
            if (centred >= 4 && centred + c.chip.width <= window - 4)
                fuzzyCompare(left, centred, 0.01, "centred when it fits");
            mouseMove(top, top.width - 2, top.height - 2);
        }

        function test_scrollKeptWhenTheListChanges() {
            scrollTo(50);
            AppModel.search.query = "0";
            verify(grid.icons.count > 16);
            fuzzyCompare(grid.offset, 50, 0.01);
            AppModel.search.query = "";
            fuzzyCompare(grid.offset, 50, 0.01);
            // A list too short to scroll that far ends at its bottom.
            AppModel.search.query = "arrow-up";
            compare(grid.offset, 0);
        }

        // The grid draws from its layer only once it stands still; a scroll or a new list
        // draws it directly until it has settled again.
        function test_layerOnlyWhileStill_data() {
            return [
                { tag: "scroll", change: () => scrollTo(40) },
                { tag: "list", change: () => { AppModel.search.query = "arrow"; } },
            ];
        }
        function test_layerOnlyWhileStill(data) {
            // Only where the grid lies on whole device pixels (always at 1x with whole points).
            const whole = grid.onWholePixels();
            tryCompare(grid, "still", whole, grid.settleMs * 10);
            compare(grid.layer.enabled, whole);
            data.change();
            compare(grid.still, false);
            verify(!grid.layer.enabled, "no layer while it changes");
            wait(grid.settleMs * 2);
            compare(grid.layer.enabled, grid.onWholePixels());
        }
    }
}
