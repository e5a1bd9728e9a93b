// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.platform as Platform
import Pictavo

// The window's commands from the CommandTable: always as shortcuts in the window, and in the
// desktop's global menu where it has one. Icon commands are off without a selected icon and
// re-read the selection when they run.
Item {
    id: root

    required property QtObject window // the Window the menu bar belongs to
    // Whether the global menu is built; the main window holds it back until its first frame.
    property bool globalMenu: true

    // A global-menu entry for one command of the table.
    component CommandItem: Platform.MenuItem {
        id: entry
        required property Command command
        text: entry.command.text
        enabled: entry.command.enabled
        onTriggered: entry.command.trigger()
    }

    // One shortcut for every command with keys; its objectName is the command's id + "Shortcut".
    Instantiator {
        model: CommandTable.shortcuts
        delegate: Shortcut {
            required property Command modelData
            objectName: modelData.id + "Shortcut"
            sequence: modelData.sequence
            enabled: modelData.enabled
            onActivated: modelData.trigger()
        }
    }

    // Only shows where the desktop offers a global menu. Its items carry no key sequences of
    // their own: the shortcuts above own the keys, and a second registration would make them
    // ambiguous. Built once the window's first frame is out, which does not show it.
    Instantiator {
        active: root.globalMenu
        delegate: Platform.MenuBar {
            window: root.window // qmllint disable type

            Platform.Menu {
                title: "Pictavo"
                CommandItem { command: CommandTable.command("checkForUpdates") }
                Platform.MenuSeparator {}
                CommandItem { command: CommandTable.command("settings") }
                Platform.MenuSeparator {}
                CommandItem { command: CommandTable.command("quit") }
            }
            Platform.Menu {
                //: The menu bar's menu of icon commands.
                title: qsTr("Icon")
                CommandItem { command: CommandTable.command("copyIcon") }
                CommandItem { command: CommandTable.command("copyPNG") }
                Platform.MenuSeparator {}
                CommandItem { command: CommandTable.command("export") }
                CommandItem { command: CommandTable.command("savePNG") }
                CommandItem { command: CommandTable.command("saveSprite") }
                Platform.MenuSeparator {}
                CommandItem { command: CommandTable.command("favourite") }
                CommandItem { command: CommandTable.command("selectAll") }
            }
            Platform.Menu {
                title: qsTr("Help")
                CommandItem { command: CommandTable.command("howItWorks") }
                Platform.MenuSeparator {}
            }
        }
    }
}
