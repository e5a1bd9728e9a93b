// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The flyout surface, under every floating panel: `fly` fill casting a soft downward shadow,
// the content, then a 1-point `ring` inside the edge. Adds no padding; the panel sizes itself.
Item {
    id: root

    property real radius: 10
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Only the filled shape casts the shadow, never the content.
    SoftShadow {
        objectName: "flyoutShadow"
        anchors.fill: surface
        radius: surface.radius
        blur: 12
        verticalOffset: 6
        color: Tokens.current.shadow
    }

    Rectangle {
        id: surface
        objectName: "flyoutSurface"
        anchors.fill: parent
        radius: root.radius
        color: Tokens.current.fly
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    // Rectangle borders lie inside the shape, which is the inset stroke we want.
    Rectangle {
        objectName: "flyoutRing"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: Tokens.current.ring
    }
}
