// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A grey explanation under a detail page's title, wrapped onto as many lines as it needs.
Item {
    id: root

    required property string text

    objectName: "hint"
    implicitHeight: label.implicitHeight + 6
    height: implicitHeight

    Text {
        id: label
        objectName: "hintText"
        x: 4
        width: root.width - 8
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Fonts.font(11.5)
        color: Tokens.current.muted
    }
}
