// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The 52-point title bar's empty space: drag to move the window, double-click to zoom. It lies
// under the content, so controls drawn into the bar keep their clicks.
MouseArea {
    id: root

    required property WindowChrome chrome
    property point pressAt
    property bool moving: false

    objectName: "titleBar"
    height: 52
    acceptedButtons: Qt.LeftButton

    onPressed: (mouse) => {
        root.pressAt = Qt.point(mouse.x, mouse.y);
        root.moving = false;
    }
    // Moving starts past the drag distance, so a double-click still reaches us.
    onPositionChanged: (mouse) => {
        if (root.moving || !root.pressed)
            return;
        const d = Qt.styleHints.startDragDistance;
        if (Math.abs(mouse.x - root.pressAt.x) >= d || Math.abs(mouse.y - root.pressAt.y) >= d) {
            root.moving = true;
            root.chrome.startMove(root.mapToGlobal(root.pressAt.x, root.pressAt.y));
        }
    }
    onReleased: root.moving = false
    onDoubleClicked: root.chrome.toggleMaximized()
}
