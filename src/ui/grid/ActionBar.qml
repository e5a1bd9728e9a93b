// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The selected icon's buttons over a fade of the grid: the favourite star, then two wide ones,
// export (an SVG file, or component code in a code format) and copy. Their keys, Ctrl+D,
// Ctrl+S and Ctrl+Shift+C, are the window's icon commands, live exactly while an icon is
// selected, that is while this shows. With several icons selected
// the bar says how many; the star then acts on all of them, export writes one file each into a
// folder, copy puts one sprite (or, in a code format, all the components) on the clipboard.
Item {
    id: root

    objectName: "actionBarView"
    required property string iconId
    required property string iconName
    // How many icons the bar acts on.
    property int count: 1
    // The Tab order: in from `tabPrevious` to the star, export, copy, out to `tabNext`.
    property Item tabNext: null
    property Item tabPrevious: null
    readonly property bool many: root.count > 1
    readonly property bool code: AppModel.actions.codeFormat !== CodeFormat.Svg
    readonly property string formatLabel: ExportFormats.label(AppModel.actions.codeFormat)

    readonly property string countText: qsTr("%n icons", "", root.count)
    readonly property string exportLabel: !root.many && root.code ? qsTr("Copy code") : qsTr("Export")
    readonly property string exportTip: root.many
        //: %1: a code format, such as React or SVG.
        ? qsTr("Save %n %1 files in a folder", "", root.count).arg(root.formatLabel)
        : !root.code
        ? qsTr("Save %1").arg(root.fileName(AppModel.actions.exportPattern, root.iconName, ExportFormats.styleWord(AppModel.look.style)) + ".svg")
        : qsTr("Copy as %1").arg(root.formatLabel)
    readonly property string copyLabel: !root.many ? qsTr("Copy icon") : root.code ? qsTr("Copy code") : qsTr("Copy sprite")
    readonly property string copyTip: !root.many ? qsTr("Copy as SVG, ready to paste")
        : root.code ? qsTr("Copy the %n %1 components as one text", "", root.count).arg(root.formatLabel)
        : qsTr("Copy as one SVG sprite, a symbol per icon")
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

    function runExport() {
        if (root.many)
            AppModel.actions.exportSelection();
        else
            AppModel.actions.exportIcon(root.iconId);
    }
    function runCopy() {
        if (root.many)
            AppModel.actions.copySelection();
        else
            AppModel.actions.copyIcon(root.iconId);
    }

    Accessible.role: Accessible.ToolBar
    Accessible.name: root.many ? root.countText : root.iconName.replace(/-/g, " ")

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
        KeyNavigation.tab: exportButton
        KeyNavigation.backtab: root.tabPrevious

        CollectionGlyph {
            objectName: "favouriteGlyph"
            anchors.centerIn: parent
            collection: IconCollection.Favourites
            filled: AppModel.lists.selectedFavourite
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

    Text {
        id: countLabel

        objectName: "countLabel"
        visible: root.many
        x: favouriteButton.x + favouriteButton.width + 8
        anchors.verticalCenter: row.verticalCenter
        text: root.countText
        textFormat: Text.PlainText
        font: Fonts.font(12, Font.DemiBold)
        color: Tokens.current.txt
        Accessible.role: Accessible.StaticText
        Accessible.name: root.countText
    }

    RatioRow {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 12 + favouriteButton.width + 8 + (root.many ? countLabel.implicitWidth + 12 : 0)
        ratios: [1, 1.6]
        spacing: 8
        onXChanged: row.layout()

        PillButton {
            id: exportButton
            objectName: "exportButton"
            primary: false
            text: root.exportLabel
            onClicked: root.runExport()
            KeyNavigation.tab: copyButton
            KeyNavigation.backtab: favouriteButton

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
            text: root.copyLabel
            onClicked: root.runCopy()
            KeyNavigation.tab: root.tabNext
            KeyNavigation.backtab: exportButton

            Tip {
                objectName: "copyTip"
                text: root.copyTip
                edge: Qt.AlignHCenter
                above: true
            }
        }
    }
}
