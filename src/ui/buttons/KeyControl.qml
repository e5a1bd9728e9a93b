// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// What every control the keys press shares: Tab reaches it; Space, Return and Enter press it,
// and so does each repeat of a held key, as the desktop sends them; a screen reader's press is
// a click; its focus ring shows while it has the focus and the keyboard put it there
// (KeyboardFocus). A control that `opens` a flyout below itself also opens on Down, and its
// keys ask with `keyActivated`, so that the flyout takes the focus; its clicks ask with
// `activated`.
//     KeyControl { opens: true; onActivated: …; onKeyActivated: …; focusRing.radius: 6 }
Item {
    id: root

    property bool opens: false
    readonly property alias focusRing: ring

    // A click, a screen reader's press, or the keys of a control that opens nothing.
    signal activated()
    // The keys of a control that opens a flyout.
    signal keyActivated()

    activeFocusOnTab: true
    Accessible.onPressAction: root.activated()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || (root.opens && event.key === Qt.Key_Down)) {
            if (root.opens)
                root.keyActivated();
            else
                root.activated();
            event.accepted = true;
        }
    }

    FocusRing {
        id: ring
        shown: root.activeFocus
    }
}
