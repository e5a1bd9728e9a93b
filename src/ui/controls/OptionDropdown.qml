pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One drawing option of the controls bar's second row: its dropdown and, hung 35 points below
// it, the menu of its choices. `flyout` is the Flyout case it opens, and names its parts
// (<flyout>Dropdown, <flyout>Place, <flyout>Menu); `open` is the bar's open flyout.
Dropdown {
    id: root

    required property string flyout
    property string open: Flyout.none
    // The menu: its entries (MenuRow items) and its least width.
    property var entries: []
    property real menuWidth: 0
    // The bar opened the menu from the keyboard: it takes the focus.
    property bool keyboard: false

    objectName: root.flyout + "Dropdown"
    FlexRow.flexible: true
    z: root.active ? 1 : 0
    active: root.open === root.flyout

    FlyoutPlace {
        objectName: root.flyout + "Place"
        shown: root.active
        keyboard: root.keyboard
        drop: 35
        panel: MenuList {
            objectName: root.flyout + "Menu"
            minWidth: root.menuWidth
            items: root.entries
        }
    }
}
