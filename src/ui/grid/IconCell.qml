// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One tile of the grid: the icon in the current look on a rounded tile, the selection ring,
// the keyboard's focus ring, the name chip while hovered, a favourite's star while hovered or
// selected, and the clicks, drag, context menu and accessibility of an icon. An icon without a
// drawing is an empty tile that still does all of that.
Item {
    id: root

    objectName: "iconCell"

    required property string iconId
    required property string name
    required property var icon
    // One of the selected icons (the list model's role).
    required property bool isSelected
    required property bool favourite
    property bool mockSelected: false
    readonly property bool selected: root.isSelected || root.mockSelected
    // The lead of the selection while the keyboard moves it: the grid says when.
    property bool gridShowsFocus: false
    // Where the keys act with nothing selected: the grid's first cell.
    property bool focusSpot: false
    readonly property bool focusShown: root.gridShowsFocus
        && (AppModel.selection.lead === root.iconId || root.focusSpot)
    // The icon the grid's context menu is open for, "" while it is closed.
    property string menuIcon
    // While the menu is open only its icon shows hovered: the menu takes the pointer's hover
    // events, so the mouse area's own state can be left on another cell.
    readonly property bool hover: root.menuIcon !== "" ? root.menuIcon === root.iconId
                                                       : mouse.containsMouse
    readonly property alias image: image
    readonly property alias chip: chip

    // Asks for the context menu at a point of this cell.
    signal menuRequested(string iconId, real x, real y)
    // A left click selected or deselected it.
    signal picked()

    // What a click does, against the look the cell showed when clicked: Ctrl adds or removes
    // the icon, Shift selects the range from the anchor, a plain click selects this icon alone
    // (or, when it is the one selected icon, deselects it).
    function click(modifiers) {
        if (modifiers & Qt.ControlModifier)
            AppModel.selection.toggleSelected(root.iconId);
        else if (modifiers & Qt.ShiftModifier)
            AppModel.selection.selectRange(root.iconId);
        else if (root.selected && AppModel.selection.count === 1)
            AppModel.selection.lead = "";
        else
            AppModel.selection.lead = root.iconId;
    }

    function chipX(width: real): real {
        const centred = tile.x + (tile.width - width) / 2;
        const w = root.Window.window ? root.Window.window.contentItem.width : 0;
        if (w <= 0)
            return centred;
        const left = root.mapToItem(null, 0, 0).x;
        return Math.max(4 - left, Math.min(centred, w - 4 - width - left));
    }

    function doubleClick() {
        AppModel.selection.lead = root.iconId;
        AppModel.actions.copyIcon(root.iconId);
    }

    // Drawn above its neighbours while hovered, so the chip is not covered by the next row.
    z: root.hover ? 1 : 0

    Accessible.role: Accessible.Button
    Accessible.name: root.name.replace(/-/g, " ")
    Accessible.description: qsTranslate("CommandTable", "Copy SVG")
    Accessible.selectable: true
    Accessible.selected: root.selected
    Accessible.focusable: true
    // The default action selects; it never deselects.
    Accessible.onPressAction: AppModel.selection.lead = root.iconId
    // The one named action is "Copy SVG"; Qt Quick offers toggle as the second action slot.
    Accessible.onToggleAction: AppModel.actions.copyIcon(root.iconId)

    Rectangle {
        id: tile

        objectName: "tile"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: tile.width
        radius: 10
        color: root.selected ? Tokens.current.sel
             : root.hover ? Tokens.current.tileHover : Tokens.current.panel
        Accessible.ignored: true

        IconImage {
            id: image
            objectName: "iconImage"
            anchors.centerIn: parent
            width: AppModel.look.size
            height: AppModel.look.size
            model: AppModel
            icon: root.icon
        }
    }

    // A favourite's star in the tile's corner, only while hovered or selected so the grid stays
    // calm; built only then, as most cells never show one.
    Repeater {
        objectName: "favouriteMark"
        model: root.favourite && (root.hover || root.selected) ? 1 : 0
        FavouriteMark {
            anchors.top: tile.top
            anchors.right: tile.right
            anchors.margins: 5
        }
    }

    // The ring lies wholly inside the tile's edge.
    Rectangle {
        objectName: "selectionRing"
        anchors.fill: tile
        visible: root.selected
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: Tokens.current.selLine
        Accessible.ignored: true
    }

    // The keyboard's place: a second ring 2 points inside the selection ring, so it never
    // reads as hover (a fill) or as selection alone (one ring at the edge).
    Rectangle {
        objectName: "focusRing"
        anchors.fill: tile
        anchors.margins: 4
        visible: root.focusShown
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Tokens.current.selLine
        Accessible.ignored: true
    }

    MouseArea {
        id: mouse

        objectName: "cellMouse"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        Accessible.ignored: true

        property point pressedAt
        property bool dragged: false

        onPressed: (event) => {
            mouse.pressedAt = Qt.point(event.x, event.y);
            mouse.dragged = false;
        }
        onPositionChanged: (event) => {
            if (!mouse.pressed || mouse.dragged || !(event.buttons & Qt.LeftButton))
                return;
            const dx = event.x - mouse.pressedAt.x;
            const dy = event.y - mouse.pressedAt.y;
            if (Math.abs(dx) + Math.abs(dy) < Qt.styleHints.startDragDistance)
                return;
            mouse.dragged = true;
            // Runs the whole drag (the file is written first); the selection stays as it is.
            IconDrag.start(AppModel, root.icon, root);
        }
        onClicked: (event) => {
            if (mouse.dragged)
                return;
            if (event.button === Qt.RightButton)
                root.menuRequested(root.iconId, event.x, event.y);
            else {
                root.click(event.modifiers);
                root.picked();
            }
        }
        onDoubleClicked: (event) => {
            if (event.button === Qt.LeftButton && !mouse.dragged)
                root.doubleClick();
        }
    }

    // Below the tile, 3 points further down, at its natural width even when wider than the
    // tile; never in the pointer's way. Its text is only set while hovered: most cells never
    // show a chip, and an empty text costs nothing to lay out when a cell is made.
    Rectangle {
        id: chip

        objectName: "nameChip"
        visible: root.hover
        // Centred on the tile, but moved in to stay 4 points inside the window at the outer
        // columns: the chip is never cut.
        x: root.hover ? root.chipX(chip.width) : 0
        y: tile.y + tile.height - chip.height + 3
        width: chipText.implicitWidth + 16
        height: chipText.implicitHeight + 8
        radius: 6
        color: Tokens.current.accent
        Accessible.ignored: true

        Text {
            id: chipText
            objectName: "nameChipText"
            anchors.centerIn: parent
            text: root.hover ? root.name : ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            font: Fonts.font(11.5)
            color: Tokens.current.bg
        }
    }
}
