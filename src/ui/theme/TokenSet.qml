// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick

// One palette: the twenty-two interface colours. Only Tokens makes these, exactly twice.
QtObject {
    required property color bg
    required property color panel
    required property color panel2
    required property color line
    required property color lineHover
    required property color txt
    required property color muted
    required property color accent
    required property color onAccent
    required property color sel
    required property color selLine
    required property color fly
    required property color ring
    required property color shadow
    required property color fill
    required property color fillHover
    required property color fillRule
    required property color keyBg
    required property color keyHover
    required property color keyRing
    required property color rowHover
    required property color tileHover
}
