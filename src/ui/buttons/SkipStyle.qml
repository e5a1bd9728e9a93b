// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Pictavo

// A text button (the tour's Skip): the label in 11.5, `muted`, turning `txt` under the pointer; 8
// points of padding left and right and 4 above and below; no background.
T.AbstractButton {
    id: root


    hoverEnabled: true
    // Tab reaches it; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    // Return presses it too, where Return has no other meaning.
    property bool returnPresses: true
    Keys.onReturnPressed: (event) => root.returnKey(event)
    Keys.onEnterPressed: (event) => root.returnKey(event)
    function returnKey(event) {
        if (root.returnPresses)
            root.clicked();
        else
            event.accepted = false;
    }
    font: Fonts.font(11.5)
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: root.text

    FocusRing {
        shown: root.activeFocus
        gap: 0
        radius: 6
    }

    contentItem: Text {
        objectName: "skipLabel"
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.hovered ? Tokens.current.txt : Tokens.current.muted
    }
}
