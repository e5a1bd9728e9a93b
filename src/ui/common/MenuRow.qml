pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One entry of a menu, drawn from a MenuItem, a plain object:
//     { id: "sharp", name: "Sharp", glyph: <Component or null>, glyphProps: {…},
//       sub: "secondary text" (optional), on: <is the current choice>, action: function }
// The glyph is built at 16 x 16 with glyphProps as its initial properties. The name is never
// truncated; the secondary text is cut with an ellipsis at 108 points. The current choice has
// the `sel` background and nothing else.
Item {
    id: root

    required property var item
    readonly property bool on: root.item.on === true
    readonly property alias hover: area.containsMouse
    readonly property bool hasGlyph: !!root.item.glyph
    readonly property bool hasSub: root.item.sub !== undefined && root.item.sub !== null
        && root.item.sub !== ""

    objectName: "menuRow_" + root.item.id
    implicitWidth: 8 + (root.hasGlyph ? 16 + 9 : 0) + name.implicitWidth + 9
        + (root.hasSub ? 9 + sub.width : 0) + 8
    implicitHeight: 8 + Math.max(root.hasGlyph ? 16 : 0, name.implicitHeight, root.hasSub ? sub.implicitHeight : 0) + 8

    Accessible.role: Accessible.Button
    Accessible.name: root.item.name
    Accessible.selectable: true
    Accessible.selected: root.on
    Accessible.onPressAction: root.item.action()

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 7
        color: root.on ? Tokens.current.sel : root.hover ? Tokens.current.panel : "transparent"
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
        text: root.item.name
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
        width: Math.min(implicitWidth, 108)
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
        hoverEnabled: true
        onClicked: root.item.action()
    }
}
