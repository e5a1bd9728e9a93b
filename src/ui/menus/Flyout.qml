// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma Singleton
pragma ComponentBehavior: Bound
import QtQml

// Which floating panel of the controls bar is open, as text; "" is none. At most one is open.
QtObject {
    readonly property string none: ""
    readonly property string category: "category"
    readonly property string settings: "settings"
    readonly property string menu: "menu"
    readonly property string style: "style"
    readonly property string size: "size"
    readonly property string corner: "corner"
    readonly property string stroke: "stroke"
    readonly property string color: "color"
    // In declaration order.
    readonly property var cases: ["category", "settings", "menu", "style", "size",
        "corner", "stroke", "color"]
}
