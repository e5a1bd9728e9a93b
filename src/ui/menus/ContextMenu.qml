// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// A context menu on the flyout surface: rows of 12.5-point text, at least 180 points wide,
// the hovered one on `panel`. Its entries are Actions and `MenuRule`s.
Menu {
    id: root

    objectName: "contextMenu"

    topPadding: 5
    bottomPadding: 5
    leftPadding: 5
    rightPadding: 5
    implicitWidth: Math.max(180, contentItem.implicitWidth + leftPadding + rightPadding)

    background: FlyoutStyle {
        radius: 10
    }

    delegate: MenuItem {
        id: entry

        objectName: root.objectName + "Entry"
        implicitHeight: label.implicitHeight + 16
        padding: 8
        contentItem: Text { // qmllint disable deferred-property-id
            id: label
            text: entry.text
            textFormat: Text.PlainText
            font: Fonts.font(12.5)
            color: Tokens.current.txt
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 7
            color: entry.highlighted ? Tokens.current.rowHover : "transparent"
        }
    }
}
