// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import Qt5Compat.GraphicalEffects

// The blur of the window behind the tour, `scene` blurred by `deviation`. ContentView loads it
// by address while the tour shows, so the effects module is not loaded at start.
Item {
    id: root

    property Item scene
    property real deviation

    ShaderEffectSource {
        id: sceneTexture
        anchors.fill: parent
        sourceItem: root.scene
        hideSource: true
        live: true
        visible: false
    }

    GaussianBlur {
        objectName: "blur"
        anchors.fill: parent
        source: sceneTexture
        radius: 16
        samples: 33
        deviation: root.deviation
        // Not opaque: the edges soften into the window like the rest.
        transparentBorder: true
    }
}
