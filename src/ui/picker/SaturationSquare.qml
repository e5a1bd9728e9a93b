// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Saturation left to right, brightness bottom to top, over the pure hue. A press counts as a
// drag; positions outside clamp to the edges. The hue is never touched here.
Item {
    id: root

    property real h: 0
    property real s: 0
    property real v: 0
    signal picked(real s, real v)

    implicitHeight: 120
    height: 120
    clip: true
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Saturation and brightness")
    //: %1 and %2: percentages, 0 to 100.
    Accessible.description: qsTr("saturation %1 %, brightness %2 %").arg(Math.round(root.s * 100)).arg(Math.round(root.v * 100))

    // Left and Right move the saturation, Up and Down the brightness: 1 % a key, 10 % with Shift.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        const step = (event.modifiers & Qt.ShiftModifier) ? 0.1 : 0.01;
        const clamp = (x) => Math.max(0, Math.min(1, Math.round(x * 100) / 100));
        let s = root.s;
        let v = root.v;
        switch (event.key) {
        case Qt.Key_Left: s -= step; break;
        case Qt.Key_Right: s += step; break;
        case Qt.Key_Up: v += step; break;
        case Qt.Key_Down: v -= step; break;
        default: return;
        }
        root.picked(clamp(s), clamp(v));
        event.accepted = true;
    }

    FocusRing {
        shown: root.activeFocus
        gap: 1
        radius: 9
    }

    function pick(x, y) {
        if (root.width <= 0 || root.height <= 0)
            return;
        root.picked(Math.max(0, Math.min(1, x / root.width)),
                    1 - Math.max(0, Math.min(1, y / root.height)));
    }

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Qt.hsva(root.h, 1, 1, 1)
    }
    Rectangle {
        anchors.fill: parent
        radius: 7
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 1) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 7
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1) }
        }
    }

    // A white ring with a faint dark ring just outside, readable on any colour.
    Item {
        objectName: "squareThumb"
        x: root.s * root.width - 6
        y: (1 - root.v) * root.height - 6
        width: 12
        height: 12

        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: "white"
        }
    }

    MouseArea {
        objectName: "squareArea"
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => root.pick(mouse.x, mouse.y)
        onPositionChanged: (mouse) => {
            if (pressed)
                root.pick(mouse.x, mouse.y);
        }
    }
}
