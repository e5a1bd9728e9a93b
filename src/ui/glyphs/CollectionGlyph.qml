// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Our glyphs for the two lists of icons: a star for the favourites (filled where it marks a
// favourite), a clock for the recently used. Drawn `size` points square in `color`.
//     CollectionGlyph { collection: IconCollection.Favourites; filled: true; size: 10 }
Item {
    id: root

    objectName: "collectionGlyph"
    // IconCollection.Favourites or IconCollection.Recent.
    property int collection: IconCollection.Favourites
    property bool filled: false
    property real size: 16
    property real stroke: 1.8
    property color color: Tokens.current.txt
    readonly property string shown: glyph.shown

    readonly property string starPath: "M12 3.4 14.41 9.28 20.75 9.76 15.9 13.87 17.41 20.04 12 16.7 6.59 20.04 8.1 13.87 3.25 9.76 9.59 9.28Z"
    readonly property string paths: root.collection === IconCollection.Recent
        ? '<circle cx="12" cy="12" r="8.5"/><path d="M12 7.6V12l3.1 2.1"/>'
        : '<path ' + (root.filled ? 'fill="#000000" ' : '') + 'd="' + root.starPath + '"/>'

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    PluginGlyph {
        id: glyph
        anchors.centerIn: parent
        paths: root.paths
        size: root.size
        stroke: root.stroke
        color: root.color
    }
}
