// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick

// The caret of our text fields (their cursorDelegate): it blinks at the desktop's rate and,
// once the field has gone `stopAfter` ms without an edit, a move or a new focus, stops and
// stays lit, as the desktop's own fields do. Every blink redraws the whole window, which was
// nearly all the CPU an idle window spent.
Rectangle {
    id: caret

    readonly property TextInput input: caret.parent as TextInput
    property int stopAfter: Motion.caretBlinkStop
    // The desktop's whole on-and-off cycle, in ms; below 2 it does not blink at all.
    readonly property int cycle: Qt.styleHints.cursorFlashTime // qmllint disable type
    readonly property bool blinking: blink.running
    property bool lit: true
    property int elapsed: 0

    width: caret.input ? caret.input.cursorRectangle.width : 1
    color: caret.input ? caret.input.color : "black"
    visible: caret.input !== null && caret.input.cursorVisible && caret.lit

    function wake() {
        caret.lit = true;
        caret.elapsed = 0;
        if (caret.input && caret.input.cursorVisible && caret.cycle >= 2)
            blink.restart();
        else
            blink.stop();
    }

    Connections {
        target: caret.input
        function onCursorVisibleChanged() { caret.wake(); }
        function onTextChanged() { caret.wake(); }
        function onCursorPositionChanged() { caret.wake(); }
    }
    Component.onCompleted: caret.wake()

    Timer {
        id: blink
        interval: Math.max(1, Math.floor(caret.cycle / 2))
        repeat: true
        onTriggered: {
            caret.elapsed += blink.interval;
            if (caret.elapsed >= caret.stopAfter) {
                caret.lit = true;
                blink.stop();
            } else {
                caret.lit = !caret.lit;
            }
        }
    }
}
