pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The capsule that shows the model's toast. It keeps the last text while it fades out.
Rectangle {
    id: root

    property string text
    property string shownText

    readonly property bool showing: root.text !== ""

    objectName: "toast"
    onTextChanged: if (root.text !== "") root.shownText = root.text
    Component.onCompleted: root.shownText = root.text

    opacity: root.showing ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        Eased { duration: Motion.selection }
    }

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 14
    radius: height / 2
    color: Tokens.current.accent

    Accessible.role: Accessible.StaticText
    Accessible.name: root.shownText

    Text {
        id: label
        objectName: "toastText"
        anchors.centerIn: parent
        text: root.shownText
        textFormat: Text.PlainText
        font: Fonts.font(12, Font.Medium)
        color: Tokens.current.onAccent
    }
}
