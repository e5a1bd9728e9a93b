// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Pictavo

// The tour's window mock, a still of the main window for one tour page: the real controls bar in
// mock mode with the page's flyout open, the first 36 icons in six columns of real cells and, for
// the `end` shot, the 15th icon selected under the real action bar. Laid out at 440 × 400 and
// scaled to 320 wide; `top` shows the window's top under a fade, `end` its bottom. Takes no input
// and says nothing to assistive technology. Drawn in the window's own palette, like every view.
Item {
    id: root

    objectName: "panelShot"

    // { shot: "top" | "end", flyout: a Flyout case or "" }
    required property var step
    readonly property bool end: root.step.shot === "end"

    readonly property real mockWidth: 440
    readonly property real mockHeight: 400
    readonly property real factor: 320 / 440
    // The selected cell of the end shot, when the catalog has that many icons.
    readonly property int selectedIndex: 14
    readonly property var icons: {
        AppModel.iconCount; // re-read with every catalog
        return AppModel.firstIcons(36);
    }
    readonly property bool hasSelected: root.end && root.icons.length > root.selectedIndex
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    width: 360
    height: 236
    enabled: false
    Accessible.ignored: true

    // The window's own shadow, cast by its (opaque) shape at the scaled size.
    SoftShadow {
        anchors.fill: frame
        radius: frame.radius
        blur: 12
        verticalOffset: 6
        color: Tokens.current.shadow
    }
    Rectangle {
        id: frame
        x: window.x
        y: window.y
        width: root.mockWidth * root.factor
        height: root.mockHeight * root.factor
        radius: 14 * root.factor
        color: Tokens.current.bg
    }

    Item {
        id: window

        objectName: "mockWindow"
        // 20 below the picture's top for `top`; the bottom edge 20 above its bottom for `end`.
        x: (root.width - root.mockWidth * root.factor) / 2
        y: root.end ? root.height - 20 - root.mockHeight * root.factor : 20
        width: root.mockWidth
        height: root.mockHeight
        transform: Scale {
            xScale: root.factor
            yScale: root.factor
        }

        Item {
            id: clipped

            anchors.fill: parent
            clip: !root.effects
            layer.enabled: root.effects
            layer.smooth: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: clipped.width
                    height: clipped.height
                    radius: 14
                }
            }

            Rectangle {
                anchors.fill: parent
                color: Tokens.current.bg
            }

            // The window's content; `end` shows its bottom, unless it all fits.
            Item {
                id: content

                objectName: "mockContent"
                width: root.mockWidth
                height: controls.height + mockGrid.height
                y: root.end ? Math.min(0, root.mockHeight - content.height) : 0

                Controls {
                    id: controls

                    objectName: "mockControls"
                    z: 2
                    width: root.mockWidth
                    height: implicitHeight
                    mock: true
                    open: root.step.flyout
                }

                Grid {
                    id: mockGrid

                    objectName: "mockGrid"
                    readonly property real cell: (root.mockWidth - 24 - 5 * 6) / 6

                    z: 1
                    x: 12
                    y: controls.height + 12
                    columns: 6
                    spacing: 6
                    // The padding above is part of the grid's height.
                    height: mockGrid.implicitHeight + 12

                    Repeater {
                        model: root.icons

                        IconCell {
                            required property var modelData
                            required property int index

                            iconId: modelData.iconId
                            name: modelData.name
                            icon: modelData.icon
                            isSelected: false
                            favourite: false
                            mockSelected: root.end && index === root.selectedIndex
                            width: mockGrid.cell
                            height: mockGrid.cell
                        }
                    }
                }
            }

            // Only for an icon to act on.
            Repeater {
                model: root.hasSelected ? 1 : 0

                ActionBar {
                    objectName: "mockActionBar"
                    width: root.mockWidth
                    y: root.mockHeight - height
                    iconId: root.icons[root.selectedIndex].iconId
                    iconName: root.icons[root.selectedIndex].name
                }
            }
        }

        Rectangle {
            objectName: "mockRing"
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: Tokens.current.ring
        }
    }

    // The top shot fades into the card below the first rows.
    Rectangle {
        objectName: "shotFade"
        visible: !root.end
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 89.68
        gradient: Gradient {
            GradientStop { position: 0; color: Tokens.alpha(Tokens.current.bg, 0) }
            GradientStop { position: 1; color: Tokens.current.bg }
        }
    }
}
