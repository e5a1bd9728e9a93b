pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The segmented theme control: light, dark and system, the current one raised.
Rectangle {
    id: root


    objectName: "themeSwitch"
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
            model: ["light", "dark", "system"]
            ThemeButton {
                required property string modelData
                theme: modelData
            }
        }
    }
}
