// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The capsule that shows the model's toast. It keeps the last text while it fades out.
Rectangle {
    id: root

    property string text
    property string shownText
    // Longer texts wrap at this width (an export's result can name a file and a reason).
    property real maxWidth: 100000

    readonly property bool showing: root.text !== ""

    objectName: "toast"
    onTextChanged: if (root.text !== "") root.shownText = root.text
    Component.onCompleted: root.shownText = root.text

    opacity: root.showing ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        Eased { duration: Motion.selection }
    }

    implicitWidth: Math.min(label.implicitWidth, root.maxWidth - 24) + 24
    implicitHeight: label.height + 14
    width: implicitWidth
    radius: height / 2
    color: Tokens.current.accent

    Accessible.role: Accessible.StaticText
    Accessible.name: root.shownText

    Text {
        id: label
        objectName: "toastText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.maxWidth - 24)
        text: root.shownText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Fonts.font(12, Font.Medium)
        color: Tokens.current.onAccent
    }
}
