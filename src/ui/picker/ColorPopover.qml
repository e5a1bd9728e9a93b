// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The colour picker: header (or the Line/Fill tabs in the two-plane styles), the
// saturation/brightness square, hue and opacity tracks, the percentage and hex fields. Every
// edit goes to the model at once. The editing state belongs to this showing only: the bar's
// FlyoutPlace builds a fresh panel at every opening and gives it its fade and scale.
Item {
    id: root

    objectName: "colorPopover"

    readonly property bool twoPlane: AppModel.look.twoPlane
    readonly property bool dark: Tokens.isDark
    readonly property ColorPopoverModel editor: session.editor
    readonly property alias session: session
    width: root.twoPlane ? 212 : 196
    height: column.implicitHeight + 20

    PickerSession {
        id: session
        model: AppModel
    }

    Component.onCompleted: root.editor.syncFromModel()

    // Opened from the keyboard: the focus starts on the chosen tab, or on the square. Tab goes
    // round the fields (tabs, square, hue, opacity, its percentage, hex, copy, reset); the
    // arrows move the square, hue and opacity by 1 %, with Shift by 10 %.
    function keyboardStart() {
        if (root.twoPlane)
            (PickerState.channel === ColorChannel.Duo ? fillTab : lineTab).forceActiveFocus();
        else
            square.forceActiveFocus();
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: root.twoPlane ? qsTr("Colours") : qsTr("Colour")

    function resetFrom(button) {
        const keyed = button.activeFocus;
        root.editor.reset();
        if (keyed)
            square.forceActiveFocus();
    }

    FlyoutStyle {
        anchors.fill: parent
        radius: 10

        // Clicks on the panel's own surface stay here.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }

        Column {
            id: column

            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10

            // Single-plane header.
            Item {
                objectName: "pickerHeader"
                visible: !root.twoPlane
                width: parent.width
                height: 20

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Color")
                    font: Fonts.font(11.5, Font.DemiBold)
                    color: Tokens.current.txt
                }
                PickerResetButton {
                    id: headerReset
                    objectName: "resetButton"
                    KeyNavigation.tab: lineTab
                    KeyNavigation.backtab: copyButton
                    // It goes away with the reset: the keys go on from the square.
                    onActivated: root.resetFrom(headerReset)
                    visible: !root.editor.isDefault
                    anchors.right: parent.right
                    anchors.rightMargin: -5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // Two-plane tab strip, flush with the panel's top and sides.
            Item {
                objectName: "tabStrip"
                visible: root.twoPlane
                width: parent.width
                height: 21

                Item {
                    x: -10
                    y: -10
                    width: parent.width + 20
                    height: 31

                    Item {
                        anchors.fill: parent
                        clip: true

                        Rectangle {
                            width: parent.width
                            height: parent.height + 10
                            radius: 10
                            color: root.dark ? Tokens.current.bg : Tokens.current.panel
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Tokens.current.line
                    }

                    Row {
                        height: parent.height

                        PickerTab {
                            id: lineTab
                            objectName: "lineTab"
                            KeyNavigation.tab: fillTab
                            KeyNavigation.right: fillTab
                            KeyNavigation.backtab: stripReset
                            height: parent.height
                            //: The tab for the colour of the icon's lines (not the line style).
                            label: qsTr("Line")
                            channel: ColorChannel.Main // qmllint disable type
                            first: true
                            dot: ColorValues.color(ColorValues.mainHex(AppModel.look.colorHex, root.dark),
                                                   AppModel.look.colorAlpha)
                        }
                        PickerTab {
                            id: fillTab
                            objectName: "fillTab"
                            KeyNavigation.tab: square
                            KeyNavigation.left: lineTab
                            KeyNavigation.backtab: lineTab
                            height: parent.height
                            //: The tab for the colour behind the lines (not the fill style).
                            label: qsTr("Fill")
                            channel: ColorChannel.Duo
                            dot: ColorValues.color(ColorValues.tintHex(AppModel.look.duoHex, AppModel.look.colorHex,
                                                                       root.dark),
                                                   AppModel.look.duoAlpha)
                        }
                    }

                    PickerResetButton {
                        id: stripReset
                        objectName: "stripResetButton"
                        KeyNavigation.tab: lineTab
                        KeyNavigation.backtab: headerReset
                        onActivated: root.resetFrom(stripReset)
                        visible: !root.editor.isDefault
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        y: 4
                        }
                }
            }

            SaturationSquare {
                id: square
                objectName: "svSquare"
                KeyNavigation.tab: hueTrack
                KeyNavigation.backtab: fillTab
                width: parent.width
                h: root.editor.h
                s: root.editor.s
                v: root.editor.v
                onPicked: (s, v) => {
                    root.editor.s = s;
                    root.editor.v = v;
                    root.editor.commitHSV();
                }
            }

            PickerTrack {
                id: hueTrack
                objectName: "hueTrack"
                KeyNavigation.tab: alphaTrack
                KeyNavigation.backtab: square
                width: parent.width
                value: root.editor.h
                Accessible.role: Accessible.Slider
                Accessible.name: qsTr("Hue")
                Accessible.description: Math.round(root.editor.h * 100) + " %"
                onMoved: (value) => {
                    root.editor.h = value;
                    root.editor.commitHSV();
                }

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0 / 6; color: Qt.hsva(0 / 6, 1, 1, 1) }
                        GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 1, 1, 1) }
                        GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 1, 1, 1) }
                        GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 1, 1, 1) }
                        GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 1, 1, 1) }
                        GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 1, 1, 1) }
                        // Hue 1 is red again.
                        GradientStop { position: 1; color: Qt.hsva(0, 1, 1, 1) }
                    }
                }
            }

            Row {
                objectName: "opacityRow"
                width: parent.width
                spacing: 8

                PickerTrack {
                    id: alphaTrack

                    readonly property color opaque: ColorValues.color(root.editor.currentHex, 1)

                    objectName: "alphaTrack"
                    KeyNavigation.tab: alphaField
                    KeyNavigation.backtab: hueTrack
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - parent.spacing - percentBox.width
                    value: root.editor.currentAlpha
                    Accessible.role: Accessible.Slider
                    Accessible.name: qsTr("Transparency")
                    Accessible.description: Math.round(root.editor.currentAlpha * 100) + " %"
                    // Whole percent, as the field shows it.
                    onMoved: (value) => root.editor.setAlpha(Math.round(value * 100) / 100)

                    Checker {
                        anchors.fill: parent
                        square: 3
                        radius: height / 2
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0
                                color: Tokens.alpha(alphaTrack.opaque, 0)
                            }
                            GradientStop { position: 1; color: alphaTrack.opaque }
                        }
                    }
                }

                Rectangle {
                    id: percentBox

                    objectName: "percentBox"

                    FocusRing {
                        shown: alphaField.activeFocus && KeyboardFocus.visible
                        gap: -1
                        radius: 7
                    }
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6 + percentRow.width + 6
                    height: 22
                    radius: 6
                    color: Tokens.current.bg
                    border.width: 1
                    border.color: Tokens.current.line

                    Row {
                        id: percentRow

                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        TextInput {
                            id: alphaField
                            objectName: "alphaField"
                            activeFocusOnTab: true
                            KeyNavigation.tab: hexField
                            KeyNavigation.backtab: alphaTrack
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            clip: true
                            horizontalAlignment: TextInput.AlignRight
                            font: Fonts.font(11)
                            color: Tokens.current.txt
                            selectByMouse: true
                            cursorDelegate: Caret {}
                            text: root.editor.alphaText
                            Accessible.name: qsTr("Transparency")
                            onTextEdited: root.editor.alphaText = text
                            onAccepted: root.editor.commitAlpha()
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "%"
                            font: Fonts.font(11)
                            color: Tokens.current.muted
                        }
                    }
                }
            }

            Rectangle {
                objectName: "hexRow"

                FocusRing {
                    shown: hexField.activeFocus
                    gap: -1
                    radius: 8
                }
                width: parent.width
                height: 30
                radius: 7
                color: "transparent"
                border.width: 1
                border.color: Tokens.current.line

                Text {
                    id: hash

                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "#"
                    font: Fonts.font(12)
                    color: Tokens.current.muted
                }
                TextInput {
                    id: hexField
                    objectName: "hexField"
                    activeFocusOnTab: true
                    KeyNavigation.tab: copyButton
                    KeyNavigation.backtab: alphaField
                    anchors.left: hash.right
                    anchors.leftMargin: 6
                    anchors.right: copyButton.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    font: Fonts.font(12)
                    color: Tokens.current.txt
                    selectByMouse: true
                    cursorDelegate: Caret {}
                    text: root.editor.hexText
                    Accessible.name: qsTr("Hex colour")
                    onTextEdited: {
                        root.editor.hexText = text;
                        root.editor.liveHex();
                    }
                    onAccepted: root.editor.commitHex()
                }

                // Pulled 5 points toward the edge.
                KeyControl {
                    id: copyButton

                    objectName: "copyButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 - 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Copy hex")
                    onActivated: root.session.copyHex()

                    KeyNavigation.tab: headerReset
                    KeyNavigation.backtab: hexField
                    focusRing.gap: -1
                    focusRing.radius: 6

                    KitIcon {
                        objectName: "copyGlyph"
                        anchors.centerIn: parent
                        name: root.editor.copied ? "check" : "copy"
                        size: 13
                        fallback: "questionmark"
                        // The confirmation green is fixed, outside the palette.
                        color: root.editor.copied ? "#1F9D52" : Tokens.current.muted
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: copyButton.activated()
                    }
                    Tip {
                        text: qsTr("Copy hex")
                        edge: Qt.AlignHCenter
                    }
                }
            }
        }
    }
}
