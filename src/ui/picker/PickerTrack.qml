// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The picker's slider: a 9-high capsule `fill` (drawn by the caller) under a white thumb
// whose centre sits at `value` of the width and may stand 6 points past either end. A press
// counts as a drag; positions outside clamp to the ends.
Item {
    id: root

    property real value: 0
    default property alias fill: fillHolder.data
    signal moved(real value)

    implicitHeight: 12
    height: 12

    // 1 % a key, 10 % with Shift; Home and End go to the ends.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        const step = (event.modifiers & Qt.ShiftModifier) ? 0.1 : 0.01;
        let next = -1;
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Down:
            next = root.value - step;
            break;
        case Qt.Key_Right:
        case Qt.Key_Up:
            next = root.value + step;
            break;
        case Qt.Key_PageDown:
            next = root.value - 0.1;
            break;
        case Qt.Key_PageUp:
            next = root.value + 0.1;
            break;
        case Qt.Key_Home:
            next = 0;
            break;
        case Qt.Key_End:
            next = 1;
            break;
        default:
            return;
        }
        // Whole percents, so steps add up exactly.
        root.moved(Math.max(0, Math.min(1, Math.round(next * 100) / 100)));
        event.accepted = true;
    }

    FocusRing {
        shown: root.activeFocus
        gap: 1
        radius: height / 2 + 3
    }

    function valueAt(x) {
        return root.width > 0 ? Math.max(0, Math.min(1, x / root.width)) : 0;
    }

    Item {
        id: fillHolder

        objectName: "trackFill"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 9
    }

    Rectangle {
        objectName: "trackThumb"
        x: root.width * root.value - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.4)
    }

    MouseArea {
        objectName: "trackArea"
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => root.moved(root.valueAt(mouse.x))
        onPositionChanged: (mouse) => {
            if (pressed)
                root.moved(root.valueAt(mouse.x));
        }
    }
}
