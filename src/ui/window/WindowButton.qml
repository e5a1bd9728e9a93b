// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One round window button with its glyph: "close", "minimize", "maximize" or "restore".
Item {
    id: root

    required property string kind
    property bool dimmed: false
    signal activated

    readonly property bool hot: area.containsMouse || area.pressed

    implicitWidth: 14
    implicitHeight: 14
    Accessible.role: Accessible.Button
    Accessible.name: root.kind === "close" ? qsTr("Close") : root.kind === "minimize" ? qsTr("Minimize")
                     : root.kind === "maximize" ? qsTr("Maximize") : qsTr("Restore")
    Accessible.onPressAction: root.activated()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        // Close turns red under the pointer, the others darken within the palette.
        color: root.hot && root.kind === "close" ? "#E5484D" : root.hot ? Tokens.current.lineHover : Tokens.current.panel2
        border.width: 1
        border.color: Tokens.current.keyRing
        opacity: root.dimmed && !root.hot ? 0.6 : 1
    }

    Item {
        id: glyph
        anchors.centerIn: parent
        width: 6
        height: 6
        readonly property color ink: root.hot && root.kind === "close" ? "#FFFFFF" : root.hot ? Tokens.current.txt : Tokens.current.muted

        Repeater {
            model: root.kind === "close" ? [45, -45] : []
            Rectangle {
                required property int modelData
                anchors.centerIn: parent
                width: 8
                height: 1.2
                radius: 0.6
                rotation: modelData
                color: glyph.ink
                antialiasing: true
            }
        }
        Rectangle {
            visible: root.kind === "minimize"
            anchors.centerIn: parent
            width: 7
            height: 1.2
            radius: 0.6
            color: glyph.ink
        }
        Rectangle {
            visible: root.kind === "maximize"
            anchors.centerIn: parent
            width: 6
            height: 6
            color: "transparent"
            border.width: 1.2
            border.color: glyph.ink
        }
        Repeater {
            model: root.kind === "restore" ? [0, 1] : []
            Rectangle {
                required property int modelData
                x: modelData === 0 ? 1.5 : -0.5
                y: modelData === 0 ? -0.5 : 1.5
                width: 5
                height: 5
                color: modelData === 0 ? "transparent"
                     : root.hot ? Tokens.current.lineHover : Tokens.current.panel2
                border.width: 1.1
                border.color: glyph.ink
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -3
        hoverEnabled: true
        onClicked: root.activated()
    }
}
