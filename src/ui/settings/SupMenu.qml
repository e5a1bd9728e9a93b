// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The support menu, the flyout of help and support: the tour, the update check, the links and
// "Clear Recent", all window commands, and the version. Each row closes the menu before it runs its command.
FlyoutStyle {
    id: root

    // The controls bar's open flyout; every row sets it to none first.
    property string open: Flyout.menu
    readonly property string version: Support.version

    objectName: "supMenu"
    radius: 10
    width: 184
    height: stack.height + 12

    // Closes the menu, then hands the address to the browser if it is a web address.
    function openURL(address) {
        root.open = Flyout.none;
        Support.open(address);
    }

    readonly property alias keys: keys
    KeyRows {
        id: keys
        owner: root
    }

    // Opened from the keyboard: Up and Down go through the rows, Return runs one.
    function keyboardStart() {
        keys.rows = [tourRow, updatesRow, websiteRow, shareRow, requestRow];
        root.forceActiveFocus();
        keys.start(0);
    }

    Keys.onPressed: (event) => event.accepted = keys.handle(event)
    Accessible.role: Accessible.PopupMenu
    Accessible.name: qsTr("Menu")

    function run(command) {
        root.open = Flyout.none;
        command.trigger();
    }

    // A row that runs one of the window's commands: named and keyed by the command's support
    // text, its glyph drawn from SVG elements.
    component CommandRow: MenuRow {
        id: commandRow
        required property string command
        required property string paths
        readonly property Command entry: CommandTable.command(commandRow.command)
        key: commandRow.entry.supportText
        label: commandRow.entry.supportText

        PluginGlyph {
            paths: commandRow.paths
            size: 16
            stroke: 1.8
            color: Tokens.current.txt
        }
    }

    Column {
        id: stack
        x: 6
        y: 6
        width: root.width - 12
        spacing: 0

        CommandRow {
            id: tourRow
            command: "howItWorks"
            paths: '<circle cx="12" cy="12" r="8.5"/><path d="m10.2 8.6 6 3.4-6 3.4Z"/>'
            onTriggered: root.run(tourRow.entry)
        }
        CommandRow {
            id: updatesRow
            command: "checkForUpdates"
            paths: '<circle cx="12" cy="12" r="8.5"/><path d="M12 7.8v8.2M8.6 12.7 12 16.1l3.4-3.4"/>'
            onTriggered: root.run(updatesRow.entry)
        }
        AdvSep {
            width: stack.width
        }
        CommandRow {
            id: websiteRow
            command: "website"
            paths: '<path d="M3.5 12 A8.5 8.5 0 1 0 20.5 12 A8.5 8.5 0 1 0 3.5 12 Z"/><path d="M4 12 L 20 12"/><path d="M12 3.5 A4.2 8.5 0 0 0 12 20.5 M12 3.5 A4.2 8.5 0 0 1 12 20.5"/>'
            onTriggered: root.run(websiteRow.entry)
        }
        CommandRow {
            id: shareRow
            command: "share"
            paths: '<circle cx="18" cy="5.5" r="2.5"/><circle cx="6" cy="12" r="2.5"/><circle cx="18" cy="18.5" r="2.5"/><path d="M8.2 10.8 15.8 6.7M8.2 13.2 15.8 17.3"/>'
            onTriggered: root.run(shareRow.entry)
        }
        CommandRow {
            id: requestRow
            command: "requestIcon"
            paths: '<path d="M8.7 19.4 A8 8 0 1 0 5.1 16 L3.89 19.32 Q3.2 21.2 5.1 20.58 L8.7 19.4 Z"/>'
            onTriggered: root.run(requestRow.entry)
        }
        AdvSep {
            width: stack.width
        }
        CommandRow {
            id: clearRecentRow
            command: "clearRecent"
            paths: '<path d="M4.6 13.2A7.5 7.5 0 1 0 6.7 6.7"/><path d="M4.4 4.6v3.7h3.7"/><path d="M12 8.3V12l2.6 1.7"/>'
            onTriggered: root.run(clearRecentRow.entry)
        }

        // Selectable, so it can be copied into a bug report.
        TextEdit {
            objectName: "versionLine"
            x: 8
            width: stack.width - 16
            topPadding: 1
            bottomPadding: 2
            horizontalAlignment: TextEdit.AlignHCenter
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: qsTr("Pictavo v%1").arg(root.version)
            font: Fonts.font(10.5)
            color: Tokens.current.muted
            selectionColor: Tokens.current.sel
            selectedTextColor: Tokens.current.txt
        }
        // The icons' licence asks for this credit wherever they are shown.
        Text {
            objectName: "iconCredit"
            x: 8
            width: stack.width - 16
            bottomPadding: 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            //: Solar is the icon set's name, 480 Design its maker.
            text: qsTr("Icons: Solar by 480 Design, CC BY 4.0")
            font: Fonts.font(10.5)
            color: Tokens.current.muted
        }
    }
}
