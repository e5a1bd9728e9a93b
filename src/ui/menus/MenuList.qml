// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// A menu panel on the flyout surface: its rows (MenuRows and RowRules, given as its children,
// or by Repeaters of them) 2 points apart, 5 points of padding. At least minWidth wide, else as
// wide as its widest row; as high as its rows, or exactly maxHeight and scrolling when that is
// given (>= 0). With the focus (opened from the keyboard) Up and Down move through the rows from
// the current choice, passing over those that are off, and Return picks; the scrolling menu
// keeps the row in view.
//
// The owner writes the Repeater of its rows itself: in Qt 6.4 a Repeater here would build a
// delegate of the owner's file (a bound component) in this file's context.
//     MenuList { Repeater { model: options; MenuRow { required property var value; … } } }
Item {
    id: root

    objectName: "menuList"

    default property alias content: column.data
    property real minWidth: 0
    property real maxHeight: -1
    // The rows and rules in their order.
    readonly property list<Item> rows: {
        const out = [];
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i];
            if (child instanceof MenuRow || child instanceof RowRule)
                out.push(child);
        }
        return out;
    }
    readonly property alias flick: flick
    readonly property alias keys: keys

    Accessible.role: Accessible.PopupMenu

    KeyRows {
        id: keys
        owner: root
        onIndexChanged: root.reveal(keys.index)
    }

    // The keys start on the current choice, else on the first row.
    function keyboardStart() {
        let chosen = 0;
        for (let i = 0; i < root.rows.length; ++i) {
            if (root.rows[i] instanceof MenuRow && (root.rows[i] as MenuRow).on)
                chosen = i;
        }
        keys.rows = root.rows;
        root.forceActiveFocus();
        keys.start(chosen);
    }

    // Scrolls the least that shows row i.
    function reveal(i) {
        const row = i >= 0 ? root.rows[i] : null;
        if (!row || !flick.interactive)
            return;
        const top = column.y + row.y - 5;
        const bottom = column.y + row.y + row.height + 5;
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top);
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height);
    }

    Keys.onPressed: (event) => {
        if (keys.rows.length === 0)
            root.keyboardStart();
        event.accepted = keys.handle(event);
    }

    // The widest row's own width; rows are then stretched to the panel.
    readonly property real widest: {
        let w = 0;
        for (let i = 0; i < root.rows.length; ++i)
            w = Math.max(w, root.rows[i].implicitWidth);
        return w;
    }

    implicitWidth: Math.max(root.minWidth, root.widest + 10)
    implicitHeight: root.maxHeight >= 0 ? root.maxHeight : column.height + 10
    width: implicitWidth
    height: implicitHeight

    FlyoutStyle {
        radius: 10
        anchors.fill: parent

        Flickable {
            id: flick

            objectName: "menuScroll"
            width: root.width
            height: root.height
            contentWidth: width
            contentHeight: column.height + 10
            interactive: root.maxHeight >= 0
            boundsBehavior: Flickable.StopAtBounds
            clip: root.maxHeight >= 0

            ScrollBar.vertical: ScrollBar {
                objectName: "menuScrollBar"
                policy: root.maxHeight >= 0 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            Column {
                id: column
                x: 5
                y: 5
                width: root.width - 10
                spacing: 2
            }
        }
    }
}
