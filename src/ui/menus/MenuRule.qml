// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The rule between groups of a ContextMenu.
MenuSeparator {
    topPadding: 3
    bottomPadding: 3
    contentItem: Rectangle {
        implicitHeight: 1
        color: Tokens.current.line
    }
}
