// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The settings flyout: the copy-and-export format, the file-name pattern, the language and the
// theme. Every
// choice goes to the model at once. Made afresh each time it opens, so it starts at `root`.
// Opened from the keyboard, Up and Down (or Tab, Left and Right) go through the page's rows,
// Return or Space runs one: a detail page opens on its current choice, the pattern field takes
// the typing (Return there goes back), a theme is chosen.
FlyoutStyle {
    id: root

    // "root", "format", "exportName" or "language"; page changes are immediate.
    property string page: "root"

    objectName: "settingsPanel"
    radius: 10

    // The panel was opened from the keyboard: the keys go through its rows.
    property bool keyboard: false
    readonly property alias keys: keys

    KeyRows {
        id: keys
        owner: root
        sideways: true
    }

    function pageRows(page) {
        if (page === "format")
            return [formatHead].concat(formatRepeater.rows()); // qmllint disable type
        if (page === "exportName")
            return [nameHead, patternRow];
        if (page === "language")
            return [languageHead].concat(languageRepeater.rows());
        return [formatRow, nameRow, languageRow].concat(themeSwitch.buttons());
    }

    function keyboardStart() {
        root.keyboard = true;
        root.forceActiveFocus();
        keys.rows = root.pageRows(root.page);
        keys.start(0);
    }

    Keys.onPressed: (event) => event.accepted = keys.handle(event)
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Settings")
    width: 236
    height: stack.height + 12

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
                id: formatRow
                key: "fmt"
                label: qsTr("Copy & export format")
                sub: ExportFormats.label(AppModel.actions.codeFormat)
                onTriggered: root.page = "format"

                KitIcon {
                    name: "code"
                    size: 15
                    fallback: "questionmark"
                    color: Tokens.current.txt
                }
            }
            MenuRow {
                id: nameRow
                key: "name"
                label: qsTr("File export name")
                sub: AppModel.actions.exportPattern
                onTriggered: root.page = "exportName"

                KitIcon {
                    name: "download"
                    size: 15
                    fallback: "questionmark"
                    color: Tokens.current.txt
                }
            }
            MenuRow {
                id: languageRow
                key: "language"
                label: qsTr("Language")
                sub: LanguageList.label(AppModel.app.language)
                onTriggered: root.page = "language"

                PluginGlyph {
                    paths: '<path d="M3.5 12 A8.5 8.5 0 1 0 20.5 12 A8.5 8.5 0 1 0 3.5 12 Z"/><path d="M4 12 L 20 12"/><path d="M12 3.5 A4.2 8.5 0 0 0 12 20.5 M12 3.5 A4.2 8.5 0 0 1 12 20.5"/>'
                    size: 15
                    stroke: 1.8
                    color: Tokens.current.txt
                }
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
                    text: qsTr("Theme")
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
                id: formatHead
                width: stack.width
                title: qsTr("Copy & export format")
                onBack: root.page = "root"
            }
            Hint {
                width: stack.width
                // One icon copies as SVG whatever the format (Return, Copy, "Copy SVG").
                text: qsTr("Used by Export, and by Copy with several icons selected.")
            }
            Repeater {
                id: formatRepeater
                function rows() {
                    const out = [];
                    for (let i = 0; i < formatRepeater.count; ++i)
                        out.push(formatRepeater.itemAt(i));
                    return out;
                }
                model: ExportFormats.formats
                MenuRow {
                    id: formatChoice
                    required property var value
                    on: AppModel.actions.codeFormat === formatChoice.value
                    onTriggered: AppModel.actions.codeFormat = formatChoice.value
                }
            }
        }

        Column {
            objectName: "page-language"
            visible: root.page === "language"
            width: stack.width
            spacing: 2

            DetailHead {
                id: languageHead
                width: stack.width
                title: qsTr("Language")
                onBack: root.page = "root"
            }
            Hint {
                objectName: "languageHint"
                width: stack.width
                text: qsTr("Applies after a restart.")
            }
            Repeater {
                id: languageRepeater
                function rows() {
                    const out = [];
                    for (let i = 0; i < languageRepeater.count; ++i)
                        out.push(languageRepeater.itemAt(i));
                    return out;
                }
                model: LanguageList.options
                MenuRow {
                    id: languageChoice
                    required property var value
                    on: AppModel.app.language === languageChoice.value
                    onTriggered: AppModel.app.language = languageChoice.value
                }
            }
        }

        Column {
            objectName: "page-exportName"
            visible: root.page === "exportName"
            width: stack.width
            spacing: 2

            DetailHead {
                id: nameHead
                width: stack.width
                title: qsTr("File export name")
                onBack: root.page = "root"
            }
            Hint {
                width: stack.width
                //: {name} and {style} are typed as they are; keep them in English. %1: a file name.
                text: qsTr("Tokens {name}, {style}. For example {name}-{style} exports %1.")
                    .arg("bell-line." + ExportFormats.extension(AppModel.actions.codeFormat))
            }
            // The field is one of the keys' rows: it takes the typing while it is theirs.
            FocusScope {
                id: patternRow

                property bool keyCurrent: false
                readonly property bool takesFocus: true
                function activate() {
                    root.page = "root";
                }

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

                    FocusRing {
                        shown: patternField.activeFocus && root.keyboard
                        gap: -1
                        radius: 8
                    }

                    TextInput {
                        id: patternField
                        objectName: "patternField"
                        focus: true
                        // The rows' keys first; the field keeps Space, Home, End and the arrows
                        // along the text.
                        Keys.onPressed: (event) => {
                            if (root.keyboard && [Qt.Key_Up, Qt.Key_Down, Qt.Key_Tab, Qt.Key_Backtab,
                                                  Qt.Key_Return, Qt.Key_Enter].includes(event.key))
                                event.accepted = keys.handle(event);
                        }
                        anchors.fill: parent
                        anchors.leftMargin: 9
                        anchors.rightMargin: 9
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        // Every keystroke is stored; an empty pattern is allowed.
                        text: AppModel.actions.exportPattern
                        onTextEdited: AppModel.actions.exportPattern = patternField.text
                        selectByMouse: true
                        cursorDelegate: Caret {}
                        font: Fonts.font(12.5)
                        color: Tokens.current.txt
                        selectionColor: Tokens.current.sel
                        selectedTextColor: Tokens.current.txt
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("File export name")
                    }
                }
            }
        }
    }

    // Typing can start as soon as the page shows. For the keys, a detail page starts on its
    // current choice and the first page on the row it was left from.
    property string lastPage: "root"
    onPageChanged: {
        if (root.page === "exportName")
            patternField.forceActiveFocus();
        if (root.keyboard)
            Qt.callLater(root.pageKeys, root.page, root.lastPage); // qmllint disable type
        root.lastPage = root.page;
    }

    // Once the page's rows show (a hidden row is no row for the keys).
    function pageKeys(page, from) {
        if (page !== root.page)
            return;
        keys.rows = root.pageRows(page);
        if (page === "format")
            keys.start(1 + Math.max(0, ExportFormats.formats.indexOf(AppModel.actions.codeFormat)));
        else if (page === "exportName")
            keys.start(1);
        else if (page === "language")
            keys.start(1 + Math.max(0, LanguageList.options.indexOf(AppModel.app.language)));
        else
            keys.start(from === "exportName" ? 1 : from === "language" ? 2 : 0);
    }
}
