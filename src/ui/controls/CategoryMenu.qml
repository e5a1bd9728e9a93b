// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The category menu below the search field: "Favourites" and "Recent" with their counts, a
// rule, "All Categories", then every category in file order. 300 points high whatever it
// holds; choosing an entry filters the grid and closes. A secondary click on "Recent" offers
// "Clear Recent".
MenuList {
    id: root

    objectName: "categoryMenu"

    // Two-way with the bar's open flyout.
    property string open: Flyout.category
    readonly property alias recentMenu: recentMenu

    minWidth: 220
    maxHeight: 300

    function choose(categoryId: string) {
        AppModel.search.categoryID = categoryId;
        root.open = Flyout.none;
    }

    function show(collection: int) {
        AppModel.search.collection = collection;
        root.open = Flyout.none;
    }

    OptionLists {
        id: lists
        model: AppModel
    }

    ContextMenu {
        id: recentMenu

        objectName: "recentMenu"
        Action {
            objectName: "clearRecent"
            text: CommandTable.command("clearRecent").contextText
            onTriggered: CommandTable.command("clearRecent").trigger()
        }
    }

    MenuRow {
        key: "_favourites"
        label: qsTranslate("IconCollections", "Favourites")
        sub: String(AppModel.lists.favouriteCount)
        on: AppModel.search.collection === Search.Favourites
        onTriggered: root.show(Search.Favourites)

        CollectionGlyph {
            collection: IconCollection.Favourites
            size: 15
            color: Tokens.current.txt
        }
    }
    MenuRow {
        id: recentRow
        key: "_recent"
        label: qsTranslate("IconCollections", "Recent")
        sub: String(AppModel.lists.recentCount)
        on: AppModel.search.collection === Search.Recent
        hasContext: true
        onTriggered: root.show(Search.Recent)
        onContextRequested: (x, y) => recentMenu.popup(recentRow, x, y)

        CollectionGlyph {
            collection: IconCollection.Recent
            size: 15
            color: Tokens.current.txt
        }
    }
    RowRule {
        key: "_lists"
    }
    MenuRow {
        key: "_all"
        label: qsTranslate("Search", "All Categories")
        on: AppModel.search.collection === Search.Category && AppModel.search.categoryID === ""
        onTriggered: root.choose("")

        CategoryGlyph {
            categoryId: ""
            color: Tokens.current.txt
        }
    }
    Repeater {
        model: lists.categories
        MenuRow {
            id: categoryRow
            on: AppModel.search.collection === Search.Category && AppModel.search.categoryID === categoryRow.key
            onTriggered: root.choose(categoryRow.key)

            CategoryGlyph {
                categoryId: categoryRow.key
                color: Tokens.current.txt
            }
        }
    }
}
