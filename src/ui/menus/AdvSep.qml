// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A panel separator: the thin rule between groups of a panel. It reaches through the panel's
// 6-point padding to both edges; the panel places it at its content's left edge and width.
Item {
    id: root


    objectName: "advSep"
    implicitHeight: 17
    height: implicitHeight

    Rectangle {
        objectName: "advSepLine"
        x: -6
        y: 8
        width: root.width + 12
        height: 1
        color: Tokens.current.line
        opacity: 0.6
    }
}
