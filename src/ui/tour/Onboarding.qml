// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import Pictavo

// The first-launch tour: a welcome page and seven pages, each with a scaled-down live mock of
// the window showing the control it explains. `close` is emitted for every way out of it
// (Skip, Get started, the scrim, the close button); the window does the closing.
FocusScope {
    id: root

    objectName: "onboardingTour"

    // The keys: Tab goes round the card's buttons and its close button, Space presses the one
    // with the focus, Left and Right go back and on, Return is Next (nothing on the welcome
    // page, which has no Next). Each footer starts with the focus on its main button.
    Keys.onLeftPressed: root.back()
    Keys.onRightPressed: root.next()
    readonly property bool welcomeShown: root.step.welcome
    onWelcomeShownChanged: {
        if (root.activeFocus)
            (root.welcomeShown ? seeHow : nextButton).forceActiveFocus();
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: root.step.title

    // The page index; the shown page is this clamped to the last one.
    property int at: 0

    signal close()

    // US-English digit grouping, whatever the desktop's locale.
    // The C locale groups no digits; English reads "1,234" all the same.
    readonly property var numbers: Qt.locale().name === "C" ? Qt.locale("en_US") : Qt.locale()
    readonly property string iconCountText: Number(AppModel.iconCount).toLocaleString(root.numbers, "f", 0)

    // Built from the catalog as it is now.
    readonly property var steps: [
        { title: qsTr("Welcome to Pictavo"),
          body: qsTr("Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start."),
          welcome: true, shot: "top", flyout: Flyout.none },
        { title: qsTr("%1 icons, one shape each", "", AppModel.iconCount).arg(root.iconCountText),
          body: qsTr("Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size."),
          welcome: false, shot: "top", flyout: Flyout.none },
        { title: qsTr("Find any icon in a keystroke"),
          body: qsTr("Keyword search with synonyms across every icon in the library. Results filter as you type."),
          welcome: false, shot: "top", flyout: Flyout.none },
        { title: qsTr("Organized the way you think"),
          body: qsTr("%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.", "", AppModel.categoryCount).arg(Number(AppModel.categoryCount).toLocaleString(root.numbers, "f", 0)),
          welcome: false, shot: "top", flyout: Flyout.category },
        { title: qsTr("Line, two-tone, duotone and fill"),
          body: qsTr("Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap."),
          welcome: false, shot: "top", flyout: Flyout.style },
        { title: qsTr("Dial it in to the pixel"),
          body: qsTr("Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them."),
          welcome: false, shot: "top", flyout: Flyout.size },
        { title: qsTr("Recolor to match your palette"),
          body: qsTr("Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it."),
          welcome: false, shot: "top", flyout: Flyout.color },
        { title: qsTr("Copy, drag or export"),
          body: qsTr("Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which."),
          welcome: false, shot: "end", flyout: Flyout.none }
    ]
    readonly property int page: Math.max(0, Math.min(root.at, root.steps.length - 1))
    readonly property var step: root.steps[root.page]
    // The pages after the welcome page, one dot each.
    readonly property int stepCount: root.steps.length - 1

    function seeHowItWorks() {
        root.at = 1;
    }
    function back() {
        root.at = Math.max(0, root.at - 1);
    }
    function next() {
        if (root.at + 1 >= root.steps.length)
            root.close();
        else
            root.at = root.at + 1;
    }

    // The look of the Back and Next labels: 12 semibold, 16 points each side, 88 wide at
    // least, 34 high.
    function label(title: string): var {
        return { text: title, font: Fonts.font(12, Font.DemiBold), padding: 16, minWidth: 88, height: 34 };
    }

    // Next answers Return on every page but the welcome page.
    Shortcut {
        sequences: ["Return", "Enter"]
        context: Qt.WindowShortcut
        enabled: root.visible && !root.step.welcome
        onActivated: root.next()
    }

    ModalShell {
        id: shell

        anchors.fill: parent
        closeButton.KeyNavigation.tab: root.welcomeShown ? seeHow : backButton
        closeButton.KeyNavigation.backtab: root.welcomeShown ? skip : nextButton
        minHeight: 0
        onClose: root.close()

        Column {
            id: stack

            width: 360
            spacing: 0

            // The picture: the hero on the welcome page, the window mock on the others,
            // cross-faded page by page.
            Item {
                id: picture

                objectName: "picture"
                width: 360
                height: 236
                clip: true

                Repeater {
                    model: root.steps.length

                    Item {
                        id: shot

                        required property int index
                        readonly property bool current: shot.index === root.page

                        objectName: "shot" + shot.index
                        anchors.fill: parent
                        opacity: shot.current ? 1 : 0
                        visible: shot.opacity > 0
                        Behavior on opacity {
                            Eased { duration: Motion.tourPage }
                        }

                        // Built only while it shows: a mock is a whole window's worth of items.
                        Repeater {
                            model: shot.visible && root.steps[shot.index].welcome ? 1 : 0

                            WelcomeHero {
                                x: (shot.width - width) / 2
                                y: 34
                                width: 360
                                height: 156
                            }
                        }
                        Repeater {
                            model: shot.visible && !root.steps[shot.index].welcome ? 1 : 0

                            PanelShot {
                                step: root.steps[shot.index]
                            }
                        }
                    }
                }
            }

            // Title and body, keyed by page ("copy" and the page number) for the cross-fade.
            Item {
                id: copy

                objectName: "copy"
                width: 360
                readonly property real contentHeight: {
                    let h = 0;
                    for (let i = 0; i < copyPages.count; ++i) {
                        const item = copyPages.itemAt(i);
                        if (item && item.current)
                            h = item.implicitHeight;
                    }
                    return h;
                }
                height: Math.max(128, 16 + copy.contentHeight + 4)
                Behavior on height {
                    Eased { duration: Motion.tourPage }
                }

                Repeater {
                    id: copyPages

                    model: root.steps.length

                    Column {
                        id: copyPage

                        required property int index
                        readonly property bool current: copyPage.index === root.page
                        readonly property var info: root.steps[copyPage.index]

                        objectName: "copy" + copyPage.index
                        x: 22
                        y: 16
                        width: 360 - 44
                        spacing: 8
                        opacity: copyPage.current ? 1 : 0
                        visible: copyPage.opacity > 0
                        Behavior on opacity {
                            Eased { duration: Motion.tourPage }
                        }
                        Accessible.ignored: !copyPage.current

                        Text {
                            objectName: "title"
                            width: parent.width
                            text: copyPage.info.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            color: Tokens.current.txt
                            font: {
                                const f = Fonts.font(18, Font.Bold);
                                f.letterSpacing = -0.18;
                                return f;
                            }
                        }

                        Text {
                            objectName: "body"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(276, bodyMetrics.advanceWidth(copyPage.info.body) + 1)
                            text: copyPage.info.body
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            color: Tokens.current.muted
                            font: bodyMetrics.font
                            lineHeightMode: Text.FixedHeight
                            lineHeight: bodyMetrics.lineSpacing + 3
                        }
                    }
                }

                FontMetrics {
                    id: bodyMetrics
                    font: Fonts.font(12.5)
                }
            }

            // Footer: See how it works and Skip on the welcome page; the dots, Back and Next
            // on the others.
            Item {
                id: footer

                objectName: "footer"
                width: 360
                height: 14 + (root.step.welcome ? welcomeRow.height : stepRow.height) + 16

                Row {
                    id: welcomeRow

                    objectName: "welcomeFooter"
                    visible: root.step.welcome
                    x: 16
                    y: 14
                    width: 360 - 32
                    spacing: 14

                    ModalButton {
                        id: seeHow
                        objectName: "seeHowItWorks"
                        focus: root.welcomeShown
                        // Return belongs to Next, which the welcome page does not have.
                        returnPresses: false
                        KeyNavigation.tab: skip
                        KeyNavigation.backtab: shell.closeButton
                        title: qsTr("See how it works")
                        primary: true
                        anchors.verticalCenter: parent.verticalCenter
                        width: welcomeRow.width - skip.width - welcomeRow.spacing
                        onClicked: root.seeHowItWorks()
                    }
                    SkipStyle {
                        id: skip
                        objectName: "skipOnboarding"
                        returnPresses: false
                        KeyNavigation.tab: shell.closeButton
                        KeyNavigation.backtab: seeHow
                        text: qsTr("Skip onboarding")
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: root.close()
                    }
                }

                Row {
                    id: stepRow

                    objectName: "stepFooter"
                    visible: !root.step.welcome
                    x: 16
                    y: 14
                    width: 360 - 32
                    height: 34
                    spacing: 14

                    Row {
                        id: dots

                        objectName: "dots"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Step %1 of %2").arg(root.at).arg(root.stepCount)

                        Repeater {
                            model: root.stepCount

                            Rectangle {
                                id: dot

                                required property int index
                                readonly property bool current: dot.index + 1 === root.page

                                objectName: "dot" + (dot.index + 1)
                                height: 7
                                width: dot.current ? 18 : 7
                                radius: 3.5
                                color: dot.current ? Tokens.current.accent : Tokens.current.line
                                Accessible.ignored: true
                                Behavior on width {
                                    Eased { duration: Motion.tourPage }
                                }
                                Behavior on color {
                                    Eased { duration: Motion.tourPage }
                                }
                            }
                        }
                    }

                    Item {
                        width: stepRow.width - dots.width - stepRow.spacing
                        height: 34

                        PillButton {
                            id: backButton

                            readonly property var look: root.label(qsTr("Back"))

                            objectName: "back"
                            KeyNavigation.tab: nextButton
                            KeyNavigation.backtab: shell.closeButton
                            text: backButton.look.text
                            font: backButton.look.font
                            width: Math.max(backButton.look.minWidth, backButton.implicitWidth + 2 * backButton.look.padding)
                            height: backButton.look.height
                            onClicked: root.back()
                        }
                        PillButton {
                            id: nextButton

                            readonly property var look: root.label(root.page + 1 === root.steps.length ? qsTr("Get started") : qsTr("Next"))

                            objectName: "next"
                            focus: !root.welcomeShown
                            KeyNavigation.tab: shell.closeButton
                            KeyNavigation.backtab: backButton
                            primary: true
                            text: nextButton.look.text
                            font: nextButton.look.font
                            anchors.right: parent.right
                            width: Math.max(nextButton.look.minWidth, nextButton.implicitWidth + 2 * nextButton.look.padding)
                            height: nextButton.look.height
                            onClicked: root.next()
                        }
                    }
                }
            }
        }
    }
}
