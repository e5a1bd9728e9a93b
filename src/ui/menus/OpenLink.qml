// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQml

// Keeps a view's `open` property and the bar's in step both ways: the bar's value is written
// into the view on every change, and whatever the view writes comes back through `written`.
QtObject {
    id: root

    property QtObject view
    property string open

    signal written(string value)

    onOpenChanged: root.push()
    onViewChanged: root.push()

    function push() {
        if (root.view && root.view.open !== root.open) // qmllint disable type
            root.view.open = root.open;
    }

    readonly property Connections watch: Connections {
        target: root.view
        ignoreUnknownSignals: true
        function onOpenChanged() {
            if (root.view.open !== root.open) // qmllint disable type
                root.written(root.view.open);
        }
    }
}
