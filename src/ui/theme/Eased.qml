// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import Pictavo

// The window's one animation: ease-out along Motion's curve, over a duration from Motion. A
// property animation, so it eases numbers and colours alike.
PropertyAnimation {
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeOut
}
