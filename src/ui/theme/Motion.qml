// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma Singleton
pragma ComponentBehavior: Bound
import QtQml

// Durations (ms) and the ease-out curve every animation of the window uses (through Eased).
QtObject {
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property int onboarding: 200
    readonly property int selection: 200
    readonly property int flyout: 150
    readonly property int dropdown: 240
    readonly property int tip: 150
    readonly property int tipDelay: 80
    // A pill button or swatch lifting under the pointer, and the swatch pair coming and going.
    readonly property int hover: 250
    readonly property int twoPlane: 250
    // The grid's sticky category header fading in and out.
    readonly property int header: 120
    // The tour: its card gliding in, and every page change.
    readonly property int card: 240
    readonly property int tourPage: 220
    // A caret stops blinking this long after the last edit, move or focus, as on the desktop.
    readonly property int caretBlinkStop: 10000
}
