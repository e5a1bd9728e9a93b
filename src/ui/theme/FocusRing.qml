// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The keyboard's focus ring around the control it is placed in: 2 points of `selLine`, 2
// points clear of the control's edge, shown while the control has the focus and the keyboard
// moved it there (KeyboardFocus).
//     FocusRing { shown: root.activeFocus; radius: height / 2 }
Rectangle {
    id: root

    objectName: "focusRing"
    property bool shown: false
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -(root.gap + 2)
    color: "transparent"
    border.width: 2
    border.color: Tokens.current.selLine
    visible: root.shown && KeyboardFocus.visible
    z: 999
    Accessible.ignored: true
}
