pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.platform as Platform
import Pictavo

// The application's commands: always as shortcuts in the window, and in the desktop's global
// menu where it has one. Icon commands are off without a selected icon and re-read the
// selection when they run.
Item {
    id: root

    required property QtObject window // the Window the menu bar belongs to

    readonly property bool iconEnabled: AppModel.hasSelectedIcon

    function openSettings() {
        AppModel.settingsRequest = AppModel.settingsRequest + 1;
    }

    function howItWorks() {
        AppModel.showOnboarding = true;
    }

    function runIcon(action) {
        const id = AppModel.selectedIconId();
        if (id === "")
            return;
        switch (action) {
        case "copyIcon": AppModel.copyIcon(id); break;
        case "copyPNG": AppModel.copyPNG(id); break;
        case "export": AppModel.exportIcon(id); break;
        case "savePNG": AppModel.savePNG(id); break;
        }
    }

    Shortcut {
        objectName: "settingsShortcut"
        sequence: "Ctrl+,"
        onActivated: root.openSettings()
    }
    Shortcut {
        objectName: "copyIconShortcut"
        sequence: "Ctrl+Shift+C"
        enabled: root.iconEnabled
        onActivated: root.runIcon("copyIcon")
    }
    Shortcut {
        objectName: "copyPNGShortcut"
        sequence: "Ctrl+Alt+C"
        enabled: root.iconEnabled
        onActivated: root.runIcon("copyPNG")
    }
    Shortcut {
        objectName: "exportShortcut"
        sequence: "Ctrl+S"
        enabled: root.iconEnabled
        onActivated: root.runIcon("export")
    }
    Shortcut {
        objectName: "savePNGShortcut"
        sequence: "Ctrl+Shift+S"
        enabled: root.iconEnabled
        onActivated: root.runIcon("savePNG")
    }
    Shortcut {
        objectName: "quitShortcut"
        sequence: StandardKey.Quit
        onActivated: Shell.quit()
    }

    // Only shows where the desktop offers a global menu. Its items carry no key sequences of
    // their own: the shortcuts above own the keys, and a second registration would make them
    // ambiguous.
    Platform.MenuBar {
        window: root.window

        Platform.Menu {
            title: "Pictavo"
            Platform.MenuItem {
                text: "Check for Updates…"
                onTriggered: Shell.checkForUpdates()
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                text: "Settings…"
                onTriggered: root.openSettings()
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                text: "Quit Pictavo"
                onTriggered: Shell.quit()
            }
        }
        Platform.Menu {
            title: "Icon"
            Platform.MenuItem {
                text: "Copy Icon"
                enabled: root.iconEnabled
                onTriggered: root.runIcon("copyIcon")
            }
            Platform.MenuItem {
                text: "Copy as PNG"
                enabled: root.iconEnabled
                onTriggered: root.runIcon("copyPNG")
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                text: AppModel.exportTitle
                enabled: root.iconEnabled
                onTriggered: root.runIcon("export")
            }
            Platform.MenuItem {
                text: "Save PNG…"
                enabled: root.iconEnabled
                onTriggered: root.runIcon("savePNG")
            }
        }
        Platform.Menu {
            title: "Help"
            Platform.MenuItem {
                text: "How It Works"
                onTriggered: root.howItWorks()
            }
            Platform.MenuSeparator {}
        }
    }
}
