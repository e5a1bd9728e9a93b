pragma Singleton
pragma ComponentBehavior: Bound
import QtQml

// Durations (ms) and the ease-out curve every animation of the window uses.
QtObject {
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property int onboarding: 200
    readonly property int selection: 200
    readonly property int flyout: 150
    readonly property int dropdown: 240
    readonly property int tip: 150
    readonly property int tipDelay: 80
    // A caret stops blinking this long after the last edit, move or focus, as on the desktop.
    readonly property int caretBlinkStop: 10000
}
