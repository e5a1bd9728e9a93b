// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A detail page's title with the button back to the panel's first page.
Item {
    id: root

    required property string title
    signal back()
    // The back button is the keys' row (KeyRows).
    property bool keyCurrent: false
    function activate() {
        root.back();
    }

    objectName: "detailHead"
    implicitHeight: 26 + 6
    height: implicitHeight

    Row {
        x: 2
        spacing: 8

        Rectangle {
            id: button
            objectName: "backButton"
            width: 26
            height: 26
            radius: 7
            color: Tokens.current.bg
            border.width: 1
            border.color: Tokens.current.line

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Accessible.onPressAction: root.back()

            FocusRing {
                shown: root.keyCurrent
                gap: 1
                radius: 9
            }

            KitIcon {
                anchors.centerIn: parent
                name: "chevron-left"
                size: 13
                fallback: "chevron.left"
                color: Tokens.current.txt
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.back()
            }
        }

        Text {
            objectName: "detailTitle"
            anchors.verticalCenter: button.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Fonts.font(12.5, Font.DemiBold)
            color: Tokens.current.txt
        }
    }
}
