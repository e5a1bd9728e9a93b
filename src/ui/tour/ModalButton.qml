pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// A full-width capsule button of a modal card: the title in 12.5 semibold, 38 high, drawn as a
// pill button of the current palette. A click runs `action` (the button's clicked signal).
PillButton {
    id: root

    property string title

    objectName: "modalButton"
    text: root.title
    font: Fonts.font(12.5, Font.DemiBold)
    implicitHeight: 38
}
