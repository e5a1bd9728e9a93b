// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The context menu of one of several selected icons: the action bar's two actions for all of
// them (copy as one sprite or as their components, export into a folder), "Save sprite…" and
// the favourites toggle, the window's selection commands. One menu serves the whole grid;
// `iconId` is the icon it opened on.
ContextMenu {
    id: root

    objectName: "selectionMenu"
    property string iconId
    // "Add to Favourites" unless every selected icon is one.
    property string favouriteText: CommandTable.command("favourite").text

    function openFor(id, item, x, y) {
        root.iconId = id;
        root.favouriteText = CommandTable.command("favourite").text;
        root.popup(item, x, y);
    }

    function run(command) {
        CommandTable.command(command).trigger();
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
    MenuRule {
        objectName: "iconMenuSeparator"
    }
    Action {
        objectName: "saveSprite"
        text: CommandTable.command("saveSprite").contextText
        onTriggered: root.run("saveSprite")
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
