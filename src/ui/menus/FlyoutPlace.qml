// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A flyout hung from the control it lies over: the panel's `corner` on the same corner of the
// control, then moved `drop` points down. It takes no room in the layout, exists only while
// `shown` (and for its exit), is built afresh at every opening, and enters and leaves with a
// fade and a scale from 0.97 anchored at that corner.
//
// The panel is `panel`, a Component of the owner's: `panel: SettingsPanel {}`.
Item {
    id: root

    property bool shown: false
    property Component panel
    // Qt.TopLeftCorner or Qt.TopRightCorner.
    property int corner: Qt.TopLeftCorner
    property real drop: 0
    property Item item: null
    readonly property alias holder: holder
    // Opened from the keyboard: the panel takes the focus (its keyboardStart(), if it has one,
    // says where), and when it closes with the focus inside, the focus goes back to focusBack.
    property bool keyboard: false
    property Item focusBack: root.parent

    property real reveal: root.shown ? 1 : 0
    Behavior on reveal {
        Eased { duration: Motion.flyout }
    }

    function discard() {
        if (root.item) {
            root.item.destroy();
            root.item = null;
        }
    }

    // Created here, not by a Loader or a Repeater: in Qt 6.4 both build a bound component of
    // another file in the wrong context; createObject keeps its own.
    function build() {
        root.discard();
        if (root.panel)
            root.item = root.panel.createObject(holder);
        // Once the place is live (its holder enabled): a disabled item takes no focus.
        if (root.item && root.keyboard)
            Qt.callLater(root.startKeys, root.item);
    }

    function startKeys(panel) {
        if (panel !== root.item || !root.shown)
            return;
        if (typeof panel.keyboardStart === "function")
            panel.keyboardStart();
        else
            panel.forceActiveFocus();
    }

    onShownChanged: {
        if (root.shown)
            root.build();
        else if (root.reveal === 0)
            root.discard();
    }
    onRevealChanged: if (!root.shown && root.reveal === 0) root.discard()
    Component.onCompleted: if (root.shown) root.build()

    anchors.fill: parent
    z: 100

    // A focus scope, so that it knows when the focus is anywhere in its panel.
    FocusScope {
        id: holder

        enabled: root.shown
        // Closing takes the focus from the panel: it goes back to the control.
        onActiveFocusChanged: {
            if (!holder.activeFocus && !root.shown && root.focusBack)
                root.focusBack.forceActiveFocus();
        }
        width: root.item ? root.item.width : 0
        height: root.item ? root.item.height : 0
        x: root.corner === Qt.TopRightCorner ? root.width - width : 0
        y: root.drop
        opacity: root.reveal
        scale: 0.97 + 0.03 * root.reveal
        transformOrigin: root.corner === Qt.TopRightCorner ? Item.TopRight : Item.TopLeft

        // The panel's own surface takes the clicks and the wheel between its controls, so they
        // never reach the grid or the dismiss layer below.
        MouseArea {
            objectName: "flyoutBackstop"
            z: -1
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }
}
