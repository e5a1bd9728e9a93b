// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The one question an export of several icons asks when some of its file names exist in the
// folder: "Replace 3 files?", the names, and Replace, Skip or Cancel. A card over the window;
// the scrim, the close button and Escape cancel. Replace has the focus and Return; Tab and the
// arrows move between the three.
Item {
    id: root

    objectName: "replaceQuestion"

    readonly property BatchExport batch: AppModel.actions.batch
    readonly property bool present: root.batch.question !== ""
    // The names, as many as read well in the card.
    readonly property int shownNames: 4
    readonly property string body: {
        const names = root.batch.existing;
        const shown = names.slice(0, root.shownNames);
        let list = shown.join(qsTr(", ", "between file names"));
        if (names.length > shown.length)
            //: The file names shown, then how many more there are: "a.svg, b.svg and 3 more".
            list = qsTr("%1 and %n more", "", names.length - shown.length).arg(list);
        //: %1: the file names; %2: the folder.
        return names.length === 1 ? qsTr("%1 already exists in %2.").arg(list).arg(root.batch.where)
                                  : qsTr("%1 already exist in %2.").arg(list).arg(root.batch.where);
    }
    readonly property alias replaceButton: replaceButton
    readonly property alias skipButton: skipButton
    readonly property alias cancelButton: cancelButton

    function answer(choice: string) {
        root.batch.answer(choice);
    }

    visible: root.present
    // The focus goes to Replace while asking and back where it was afterwards.
    property Item focusBefore: null
    onPresentChanged: {
        if (root.present) {
            root.focusBefore = root.Window.activeFocusItem;
            replaceButton.forceActiveFocus();
        } else if (root.focusBefore) {
            root.focusBefore.forceActiveFocus();
            root.focusBefore = null;
        }
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: root.batch.question

    ModalShell {
        anchors.fill: parent
        onClose: root.answer("cancel")

        Column {
            width: 360
            topPadding: 24
            bottomPadding: 20
            spacing: 10

            Text {
                objectName: "questionTitle"
                x: 22
                width: 360 - 44
                text: root.batch.question
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Fonts.font(16, Font.Bold)
                color: Tokens.current.txt
            }
            Text {
                objectName: "questionBody"
                x: 22
                width: 360 - 44
                text: root.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Fonts.font(12.5)
                color: Tokens.current.muted
            }
            Item {
                width: 360
                height: 4
            }
            Row {
                objectName: "questionButtons"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                ModalButton {
                    id: replaceButton
                    objectName: "replaceButton"
                    title: qsTr("Replace")
                    primary: true
                    width: 100
                    onClicked: root.answer("replace")
                    KeyNavigation.tab: skipButton
                    KeyNavigation.right: skipButton
                    KeyNavigation.backtab: cancelButton
                }
                ModalButton {
                    id: skipButton
                    objectName: "skipButton"
                    title: qsTr("Skip")
                    width: 100
                    onClicked: root.answer("skip")
                    KeyNavigation.tab: cancelButton
                    KeyNavigation.right: cancelButton
                    KeyNavigation.left: replaceButton
                    KeyNavigation.backtab: replaceButton
                }
                ModalButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    title: qsTr("Cancel")
                    width: 100
                    onClicked: root.answer("cancel")
                    KeyNavigation.tab: replaceButton
                    KeyNavigation.left: skipButton
                    KeyNavigation.backtab: skipButton
                }
            }
        }
    }
}
