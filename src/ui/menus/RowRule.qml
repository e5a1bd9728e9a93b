// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The rule between two groups of a menu's rows: 7 points high, a line 8 points in from both
// edges. It is no row for the keys (`rule`), nor for a screen reader.
Item {
    id: root

    // Unique in its menu: the rule is `menuRow_<key>`.
    required property string key
    readonly property bool rule: true

    objectName: "menuRow_" + root.key
    width: root.parent ? root.parent.width : 0
    implicitHeight: 7
    Accessible.ignored: true

    Rectangle {
        objectName: "rowRule"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 16
        height: 1
        color: Tokens.current.line
    }
}
