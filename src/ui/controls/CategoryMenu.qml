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

    function show(collection: string) {
        AppModel.search.collection = collection;
        root.open = Flyout.none;
    }

    OptionLists {
        id: lists
        model: AppModel
    }

    Component {
        id: glyph
        CategoryGlyph {
            color: Tokens.current.txt
        }
    }

    Component {
        id: collectionGlyph
        CollectionGlyph {
            size: 15
            color: Tokens.current.txt
        }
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

    items: {
        const current = AppModel.search.categoryID;
        const collection = AppModel.search.collection;
        const known = lists.categories;
        const out = [
            { id: "_favourites", name: "Favourites", glyph: collectionGlyph,
              glyphProps: { collection: "favourites" }, sub: String(AppModel.lists.favouriteCount),
              on: collection === "favourites", action: () => root.show("favourites") },
            { id: "_recent", name: "Recent", glyph: collectionGlyph,
              glyphProps: { collection: "recent" }, sub: String(AppModel.lists.recentCount),
              on: collection === "recent", action: () => root.show("recent"),
              context: (row, x, y) => recentMenu.popup(row, x, y) },
            { id: "_lists", separator: true },
            { id: "_all", name: "All Categories", glyph: glyph, glyphProps: { categoryId: "" },
              on: collection === "" && current === "", action: () => root.choose("") },
        ];
        for (const c of known) {
            const id = c.id;
            out.push({ id: id, name: c.label, glyph: glyph, glyphProps: { categoryId: id },
                       on: collection === "" && current === id, action: () => root.choose(id) });
        }
        return out;
    }
}
