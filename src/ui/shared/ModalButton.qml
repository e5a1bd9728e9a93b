// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The tour card's button: a full-width pill button with the title in 12.5 semibold, 38 high. A
// click runs `action` (the button's clicked signal).
PillButton {
    id: root

    property string title

    objectName: "modalButton"
    text: root.title
    font: Fonts.font(12.5, Font.DemiBold)
    implicitHeight: 38
}
