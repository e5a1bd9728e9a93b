// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import Qt5Compat.GraphicalEffects

// The tour card's contents masked to its corner radius 20: the layer effect of ModalShell,
// loaded only once a card shows.
OpacityMask {
    id: root

    maskSource: Rectangle {
        width: root.width
        height: root.height
        radius: 20
    }
}
