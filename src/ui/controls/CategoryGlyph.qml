// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Stands for a category in its 16-point frame: the category's representative icon at 15
// points (its `rep`, else its first icon), or the grid glyph for all categories ("") and for
// a category without icons.
Item {
    id: root

    objectName: "categoryGlyph"
    // A category id; "" is all categories.
    property string categoryId
    property color color: Tokens.current.txt
    // The representative icon's name, "" when the grid glyph shows.
    readonly property string iconName: image.resolvedName
    // "kit", "fallback" (theme symbol) or "grid".
    readonly property string shown: image.shown

    implicitWidth: 16
    implicitHeight: 16
    Accessible.ignored: true

    GlyphImage {
        id: image
        anchors.centerIn: parent
        width: 15
        height: 15
        kind: GlyphImage.Category
        model: AppModel
        categoryId: root.categoryId
        glyphSize: 15
        color: root.color
    }
}
