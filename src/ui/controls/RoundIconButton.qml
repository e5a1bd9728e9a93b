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
        color: Tokens.current.shadow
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
        color: root.hover || root.active ? Tokens.current.keyHover : Tokens.current.keyBg
    }

    KitIcon {
        anchors.centerIn: parent
        name: root.symbol
        size: 16
        fallback: "questionmark"
        color: Tokens.current.txt
    }

    // Inside the edge, over the glyph's disc.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Tokens.current.keyRing
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.action()
    }
}
