// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The icon colour(s) in the controls bar: one swatch, or in the two-plane styles the Line
// swatch over the Fill swatch. A click picks the channel and opens or closes the picker.
// `open` is the bar's open flyout; the swatches write it.
Item {
    id: root

    objectName: "swatchControl"

    property string open: Flyout.none
    property bool tipsHidden: false
    property bool hoverTint: false

    readonly property bool twoPlane: AppModel.look.twoPlane
    readonly property bool dark: Tokens.isDark
    readonly property string mainHex: ColorValues.mainHex(AppModel.look.colorHex, root.dark)
    readonly property string fillHex: ColorValues.tintHex(AppModel.look.duoHex, AppModel.look.colorHex,
                                                          root.dark)
    // How far the pair is shown, 0 to 1; the single swatch shows the rest.
    property real pairShown: root.twoPlane ? 1 : 0
    Behavior on pairShown {
        Eased { duration: Motion.twoPlane }
    }

    implicitWidth: root.twoPlane ? 30 : 20
    implicitHeight: root.twoPlane ? 30 : 20

    // The clicked swatch decides: its own open picker closes, anything else opens on it.
    // The keyboard asks for the picker on a channel; the bar opens it so that it takes the focus.
    signal keyRequest(int channel)
    // The Tab order through the swatches: in from `tabPrevious`, out to `tabNext`.
    property Item tabNext: null
    property Item tabPrevious: null
    readonly property alias single: single
    readonly property alias line: line
    readonly property alias fill: fill

    function tap(channel) {
        if (root.open === Flyout.color && PickerState.channel === channel) {
            root.open = Flyout.none;
            return;
        }
        if (PickerState.channel !== channel)
            PickerState.channel = channel;
        root.open = Flyout.color;
    }

    Swatch {
        id: single

        objectName: "mainSwatch"
        anchors.centerIn: parent
        hex: root.mainHex
        alpha: AppModel.look.colorAlpha
        side: 20
        radius: 6
        lifts: false
        opacity: 1 - root.pairShown
        visible: opacity > 0
        enabled: !root.twoPlane
        Accessible.name: qsTr("Colour")
        onActivated: root.tap(ColorChannel.Main)
        onKeyActivated: root.keyRequest(ColorChannel.Main)
        KeyNavigation.tab: line
        KeyNavigation.backtab: root.tabPrevious

        Tip {
            text: qsTr("Color")
            edge: Qt.AlignRight
            hidden: root.tipsHidden
            drop: 5
        }
    }

    Item {
        id: pair

        objectName: "swatchPair"
        anchors.centerIn: parent
        width: 30
        height: 30
        opacity: root.pairShown
        scale: 0.82 + 0.18 * root.pairShown
        visible: opacity > 0
        enabled: root.twoPlane

        Swatch {
            id: line

            objectName: "lineSwatch"
            hex: root.mainHex
            alpha: AppModel.look.colorAlpha
            side: 22
            radius: 6.5
            lifts: true
            z: 2
            Accessible.name: qsTr("Line colour")
            onActivated: root.tap(ColorChannel.Main)
            onKeyActivated: root.keyRequest(ColorChannel.Main)
            KeyNavigation.tab: fill
            KeyNavigation.backtab: single

            Tip {
                //: The colour of the icon's lines (not the line style).
                text: qsTr("Line")
                edge: Qt.AlignLeft
                hidden: root.tipsHidden
                drop: 8
            }
        }

        Swatch {
            id: fill

            objectName: "fillSwatch"
            x: 12
            y: 12
            hex: root.fillHex
            alpha: AppModel.look.duoAlpha
            side: 18
            radius: 5.5
            lifts: true
            z: root.hoverTint || (root.open === Flyout.color && PickerState.channel === ColorChannel.Duo) ? 3 : 1
            Accessible.name: qsTr("Fill colour")
            onHoverChanged: root.hoverTint = fill.hover
            onActivated: root.tap(ColorChannel.Duo)
            onKeyActivated: root.keyRequest(ColorChannel.Duo)
            KeyNavigation.tab: root.tabNext
            KeyNavigation.backtab: line

            Tip {
                //: The colour behind the lines (not the fill style).
                text: qsTr("Fill")
                edge: Qt.AlignLeft
                hidden: root.tipsHidden
                drop: 0
            }
        }
    }
}
