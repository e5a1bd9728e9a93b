// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pictavo

// The main window's root view: the controls bar over the content area, the state of the
// content, the toast, the blur behind the tour, Escape and the settings request. It owns
// `open`, the one flyout of the controls bar that is open ("" for none, else a Flyout case).
Item {
    id: root

    objectName: "contentView"

    property string open: Flyout.none
    readonly property bool modal: AppModel.app.showOnboarding
    readonly property bool schemeDark: Tokens.isDark
    readonly property real toastSpacing: toastHolder.spacing

    // Blur radius behind the tour, animated with the tour.
    property real blur: root.modal ? 8 : 0
    Behavior on blur {
        Eased { duration: Motion.onboarding }
    }
    // The software renderer draws no shader effects; hiding the scene there would blank it.
    readonly property bool blurring: root.blur > 0 && GraphicsInfo.api !== GraphicsInfo.Software

    function closeOnboarding() {
        AppModel.app.showOnboarding = false;
        AppModel.app.markOnboarded();
    }

    // Escape anywhere in the window (escape() is taken by JavaScript). First applicable rule
    // wins. Leaving the selection or the search, the focus comes back to the search field
    // from the grid.
    function escapeAction() {
        if (AppModel.actions.batch.question !== "") {
            AppModel.actions.batch.answer("cancel");
        } else if (AppModel.app.showOnboarding) {
            root.closeOnboarding();
        } else if (root.open !== Flyout.none) {
            root.open = Flyout.none;
        } else {
            if (AppModel.selection.lead !== "")
                AppModel.selection.lead = "";
            else
                AppModel.search.query = "";
            if (root.gridItem && root.gridItem.activeFocus)
                controls.search.takeFocus();
        }
    }

    function focusSearch() {
        controls.search.focused = false;
        controls.search.focused = true;
    }

    // The grid while there is one (it is made afresh each time it comes back).
    readonly property IconGrid gridItem: grid.count > 0 ? grid.itemAt(0) as IconGrid : null

    Connections {
        target: controls.search
        function onDownPressed() {
            if (root.gridItem)
                root.gridItem.enter();
        }
    }

    // A key (Ctrl+,) or a menu asks for it: the panel takes the focus, as opened from the keys.
    function settingsRequested() {
        if (AppModel.app.showOnboarding)
            root.closeOnboarding();
        controls.keyOpened = Flyout.settings;
        root.open = Flyout.settings;
    }

    Connections {
        target: CommandTable
        function onSettingsRequested() {
            root.settingsRequested();
        }
    }

    // The model mirrors the scheme the window shows: once at start, then on every change.
    onSchemeDarkChanged: AppModel.look.isDark = root.schemeDark
    Component.onCompleted: AppModel.look.isDark = root.schemeDark

    Shortcut {
        sequences: [StandardKey.Cancel] // qmllint disable unqualified
        context: Qt.WindowShortcut
        onActivated: root.escapeAction()
    }

    // Everything the tour blurs.
    Item {
        id: scene

        objectName: "scene"
        anchors.fill: parent
        Accessible.ignored: root.modal

        // Opaque, under the whole window including the title bar, so the blur has no holes.
        // Only while blurring: otherwise the window's own colour, the same, is there already,
        // and a fill of the whole window was a fifth of every frame's cost.
        Rectangle {
            objectName: "background"
            anchors.fill: parent
            visible: root.blurring
            color: Tokens.current.bg
        }

        // Its rows sit under the title bar, clear of the window buttons. Drawn above the
        // content so the flyouts overlap the grid and the action bar.
        Controls {
            id: controls

            objectName: "controls"
            z: 2
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: implicitHeight
            mock: false
            // The window's Tab order: the bar, the grid, the action bar, round again.
            tabNext: root.gridItem !== null ? root.gridItem : barView.favouriteButton as Item
            tabPrevious: barView.copyButton
        }
        OpenLink {
            view: controls
            open: root.open
            onWritten: (f) => root.open = f
        }

        Item {
            id: contentArea

            objectName: "contentArea"
            z: 1
            anchors.top: controls.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            BusyIndicator {
                objectName: "loading"
                anchors.centerIn: parent
                visible: AppModel.state === AppModel.Loading
                running: visible
                palette.dark: Tokens.current.muted
            }

            Text {
                objectName: "failure"
                visible: AppModel.state === AppModel.Failed
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 32)
                text: AppModel.failureMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Fonts.font(12)
                color: Tokens.current.muted
            }

            Column {
                id: empty

                objectName: "empty"
                visible: AppModel.state === AppModel.Ready && AppModel.search.visibleCount === 0
                anchors.centerIn: parent
                spacing: 4

                // Favourites or Recent with nothing in it: how to add to it, whatever the search.
                // Search.Category when the shown list is not empty or none is shown.
                readonly property int emptyList: AppModel.search.collection === Search.Favourites
                    ? (AppModel.lists.favouriteCount === 0 ? Search.Favourites : Search.Category)
                    : AppModel.search.collection === Search.Recent
                    ? (AppModel.lists.recentCount === 0 ? Search.Recent : Search.Category) : Search.Category

                Text {
                    objectName: "emptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: empty.emptyList === Search.Favourites ? qsTr("No favourites yet")
                        : empty.emptyList === Search.Recent ? qsTr("No recent icons") : qsTr("No icons found")
                    font: Fonts.font(13, Font.DemiBold)
                    color: Tokens.current.txt
                }
                Text {
                    objectName: "emptyHint"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: empty.emptyList === Search.Favourites
                        ? qsTr("Right-click an icon and choose Add to Favourites, or press Ctrl+D.")
                        : empty.emptyList === Search.Recent
                        ? qsTr("Icons you copy, save, export or drag show up here.")
                        : qsTr("Try another word, or All Categories.")
                    font: Fonts.font(12)
                    color: Tokens.current.muted
                }
            }

            // A fresh grid, with fresh scroll state, each time the grid comes back.
            Repeater {
                id: grid

                objectName: "grid"
                model: AppModel.state === AppModel.Ready && AppModel.search.visibleCount > 0 ? 1 : 0
                IconGrid {
                    width: contentArea.width
                    height: contentArea.height
                    onLeaveUp: controls.search.takeFocus()
                    onTyped: (text) => controls.search.typeIn(text)
                    KeyNavigation.tab: barView.favouriteButton
                    KeyNavigation.backtab: controls.menuButton
                }
            }

            // Present exactly while the selection names a catalog icon; slides in from the
            // bottom edge with a fade.
            Item {
                id: actionBar

                objectName: "actionBar"
                readonly property bool present: AppModel.selection.hasSelectedIcon
                property real reveal: actionBar.present ? 1 : 0
                Behavior on reveal {
                    Eased { duration: Motion.selection }
                }

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: childrenRect.height
                visible: actionBar.reveal > 0
                opacity: actionBar.reveal
                transform: Translate {
                    y: (1 - actionBar.reveal) * actionBar.height
                }

                // Keeps the last icon (and count) while it slides away.
                property string iconId
                property string iconName
                property int count: 1
                readonly property alias bar: barView
                onPresentChanged: actionBar.follow()
                Component.onCompleted: actionBar.follow()
                function follow() {
                    if (!actionBar.present)
                        return;
                    actionBar.iconId = AppModel.selection.selectedIconId();
                    actionBar.iconName = AppModel.selection.selectedName;
                    actionBar.count = Math.max(1, AppModel.selection.count);
                }
                Connections {
                    target: AppModel.selection
                    function onSelectedIconChanged() {
                        actionBar.follow();
                    }
                    function onIdsChanged() {
                        actionBar.follow();
                    }
                }

                ActionBar {
                    id: barView
                    width: actionBar.width
                    iconId: actionBar.iconId
                    iconName: actionBar.iconName
                    count: actionBar.count
                    enabled: actionBar.present
                    tabNext: controls.search.field
                    tabPrevious: root.gridItem !== null ? root.gridItem : controls.menuButton
                }
            }

            // While a flyout is open, one click anywhere here only closes it.
            MouseArea {
                objectName: "dismissLayer"
                anchors.fill: parent
                visible: root.open !== Flyout.none
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onClicked: root.open = Flyout.none
                onWheel: (wheel) => wheel.accepted = true
            }
        }

        Item {
            id: toastHolder

            // Above the action bar while an icon is selected.
            property real spacing: AppModel.selection.lead !== "" ? 78 : 16
            Behavior on spacing {
                Eased { duration: Motion.selection }
            }

            z: 3
            anchors.fill: parent

            Toast {
                id: toast
                text: AppModel.app.toast
                maxWidth: toastHolder.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: toastHolder.spacing
            }

            // Over the toast's place while a long export runs.
            ExportProgress {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: toastHolder.spacing
            }
        }
    }

    // Built only while the blur shows: most starts never open the tour. Its type comes when
    // first wanted, so the effects module behind it is not loaded at start.
    DeferredType {
        id: blurType
        typeName: "BackdropBlur"
        active: root.blurring
    }
    Loader {
        active: root.blurring
        width: scene.width
        height: scene.height
        sourceComponent: blurType.component
        onLoaded: {
            item.scene = scene;
            item.deviation = Qt.binding(() => root.blur);
        }
    }

    // The tour, sharp over the blur, only with icons to show. Built while it shows, so each
    // showing starts at the welcome page with a fresh entrance.
    FocusScope {
        id: onboarding

        objectName: "onboarding"
        readonly property bool present: AppModel.app.showOnboarding && AppModel.iconCount > 0
        readonly property Item tour: tourLoader.item as Item
        anchors.fill: parent
        opacity: onboarding.present ? 1 : 0
        visible: opacity > 0
        // Fading out after a close, it takes no more input.
        enabled: onboarding.present
        Behavior on opacity {
            Eased { duration: Motion.onboarding }
        }
        // Shown again while still fading out: back to the first page. While it shows, typing
        // must not edit the search field behind the blur, so the tour takes the focus.
        // Closed, however it was, the window is ready to type again.
        onPresentChanged: {
            if (onboarding.present)
                onboarding.forceActiveFocus();
            else
                root.focusSearch();
            if (onboarding.present && onboarding.tour)
                onboarding.tour.at = 0;
        }
        Component.onCompleted: if (onboarding.present) onboarding.forceActiveFocus()

        // Takes the hover events under the scrim, so nothing behind the tour lights up, shows
        // a tip or a name chip (a hover handler or mouse area further down never hears them).
        MouseArea {
            objectName: "hoverShield"
            anchors.fill: parent
            hoverEnabled: onboarding.present
            acceptedButtons: Qt.NoButton
        }

        // Its type comes when first wanted: the tour's cards use the effects module, which is
        // not loaded until the tour first shows.
        DeferredType {
            id: tourType
            typeName: "Onboarding"
            active: onboarding.visible
        }
        Loader {
            id: tourLoader

            active: onboarding.visible
            anchors.fill: parent
            focus: true
            sourceComponent: tourType.component
            onLoaded: tourLoader.item.focus = true
        }
        Connections {
            target: tourLoader.item
            function onClose() { root.closeOnboarding(); }
        }
    }

    // The question an export asks about existing names, over everything.
    ReplaceQuestion {
        anchors.fill: parent
    }
}
