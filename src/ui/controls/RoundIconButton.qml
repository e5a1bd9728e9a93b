// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A 34-point round key with a catalog glyph, lit while hovered or while its flyout is open. A
// click asks for its flyout with `activated`; Space, Return or Down with `keyActivated`.
KeyControl {
    id: root

    property string symbol
    property string label
    property bool active: false
    // A hover handler, not the mouse area: a tip stacked over the button takes the hover
    // events a MouseArea would need.
    readonly property alias hover: hoverShape.hovered

    implicitWidth: 34
    implicitHeight: 34

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.label

    opens: true
    focusRing.radius: root.focusRing.width / 2 + 4

    SoftShadow {
        objectName: "discShadow"
        anchors.fill: disc
        radius: disc.radius
        blur: 2
        verticalOffset: 1
        color: Tokens.current.shadow
        opacity: 0.4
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

    HoverHandler {
        id: hoverShape
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
}
