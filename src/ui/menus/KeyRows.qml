// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQml

// The keyboard's way through the rows of a menu or panel: `rows` are its Items in order, each
// with a plain `property bool keyCurrent` and a function `activate()`; a row that also has
// `takesFocus` gets the focus itself while it is the keys' row (a text field). Rows that are
// hidden or off, and a menu's rules, are passed over. Up and Down (and Tab, Backtab) move, Home and End go to the ends, Return,
// Enter and Space run the current row; `sideways` lets Left and Right move too.
//     KeyRows { id: keys; rows: [a, b, c] }   Keys.onPressed: (e) => e.accepted = keys.handle(e)
QtObject {
    id: root

    property var rows: []
    property int index: -1
    property bool sideways: false
    // Where the focus goes while the current row does not take it.
    property var owner: null

    function usable(i) {
        const row = root.rows[i];
        // A menu's rule between groups is no row.
        return row !== undefined && row !== null && row.visible && row.enabled && row.rule !== true;
    }

    // Makes row i (or the first usable one after it) current.
    function start(i) {
        let at = Math.max(0, i === undefined ? 0 : i);
        while (at < root.rows.length && !root.usable(at))
            ++at;
        root.select(at < root.rows.length ? at : -1);
    }

    function select(i) {
        root.index = i;
        for (let k = 0; k < root.rows.length; ++k) {
            if (root.rows[k] && root.rows[k].rule !== true)
                root.rows[k].keyCurrent = k === i;
        }
        const row = i >= 0 ? root.rows[i] : null;
        if (row && row.takesFocus === true)
            row.forceActiveFocus();
        else if (root.owner && !root.owner.activeFocus)
            root.owner.forceActiveFocus();
    }

    // The next usable row that way, or the same at the end.
    function move(step) {
        let at = root.index;
        for (;;) {
            at += step;
            if (at < 0 || at >= root.rows.length)
                return;
            if (root.usable(at))
                break;
        }
        root.select(at);
    }

    function activate() {
        if (root.index >= 0 && root.usable(root.index))
            root.rows[root.index].activate();
    }

    // True when the key was one of the rows' keys.
    function handle(event) {
        const back = event.key === Qt.Key_Up || event.key === Qt.Key_Backtab
            || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
            || (root.sideways && event.key === Qt.Key_Left);
        const on = event.key === Qt.Key_Down || (event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
            || (root.sideways && event.key === Qt.Key_Right);
        if (back || on) {
            if (root.index < 0)
                root.start(0);
            else
                root.move(back ? -1 : 1);
            return true;
        }
        switch (event.key) {
        case Qt.Key_Home:
            root.start(0);
            return true;
        case Qt.Key_End: {
            let at = root.rows.length - 1;
            while (at >= 0 && !root.usable(at))
                --at;
            root.select(at);
            return true;
        }
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            root.activate();
            return true;
        }
        return false;
    }
}
