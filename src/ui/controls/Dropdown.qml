// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A setting's button in the second row: the value's glyph, the value at its natural width and a
// chevron that turns while the menu is open. Centred in whatever width the row gives it. A
// click asks for its menu with `activated`; Space, Return or Down with `keyActivated`. Off
// (`enabled: false`), it is dimmed as a menu's off rows are, and Tab passes it by; whoever
// turns it off says why with `offReason`.
KeyControl {
    id: root

    property string label
    // The current value and the option it is of, drawn at 14 x 14 by its glyph.
    property int option: ValueGlyph.Style
    property var value
    property string tip
    property bool active: false
    // Why it is off, for a screen reader (its owner shows it as the tip: an item that is off
    // takes no hover).
    property string offReason
    // A hover handler, not the mouse area: the tip stacked over the button takes the hover
    // events a MouseArea would need, and a click left it lit for good.
    readonly property bool hover: hoverShape.hovered
        && root.capsuleContains(hoverShape.point.position)
    readonly property alias content: content

    // The open state, eased over 0.24 s; the chevron's turn and the open background follow it.
    property real openness: root.active ? 1 : 0
    Behavior on openness {
        Eased { duration: Motion.dropdown }
    }

    implicitWidth: content.implicitWidth + 10
    implicitHeight: 30

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.tip + ", " + root.label
    Accessible.description: root.enabled ? "" : root.offReason

    // Dimmed when turned off for a reason, not when a disabled parent (the tour's still) is.
    opacity: root.enabled || root.offReason === "" ? 1 : 0.45

    opens: true
    focusRing.gap: 0
    focusRing.radius: root.focusRing.height / 2

    // Hover lights the capsule at once; opening and closing fade it with the chevron.
    Rectangle {
        objectName: "hoverCapsule"
        anchors.fill: parent
        radius: height / 2
        color: Tokens.current.fillHover
        visible: root.hover
    }
    Rectangle {
        objectName: "openCapsule"
        anchors.fill: parent
        radius: height / 2
        color: Tokens.current.fillHover
        opacity: root.openness
        visible: opacity > 0
    }

    Row {
        id: content

        objectName: "dropdownContent"
        anchors.centerIn: parent
        spacing: 4

        ValueGlyph {
            objectName: "dropdownGlyph"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            option: root.option
            value: root.value
            color: Tokens.current.txt
        }
        Text {
            objectName: "dropdownLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font: Fonts.font(11.5)
            color: Tokens.current.txt
        }
        // A 10-point glyph in a 9-point slot, centred.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            KitIcon {
                objectName: "chevron"
                anchors.centerIn: parent
                name: "chevron-down"
                size: 10
                fallback: "chevron.down"
                color: Tokens.current.muted
                rotation: 180 * root.openness
            }
        }
    }

    function capsuleContains(point: point): bool {
        const r = root.height / 2;
        const cx = Math.min(Math.max(point.x, r), root.width - r);
        const dx = point.x - cx;
        const dy = point.y - r;
        return dx * dx + dy * dy <= r * r;
    }

    HoverHandler {
        id: hoverShape
    }

    // The capsule is the click shape.
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        containmentMask: QtObject {
            function contains(point: point): bool {
                return root.capsuleContains(point);
            }
        }
        onClicked: root.activated()
    }

    Tip {
        text: root.tip
        edge: Qt.AlignHCenter
        hidden: root.active
    }
}
