// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Hover bubble for the control it is placed in: shown 0.08 s after the pointer comes to rest,
// faded in and out over 0.15 s, one line, never in the way of the pointer or a screen reader.
//     Tip { text: "Copy hex"; edge: Qt.AlignHCenter }
Item {
    id: root

    objectName: "tip"
    property string text
    // Qt.AlignLeft (leading), Qt.AlignHCenter or Qt.AlignRight (trailing).
    property int edge: Qt.AlignHCenter
    property bool hidden: false
    property real drop: 0
    property bool above: false

    // View state, per control.
    property bool hovering: false
    property bool shown: false

    readonly property alias bubble: bubble

    anchors.fill: parent
    z: 1000
    Accessible.ignored: true

    function enter() {
        root.hovering = true;
        // Every entry gets its own delay; a late wake finds `hovering` false and does nothing.
        wake.createObject(root);
    }

    function leave() {
        root.hovering = false;
        root.shown = false;
    }

    HoverHandler {
        onHoveredChanged: hovered ? root.enter() : root.leave()
    }

    Component {
        id: wake
        Timer {
            id: timer
            interval: Motion.tipDelay
            running: true
            onTriggered: {
                if (root.hovering)
                    root.shown = true;
                timer.destroy();
            }
        }
    }

    Rectangle {
        id: bubble

        objectName: "tipBubble"
        visible: !root.hidden && opacity > 0
        opacity: root.shown ? 1 : 0
        Behavior on opacity {
            Eased { duration: Motion.tip }
        }
        Accessible.ignored: true

        width: label.implicitWidth + 16
        height: 22
        radius: 6
        color: Tokens.current.accent
        x: root.edge === Qt.AlignLeft ? 0
           : root.edge === Qt.AlignRight ? root.width - width
           : (root.width - width) / 2
        // Bottom-aligned then moved 26 down: 4 points below the control, plus the drop.
        y: root.above ? -26 : root.height - height + 26 + root.drop

        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            font: Fonts.font(11.5)
            color: Tokens.current.bg
            Accessible.ignored: true
        }
    }
}
