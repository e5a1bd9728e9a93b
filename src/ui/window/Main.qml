// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The main window: frameless, with our own title bar, window buttons and resize edges.
Window {
    id: root

    objectName: "main"
    title: "Pictavo"
    width: 600
    height: 760
    minimumWidth: 400
    minimumHeight: 480
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Tokens.current.bg
    visible: true

    // The content view, once built (null before).
    readonly property Item content: contentPlace.item as Item
    // Set by the shell once the first frame with the catalog is out; what that frame does not
    // show waits for it.
    property bool started: false

    WindowChrome {
        id: chrome
        window: root
    }

    // Under the content: only the bar's empty space moves the window.
    TitleBar {
        chrome: chrome
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // Asynchronously, so the first frame is the bare window: the content's types load on the
    // loader thread meanwhile, and the shell builds it once that frame is out.
    DeferredType {
        id: contentType
        typeName: "ContentView"
        asynchronous: true
        active: true
    }
    Loader {
        id: contentPlace
        anchors.fill: parent
        asynchronous: true
        sourceComponent: contentType.component
        onLoaded: {
            if (root.settingsPending)
                (contentPlace.item as ContentView).settingsRequested();
            root.settingsPending = false;
        }
    }
    // Settings asked for before the content is built open once it is.
    property bool settingsPending: false
    Connections {
        target: CommandTable
        enabled: contentPlace.item === null
        function onSettingsRequested() {
            root.settingsPending = true;
        }
    }

    WindowButtons {
        chrome: chrome
    }

    ResizeFrame {
        chrome: chrome
        anchors.fill: parent
    }

    Commands {
        window: root
        globalMenu: root.started
    }
}
