// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A glyph from inline SVG elements (`paths`) on a 24-unit view box, round caps and joins,
// stroked `stroke` units wide; nothing when they do not draw.
//     PluginGlyph { paths: "<path d=\"M4 12h16\"/>"; size: 16; stroke: 1.8 }
Item {
    id: root

    objectName: "pluginGlyph"
    property string paths
    property real size: 16
    property real stroke: 1.8
    property color color: Tokens.current.txt
    readonly property string shown: image.shown

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    GlyphImage {
        id: image
        anchors.centerIn: parent
        width: root.size
        height: root.size
        kind: GlyphImage.Plugin
        paths: root.paths
        stroke: root.stroke
        glyphSize: root.size
        color: root.color
    }
}
