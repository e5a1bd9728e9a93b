// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The tour card, a modal card over the whole window: a light scrim (a click on it closes), the card
// 360 wide in a scroll area with its shadow and ring, and a round close button overhanging its
// top-right corner. The card glides up into place when the shell appears. `close` is emitted for
// every way out; the owner decides what closing means.
Item {
    id: root

    objectName: "modalShell"

    property real minHeight: 0
    readonly property bool dark: Tokens.isDark
    default property alias content: body.data
    readonly property alias card: card
    readonly property alias closeButton: closeButton
    // Set once the entrance has started.
    property bool shown: false

    signal close()

    // The software renderer draws no shader effects: fall back to a plain rectangular clip.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software
    // The card's rounded clip, its type made the first time the card shows: the replace
    // question builds a shell at start that most runs never show, and the effects module it
    // needs stays out of the start (`shown`: not before the owners' bindings hide it).
    readonly property bool masked: root.effects && root.shown && root.visible
    readonly property Component cardMask: root.masked ? maskType.component : null
    DeferredType {
        id: maskType
        typeName: "CardMask"
        active: root.masked
    }

    Component.onCompleted: root.shown = true

    // Not a palette colour: the one dimming layer of the app, the same in both schemes.
    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: Qt.rgba(12 / 255, 14 / 255, 20 / 255, 0.22)
    }

    Flickable {
        id: scroller

        objectName: "modalScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 28 * 2)
        // Bounces only when there is something to scroll.
        interactive: contentHeight > height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // The scrim's click: anywhere around the card.
        MouseArea {
            objectName: "scrimArea"
            width: scroller.contentWidth
            height: scroller.contentHeight
            onClicked: root.close()
        }

        Item {
            id: card

            objectName: "modalCard"
            width: 360
            height: Math.max(root.minHeight, body.childrenRect.height)
            x: Math.round((scroller.contentWidth - card.width) / 2)
            y: Math.round((scroller.contentHeight - card.height) / 2)

            property real entrance: root.shown ? 1 : 0
            Behavior on entrance {
                Eased { duration: Motion.card }
            }
            transform: [
                Scale {
                    origin.x: card.width / 2
                    origin.y: card.height / 2
                    xScale: 0.985 + 0.015 * card.entrance
                    yScale: 0.985 + 0.015 * card.entrance
                },
                Translate {
                    y: 10 * (1 - card.entrance)
                }
            ]

            // Clicks on the card go no further than the card.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }

            SoftShadow {
                anchors.fill: face
                radius: face.radius
                blur: 30
                verticalOffset: 16
                color: Qt.rgba(0, 0, 0, root.dark ? 0.5 : 0.12)
            }

            Rectangle {
                id: face
                objectName: "modalFace"
                anchors.fill: parent
                radius: 20
                color: Tokens.current.bg
            }

            Item {
                id: clipped

                anchors.fill: parent
                clip: !root.effects
                layer.enabled: root.cardMask !== null
                layer.effect: root.cardMask

                Item {
                    id: body
                    width: parent.width
                    height: parent.height
                }
            }

            Rectangle {
                objectName: "modalRing"
                anchors.fill: parent
                radius: 20
                color: "transparent"
                border.width: 1
                border.color: Tokens.current.ring
            }

            AbstractButton {
                id: closeButton

                objectName: "modalClose"
                width: 36
                height: 36
                x: card.width - width + 14
                y: -14
                // Tab reaches it; a click leaves the focus where it was.
                focusPolicy: Qt.TabFocus
                onClicked: root.close()
                Keys.onReturnPressed: root.close()
                Keys.onEnterPressed: root.close()
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")

                FocusRing {
                    shown: closeButton.activeFocus
                    gap: 1
                    radius: width / 2 + 3
                }

                containmentMask: QtObject {
                    function contains(point: point): bool {
                        const dx = point.x - 18;
                        const dy = point.y - 18;
                        return dx * dx + dy * dy <= 18 * 18;
                    }
                }

                background: Item { // qmllint disable deferred-property-id
                    SoftShadow {
                        anchors.fill: disc
                        radius: disc.radius
                        blur: 6
                        verticalOffset: 3
                        color: Tokens.current.shadow
                    }
                    Rectangle {
                        id: disc
                        anchors.fill: parent
                        radius: width / 2
                        color: Tokens.current.accent
                    }
                }
                contentItem: Item {
                    KitIcon {
                        anchors.centerIn: parent
                        name: "close"
                        size: 16
                        fallback: "xmark"
                        color: Tokens.current.bg
                    }
                }
                padding: 0
            }
        }
    }
}
