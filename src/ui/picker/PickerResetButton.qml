// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Puts the active colour back to its default; the panel leaves it out while it is there.
KeyControl {
    id: root

    objectName: "resetButton"

    implicitWidth: 22
    implicitHeight: 22
    width: 22
    height: 22
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Reset colour")
    focusRing.gap: -1
    focusRing.radius: 6

    KitIcon {
        anchors.centerIn: parent
        name: "rotate-ccw"
        size: 12
        fallback: "arrow.counterclockwise"
        color: Tokens.current.muted
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
    Tip {
        text: qsTr("Reset")
        edge: Qt.AlignHCenter
    }
}
