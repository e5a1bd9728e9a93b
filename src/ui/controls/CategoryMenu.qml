pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The category menu below the search field: "All Categories", then every category in file
// order. 300 points high whatever it holds; choosing an entry filters the grid and closes.
MenuList {
    id: root

    objectName: "categoryMenu"

    // Two-way with the bar's open flyout.
    property string open: Flyout.category

    minWidth: 220
    maxHeight: 300

    function choose(categoryId: string) {
        AppModel.categoryID = categoryId;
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

    items: {
        const current = AppModel.categoryID;
        const known = lists.categories;
        const out = [{ id: "_all", name: "All Categories", glyph: glyph, glyphProps: { categoryId: "" },
                       on: current === "", action: () => root.choose("") }];
        for (const c of known) {
            const id = c.id;
            out.push({ id: id, name: c.label, glyph: glyph, glyphProps: { categoryId: id },
                       on: current === id, action: () => root.choose(id) });
        }
        return out;
    }
}
