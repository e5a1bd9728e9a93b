// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A glyph of the interface drawn from the catalog: the icon `name` in line style, stroke 2,
// round corners, in `color`; the theme symbol `fallback` while the catalog lacks it. The
// surrounding control carries the accessible label.
//     KitIcon { name: "search"; size: 15; fallback: "magnifyingglass" }
Item {
    id: root

    objectName: "kitIcon"
    property string name
    property real size: 16
    property string fallback
    property color color: Tokens.current.txt
    // "kit", "fallback" or "" (nothing to show).
    readonly property string shown: image.shown

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    GlyphImage {
        id: image
        objectName: "glyphImage"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        kind: GlyphImage.Kit
        model: AppModel
        name: root.name
        fallback: root.fallback
        glyphSize: root.size
        color: root.color
    }
}
