pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The context menu of a grid icon: copy as SVG or PNG, save as SVG or PNG. Opening it leaves
// the selection alone. One menu serves the whole grid; `iconId` says for which icon it opened.
Menu {
    id: root

    objectName: "iconMenu"
    property string iconId

    function openFor(id, item, x, y) {
        root.iconId = id;
        root.popup(item, x, y);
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
        text: "Copy SVG"
        onTriggered: AppModel.copyIcon(root.iconId)
    }
    Action {
        objectName: "copyPNG"
        text: "Copy as PNG"
        onTriggered: AppModel.copyPNG(root.iconId)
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
        text: "Save SVG…"
        onTriggered: AppModel.saveSVG(root.iconId)
    }
    Action {
        objectName: "savePNG"
        text: "Save PNG…"
        onTriggered: AppModel.savePNG(root.iconId)
    }
}
