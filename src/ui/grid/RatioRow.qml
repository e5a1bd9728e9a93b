// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick

// A row whose children share its width by fixed ratios, `spacing` points apart, each as high
// as the row. Without a width of its own it asks for 300 by 36 points. Give exactly as many
// ratios as children.
//     RatioRow { ratios: [1, 1.6]; spacing: 8; Item {} Item {} }
Item {
    id: root

    objectName: "ratioRow"
    property var ratios: []
    property real spacing: 8

    implicitWidth: 300
    implicitHeight: 36

    // Child i gets ratios[i] / total of what the gaps leave.
    function layout() {
        const kids = root.children;
        const n = kids.length;
        const available = root.width - (n > 1 ? root.spacing * (n - 1) : 0);
        let total = 0;
        for (let i = 0; i < n; ++i)
            total += root.ratios[i] ?? 0;
        let x = 0;
        for (let i = 0; i < n; ++i) {
            const w = total > 0 ? (root.ratios[i] ?? 0) * available / total : 0;
            kids[i].x = x;
            kids[i].y = 0;
            kids[i].width = w;
            kids[i].height = root.height;
            x += w + root.spacing;
        }
    }

    onWidthChanged: root.layout()
    onHeightChanged: root.layout()
    onRatiosChanged: root.layout()
    onSpacingChanged: root.layout()
    onChildrenChanged: root.layout()
    Component.onCompleted: root.layout()
}
