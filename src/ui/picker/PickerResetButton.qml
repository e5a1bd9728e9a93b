pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// Puts the active colour back to its default; the panel leaves it out while it is there.
Item {
    id: root

    objectName: "resetButton"
    signal activated

    implicitWidth: 22
    implicitHeight: 22
    width: 22
    height: 22
    Accessible.role: Accessible.Button
    Accessible.name: "Reset colour"
    Accessible.onPressAction: root.activated()

    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.activated();
            event.accepted = true;
        }
    }

    FocusRing {
        shown: root.activeFocus
        gap: -1
        radius: 6
    }

    KitIcon {
        anchors.centerIn: parent
        name: "rotate-ccw"
        size: 12
        fallback: "arrow.counterclockwise"
        color: Tokens.current.muted
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
    Tip {
        text: "Reset"
        edge: Qt.AlignHCenter
    }
}
