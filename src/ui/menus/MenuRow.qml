// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One row of a menu or a panel: its glyph (the item given as its child, laid 16 x 16), its
// `label` and, after it, the secondary text `sub`. The label is never truncated; the secondary
// text gets at most 108 points of the room the label leaves (9 after it, 8 before the edge) and
// is cut there with an ellipsis. The current choice (`on`) has the `sel` background and nothing
// else. A click, Return on the keys' row (KeyRows) and a screen reader's press `trigger` it;
// with `hasContext`, a secondary click asks for a context menu at a point of the row instead.
// The row the keys are on (`keyCurrent`) is lit as under the pointer and carries the focus
// ring; a row that is off (`enabled: false`) is dimmed and passed over by the keys. As wide as
// the column it is in.
//     MenuRow { key: "sharp"; label: "Sharp"; on: …; onTriggered: …; CornerGlyph { round: 0 } }
Item {
    id: root

    // Unique in its menu: the row is `menuRow_<key>`.
    required property string key
    required property string label
    property string sub
    property bool on: false
    property bool hasContext: false
    // The keys' row in its menu (KeyRows sets it).
    property bool keyCurrent: false
    default property alias glyph: glyphSlot.data
    readonly property alias hover: area.containsMouse
    readonly property bool hasGlyph: glyphSlot.children.length > 0
    readonly property bool hasSub: root.sub !== ""

    signal triggered()
    signal contextRequested(real x, real y)

    objectName: "menuRow_" + root.key
    width: root.parent ? root.parent.width : root.implicitWidth
    implicitWidth: 8 + (root.hasGlyph ? 16 + 9 : 0) + name.implicitWidth + 9
        + (root.hasSub ? 9 + Math.min(subText.implicitWidth, 108) : 0) + 8
    implicitHeight: 8 + Math.max(root.hasGlyph ? 16 : 0, name.implicitHeight, root.hasSub ? subText.implicitHeight : 0) + 8

    opacity: root.enabled ? 1 : 0.45

    function activate() {
        root.triggered();
    }

    Accessible.role: Accessible.MenuItem
    Accessible.name: root.label
    Accessible.description: root.sub
    Accessible.selectable: true
    Accessible.selected: root.on
    Accessible.focused: root.keyCurrent
    Accessible.onPressAction: root.triggered()

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 7
        color: root.on ? Tokens.current.sel : root.hover || root.keyCurrent ? Tokens.current.rowHover : "transparent"
    }

    FocusRing {
        shown: root.keyCurrent
        gap: -4
        radius: 7
    }

    Item {
        id: glyphSlot
        objectName: "rowGlyph"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: root.hasGlyph
        // The glyph fills the slot, whatever its own size.
        onChildrenChanged: {
            for (let i = 0; i < glyphSlot.children.length; ++i) {
                glyphSlot.children[i].width = 16;
                glyphSlot.children[i].height = 16;
            }
        }
    }

    Text {
        id: name
        objectName: "rowName"
        x: root.hasGlyph ? glyphSlot.x + 16 + 9 : 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font: Fonts.font(12.5)
        color: Tokens.current.txt
    }

    Text {
        id: subText
        objectName: "rowSub"
        visible: root.hasSub
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, 108, root.width - 8 - (name.x + name.width + 9)))
        text: root.sub
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        font: Fonts.font(10.5)
        color: Tokens.current.muted
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: root.hasContext ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                root.contextRequested(event.x, event.y);
            else
                root.triggered();
        }
    }
}
