pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// A menu panel on the flyout surface: one MenuRow per item, 2 points apart, 5 points of padding.
// At least minWidth wide, else as wide as its widest row; as high as its rows, or exactly
// maxHeight and scrolling when that is given (>= 0).
Item {
    id: root

    objectName: "menuList"

    property var items: []
    property real minWidth: 0
    property real maxHeight: -1
    readonly property alias rows: rows
    readonly property alias flick: flick

    // The widest row's own width; rows are then stretched to the panel.
    readonly property real widest: {
        let w = 0;
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i);
            if (row)
                w = Math.max(w, row.implicitWidth);
        }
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

                Repeater {
                    id: rows
                    model: root.items
                    MenuRow {
                        required property var modelData
                        item: modelData
                        width: column.width
                    }
                }
            }
        }
    }
}
