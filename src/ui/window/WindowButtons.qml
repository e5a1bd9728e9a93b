// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Close, minimise and zoom, centred on the 52-point title bar inside its 72-point inset.
Row {
    id: root

    required property WindowChrome chrome

    objectName: "windowButtons"
    x: 12
    y: Math.round((52 - height) / 2)
    spacing: 8
    visible: !root.chrome.fullScreen

    WindowButton {
        objectName: "closeButton"
        kind: "close"
        dimmed: !root.chrome.active
        onActivated: root.chrome.close()
    }
    WindowButton {
        objectName: "minimizeButton"
        kind: "minimize"
        dimmed: !root.chrome.active
        onActivated: root.chrome.minimize()
    }
    WindowButton {
        objectName: "maximizeButton"
        kind: root.chrome.maximized ? "restore" : "maximize"
        dimmed: !root.chrome.active
        onActivated: root.chrome.toggleMaximized()
    }
}
