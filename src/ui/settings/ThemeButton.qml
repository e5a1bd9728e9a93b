// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One segment of the theme switch: the glyph of a theme choice, highlighted while current.
Item {
    id: root

    // A ThemePref, its key ("light", the button's name "theme-light"), its word ("Light") and
    // its catalog glyph ("sun").
    required property int theme
    required property string key
    required property string word
    required property string glyph

    readonly property bool current: AppModel.app.theme === root.theme

    objectName: "theme-" + root.key
    width: 28
    height: 24

    // The keys' row in the settings panel (KeyRows).
    property bool keyCurrent: false
    function activate() {
        AppModel.app.theme = root.theme;
    }

    Accessible.role: Accessible.Button
    //: %1: Light, Dark or System.
    Accessible.name: qsTr("%1 theme").arg(root.word)
    Accessible.selectable: true
    Accessible.selected: root.current
    Accessible.onPressAction: AppModel.app.theme = root.theme

    Rectangle {
        objectName: "themeHighlight"
        anchors.fill: parent
        radius: 6
        color: Tokens.current.bg
        visible: root.current
    }

    FocusRing {
        shown: root.keyCurrent
        gap: 0
        radius: 8
    }

    KitIcon {
        objectName: "themeGlyph"
        anchors.centerIn: parent
        name: root.glyph
        size: 14
        fallback: "questionmark"
        color: root.current ? Tokens.current.txt : Tokens.current.muted
    }

    MouseArea {
        anchors.fill: parent
        onClicked: AppModel.app.theme = root.theme
    }

    Tip {
        text: root.word
        edge: Qt.AlignHCenter
    }
}
