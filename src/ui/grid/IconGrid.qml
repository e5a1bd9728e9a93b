// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// Every icon that passes the search and the category filter, in one scrolling grid of square
// tiles built lazily near the visible area. While scrolled, a fade at the top shows there is
// more above and a pill names the category of the topmost row.
//
// With the focus, the keys move the selection: arrows by a cell, Home and End to the ends,
// Page Up and Down by the rows that fit, Shift extending the range; the grid scrolls so the
// selected icon stays clear of the sticky header and the action bar. Return, Ctrl+C and
// Ctrl+A run the table's grid commands; a printable key goes to the search field.
Item {
    id: root

    objectName: "iconGrid"

    // Up from the first row: the focus goes back to the search field.
    signal leaveUp()
    // Text typed here belongs to the search field; "\b" is Backspace.
    signal typed(string text)
    readonly property alias view: grid
    readonly property alias icons: icons
    readonly property alias menu: menu
    readonly property alias selectionMenu: selectionMenu

    // Columns of 62 to 96 points, 6 apart, in the width left by 12 points on either side.
    readonly property real available: Math.max(0, root.width - 24)
    readonly property int columns: Math.max(1, Math.floor((root.available + 6) / 68))
    readonly property real column: Math.min(96, (root.available - 6 * (root.columns - 1)) / root.columns)
    readonly property real pitch: root.column + 6
    readonly property real blockWidth: root.columns * root.column + (root.columns - 1) * 6

    // Room under the last row: clear of the action bar while an icon is selected.
    property real bottomPadding: AppModel.selection.lead !== "" ? 76 : 30
    Behavior on bottomPadding {
        Eased { duration: Motion.selection }
    }

    // Vertical scroll offset of the visible area.
    readonly property real offset: grid.contentY - grid.originY
    // The tracked top cell: { cat, minY, maxY } in the visible area's coordinates, or null.
    readonly property var topCell: root.findTopCell(root.offset, root.column, root.columns, icons.count,
                                            root.listRevision)
    property int listRevision: 0
    property bool scrolled: false
    // Whenever the grid is away from its top (as the first row's "minY < -2" starts it), not
    // only while the top row is partly hidden: a wheel notch (72) is shorter than a row (72.75),
    // so rows come to rest just below the top, and the header would blink with every row.
    readonly property bool headerShown: root.topCell !== null && root.offset > 2
    // Kept while the header fades out.
    property string headerText
    onTopCellChanged: {
        if (root.topCell !== null)
            root.headerText = AppModel.search.label(root.topCell.cat);
    }

    function setScrolled(value) {
        if (root.scrolled !== value)
            root.scrolled = value;
    }
    onOffsetChanged: {
        root.setScrolled(root.offset > 1);
        root.unsettle();
    }

    // Combines one cell's report into the current value: the cell with the smallest bottom
    // edge among those whose bottom lies more than 8 points below the top; the first of equals.
    function combine(current, next) {
        if (next === null || next.maxY <= 8)
            return current;
        if (current !== null && next.maxY >= current.maxY)
            return current;
        return next;
    }

    // The reports of the cells in the rows about the top edge, in grid order.
    function findTopCell(offset, column, columns, count, revision) {
        const pitch = column + 6;
        if (count === 0 || pitch <= 6)
            return null;
        const first = Math.max(0, Math.floor(offset / pitch) - 1);
        const rows = Math.ceil(count / columns);
        let current = null;
        // The cells of a row share their edges and combine() keeps the first of equals, so a
        // row's first cell stands for the row: one report per row on every scrolled frame.
        for (let row = first; row < Math.min(rows, first + 3); ++row) {
            const minY = row * pitch - offset;
            current = root.combine(current, { cat: icons.categoryAt(row * columns), minY: minY, maxY: minY + column });
        }
        return current;
    }

    // The list changes under a grid that stays where it was.
    property real keptOffset: 0
    Connections {
        target: icons
        function onListAboutToChange() {
            root.keptOffset = root.offset;
        }
        function onListChanged() {
            root.listRevision = root.listRevision + 1;
            grid.forceLayout();
            const limit = Math.max(0, grid.contentHeight + grid.bottomMargin - grid.height);
            grid.contentY = grid.originY + Math.min(root.keptOffset, limit);
        }
    }

    IconListModel {
        id: icons
        model: AppModel
    }

    // Keyboard --------------------------------------------------------------------------------

    activeFocusOnTab: true
    // Where the lead is, for assistive technology: "bell, 3 of 120".
    readonly property int leadIndex: {
        icons.count; // the rows move with the filter
        return icons.indexOf(AppModel.selection.lead);
    }
    readonly property string position: root.leadIndex < 0 ? ""
        //: The icon's name, its place and how many icons show: "bell, 3 of 120".
        : qsTr("%1, %2 of %3").arg(AppModel.selection.selectedName.replace(/-/g, " ")).arg(Number(root.leadIndex + 1).toLocaleString(Qt.locale(), "f", 0))
              .arg(Number(AppModel.search.visibleCount).toLocaleString(Qt.locale(), "f", 0))
          + (AppModel.selection.count > 1 ? qsTr(", %n selected", "", AppModel.selection.count) : "")
    Accessible.role: Accessible.List
    Accessible.name: root.position !== "" ? root.position : qsTr("Icons")
    Accessible.description: qsTr("Icons")
    Accessible.focusable: true

    // Room the selected icon keeps from the sticky header above and the action bar below.
    readonly property real clearTop: header.y + header.height + 4
    readonly property real clearBottom: 60 + 8
    // Rows a page key moves by: those that fit between the two.
    readonly property int pageRows: Math.max(1, Math.floor((root.height - root.clearTop - root.clearBottom) / root.pitch))

    // Takes the focus from the search field: the selection stays when it is in view, else the
    // first icon is selected.
    function enter() {
        if (icons.count === 0)
            return;
        root.forceActiveFocus();
        KeyboardFocus.visible = true;
        let index = icons.indexOf(AppModel.selection.lead);
        if (index < 0) {
            index = 0;
            AppModel.selection.lead = icons.idAt(0);
        }
        root.reveal(index);
    }

    // Scrolls the least that shows the row of `index` whole between the header and the bar.
    function reveal(index) {
        if (index < 0 || root.columns <= 0)
            return;
        const top = Math.floor(index / root.columns) * root.pitch;
        const bottom = top + root.column;
        const above = top > 0 ? root.clearTop : 0;
        // Whole points, rounded away from the row: the view may settle on whole points.
        let offset = root.offset;
        if (top - above < offset)
            offset = Math.max(0, Math.floor(top - above));
        else if (bottom + root.clearBottom > offset + grid.height)
            offset = Math.min(Math.max(0, Math.floor(top - above)), Math.ceil(bottom + root.clearBottom - grid.height));
        if (offset !== root.offset)
            grid.contentY = grid.originY + offset;
    }

    function moveTo(index, extend) {
        const id = icons.idAt(index);
        if (id === "")
            return;
        if (extend)
            AppModel.selection.selectRange(id);
        else
            AppModel.selection.lead = id;
        root.reveal(index);
    }

    // The cell a navigation key leads to from `from` (-1: none yet), or -1 for none; -2 is
    // "leave upwards".
    function target(key, from) {
        const last = icons.count - 1;
        const cols = root.columns;
        if (last < 0 || ![Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_Home, Qt.Key_End,
                          Qt.Key_PageUp, Qt.Key_PageDown].includes(key)) // qmllint disable type
            return -1;
        if (from < 0)
            return key === Qt.Key_End ? last : 0;
        switch (key) {
        case Qt.Key_Left: return Math.max(0, from - 1);
        case Qt.Key_Right: return Math.min(last, from + 1);
        case Qt.Key_Up: return from < cols ? -2 : from - cols;
        // Into a shorter last row: its last cell.
        case Qt.Key_Down: return from + cols <= last ? from + cols
            : Math.floor(from / cols) < Math.floor(last / cols) ? last : from;
        case Qt.Key_Home: return 0;
        case Qt.Key_End: return last;
        case Qt.Key_PageUp: return from - root.pageRows * cols >= 0 ? from - root.pageRows * cols : from % cols;
        case Qt.Key_PageDown: return Math.min(last, from + root.pageRows * cols);
        }
        return -1;
    }

    function printable(text) {
        if (text.length === 0)
            return false;
        for (let i = 0; i < text.length; ++i) {
            const c = text.charCodeAt(i);
            if (c < 0x20 || c === 0x7f)
                return false;
        }
        return true;
    }

    Keys.onPressed: (event) => {
        // With nothing selected the focus rests on the first icon: Space selects it, Return
        // selects it and goes on to its command.
        const bare = !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier | Qt.ShiftModifier));
        if (bare && AppModel.selection.lead === "" && icons.count > 0
                && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)) {
            root.moveTo(0, false);
            if (event.key === Qt.Key_Space) {
                event.accepted = true;
                return;
            }
        }
        const command = CommandTable.gridCommand(event.key, event.modifiers);
        if (command !== null) {
            command.trigger();
            event.accepted = true;
            return;
        }
        const plain = !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier));
        const to = plain ? root.target(event.key, icons.indexOf(AppModel.selection.lead)) : -1;
        if (to === -2) {
            if (!(event.modifiers & Qt.ShiftModifier))
                root.leaveUp();
            event.accepted = true;
        } else if (to >= 0) {
            root.moveTo(to, (event.modifiers & Qt.ShiftModifier) !== 0);
            event.accepted = true;
        } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            // The context menu of the lead, at its cell.
            const cell = root.cellOf(AppModel.selection.lead);
            if (cell)
                root.openMenu(AppModel.selection.lead, cell, cell.width / 2, cell.height / 2);
            event.accepted = true;
        } else if (plain && event.key === Qt.Key_Backspace) {
            root.typed("\b");
            event.accepted = true;
        } else if (plain && root.printable(event.text)) {
            root.typed(event.text);
            event.accepted = true;
        }
    }

    IconMenu {
        id: menu
        onClosed: if (root.menuFromKeys) root.forceActiveFocus()
    }
    SelectionMenu {
        id: selectionMenu
        onClosed: if (root.menuFromKeys) root.forceActiveFocus()
    }

    // The icon's own menu, or the selection's when it is one of several selected icons. A menu
    // opened while the grid had the focus gives it back when it closes.
    property bool menuFromKeys: false
    function openMenu(iconId, item, x, y) {
        root.menuFromKeys = root.activeFocus;
        if (AppModel.selection.count > 1 && AppModel.selection.isSelected(iconId))
            selectionMenu.openFor(iconId, item, x, y);
        else
            menu.openFor(iconId, item, x, y);
    }

    // The cell of a visible icon, when it is built.
    function cellOf(iconId) {
        const items = grid.contentItem.children;
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName === "iconCell" && items[i].iconId === iconId && items[i].visible)
                return items[i];
        return null;
    }

    // Cells draw past the grid's own columns (name chips), so the whole area clips instead.
    clip: true
    // While the grid stands still it is drawn into a texture of its own, redrawn only when a
    // cell changes: a frame that changes nothing here (the search field's caret blinking) draws
    // the grid as one picture instead of every tile and icon again, which under software GL
    // was most of its cost. While it scrolls or its list changes with each keystroke, every
    // frame would draw both, so the layer waits until offset and list have been still for
    // `settleMs`.
    // The layer is drawn back one texel per device pixel only when the grid's box lies on
    // whole device pixels; elsewhere (at 1.5x, or on a half point) it would resample every
    // icon, so the grid draws directly there.
    readonly property int settleMs: 300
    property bool still: false
    layer.enabled: root.still
    function onWholePixels(): bool {
        const w = root.Window.window;
        if (!w)
            return false;
        const dpr = root.dpr;
        const at = root.mapToItem(null, 0, 0);
        const whole = (v) => Math.abs(v * dpr - Math.round(v * dpr)) < 0.001;
        return whole(at.x) && whole(at.y) && whole(root.width) && whole(root.height);
    }
    function unsettle() {
        root.still = false;
        settle.restart();
    }
    onListRevisionChanged: root.unsettle()
    onWidthChanged: root.unsettle()
    onHeightChanged: root.unsettle()
    onXChanged: root.unsettle()
    onYChanged: root.unsettle()
    Window.onWindowChanged: root.unsettle()
    readonly property real dpr: Screen.devicePixelRatio
    onDprChanged: root.unsettle()
    Component.onCompleted: settle.start()

    Timer {
        id: settle
        interval: root.settleMs
        onTriggered: root.still = root.onWholePixels()
    }

    GridView {
        id: grid

        objectName: "gridView"
        x: 12 + (root.available - root.blockWidth) / 2
        // Exactly the columns; a hair more so rounding never drops one.
        width: root.columns * root.pitch + 0.01
        height: root.height
        // Each cell's slot already holds the 6-point gap under its tile.
        bottomMargin: root.bottomPadding - 6
        cellWidth: root.pitch
        cellHeight: root.pitch
        boundsBehavior: Flickable.StopAtBounds
        // A few rows ahead, so scrolling rarely meets an unbuilt cell.
        cacheBuffer: Math.round(root.pitch * 2)
        reuseItems: true
        model: icons
        ScrollBar.vertical: bar
        // The grid's own key handling stays off: the keys are the grid item's.
        keyNavigationEnabled: false
        // The lead's cell draws its focus ring while the keyboard moves it.
        readonly property bool focusShown: root.activeFocus && KeyboardFocus.visible

        delegate: IconCell {
            id: cell
            required property int index
            // With nothing selected, the focus rests on the first icon without selecting it.
            focusSpot: cell.index === 0 && AppModel.selection.lead === ""
            width: root.column
            height: root.column
            menuIcon: menu.opened ? menu.iconId : selectionMenu.opened ? selectionMenu.iconId : ""
            gridShowsFocus: grid.focusShown
            onMenuRequested: (iconId, x, y) => root.openMenu(iconId, this, x, y)
            // The keys go on from the icon clicked.
            onPicked: root.forceActiveFocus()
        }
    }

    // Over the whole area, so wheel turns anywhere in the padding scroll the grid too.
    WheelHandler {
        target: null
        onWheel: (event) => {
            if (grid.contains(grid.mapFromItem(root, event.x, event.y)))
                return;
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 60;
            const limit = Math.max(grid.originY, grid.originY + grid.contentHeight + grid.bottomMargin - grid.height);
            grid.contentY = Math.max(grid.originY, Math.min(limit, grid.contentY - step));
        }
    }

    ScrollBar {
        id: bar
        objectName: "scrollBar"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        policy: ScrollBar.AsNeeded
    }

    // Content continues above.
    Rectangle {
        objectName: "topFade"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 22
        opacity: root.scrolled ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            Eased { duration: Motion.flyout }
        }
        gradient: Gradient {
            GradientStop { position: 0; color: Tokens.current.bg }
            GradientStop { position: 1; color: Tokens.alpha(Tokens.current.bg, 0) }
        }
    }

    // The category of the topmost row, once that row has started to scroll away.
    FlyoutStyle {
        id: header

        objectName: "stickyHeader"
        radius: 99
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: headerLabel.implicitWidth + 24
        height: headerLabel.implicitHeight + 10
        opacity: root.headerShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            Eased { duration: Motion.header }
        }

        Text {
            id: headerLabel
            objectName: "stickyHeaderText"
            anchors.centerIn: parent
            text: root.headerText
            textFormat: Text.PlainText
            font: {
                const f = Fonts.font(10.5, Font.DemiBold);
                f.letterSpacing = 0.2;
                return f;
            }
            color: Tokens.current.txt
        }
    }
}
