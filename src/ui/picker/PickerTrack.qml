pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The picker's slider: a 9-high capsule `fill` (drawn by the caller) under a white thumb
// whose centre sits at `value` of the width and may stand 6 points past either end. A press
// counts as a drag; positions outside clamp to the ends.
Item {
    id: root

    property real value: 0
    default property alias fill: fillHolder.data
    signal moved(real value)

    implicitHeight: 12
    height: 12

    function valueAt(x) {
        return root.width > 0 ? Math.max(0, Math.min(1, x / root.width)) : 0;
    }

    Item {
        id: fillHolder

        objectName: "trackFill"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 9
    }

    Rectangle {
        objectName: "trackThumb"
        x: root.width * root.value - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.4)
    }

    MouseArea {
        objectName: "trackArea"
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => root.moved(root.valueAt(mouse.x))
        onPositionChanged: (mouse) => {
            if (pressed)
                root.moved(root.valueAt(mouse.x));
        }
    }
}
