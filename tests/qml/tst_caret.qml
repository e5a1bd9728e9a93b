// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo

// The text fields' caret: it blinks, stops lit after a stretch without input (so an idle
// window draws no frames), and any edit, move or new focus wakes it again.
Item {
    id: top
    width: 300
    height: 100

    TextInput {
        id: field
        width: 200
        height: 30
        text: "arrow"
        cursorDelegate: Caret { stopAfter: 1200 }
    }
    TextInput {
        id: other
        y: 40
        width: 200
        height: 30
    }

    TestCase {
        name: "Caret"
        when: windowShown

        function caret() {
            for (let i = 0; i < field.children.length; ++i)
                if (field.children[i].stopAfter !== undefined)
                    return field.children[i];
            return null;
        }

        function init() {
            field.forceActiveFocus();
            field.cursorPosition = field.text.length;
            verify(caret() !== null, "the delegate is the field's caret");
            caret().wake();
        }

        function test_blinks_then_rests_lit() {
            const c = caret();
            verify(field.cursorVisible);
            verify(c.blinking);
            verify(c.visible);
            tryCompare(c, "visible", false, 2000, "it blinks off");
            tryCompare(c, "visible", true, 2000, "and on again");
            tryCompare(c, "blinking", false, 3000, "it stops after its stretch");
            verify(c.visible, "and stays lit");
            compare(c.width, field.cursorRectangle.width);
            compare(c.color, field.color);
        }

        function test_input_wakes_it() {
            const c = caret();
            tryCompare(c, "blinking", false, 3000);
            keyClick(Qt.Key_S);
            compare(field.text, "arrows");
            verify(c.blinking, "an edit starts the blink again");
            tryCompare(c, "blinking", false, 3000);
            keyClick(Qt.Key_Left);
            verify(c.blinking, "so does a move");
            verify(c.visible);
            field.text = "arrow";
        }

        function test_hidden_without_focus() {
            const c = caret();
            other.forceActiveFocus();
            verify(!field.cursorVisible);
            verify(!c.visible, "no caret in a field without focus");
            verify(!c.blinking, "and no timer either");
        }
    }
}
