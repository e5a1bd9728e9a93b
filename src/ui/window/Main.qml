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

    readonly property alias content: content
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

    ContentView {
        id: content
        anchors.fill: parent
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
