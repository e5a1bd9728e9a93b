// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Four rounded squares: the glyph of all categories.
Item {
    id: root

    objectName: "gridGlyph"
    property real size: 15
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
        // By its enumeration: the bare GlyphImage.Grid reads as the Grid positioner's attached
        // object to the type checker.
        kind: GlyphImage.Kind.Grid
        glyphSize: root.size
        color: root.color
    }
}
