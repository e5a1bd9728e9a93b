// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The search capsule: the category segment at its left end (the category, or Favourites or
// Recent, that the grid shows), a rule, the magnifier, the field that edits the model's query on
// every keystroke, and the clear button while there is text.
Item {
    id: root

    objectName: "searchBar"

    // Two-way with the bar's open flyout; the category segment toggles its own case.
    property string open: Flyout.none
    property bool mock: false
    // Keyboard focus of the field, both ways.
    property bool focused: false
    readonly property bool active: root.focused || AppModel.search.query !== ""
    readonly property alias field: field

    // Everything but the text; the bar gives the field all the width the keys leave.
    implicitWidth: segment.width + 1 + 9 + 15 + 14 + clear.width
    implicitHeight: 34

    function toggleCategory() {
        root.open = root.open === Flyout.category ? Flyout.none : Flyout.category;
    }

    // Down in the field: the grid should take the focus.
    signal downPressed()
    // Space or Return on the category segment: its menu opens for the keyboard.
    signal categoryKey()
    // The Tab order: the field, then the category segment, then `tabNext`; back from the
    // field to `tabPrevious`.
    property Item tabNext: null
    property Item tabPrevious: null
    readonly property alias segment: segment

    function takeFocus() {
        if (!root.mock)
            field.forceActiveFocus();
    }

    // Text typed while the grid had the focus: it goes on at the end of the query, which
    // takes the focus back; "\b" takes the last character away.
    function typeIn(text) {
        root.takeFocus();
        field.deselect();
        if (text === "\b")
            field.remove(Math.max(0, field.length - 1), field.length);
        else
            field.insert(field.length, text);
        field.cursorPosition = field.length;
        AppModel.search.query = field.text;
    }

    onFocusedChanged: {
        if (root.focused && !field.activeFocus && !root.mock)
            field.forceActiveFocus();
        else if (!root.focused && field.activeFocus)
            field.focus = false;
    }
    // The window opens ready to type; the tour's still never takes focus.
    Component.onCompleted: if (!root.mock) root.focused = true

    Rectangle {
        objectName: "capsule"
        anchors.fill: parent
        radius: height / 2
        color: Tokens.current.panel
    }

    KeyControl {
        id: segment

        objectName: "categorySegment"
        width: 12 + 16 + 9
        height: parent.height

        // Fills the capsule's left end while the menu is open: round on the left, square on
        // the right.
        Item {
            anchors.fill: parent
            clip: true
            visible: root.open === Flyout.category
            Rectangle {
                objectName: "segmentBacking"
                width: parent.width + height / 2
                height: parent.height
                radius: height / 2
                color: Tokens.current.panel2
            }
        }

        CategoryGlyph {
            objectName: "categoryGlyph"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: AppModel.search.collection === Search.Category
            categoryId: AppModel.search.categoryID
            color: Tokens.current.txt
        }

        // Favourites or Recent, shown instead of a category.
        CollectionGlyph {
            objectName: "segmentCollectionGlyph"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: AppModel.search.collection !== Search.Category
            collection: AppModel.search.collection === Search.Recent ? IconCollection.Recent : IconCollection.Favourites
            size: 15
            color: Tokens.current.txt
        }

        Accessible.role: Accessible.ButtonMenu
        Accessible.name: qsTr("Category, %1").arg(AppModel.search.categoryLabel)

        opens: true
        onActivated: root.toggleCategory()
        onKeyActivated: root.categoryKey()
        activeFocusOnTab: !root.mock
        KeyNavigation.tab: root.tabNext
        KeyNavigation.backtab: field
        focusRing.gap: -2
        focusRing.radius: segment.focusRing.height / 2

        MouseArea {
            anchors.fill: parent
            onClicked: segment.activated()
        }

        Tip {
            //: %1: a category, or Favourites or Recent.
            text: qsTr("Showing %1").arg(AppModel.search.categoryLabel)
            edge: Qt.AlignLeft
            hidden: root.open === Flyout.category
        }
    }

    Rectangle {
        id: rule
        objectName: "searchRule"
        x: segment.width
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 18
        color: Tokens.current.line
    }

    KitIcon {
        id: magnifier
        objectName: "magnifier"
        x: rule.x + 1 + 9
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 15
        fallback: "magnifyingglass"
        color: root.active ? Tokens.current.txt : Tokens.current.muted
    }

    TextInput {
        id: field

        objectName: "searchField"
        x: magnifier.x + 15
        width: Math.max(0, clear.x - x)
        height: parent.height
        leftPadding: 7
        rightPadding: 7
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font: Fonts.font(12)
        color: Tokens.current.txt
        selectionColor: Tokens.current.sel
        selectedTextColor: Tokens.current.txt
        selectByMouse: true
        cursorDelegate: Caret {}
        text: AppModel.search.query
        // Every keystroke is a new query; the model filters on the next read.
        onTextEdited: AppModel.search.query = field.text
        onActiveFocusChanged: root.focused = field.activeFocus
        enabled: !root.mock
        Keys.onDownPressed: root.downPressed()
        activeFocusOnTab: !root.mock
        KeyNavigation.tab: segment
        KeyNavigation.backtab: root.tabPrevious

        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Search icons")

        Text {
            objectName: "placeholder"
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: AppModel.search.query === ""
            text: qsTr("Search icons")
            textFormat: Text.PlainText
            font: field.font
            color: Tokens.current.muted
        }
    }

    Item {
        id: clear

        objectName: "clearButton"
        visible: AppModel.search.query !== ""
        x: parent.width - width
        width: visible ? 14 + 10 : 0
        height: parent.height

        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: 0
            name: "close-circle"
            size: 14
            fallback: "xmark.circle.fill"
            color: Tokens.current.muted
        }

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Clear search")
        Accessible.onPressAction: AppModel.search.query = ""

        MouseArea {
            // The glyph and its 10 points of air both clear.
            anchors.fill: parent
            onClicked: AppModel.search.query = ""
        }
    }

    // The ring over the capsule, inside its edge, only while active.
    Rectangle {
        objectName: "activeRing"
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: root.active ? Tokens.current.lineHover : "transparent"
    }
}
