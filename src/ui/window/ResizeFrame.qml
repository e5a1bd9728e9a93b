// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Thin grips along the window's edges and corners for resizing the frameless window.
Item {
    id: root

    required property WindowChrome chrome
    readonly property int grip: 5
    readonly property int corner: 10

    objectName: "resizeFrame"
    visible: !root.chrome.fullScreen && !root.chrome.maximized

    component Grip: MouseArea {
        id: g
        required property int edges
        acceptedButtons: Qt.LeftButton
        onPressed: (mouse) => root.chrome.startResize(g.edges, g.mapToGlobal(mouse.x, mouse.y))
    }

    Grip { edges: Qt.TopEdge; cursorShape: Qt.SizeVerCursor
        x: root.corner; width: root.width - 2 * root.corner; height: root.grip }
    Grip { edges: Qt.BottomEdge; cursorShape: Qt.SizeVerCursor
        x: root.corner; y: root.height - height; width: root.width - 2 * root.corner; height: root.grip }
    Grip { edges: Qt.LeftEdge; cursorShape: Qt.SizeHorCursor
        y: root.corner; width: root.grip; height: root.height - 2 * root.corner }
    Grip { edges: Qt.RightEdge; cursorShape: Qt.SizeHorCursor
        x: root.width - width; y: root.corner; width: root.grip; height: root.height - 2 * root.corner }
    Grip { edges: Qt.TopEdge | Qt.LeftEdge; cursorShape: Qt.SizeFDiagCursor
        width: root.corner; height: root.corner }
    Grip { edges: Qt.TopEdge | Qt.RightEdge; cursorShape: Qt.SizeBDiagCursor
        x: root.width - width; width: root.corner; height: root.corner }
    Grip { edges: Qt.BottomEdge | Qt.LeftEdge; cursorShape: Qt.SizeBDiagCursor
        y: root.height - height; width: root.corner; height: root.corner }
    Grip { edges: Qt.BottomEdge | Qt.RightEdge; cursorShape: Qt.SizeFDiagCursor
        x: root.width - width; y: root.height - height; width: root.corner; height: root.corner }
}
