pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The context menu of one of several selected icons: the action bar's two actions for all of
// them (copy as one sprite or as their components, export into a folder) and "Save sprite…",
// the window's selection commands. One menu serves the whole grid.
Menu {
    id: root

    objectName: "selectionMenu"
    property string iconId

    function openFor(id, item, x, y) {
        root.iconId = id;
        root.popup(item, x, y);
    }

    function run(command) {
        CommandTable.command(command).trigger();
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
        objectName: "copySelection"
        text: CommandTable.command("copy").contextText
        onTriggered: root.run("copy")
    }
    Action {
        objectName: "exportSelection"
        text: CommandTable.command("export").contextText
        onTriggered: root.run("export")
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
        objectName: "saveSprite"
        text: CommandTable.command("saveSprite").contextText
        onTriggered: root.run("saveSprite")
    }
}
