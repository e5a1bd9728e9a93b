// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The export of several icons under way, once it has taken half a second: how many files of
// how many, a bar, and Cancel, which stops before the next file (the ones written are whole).
Rectangle {
    id: root

    objectName: "exportProgress"

    readonly property BatchExport batch: AppModel.actions.batch
    readonly property bool showing: root.batch.progressShown
    //: %1: the files written so far; %n: all the files.
    readonly property string text: qsTr("Exporting %1 of %n files", "", root.batch.total).arg(Number(root.batch.done).toLocaleString(Qt.locale(), "f", 0))
    readonly property alias cancelButton: cancelButton

    opacity: root.showing ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        Eased { duration: Motion.selection }
    }

    implicitWidth: 14 + content.implicitWidth + 8
    implicitHeight: 36
    radius: height / 2
    color: Tokens.current.fly
    border.width: 1
    border.color: Tokens.current.ring

    Accessible.role: Accessible.ProgressBar
    Accessible.name: root.text

    Row {
        id: content

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Text {
            objectName: "progressText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Fonts.font(12, Font.Medium)
            color: Tokens.current.txt
        }
        Rectangle {
            objectName: "progressTrack"
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 4
            radius: 2
            color: Tokens.current.panel2

            Rectangle {
                objectName: "progressFill"
                width: root.batch.total > 0 ? parent.width * root.batch.done / root.batch.total : 0
                height: parent.height
                radius: 2
                color: Tokens.current.selLine
            }
        }
        SkipStyle {
            id: cancelButton
            objectName: "cancelExport"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Cancel")
            onClicked: root.batch.cancel()
        }
    }
}
