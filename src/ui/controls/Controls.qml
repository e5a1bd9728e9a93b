// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The bar across the top of the window. First row: the search field and the settings and menu
// keys, 72 points in from the left so the window buttons stay clear, on the title bar's centre
// line. Second row: the style, size, corner and stroke dropdowns and the colour swatches.
// Every control hangs its flyout below itself; `open` (two-way with the window) says which one
// is open. In mock mode (the tour's still) the bar sits flush and takes no input.
//
// Tab goes through the search field, the category segment, the four dropdowns, the swatches,
// settings and menu, then on to `tabNext` (back from the field to `tabPrevious`). Space or
// Return on a control opens its flyout for the keyboard: the flyout takes the focus and gives
// it back to the control when it closes.
Item {
    id: root

    objectName: "controls"

    property string open: Flyout.none
    property bool mock: false
    readonly property bool twoPlane: AppModel.look.twoPlane
    // Why corners and stroke do nothing in this style; "" where they apply.
    readonly property string strokeless: AppModel.look.strokelessReason

    readonly property real inset: root.mock ? 0 : 72
    readonly property real shift: root.mock ? 0 : -3
    readonly property alias firstRow: firstRow
    readonly property alias secondRow: secondRow
    readonly property alias search: search
    readonly property alias settingsButton: settingsButton
    readonly property alias menuButton: menuButton
    property Item tabNext: null
    property Item tabPrevious: null
    // The flyout the keyboard opened, while it is open.
    property string keyOpened: Flyout.none
    onOpenChanged: if (root.open !== root.keyOpened) root.keyOpened = Flyout.none

    implicitHeight: 12 + 34 + root.shift + 9 + secondRow.height + 12
    enabled: !root.mock

    function toggle(f: string) {
        root.open = root.open === f ? Flyout.none : f;
    }

    // Opens (or closes) a flyout from the keyboard.
    function openByKey(f: string) {
        root.keyOpened = f;
        root.toggle(f);
    }

    OptionLists {
        id: lists
        model: AppModel
    }

    Rectangle {
        objectName: "barBackground"
        anchors.fill: parent
        color: Tokens.current.bg
    }

    // Above the second row, so its flyouts cover it.
    Item {
        id: firstRow

        objectName: "firstRow"
        z: 2
        x: 12 + root.inset
        y: 12 + root.shift
        width: Math.max(0, root.width - 24 - root.inset)
        height: 34

        SearchBar {
            id: search

            mock: root.mock
            width: Math.max(0, firstRow.width - 2 * 34 - 2 * 8)
            height: 34
            tabNext: styleDropdown
            tabPrevious: root.tabPrevious
            onCategoryKey: root.openByKey(Flyout.category)

            FlyoutPlace {
                id: categoryPlace
                objectName: "categoryPlace"
                shown: root.open === Flyout.category
                keyboard: root.keyOpened === Flyout.category
                focusBack: search.segment
                corner: Qt.TopLeftCorner
                drop: 39
                panel: CategoryMenu {}
            }
            OpenLink {
                view: categoryPlace.item
                open: root.open
                onWritten: (f) => root.open = f
            }
        }
        OpenLink {
            view: search
            open: root.open
            onWritten: (f) => root.open = f
        }

        RoundIconButton {
            id: settingsButton

            objectName: "settingsButton"
            x: search.width + 8
            symbol: "settings"
            label: qsTr("Settings")
            active: root.open === Flyout.settings
            onActivated: root.toggle(Flyout.settings)
            onKeyActivated: root.openByKey(Flyout.settings)
            KeyNavigation.tab: menuButton
            KeyNavigation.backtab: swatchView.fill

            Tip {
                text: qsTr("Settings")
                edge: Qt.AlignHCenter
                hidden: root.open === Flyout.settings
            }

            FlyoutPlace {
                objectName: "settingsPlace"
                shown: root.open === Flyout.settings
                keyboard: root.keyOpened === Flyout.settings
                corner: Qt.TopRightCorner
                drop: 39
                panel: SettingsPanel {}
            }
        }

        RoundIconButton {
            id: menuButton

            objectName: "menuButton"
            x: settingsButton.x + 34 + 8
            symbol: "menu"
            label: qsTr("Menu")
            active: root.open === Flyout.menu
            onActivated: root.toggle(Flyout.menu)
            onKeyActivated: root.openByKey(Flyout.menu)
            KeyNavigation.tab: root.tabNext
            KeyNavigation.backtab: settingsButton

            Tip {
                text: qsTr("Menu")
                edge: Qt.AlignRight
                hidden: root.open === Flyout.menu
            }

            FlyoutPlace {
                id: menuPlace
                objectName: "menuPlace"
                shown: root.open === Flyout.menu
                keyboard: root.keyOpened === Flyout.menu
                corner: Qt.TopRightCorner
                drop: 39
                panel: SupMenu {}
            }
            OpenLink {
                view: menuPlace.item
                open: root.open
                onWritten: (f) => root.open = f
            }
        }
    }

    FlexRow {
        id: secondRow

        objectName: "secondRow"
        z: 1
        x: 12
        y: firstRow.y + 34 + 9
        width: Math.max(0, root.width - 24)
        height: implicitHeight

        OptionDropdown {
            id: styleDropdown
            flyout: Flyout.style
            options: lists.styles
            option: ValueGlyph.Style
            current: AppModel.look.style
            // Every style has its row, so no fallback.
            onChosen: (value) => root.choose(() => AppModel.look.style = value)
            open: root.open
            keyboard: root.keyOpened === Flyout.style
            onActivated: root.toggle(Flyout.style)
            onKeyActivated: root.openByKey(Flyout.style)
            KeyNavigation.tab: sizeDropdown
            KeyNavigation.backtab: search.segment
            //: The icons' style: line, two-tone, duotone or fill.
            tip: qsTr("Style")
            menuWidth: 150
        }

        RowDivider {
            before: 4
            after: 4
        }

        OptionDropdown {
            id: sizeDropdown
            flyout: Flyout.size
            options: lists.sizes
            option: ValueGlyph.Size
            current: AppModel.look.size
            fallbackLabel: AppModel.look.size + "px"
            onChosen: (value) => root.choose(() => AppModel.look.size = value)
            open: root.open
            keyboard: root.keyOpened === Flyout.size
            onActivated: root.toggle(Flyout.size)
            onKeyActivated: root.openByKey(Flyout.size)
            KeyNavigation.tab: cornerDropdown
            KeyNavigation.backtab: styleDropdown
            tip: qsTr("Size")
            menuWidth: 150
        }

        RowDivider {
            before: 4
            after: 4
        }

        OptionDropdown {
            id: cornerDropdown
            enabled: root.strokeless === ""
            offReason: root.strokeless
            flyout: Flyout.corner
            options: lists.corners
            option: ValueGlyph.Corner
            current: AppModel.look.round
            // Any rounding the menu does not offer is still round.
            fallbackLabel: AppModel.look.round !== 0 ? qsTranslate("OptionLists", "Round") : qsTranslate("OptionLists", "Sharp")
            onChosen: (value) => root.choose(() => AppModel.look.round = value)
            open: root.open
            keyboard: root.keyOpened === Flyout.corner
            onActivated: root.toggle(Flyout.corner)
            onKeyActivated: root.openByKey(Flyout.corner)
            KeyNavigation.tab: strokeDropdown
            KeyNavigation.backtab: sizeDropdown
            //: The shape of the icons' corners: round or sharp.
            tip: qsTr("Corner")
            menuWidth: 130
        }

        RowDivider {
            before: 4
            after: 4
        }

        OptionDropdown {
            id: strokeDropdown
            enabled: root.strokeless === ""
            offReason: root.strokeless
            flyout: Flyout.stroke
            options: lists.strokes
            option: ValueGlyph.Stroke
            current: AppModel.look.stroke
            fallbackLabel: StrokeOption.label(AppModel.look.stroke)
            onChosen: (value) => root.choose(() => AppModel.look.stroke = value)
            open: root.open
            keyboard: root.keyOpened === Flyout.stroke
            onActivated: root.toggle(Flyout.stroke)
            onKeyActivated: root.openByKey(Flyout.stroke)
            KeyNavigation.tab: swatchView.single
            KeyNavigation.backtab: cornerDropdown
            tip: qsTr("Line thickness")
            menuWidth: 130
        }

        RowDivider {
            objectName: "swatchDivider"
            before: root.twoPlane ? 5 : 6
            after: root.twoPlane ? 7 : 10
        }

        // The colour swatches and their trailing padding; the colour picker hangs from the
        // place's top-right corner.
        Item {
            id: swatches

            objectName: "colorSwatches"
            readonly property real trailing: root.twoPlane ? 0 : 6
            readonly property Item view: swatchView
            z: root.open === Flyout.color ? 1 : 0
            implicitWidth: swatchView.implicitWidth + swatches.trailing
            implicitHeight: swatchView.implicitHeight

            ColorSwatches {
                id: swatchView

                tipsHidden: root.open === Flyout.color
                tabPrevious: strokeDropdown
                tabNext: settingsButton
                // The same decision as a click, opened so that the picker takes the focus.
                onKeyRequest: (channel) => {
                    if (root.open === Flyout.color && PickerState.channel === channel) {
                        root.open = Flyout.none;
                        return;
                    }
                    if (PickerState.channel !== channel)
                        PickerState.channel = channel;
                    root.keyOpened = Flyout.color;
                    root.open = Flyout.color;
                }
            }
            OpenLink {
                view: swatchView
                open: root.open
                onWritten: (f) => root.open = f
            }

            FlyoutPlace {
                objectName: "colorPlace"
                shown: root.open === Flyout.color
                keyboard: root.keyOpened === Flyout.color
                focusBack: PickerState.channel === ColorChannel.Duo ? swatchView.fill : root.twoPlane ? swatchView.line : swatchView.single
                corner: Qt.TopRightCorner
                drop: root.twoPlane ? 35 : 30
                panel: ColorPopover {
                }
            }
        }
    }

    // An option that does nothing in the style is off, and its tip says why. The tip sits over
    // it, outside it: an item that is off takes no hover.
    Repeater {
        model: [cornerDropdown, strokeDropdown]

        Item {
            id: offPlace

            required property Dropdown modelData

            objectName: offPlace.modelData.objectName + "Off"
            z: 1
            x: secondRow.x + offPlace.modelData.x
            y: secondRow.y + offPlace.modelData.y
            width: offPlace.modelData.width
            height: offPlace.modelData.height
            visible: !offPlace.modelData.enabled && !root.mock

            Tip {
                text: offPlace.modelData.offReason
                edge: Qt.AlignHCenter
                hidden: root.open !== Flyout.none
            }
        }
    }

    // A menu entry applies its choice, then closes the menu.
    function choose(apply) {
        apply();
        root.open = Flyout.none;
    }
}
