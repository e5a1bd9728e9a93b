pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The context menu of a grid icon: copy as SVG or PNG, save as SVG or PNG, the window's icon
// commands run for this icon. Opening it leaves the selection alone. One menu serves the whole
// grid; `iconId` says for which icon it opened.
Menu {
    id: root

    objectName: "iconMenu"
    property string iconId

    function openFor(id, item, x, y) {
        root.iconId = id;
        root.popup(item, x, y);
    }

    function run(command) {
        CommandTable.command(command).triggerFor(root.iconId);
    }

    topPadding: 5
    bottomPadding: 5
    leftPadding: 5
    rightPadding: 5
    implicitWidth: Math.max(180, contentItem.implicitWidth + leftPadding + rightPadding)

    background: FlyoutStyle {
        radius: 10
    }

    delegate: MenuItem {
        id: entry

        objectName: "iconMenuEntry"
        implicitHeight: label.implicitHeight + 16
        padding: 8
        contentItem: Text {
            id: label
            text: entry.text
            textFormat: Text.PlainText
            font: Fonts.font(12.5)
            color: Tokens.current.txt
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 7
            color: entry.highlighted ? Tokens.current.panel : "transparent"
        }
    }

    Action {
        objectName: "copySVG"
        text: CommandTable.command("copyIcon").contextText
        onTriggered: root.run("copyIcon")
    }
    Action {
        objectName: "copyPNG"
        text: CommandTable.command("copyPNG").contextText
        onTriggered: root.run("copyPNG")
    }
    MenuSeparator {
        objectName: "iconMenuSeparator"
        topPadding: 3
        bottomPadding: 3
        contentItem: Rectangle {
            implicitHeight: 1
            color: Tokens.current.line
        }
    }
    Action {
        objectName: "saveSVG"
        text: CommandTable.command("saveSVG").contextText
        onTriggered: root.run("saveSVG")
    }
    Action {
        objectName: "savePNG"
        text: CommandTable.command("savePNG").contextText
        onTriggered: root.run("savePNG")
    }
}
