pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The selected icon's buttons over a fade of the grid: the favourite star, then two wide ones,
// export (an SVG file, or component code in a code format) and copy. Their keys, Ctrl+D,
// Ctrl+S and Ctrl+Shift+C, are the window's icon commands, live exactly while an icon is
// selected, that is while this shows.
Item {
    id: root

    objectName: "actionBarView"
    required property string iconId
    required property string iconName

    readonly property string exportLabel: AppModel.codeFormat === "svg" ? "Export" : "Copy code"
    readonly property string exportTip: AppModel.codeFormat === "svg"
        ? "Save " + root.fileName(AppModel.exportPattern, root.iconName, AppModel.style) + ".svg"
        : "Copy as " + ExportFormats.label(AppModel.codeFormat)
    readonly property alias exportButton: exportButton
    readonly property alias copyButton: copyButton
    readonly property alias favouriteButton: favouriteButton
    readonly property alias row: row
    readonly property Command favouriteCommand: CommandTable.command("favourite")

    // {name} first, then {style}; literal, every occurrence.
    function fileName(pattern, name, style) {
        return pattern.split("{name}").join(name).split("{style}").join(style);
    }

    implicitHeight: 60

    // Fades the grid out behind the bar, 44 points above it; takes no clicks.
    Rectangle {
        objectName: "actionBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 104
        gradient: Gradient {
            GradientStop { position: 0; color: Tokens.alpha(Tokens.current.bg, 0) }
            GradientStop { position: 0.38; color: Tokens.alpha(Tokens.current.bg, 0.7) }
            GradientStop { position: 0.7; color: Tokens.current.bg }
            GradientStop { position: 1; color: Tokens.current.bg }
        }
    }

    // Filled while the selected icon is a favourite; its tip says what a click does.
    PillButton {
        id: favouriteButton

        objectName: "favouriteButton"
        primary: false
        x: 12
        y: 12
        width: 36
        height: 36
        text: ""
        Accessible.name: root.favouriteCommand.text
        onClicked: root.favouriteCommand.trigger()

        CollectionGlyph {
            objectName: "favouriteGlyph"
            anchors.centerIn: parent
            collection: "favourites"
            filled: AppModel.selectedFavourite
            size: 16
            color: Tokens.current.txt
        }

        Tip {
            objectName: "favouriteTip"
            text: root.favouriteCommand.text
            edge: Qt.AlignLeft
            above: true
        }
    }

    RatioRow {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 12 + favouriteButton.width + 8
        ratios: [1, 1.6]
        spacing: 8

        PillButton {
            id: exportButton
            objectName: "exportButton"
            primary: false
            text: root.exportLabel
            onClicked: AppModel.exportIcon(root.iconId)

            Tip {
                objectName: "exportTip"
                text: root.exportTip
                edge: Qt.AlignHCenter
                above: true
            }
        }

        PillButton {
            id: copyButton
            objectName: "copyButton"
            primary: true
            text: "Copy icon"
            onClicked: AppModel.copyIcon(root.iconId)

            Tip {
                objectName: "copyTip"
                text: "Copy as SVG, ready to paste"
                edge: Qt.AlignHCenter
                above: true
            }
        }
    }
}
