// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One tab of the picker's strip: a dot of the channel's colour and its label. The selected
// tab is a sheet of the panel's surface joined to the body below; the other is part of the
// strip. The first tab's top-leading corner follows the panel's radius.
KeyControl {
    id: root

    required property string label
    required property int channel // a ColorChannel
    required property color dot
    property bool first: false

    readonly property bool selected: PickerState.channel === root.channel
    readonly property bool dark: Tokens.isDark
    readonly property real lead: root.first ? 0 : 1

    implicitWidth: root.lead + 11 + content.implicitWidth + 11 + 1
    width: implicitWidth

    Accessible.role: Accessible.PageTab
    Accessible.name: root.label
    Accessible.selectable: true
    Accessible.selected: root.selected
    onActivated: root.choose()
    focusRing.gap: -3
    focusRing.radius: 6

    function choose() {
        if (PickerState.channel !== root.channel)
            PickerState.channel = root.channel;
    }

    // Only the first tab rounds a corner: a larger rounded sheet, clipped to the tab.
    Item {
        anchors.fill: parent
        clip: true
        visible: root.selected

        Rectangle {
            width: parent.width + (root.first ? 10 : 0)
            height: parent.height + 10
            radius: root.first ? 10 : 0
            color: Tokens.current.fly
        }
    }
    Rectangle {
        visible: !root.first
        x: 0
        width: 1
        height: parent.height
        color: root.selected ? Tokens.current.line : "transparent"
    }
    Rectangle {
        x: parent.width - 1
        width: 1
        height: parent.height
        color: root.selected ? Tokens.current.line : "transparent"
    }

    Row {
        id: content

        x: root.lead + 11
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Rectangle {
            objectName: "tabDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            radius: 4.5
            color: root.dot

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: root.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.12)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font: Fonts.font(11.5, Font.DemiBold)
            color: root.selected ? Tokens.current.txt : Tokens.current.muted
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
}
