pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The segmented theme control: light, dark and system, the current one raised.
Rectangle {
    id: root


    objectName: "themeSwitch"
    Accessible.role: Accessible.Grouping
    Accessible.name: "Theme"
    // The three segments, for the keys.
    function buttons() {
        return [buttonRepeater.itemAt(0), buttonRepeater.itemAt(1), buttonRepeater.itemAt(2)];
    }
    width: segments.width + 4
    height: segments.height + 4
    radius: 8
    color: Tokens.current.panel2

    Row {
        id: segments
        x: 2
        y: 2
        spacing: 2

        Repeater {
            id: buttonRepeater
            model: ["light", "dark", "system"]
            ThemeButton {
                required property string modelData
                theme: modelData
            }
        }
    }
}
