// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// A pill button, the wide capsule of the action bar and the tour. Primary: filled with `accent`,
// lifts 2 points with a soft shadow while hovered. Secondary: key colours, a 1-point ring and a
// small shadow. Both dim to 0.85 while pressed; hover changes ease over 0.25 s.
Button {
    id: root

    objectName: "pillButton"
    property bool primary: false
    // 0 at rest, 1 hovered, eased.
    property real lift: root.hovered ? 1 : 0
    Behavior on lift {
        Eased { duration: Motion.hover }
    }

    hoverEnabled: true
    // Tab reaches it, a click leaves the focus where the keys were working.
    focusPolicy: Qt.TabFocus
    // Space presses it as any button; Return does too, where Return has no other meaning.
    property bool returnPresses: true
    Keys.onReturnPressed: (event) => root.returnKey(event)
    Keys.onEnterPressed: (event) => root.returnKey(event)
    function returnKey(event) {
        if (root.returnPresses)
            root.clicked();
        else
            event.accepted = false;
    }
    padding: 0
    // The label's font; callers with other sizes set their own.
    font: Fonts.font(12, Font.DemiBold)
    implicitHeight: 36
    opacity: root.pressed ? 0.85 : 1
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    // Only the capsule takes clicks.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.height / 2;
            if (point.y < 0 || point.y > root.height || point.x < 0 || point.x > root.width)
                return false;
            const cx = Math.min(Math.max(point.x, r), root.width - r);
            const dx = point.x - cx;
            const dy = point.y - r;
            return dx * dx + dy * dy <= r * r;
        }
    }

    transform: Translate {
        y: root.primary ? -2 * root.lift : 0
    }

    background: Item { // qmllint disable deferred-property-id
        implicitHeight: 36

        FocusRing {
            shown: root.activeFocus
            radius: height / 2
        }

        SoftShadow {
            objectName: "pillShadow"
            anchors.fill: capsule
            radius: capsule.radius
            color: Tokens.current.shadow
            // Secondary: a small constant shadow. Primary: none at rest, the lift shadow hovered.
            blur: root.primary ? 8 : 2
            verticalOffset: root.primary ? 4 : 1
            opacity: root.primary ? root.lift : 0.4
            visible: opacity > 0
        }

        Rectangle {
            id: capsule
            objectName: "pillCapsule"
            anchors.fill: parent
            radius: height / 2
            color: root.primary ? Tokens.current.accent
                 : Tokens.mix(Tokens.current.keyBg, Tokens.current.keyHover, root.lift)
        }

        // Inside the capsule's edge, at its ends too: in the background, which has the whole
        // button, not in the content item the style's horizontal padding insets.
        Rectangle {
            objectName: "pillRing"
            visible: !root.primary
            anchors.fill: capsule
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: Tokens.current.keyRing
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label
            objectName: "pillLabel"
            anchors.fill: parent
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: root.font
            color: root.primary ? Tokens.current.onAccent : Tokens.current.txt
        }
    }
}
