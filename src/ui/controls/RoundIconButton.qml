pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Pictavo

// A 34-point round key with a catalog glyph, lit while hovered or while its flyout is open.
Item {
    id: root

    property string symbol
    property string label
    property bool active: false
    readonly property alias hover: hoverArea.containsMouse
    readonly property TokenSet t: Tokens.current

    signal action()

    implicitWidth: 34
    implicitHeight: 34

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: root.action()

    DropShadow {
        anchors.fill: disc
        source: disc
        radius: 2
        samples: 5
        horizontalOffset: 0
        verticalOffset: 1
        color: root.t.shadow
        opacity: 0.4
        transparentBorder: true
        // Blurred once per change of the disc, not on every frame the window draws.
        cached: true
    }

    Rectangle {
        id: disc
        objectName: "disc"
        anchors.fill: parent
        radius: width / 2
        color: root.hover || root.active ? root.t.keyHover : root.t.keyBg
    }

    KitIcon {
        anchors.centerIn: parent
        name: root.symbol
        size: 16
        fallback: "questionmark"
        color: root.t.txt
    }

    // Inside the edge, over the glyph's disc.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: root.t.keyRing
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.action()
    }
}
