// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The thin rule between the dropdowns, with its own space on either side.
Item {
    id: root

    property real before: 4
    property real after: 4

    implicitWidth: root.before + 1 + root.after
    implicitHeight: 16

    Rectangle {
        x: root.before
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 16
        color: Tokens.current.fillRule
    }
}
