// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

Item {
    id: top
    width: 400
    height: 300

    Commands {
        id: commands
        window: top.Window.window
    }

    SignalSpy {
        id: settingsSpy
        target: CommandTable
        signalName: "settingsRequested"
    }

    PictavoTestCase {
        name: "Commands"

        readonly property var iconShortcuts: ["copyIconShortcut", "copyPNGShortcut", "exportShortcut", "savePNGShortcut"]

        function initTestCase() {
            loadCatalog("good");
            compare(AppModel.state, AppModel.Ready);
        }

        function cleanup() {
            AppModel.selection.lead = "";
            AppModel.actions.codeFormat = CodeFormat.Svg;
        }

        function test_icon_commands_need_a_catalog_icon_data() {
            return [
                { tag: "nothing selected", selection: "", enabled: false },
                { tag: "icon selected", selection: "shapes/circle", enabled: true },
                { tag: "id not in the catalog", selection: "gone/icon", enabled: false },
            ];
        }

        function test_icon_commands_need_a_catalog_icon(row) {
            AppModel.selection.lead = row.selection;
            for (const name of iconShortcuts)
                compare(findChild(commands, name).enabled, row.enabled, name);
            // Settings and quit are always there.
            verify(findChild(commands, "settingsShortcut").enabled);
            verify(findChild(commands, "quitShortcut").enabled);
        }

        function test_export_title_data() {
            return [
                { tag: "svg", format: CodeFormat.Svg, title: "Export SVG…" },
                { tag: "react", format: CodeFormat.React, title: "Copy as React" },
                { tag: "react-native", format: CodeFormat.ReactNative, title: "Copy as React Native" },
                { tag: "vue", format: CodeFormat.Vue, title: "Copy as Vue" },
                { tag: "svelte", format: CodeFormat.Svelte, title: "Copy as Svelte" },
                { tag: "angular", format: CodeFormat.Angular, title: "Copy as Angular" },
            ];
        }

        function test_export_title(row) {
            AppModel.actions.codeFormat = row.format;
            compare(AppModel.actions.exportTitle, row.title);
            compare(findChild(commands, "exportShortcut").sequence, "Ctrl+S");
        }

        function test_settings_shortcut_requests_settings() {
            const before = settingsSpy.count;
            keyClick(Qt.Key_Comma, Qt.ControlModifier);
            compare(settingsSpy.count, before + 1);
        }

        // The selection is read when the command runs, not when it was enabled.
        function test_icon_command_rereads_selection() {
            AppModel.selection.lead = "shapes/circle";
            compare(AppModel.selection.selectedIconId(), "shapes/circle");
            AppModel.selection.lead = "gone/icon";
            compare(AppModel.selection.selectedIconId(), "");
        }
    }
}
