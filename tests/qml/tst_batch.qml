// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// Many icons at once in the window, on the grid fixture (61 icons; ui/dup and later/dup share
// a name, both drawn in the solid style): Ctrl and Shift clicks, the action bar's count and buttons, the sprite on the
// clipboard, the selection's context menu, the export into a folder with its one question,
// and cancelling a long export from its progress.
Item {
    id: top
    width: 600
    height: 700

    ContentView {
        id: view
        anchors.fill: parent
    }

    Commands {
        window: top.Window.window
    }


    PictavoTestCase {
        id: test
        name: "Batch"

        property string folder

        function find(name) {
            const item = findChild(view, name);
            verify(item, "no item named " + name);
            return item;
        }
        function grid() { return find("iconGrid"); }
        function bar() { return find("actionBar").bar; }
        function question() { return find("replaceQuestion"); }

        function cell(id) {
            const g = find("gridView");
            let found = null;
            tryVerify(() => {
                found = grid().cellOf(id);
                return found !== null;
            }, 2000, "no cell for " + id);
            return found;
        }

        function click(id, modifiers) {
            const c = cell(id);
            const at = c.mapToItem(top, c.width / 2, c.height / 2);
            mouseClick(top, at.x, at.y, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers);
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
            AppModel.actions.exportPattern = "{name}-{style}";
            AppModel.look.style = IconStyle.Solid;
            test.folder = Fixture.scratchFolder("export");
            Fixture.answerFolder(test.folder);
            Fixture.setExportProgressDelay(500);
            tryVerify(() => findChild(view, "iconGrid") !== null);
            const g = find("gridView");
            g.contentY = g.originY;
        }

        function cleanupTestCase() {
            AppModel.selection.lead = "";
            Fixture.answerFolder("");
            AppModel.look.style = IconStyle.Line;
            AppModel.app.theme = ThemePref.System;
        }

        function test_ctrlAndShiftClicks() {
            click("arrows/arrow-00");
            click("arrows/arrow-03", Qt.ControlModifier);
            click("shapes/shape-00", Qt.ControlModifier);
            compare(AppModel.selection.ids, ["arrows/arrow-00", "arrows/arrow-03", "shapes/shape-00"]);
            for (const id of AppModel.selection.ids)
                verify(findChild(cell(id), "selectionRing").visible, id);
            click("arrows/arrow-03", Qt.ControlModifier);
            compare(AppModel.selection.ids, ["arrows/arrow-00", "shapes/shape-00"], "Ctrl+click takes one out");
            verify(!findChild(cell("arrows/arrow-03"), "selectionRing").visible);
            // Shift: from the last icon clicked without it, in grid order.
            click("arrows/arrow-02");
            click("arrows/arrow-05", Qt.ShiftModifier);
            compare(AppModel.selection.ids, ["arrows/arrow-02", "arrows/arrow-03", "arrows/arrow-04", "arrows/arrow-05"]);
            click("arrows/arrow-00", Qt.ShiftModifier);
            compare(AppModel.selection.ids, ["arrows/arrow-00", "arrows/arrow-01", "arrows/arrow-02"], "the anchor stays");
            // A plain click selects one again; on the one selected icon it deselects.
            click("arrows/arrow-01");
            compare(AppModel.selection.ids, ["arrows/arrow-01"]);
            click("arrows/arrow-01");
            compare(AppModel.selection.count, 0);
        }

        function test_filteringKeepsTheVisibleSelected() {
            click("arrows/arrow-00");
            click("shapes/shape-01", Qt.ControlModifier);
            click("ui/search", Qt.ControlModifier);
            AppModel.search.query = "shape";
            compare(AppModel.selection.ids, ["shapes/shape-01"]);
            compare(AppModel.selection.lead, "shapes/shape-01");
            AppModel.search.query = "";
            compare(AppModel.selection.ids, ["shapes/shape-01"], "what was dropped stays dropped");
        }

        function test_theBarSaysHowManyAndActsOnAll_data() {
            return [
                { tag: "svg", format: CodeFormat.Svg, export: "Export", copy: "Copy sprite",
                  exportTip: "Save 3 SVG files in a folder", copyTip: "Copy as one SVG sprite, a symbol per icon",
                  toast: "Copied 3 icons as an SVG sprite" },
                { tag: "react", format: CodeFormat.React, export: "Export", copy: "Copy code",
                  exportTip: "Save 3 React files in a folder", copyTip: "Copy the 3 React components as one text",
                  toast: "Copied 3 icons as React" },
            ];
        }

        function test_theBarSaysHowManyAndActsOnAll(data) {
            AppModel.actions.codeFormat = data.format;
            click("ui/dup");
            click("later/dup", Qt.ControlModifier);
            click("shapes/shape-02", Qt.ControlModifier);
            const b = bar();
            tryCompare(b, "count", 3);
            tryCompare(find("actionBar"), "reveal", 1);
            compare(findChild(b, "countLabel").text, "3 icons");
            verify(findChild(b, "countLabel").visible);
            compare(b.Accessible.name, "3 icons");
            compare(findChild(b.exportButton, "pillLabel").text, data.export);
            compare(findChild(b.copyButton, "pillLabel").text, data.copy);
            compare(findChild(b.exportButton, "exportTip").text, data.exportTip);
            compare(findChild(b.copyButton, "copyTip").text, data.copyTip);
            // The buttons make room for the count.
            verify(b.exportButton.mapToItem(b, 0, 0).x > findChild(b, "countLabel").x + findChild(b, "countLabel").width);
            mouseClick(b.copyButton, b.copyButton.width / 2, b.copyButton.height / 2);
            compare(AppModel.app.toast, data.toast);
            const text = Fixture.clipboard("text/plain");
            if (data.format === CodeFormat.Svg) {
                compare(Fixture.clipboard("image/svg+xml"), text);
                verify(text.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<symbol id=\"shape-02\" "), text.slice(0, 80));
                verify(text.indexOf("<symbol id=\"dup\" ") > 0 && text.indexOf("<symbol id=\"dup-2\" ") > 0, "two dups, two ids");
                compare(text.split("<symbol ").length - 1, 3);
            } else {
                compare(text.split("export const ").length - 1, 3);
                verify(text.indexOf("export const DupIcon = ") >= 0 && text.indexOf("export const DupIcon2 = ") >= 0);
            }
            // Return in the grid is the same copy.
            AppModel.app.flash("before");
            keyClick(Qt.Key_Return);
            compare(AppModel.app.toast, data.toast);
        }

        function test_theSelectionsContextMenu() {
            click("arrows/arrow-00");
            click("arrows/arrow-01", Qt.ControlModifier);
            const c = cell("arrows/arrow-01");
            const at = c.mapToItem(top, c.width / 2, c.height / 2);
            mouseClick(top, at.x, at.y, Qt.RightButton);
            const menu = grid().selectionMenu;
            tryCompare(menu, "opened", true);
            verify(!grid().menu.opened, "not the single icon's menu");
            const texts = [];
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).objectName.endsWith("Separator") ? "-" : menu.itemAt(i).text);
            compare(texts, ["Copy as SVG sprite", "Export 2 icons…", "-", "Save sprite…", "-", "Add to Favourites"]);
            Fixture.answerSave(test.folder + "/mine.svg");
            const save = menu.itemAt(3);
            mouseClick(save, save.width / 2, save.height / 2);
            compare(AppModel.app.toast, "Saved mine.svg");
            const sprite = Fixture.readText(test.folder + "/mine.svg");
            verify(sprite.indexOf("<symbol id=\"arrow-00\" ") > 0 && sprite.indexOf("<symbol id=\"arrow-01\" ") > 0);
            Fixture.answerSave("");
            // On an icon outside the selection: that icon's own menu.
            const other = cell("shapes/shape-00");
            const there = other.mapToItem(top, other.width / 2, other.height / 2);
            tryCompare(menu, "opened", false);
            mouseClick(top, there.x, there.y, Qt.RightButton);
            tryCompare(grid().menu, "opened", true);
            compare(grid().menu.iconId, "shapes/shape-00");
            grid().menu.close();
            // From the keyboard: the Menu key opens the lead's.
            tryCompare(grid().menu, "opened", false);
            grid().forceActiveFocus();
            keyClick(Qt.Key_Menu);
            tryCompare(menu, "opened", true);
            // Escape closes the menu, and only the menu.
            keyClick(Qt.Key_Escape);
            tryCompare(menu, "opened", false);
            compare(AppModel.selection.count, 2);
            // Down and Return pick an entry: the first is the copy.
            keyClick(Qt.Key_Menu);
            tryCompare(menu, "opened", true);
            AppModel.app.flash("before");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(menu, "opened", false);
            compare(AppModel.app.toast, "Copied 2 icons as an SVG sprite");
        }

        function test_exportWithExistingNamesAsksOnce() {
            Fixture.writeText(test.folder + "/arrow-00-solid.svg", "old");
            Fixture.writeText(test.folder + "/dup-solid-1.svg", "old dup");
            click("arrows/arrow-00");
            click("arrows/arrow-01", Qt.ControlModifier);
            click("ui/dup", Qt.ControlModifier);
            click("later/dup", Qt.ControlModifier);
            const b = bar();
            tryCompare(find("actionBar"), "reveal", 1);
            mouseClick(b.exportButton, b.exportButton.width / 2, b.exportButton.height / 2);
            const q = question();
            tryCompare(q, "visible", true);
            compare(findChild(q, "questionTitle").text, "Replace 2 files?");
            compare(findChild(q, "questionBody").text,
                    "arrow-00-solid.svg, dup-solid-1.svg already exist in " + AppModel.actions.batch.where + ".");
            verify(q.replaceButton.activeFocus, "Replace has the focus");
            compare(Fixture.files(test.folder), ["arrow-00-solid.svg", "dup-solid-1.svg"], "nothing written yet");
            // Escape cancels; nothing is written.
            keyClick(Qt.Key_Escape);
            tryCompare(q, "visible", false);
            compare(Fixture.files(test.folder), ["arrow-00-solid.svg", "dup-solid-1.svg"]);
            compare(AppModel.selection.count, 4, "Escape answered the question, nothing else");

            // Tab to Skip, Return: the existing ones stay, the others are written.
            mouseClick(b.exportButton, b.exportButton.width / 2, b.exportButton.height / 2);
            tryCompare(q, "visible", true);
            keyClick(Qt.Key_Tab);
            verify(q.skipButton.activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(AppModel.actions.batch, "running", false);
            compare(Fixture.files(test.folder), ["arrow-00-solid.svg", "arrow-01-solid.svg", "dup-solid-1.svg", "dup-solid-2.svg"]);
            compare(Fixture.readText(test.folder + "/arrow-00-solid.svg"), "old");
            compare(AppModel.app.toast, "Exported 2 of 4 files to " + AppModel.actions.batch.where + ", kept 2 that existed");

            // Replace.
            keyClick(Qt.Key_S, Qt.ControlModifier);
            tryCompare(q, "visible", true);
            compare(findChild(q, "questionTitle").text, "Replace 4 files?");
            keyClick(Qt.Key_Return);
            tryCompare(AppModel.actions.batch, "running", false);
            verify(Fixture.readText(test.folder + "/arrow-00-solid.svg").startsWith("<svg "));
            verify(Fixture.readText(test.folder + "/dup-solid-1.svg").startsWith("<svg "));
            compare(AppModel.app.toast, "Exported 4 files to " + AppModel.actions.batch.where);
        }

        // Last: it loads a catalog of its own.
        function test_zLongExportShowsItsProgressAndCancels() {
            loadGeneratedCatalog(4000, 4, 10000);
            compare(AppModel.state, AppModel.Ready);
            AppModel.look.style = IconStyle.Line; // what the generated icons are drawn in
            Fixture.setExportProgressDelay(0);
            grid().forceActiveFocus();
            keyClick(Qt.Key_A, Qt.ControlModifier);
            compare(AppModel.selection.count, 4000);
            keyClick(Qt.Key_S, Qt.ControlModifier);
            verify(AppModel.actions.batch.running);
            const progress = find("exportProgress");
            tryCompare(progress, "opacity", 1);
            verify(findChild(progress, "progressText").text.endsWith(" of 4000 files"));
            tryVerify(() => AppModel.actions.batch.done > 0);
            mouseClick(progress.cancelButton, progress.cancelButton.width / 2, progress.cancelButton.height / 2);
            tryCompare(AppModel.actions.batch, "running", false, 10000);
            const written = Fixture.files(test.folder);
            verify(written.length < 4000, "stopped early");
            verify(written.every((name) => name.startsWith("icon-")), "no temporary file left");
            compare(AppModel.app.toast, "Export cancelled: " + written.length + (written.length === 1 ? " file" : " files")
                    + " written to " + AppModel.actions.batch.where);
            tryCompare(progress, "visible", false);
            loadCatalog("grid-catalog.json");
        }
    }
}
