// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The context menu of a grid icon: copy as SVG or PNG, save as SVG or PNG, add to or remove
// from the favourites, the window's icon commands run for this icon. Opening it leaves the
// selection alone. One menu serves the whole grid; `iconId` says for which icon it opened.
ContextMenu {
    id: root

    objectName: "iconMenu"
    property string iconId
    // "Add to Favourites" or "Remove from Favourites" for this icon.
    property string favouriteText: CommandTable.command("favourite").textFor("")

    function openFor(id, item, x, y) {
        root.iconId = id;
        root.favouriteText = CommandTable.command("favourite").textFor(id);
        root.popup(item, x, y);
    }

    Connections {
        target: AppModel.lists
        function onFavouritesChanged() {
            root.favouriteText = CommandTable.command("favourite").textFor(root.iconId);
        }
    }

    function run(command) {
        CommandTable.command(command).triggerFor(root.iconId);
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
    MenuRule {
        objectName: "iconMenuSeparator"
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
    MenuRule {
        objectName: "favouriteSeparator"
    }
    Action {
        objectName: "favourite"
        text: root.favouriteText
        onTriggered: root.run("favourite")
    }
}
