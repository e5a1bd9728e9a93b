pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One entry of a menu, drawn from a MenuItem, a plain object:
//     { id: "sharp", name: "Sharp", glyph: <Component or null>, glyphProps: {…},
//       sub: "secondary text" (optional), on: <is the current choice>, action: function }
// The glyph is built at 16 x 16 with glyphProps as its initial properties. The name is never
// truncated; the secondary text gets at most 108 points of the room the name leaves (9 after
// it, 8 before the edge) and is cut there with an ellipsis. The current choice has
// the `sel` background and nothing else. An item may add `context: function (row, x, y)`,
// run by a secondary click on the row. { id, separator: true } is a rule between groups. The
// row the keys are on (`keyCurrent`) is lit as under the pointer and carries the focus ring; an
// item with `enabled: false` is dimmed and passed over by the keys, as a rule is.
Item {
    id: root

    required property var item
    // The keys' row in its menu (KeyRows sets it).
    property bool keyCurrent: false
    readonly property bool on: root.item.on === true
    readonly property alias hover: area.containsMouse
    readonly property bool hasGlyph: !!root.item.glyph
    readonly property bool hasSub: root.item.sub !== undefined && root.item.sub !== null
        && root.item.sub !== ""
    readonly property bool rule: root.item.separator === true
    readonly property bool hasContext: typeof root.item.context === "function"

    objectName: "menuRow_" + root.item.id
    implicitWidth: root.rule ? 0 : 8 + (root.hasGlyph ? 16 + 9 : 0) + name.implicitWidth + 9
        + (root.hasSub ? 9 + Math.min(sub.implicitWidth, 108) : 0) + 8
    implicitHeight: root.rule ? 7
        : 8 + Math.max(root.hasGlyph ? 16 : 0, name.implicitHeight, root.hasSub ? sub.implicitHeight : 0) + 8

    enabled: root.item.enabled !== false
    opacity: root.enabled ? 1 : 0.45

    function activate() {
        root.item.action();
    }

    Accessible.ignored: root.rule
    Accessible.role: Accessible.MenuItem
    Accessible.name: root.item.name ?? ""
    Accessible.description: root.hasSub ? root.item.sub : ""
    Accessible.selectable: true
    Accessible.selected: root.on
    Accessible.focused: root.keyCurrent
    Accessible.onPressAction: root.item.action()

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        visible: !root.rule
        radius: 7
        color: root.on ? Tokens.current.sel : root.hover || root.keyCurrent ? Tokens.current.rowHover : "transparent"
    }

    FocusRing {
        shown: root.keyCurrent
        gap: -4
        radius: 7
    }

    Rectangle {
        objectName: "rowRule"
        visible: root.rule
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 16
        height: 1
        color: Tokens.current.line
    }

    Item {
        id: glyphSlot
        objectName: "rowGlyph"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: root.hasGlyph
        Component.onCompleted: {
            if (root.hasGlyph)
                root.item.glyph.createObject(glyphSlot, Object.assign({ width: 16, height: 16 },
                                                                      root.item.glyphProps || {}));
        }
    }

    Text {
        id: name
        objectName: "rowName"
        x: root.hasGlyph ? glyphSlot.x + 16 + 9 : 8
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.rule
        text: root.item.name ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font: Fonts.font(12.5)
        color: Tokens.current.txt
    }

    Text {
        id: sub
        objectName: "rowSub"
        visible: root.hasSub
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, 108, root.width - 8 - (name.x + name.width + 9)))
        text: root.hasSub ? root.item.sub : ""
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
        enabled: !root.rule
        hoverEnabled: true
        acceptedButtons: root.hasContext ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                root.item.context(root, event.x, event.y);
            else
                root.item.action();
        }
    }
}
