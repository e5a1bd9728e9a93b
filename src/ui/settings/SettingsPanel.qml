pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The settings flyout: the copy-and-export format, the file-name pattern and the theme. Every
// choice goes to the model at once. Made afresh each time it opens, so it starts at `root`.
FlyoutStyle {
    id: root

    // "root", "format" or "exportName"; page changes are immediate.
    property string page: "root"

    objectName: "settingsPanel"
    radius: 10
    width: 236
    height: stack.height + 12

    Component {
        id: kitGlyph
        KitIcon {
            color: Tokens.current.txt
        }
    }

    Column {
        id: stack
        x: 6
        y: 6
        width: root.width - 12

        Column {
            objectName: "page-root"
            visible: root.page === "root"
            width: stack.width
            spacing: 2

            MenuRow {
                width: stack.width
                item: ({
                    id: "fmt",
                    name: "Copy & export format",
                    glyph: kitGlyph,
                    glyphProps: { name: "code", size: 15, fallback: "questionmark" },
                    sub: ExportFormats.label(AppModel.codeFormat),
                    on: false,
                    action: () => root.page = "format"
                })
            }
            MenuRow {
                width: stack.width
                item: ({
                    id: "name",
                    name: "File export name",
                    glyph: kitGlyph,
                    glyphProps: { name: "download", size: 15, fallback: "questionmark" },
                    sub: AppModel.exportPattern,
                    on: false,
                    action: () => root.page = "exportName"
                })
            }
            AdvSep {
                width: stack.width
            }
            Item {
                objectName: "themeRow"
                width: stack.width
                height: themeSwitch.height + 8

                Text {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Theme"
                    font: Fonts.font(12.5)
                    color: Tokens.current.txt
                }
                ThemeSwitch {
                    id: themeSwitch
                    x: parent.width - 8 - width
                    y: 4
                }
            }
        }

        Column {
            objectName: "page-format"
            visible: root.page === "format"
            width: stack.width
            spacing: 2

            DetailHead {
                width: stack.width
                title: "Copy & export format"
                onBack: root.page = "root"
            }
            Hint {
                width: stack.width
                text: "Used by Export (and copy for a single icon)."
            }
            Repeater {
                model: ExportFormats.cases
                MenuRow {
                    required property var modelData
                    width: stack.width
                    item: ({
                        id: modelData.id,
                        name: modelData.label,
                        glyph: null,
                        on: AppModel.codeFormat === modelData.id,
                        action: () => AppModel.codeFormat = modelData.id
                    })
                }
            }
        }

        Column {
            objectName: "page-exportName"
            visible: root.page === "exportName"
            width: stack.width
            spacing: 2

            DetailHead {
                width: stack.width
                title: "File export name"
                onBack: root.page = "root"
            }
            Hint {
                width: stack.width
                text: "Tokens {name}, {style}. For example {name}-{style} exports bell-line.svg."
            }
            Item {
                width: stack.width
                height: 30 + 4

                Rectangle {
                    objectName: "patternBox"
                    x: 2
                    width: parent.width - 4
                    height: 30
                    radius: 7
                    color: "transparent"
                    border.width: 1
                    border.color: Tokens.current.line

                    TextInput {
                        id: patternField
                        objectName: "patternField"
                        anchors.fill: parent
                        anchors.leftMargin: 9
                        anchors.rightMargin: 9
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        // Every keystroke is stored; an empty pattern is allowed.
                        text: AppModel.exportPattern
                        onTextEdited: AppModel.exportPattern = patternField.text
                        selectByMouse: true
                        cursorDelegate: Caret {}
                        font: Fonts.font(12.5)
                        color: Tokens.current.txt
                        selectionColor: Tokens.current.sel
                        selectedTextColor: Tokens.current.txt
                        Accessible.role: Accessible.EditableText
                        Accessible.name: "File export name"
                    }
                }
            }
        }
    }

    // Typing can start as soon as the page shows.
    onPageChanged: {
        if (root.page === "exportName")
            patternField.forceActiveFocus();
    }
}
