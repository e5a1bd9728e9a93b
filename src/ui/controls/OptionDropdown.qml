// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// One drawing option of the controls bar's second row: its dropdown and, hung 35 points below
// it, the menu of its choices, both fed by one OptionModel of OptionLists (key, label, value).
// `flyout` is the Flyout case it opens, and names its parts (<flyout>Dropdown, <flyout>Place,
// <flyout>Menu); `open` is the bar's open flyout. The dropdown shows `current` with the label
// of its row, else `fallbackLabel` (a value the menu does not offer); every row draws its
// value with the option's glyph, and the row of `current` is lit. A row asks for its value
// with `chosen`.
Dropdown {
    id: root

    required property string flyout
    required property OptionModel options
    property var current
    property string fallbackLabel
    property string open: Flyout.none
    // The menu's least width.
    property real menuWidth: 0
    // The bar opened the menu from the keyboard: it takes the focus.
    property bool keyboard: false

    signal chosen(var value)

    objectName: root.flyout + "Dropdown"
    FlexRow.flexible: true
    z: root.active ? 1 : 0
    active: root.open === root.flyout
    label: root.options.labelOf(root.current) || root.fallbackLabel
    value: root.current

    FlyoutPlace {
        objectName: root.flyout + "Place"
        shown: root.active
        keyboard: root.keyboard
        drop: 35
        panel: MenuList {
            objectName: root.flyout + "Menu"
            minWidth: root.menuWidth

            Repeater {
                model: root.options
                MenuRow {
                    id: row
                    required property var value
                    on: row.value === root.current
                    onTriggered: root.chosen(row.value)

                    ValueGlyph {
                        option: root.option
                        value: row.value
                        color: Tokens.current.txt
                    }
                }
            }
        }
    }
}
