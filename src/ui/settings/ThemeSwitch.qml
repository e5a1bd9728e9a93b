// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The segmented theme control: light, dark and system (the value AppModel.app.theme takes, its
// word and its glyph), the current one raised.
Rectangle {
    id: root


    objectName: "themeSwitch"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Theme")
    // The three segments, for the keys.
    function buttons() {
        return [light, dark, system];
    }
    width: segments.width + 4
    height: segments.height + 4
    radius: 8
    color: Tokens.current.panel2

    Row {
        id: segments
        x: 2
        y: 2
        spacing: 2

        ThemeButton {
            id: light
            theme: ThemePref.Light
            key: "light"
            //: The light theme.
            word: qsTr("Light")
            glyph: "sun"
        }
        ThemeButton {
            id: dark
            theme: ThemePref.Dark
            key: "dark"
            //: The dark theme.
            word: qsTr("Dark")
            glyph: "moon"
        }
        ThemeButton {
            id: system
            theme: ThemePref.System
            key: "system"
            //: The theme follows the desktop's.
            word: qsTr("System")
            glyph: "desktop"
        }
    }
}
