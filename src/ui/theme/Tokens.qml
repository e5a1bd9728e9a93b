// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The interface palettes and the one in effect, the only way views reach a colour: each view
// reads `Tokens.current.<field>` itself (no palette is handed down through properties), and
// `current` follows the effective scheme (forced by the theme or the desktop's).
QtObject {
    id: root

    readonly property TokenSet light: TokenSet {
        bg: "#FFFFFF"
        panel: "#F7F8FA"
        panel2: "#EEF0F3"
        line: "#E4E7EC"
        lineHover: "#C4C9D2"
        txt: "#1A1D23"
        muted: "#6B7280"
        accent: "#1A1D23"
        onAccent: "#FFFFFF" // qmllint disable unqualified
        sel: "#EEF3FF"
        selLine: "#2F6BFF"
        fly: "#FFFFFF"
        ring: Qt.rgba(0, 0, 0, 0.08)
        shadow: Qt.rgba(19 / 255, 23 / 255, 34 / 255, 0.10)
        fill: "#F7F8FA"
        fillHover: "#EEF0F3"
        fillRule: "#E4E7EC"
        keyBg: "#FFFFFF"
        keyHover: "#F7F8FA"
        keyRing: Qt.rgba(19 / 255, 23 / 255, 34 / 255, 0.13)
        // A hovered menu row on `fly`, a hovered tile on `panel`.
        rowHover: "#F7F8FA"
        tileHover: "#EEF0F3"
    }

    readonly property TokenSet dark: TokenSet {
        bg: "#1E1E1E"
        panel: "#2A2A2A"
        panel2: "#2F2F2F"
        line: "#3A3A3A"
        lineHover: "#4C4C4C"
        txt: "#EDEDED"
        muted: "#9AA0A6"
        accent: "#EDEDED"
        onAccent: "#1E1E1E" // qmllint disable unqualified
        sel: "#2C3A55"
        selLine: "#5B8CFF"
        fly: "#2C2C2C"
        ring: Qt.rgba(1, 1, 1, 0.18)
        shadow: Qt.rgba(0, 0, 0, 0.45)
        fill: "#262626"
        fillHover: "#2C2C2C"
        fillRule: "#363636"
        keyBg: "#2C2C2C"
        // Hover values dark enough apart to be seen: at least 1.15:1 (relative luminance)
        // against what they sit on; #333333 on keyBg was 1.10:1.
        keyHover: "#383838" // 1.19:1 on keyBg #2C2C2C
        keyRing: Qt.rgba(1, 1, 1, 0.16)
        rowHover: "#383838" // 1.19:1 on fly #2C2C2C (panel #2A2A2A was 1.03:1 there)
        tileHover: "#363636" // 1.19:1 on panel #2A2A2A (panel2 #2F2F2F was 1.07:1)
    }

    readonly property bool isDark: ColorScheme.dark
    readonly property TokenSet current: root.isDark ? root.dark : root.light

    // `c` at opacity `a`: the fades and see-through tints made from a palette colour.
    function alpha(c: color, a: real): color {
        return Qt.rgba(c.r, c.g, c.b, a);
    }
    // Opaque, `f` of the way from `from` to `to`.
    function mix(from: color, to: color, f: real): color {
        return Qt.rgba(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
                       from.b + (to.b - from.b) * f, 1);
    }
}
