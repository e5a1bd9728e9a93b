// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One colour sample: checkerboard, the colour at its opacity, a thin inner border. A swatch
// that `lifts` grows, rises and casts a shadow while hovered, and springs back when left. A
// click asks for the picker with `activated`; Space, Return or Down with `keyActivated`.
KeyControl {
    id: root

    property string hex
    property real alpha: 1
    property real side: 20
    property real radius: 6
    property bool lifts: false
    // Follows the pointer; read onHoverChanged for the `onHover` callback.
    property bool hover: false

    readonly property bool dark: Tokens.isDark
    readonly property bool lifted: root.lifts && root.hover
    // 0 at rest, 1 lifted; the spring may carry it a little past either end.
    property real lift: 0

    implicitWidth: root.side
    implicitHeight: root.side
    width: root.side
    height: root.side

    Accessible.role: Accessible.ButtonDropDown

    opens: true
    focusRing.gap: 1
    focusRing.radius: root.radius + 3

    // Raised with an ease-out, let go with a spring (response 0.32 s, damping fraction 0.62:
    // Qt steps the spring every 16 ms, so spring = 0.016 w^2 and damping = 0.016 * 2 z w).
    onLiftedChanged: {
        if (root.lifted) {
            letGo.stop();
            raise.from = root.lift;
            raise.restart();
        } else {
            raise.stop();
            letGo.from = root.lift;
            letGo.restart();
        }
    }
    Eased {
        id: raise
        target: root
        property: "lift"
        to: 1
        duration: Motion.hover
    }
    SpringAnimation {
        id: letGo
        target: root
        property: "lift"
        to: 0
        spring: 6.17
        damping: 0.39
        epsilon: 0.002
    }

    Item {
        id: body

        objectName: "swatchBody"
        anchors.fill: parent
        scale: 1 + 0.16 * root.lift
        transform: Translate {
            x: -root.lift
            y: -root.lift
        }

        // Faded by opacity, not by the colour's alpha: the same look, and the blur is kept.
        SoftShadow {
            objectName: "swatchShadow"
            anchors.fill: shape
            visible: root.lift > 0.001
            radius: root.radius
            blur: 6
            verticalOffset: 3
            color: Tokens.current.shadow
            opacity: Math.max(0, Math.min(1, root.lift))
        }

        Item {
            id: shape
            anchors.fill: parent

            Checker {
                anchors.fill: parent
                square: 3
                radius: root.radius
            }
            Rectangle {
                objectName: "swatchFill"
                anchors.fill: parent
                radius: root.radius
                color: ColorValues.color(root.hex, root.alpha)
            }
            Rectangle {
                anchors.fill: parent
                radius: root.radius
                color: "transparent"
                border.width: 1
                border.color: root.dark ? Qt.rgba(1, 1, 1, 0.14)
                                        : Tokens.alpha(Tokens.current.txt, 0.22)
            }
        }
    }

    // A handler, not the MouseArea: the tip laid over the swatch tracks the pointer too.
    HoverHandler {
        onHoveredChanged: root.hover = hovered
    }
    MouseArea {
        objectName: "swatchArea"
        anchors.fill: parent
        onClicked: root.activated()
    }
}
