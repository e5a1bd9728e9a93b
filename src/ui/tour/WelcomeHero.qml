// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Pictavo

// The welcome page's picture: two blocks of icon tiles fading out to the edges, the middle row
// showing one heart in the four styles, and between them a lifted, selected tile with the app
// mark and its name chip. Drawn from the palette, so it follows the scheme.
Item {
    id: root

    objectName: "welcomeHero"


    implicitWidth: 360
    implicitHeight: 156
    Accessible.ignored: true

    // Smooth edges for the shapes when drawn through the GPU.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4
    layer.smooth: true

    readonly property real tile: 34
    readonly property real gap: 8
    readonly property int columns: 7
    readonly property int rows: 3
    readonly property real fieldWidth: root.columns * root.tile + (root.columns - 1) * root.gap
    readonly property real fieldHeight: root.rows * root.tile + (root.rows - 1) * root.gap
    readonly property real fieldX: (root.width - root.fieldWidth) / 2
    readonly property real fieldY: (root.height - root.fieldHeight) / 2

    readonly property string heart: "M12 19.6s-7.1-4.3-7.1-9.7A4.1 4.1 0 0 1 12 7.2a4.1 4.1 0 0 1 7.1 2.7c0 5.4-7.1 9.7-7.1 9.7z"
    // One glyph a tile, row by row; "" around the front tile, "style:…" for the heart row.
    readonly property var glyphs: [
        "M4.5 11 12 4.5l7.5 6.5v8.5h-5v-5.5h-5v5.5h-5z",
        "M12 4a8 8 0 1 0 .01 0zM12 8v4.5l3 1.8",
        "",
        "",
        "",
        "M7 17 17 7M9 7h8v8",
        "M12 3.8l2.5 5.1 5.6.8-4 3.9.9 5.6L12 16.6l-5 2.6.9-5.6-4-3.9 5.6-.8z",
        "style:line",
        "style:duo",
        "",
        "",
        "",
        "style:duotone",
        "style:solid",
        "M11 4.5a6.5 6.5 0 1 0 .01 0zM15.8 15.8l4 4",
        "M7 18.5a4 4 0 0 1-.6-8A5.8 5.8 0 0 1 17.6 9a4.7 4.7 0 0 1-.3 9.5z",
        "",
        "",
        "",
        "M5 6.5h14v11H5zM5 7l7 5.5L19 7",
        "M12 8.5a3.5 3.5 0 1 0 .01 0zM12 3v2M12 19v2M3 12h2M19 12h2M5.6 5.6l1.4 1.4M17 17l1.4 1.4M5.6 18.4 7 17M17 7l1.4-1.4"
    ]

    // The field of tiles, faded by distance from the centre.
    Repeater {
        model: root.glyphs.length

        Item {
            id: cell

            required property int index
            readonly property int column: cell.index % root.columns
            readonly property int row: Math.floor(cell.index / root.columns)
            readonly property string glyph: root.glyphs[cell.index]
            readonly property bool styled: cell.glyph.startsWith("style:")
            readonly property string style: cell.styled ? cell.glyph.substring(6) : ""
            readonly property real reach: Math.abs(cell.column - (root.columns - 1) / 2) / ((root.columns - 1) / 2)

            visible: cell.glyph !== ""
            x: root.fieldX + cell.column * (root.tile + root.gap)
            y: root.fieldY + cell.row * (root.tile + root.gap)
            width: root.tile
            height: root.tile
            opacity: 1 - 0.72 * Math.pow(cell.reach, 1.4) - (cell.row !== 1 ? 0.12 : 0)

            Rectangle {
                anchors.fill: parent
                radius: 9
                color: Tokens.current.panel
            }

            Shape {
                width: 24
                height: 24
                anchors.centerIn: parent
                scale: 0.75

                ShapePath {
                    strokeColor: cell.styled ? Tokens.current.txt : Tokens.current.muted
                    strokeWidth: cell.style === "solid" ? 0 : 2
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    fillColor: {
                        const ink = Tokens.current.txt;
                        if (cell.style === "solid")
                            return ink;
                        if (cell.style === "duo")
                            return Tokens.alpha(Tokens.current.selLine, 0.28);
                        if (cell.style === "duotone")
                            return Tokens.alpha(ink, 0.22);
                        return "transparent";
                    }
                    PathSvg {
                        path: cell.styled ? root.heart : cell.glyph
                    }
                }
            }
        }
    }

    // The lifted tile in front.
    Item {
        id: front

        objectName: "heroTile"
        width: 78
        height: 78
        x: (root.width - front.width) / 2
        y: (root.height - front.height) / 2 - 6

        SoftShadow {
            anchors.fill: face
            radius: face.radius
            blur: 18
            verticalOffset: 8
            color: Tokens.current.shadow
        }

        Rectangle {
            id: face
            anchors.fill: parent
            radius: 20
            color: Tokens.current.sel
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.width: 2
            border.color: Tokens.current.selLine
        }

        // The app mark: a rounded square with two bars cut out of it.
        Shape {
            width: 18
            height: 18
            anchors.centerIn: parent
            scale: 2.3

            ShapePath {
                fillColor: Tokens.current.txt
                strokeWidth: -1
                fillRule: ShapePath.OddEvenFill
                PathSvg {
                    path: "M6.6 2h4.8a4.6 4.6 0 0 1 4.6 4.6v4.8a4.6 4.6 0 0 1-4.6 4.6H6.6A4.6 4.6 0 0 1 2 11.4V6.6A4.6 4.6 0 0 1 6.6 2z"
                        + "M6.6 6.6h0a1 1 0 0 1 1 1v2.8a1 1 0 0 1-2 0V7.6a1 1 0 0 1 1-1z"
                        + "M11.4 6.6h0a1 1 0 0 1 1 1v2.8a1 1 0 0 1-2 0V7.6a1 1 0 0 1 1-1z"
                }
            }
        }

        // Sparkles off the top-right corner.
        Repeater {
            model: [
                { x: 70, y: -12, size: 14 },
                { x: 88, y: 8, size: 8 },
                { x: -14, y: 58, size: 7 }
            ]

            Shape {
                id: sparkle

                required property var modelData

                x: sparkle.modelData.x
                y: sparkle.modelData.y
                width: 24
                height: 24
                scale: sparkle.modelData.size / 24
                transformOrigin: Item.TopLeft

                ShapePath {
                    fillColor: Tokens.current.selLine
                    strokeWidth: -1
                    PathSvg {
                        path: "M12 0C12.8 7.6 16.4 11.2 24 12 16.4 12.8 12.8 16.4 12 24 11.2 16.4 7.6 12.8 0 12 7.6 11.2 11.2 7.6 12 0z"
                    }
                }
            }
        }

        // The name chip a hovered cell shows.
        Rectangle {
            objectName: "heroChip"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -9
            width: chipText.implicitWidth + 16
            height: chipText.implicitHeight + 8
            radius: 6
            color: Tokens.current.accent

            Text {
                id: chipText
                anchors.centerIn: parent
                text: "pictavo"
                font: Fonts.font(11.5)
                color: Tokens.current.bg
            }
        }
    }
}
