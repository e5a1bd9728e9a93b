pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// Every icon that passes the search and the category filter, in one scrolling grid of square
// tiles built lazily near the visible area. While scrolled, a fade at the top shows there is
// more above and a pill names the category of the topmost row.
Item {
    id: root

    objectName: "iconGrid"

    readonly property alias view: grid
    readonly property alias icons: icons
    readonly property alias menu: menu

    // Columns of 62 to 96 points, 6 apart, in the width left by 12 points on either side.
    readonly property real available: Math.max(0, root.width - 24)
    readonly property int columns: Math.max(1, Math.floor((root.available + 6) / 68))
    readonly property real column: Math.min(96, (root.available - 6 * (root.columns - 1)) / root.columns)
    readonly property real pitch: root.column + 6
    readonly property real blockWidth: root.columns * root.column + (root.columns - 1) * 6

    // Room under the last row: clear of the action bar while an icon is selected.
    property real bottomPadding: AppModel.selection !== "" ? 76 : 30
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
            root.headerText = AppModel.label(root.topCell.cat);
    }

    function setScrolled(value) {
        if (root.scrolled !== value)
            root.scrolled = value;
    }
    onOffsetChanged: root.setScrolled(root.offset > 1)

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

    IconMenu {
        id: menu
    }

    // Cells draw past the grid's own columns (name chips), so the whole area clips instead.
    clip: true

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

        delegate: IconCell {
            width: root.column
            height: root.column
            menuIcon: menu.opened ? menu.iconId : ""
            onMenuRequested: (iconId, x, y) => menu.openFor(iconId, this, x, y)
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
