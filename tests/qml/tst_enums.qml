// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The model's enumerations as QML names them: every key is there and means the C++
// enumerator whose stored text is beside it; the model's properties take and give them.
Item {
    PictavoTestCase {
        name: "Enums"

        function test_key_is_the_cpp_enumerator_data() {
            return [
                { tag: "IconStyle.Line", enumName: "IconStyle", value: IconStyle.Line, raw: "line" },
                { tag: "IconStyle.Duo", enumName: "IconStyle", value: IconStyle.Duo, raw: "duo" },
                { tag: "IconStyle.Duotone", enumName: "IconStyle", value: IconStyle.Duotone, raw: "duotone" },
                { tag: "IconStyle.Solid", enumName: "IconStyle", value: IconStyle.Solid, raw: "solid" },
                { tag: "CodeFormat.Svg", enumName: "CodeFormat", value: CodeFormat.Svg, raw: "svg" },
                { tag: "CodeFormat.React", enumName: "CodeFormat", value: CodeFormat.React, raw: "react" },
                { tag: "CodeFormat.ReactNative", enumName: "CodeFormat", value: CodeFormat.ReactNative, raw: "react-native" },
                { tag: "CodeFormat.Vue", enumName: "CodeFormat", value: CodeFormat.Vue, raw: "vue" },
                { tag: "CodeFormat.ReactTs", enumName: "CodeFormat", value: CodeFormat.ReactTs, raw: "react-ts" },
                { tag: "CodeFormat.Svelte", enumName: "CodeFormat", value: CodeFormat.Svelte, raw: "svelte" },
                { tag: "CodeFormat.Solid", enumName: "CodeFormat", value: CodeFormat.Solid, raw: "solid" },
                { tag: "CodeFormat.Angular", enumName: "CodeFormat", value: CodeFormat.Angular, raw: "angular" },
                { tag: "CodeFormat.DataUri", enumName: "CodeFormat", value: CodeFormat.DataUri, raw: "data-uri" },
                { tag: "CodeFormat.Symbol", enumName: "CodeFormat", value: CodeFormat.Symbol, raw: "symbol" },
                { tag: "ThemePref.Light", enumName: "ThemePref", value: ThemePref.Light, raw: "light" },
                { tag: "ThemePref.Dark", enumName: "ThemePref", value: ThemePref.Dark, raw: "dark" },
                { tag: "ThemePref.System", enumName: "ThemePref", value: ThemePref.System, raw: "system" },
                { tag: "IconCollection.Favourites", enumName: "IconCollection", value: IconCollection.Favourites, raw: "favourites" },
                { tag: "IconCollection.Recent", enumName: "IconCollection", value: IconCollection.Recent, raw: "recent" },
                { tag: "ColorChannel.Main", enumName: "ColorChannel", value: ColorChannel.Main, raw: "main" },
                { tag: "ColorChannel.Duo", enumName: "ColorChannel", value: ColorChannel.Duo, raw: "duo" },
            ];
        }

        function test_key_is_the_cpp_enumerator(row) {
            // A key QML does not have reads as undefined, which would pass as 0.
            compare(typeof row.value, "number", row.tag + " is no enum key");
            compare(Fixture.rawText(row.enumName, row.value), row.raw);
        }

        // The model's enum properties, each with a value other than its start and what the
        // store then holds (key: none for a property that is not stored).
        function properties() {
            return [
                { tag: "look.style", part: AppModel.look, name: "style", start: IconStyle.Line,
                  value: IconStyle.Duotone, key: "style", raw: "duotone" },
                { tag: "actions.codeFormat", part: AppModel.actions, name: "codeFormat", start: CodeFormat.Svg,
                  value: CodeFormat.ReactNative, key: "codeFormat", raw: "react-native" },
                { tag: "app.theme", part: AppModel.app, name: "theme", start: ThemePref.System,
                  value: ThemePref.Dark, key: "theme", raw: "dark" },
                { tag: "search.collection", part: AppModel.search, name: "collection", start: Search.Category,
                  value: Search.Favourites, key: "", raw: "favourites" },
                { tag: "PickerState.channel", part: PickerState, name: "channel", start: ColorChannel.Main,
                  value: ColorChannel.Duo, key: "", raw: "duo" },
            ];
        }

        function init() {
            for (const p of properties())
                p.part[p.name] = p.start;
        }

        function cleanup() {
            init();
        }

        function test_enum_written_from_qml_is_stored_as_its_raw_text_data() {
            return properties();
        }

        function test_enum_written_from_qml_is_stored_as_its_raw_text(row) {
            compare(typeof row.part[row.name], "number", "read as a number, as the keys are");
            row.part[row.name] = row.value;
            compare(row.part[row.name], row.value);
            if (row.key)
                compare(Fixture.stored(row.key), row.raw);
        }

        function test_number_outside_the_enum_is_refused_data() {
            return properties();
        }

        function test_number_outside_the_enum_is_refused(row) {
            row.part[row.name] = row.value;
            for (const outside of [-1, 99]) {
                row.part[row.name] = outside;
                compare(row.part[row.name], row.value, String(outside));
                if (row.key)
                    compare(Fixture.stored(row.key), row.raw, "nothing stored for " + outside);
            }
        }

        // The stored text is no value of the property: writing it throws and changes nothing.
        function test_raw_text_is_no_value_data() {
            return properties();
        }

        function test_raw_text_is_no_value(row) {
            let threw = false;
            try {
                row.part[row.name] = row.raw;
            } catch (e) {
                threw = true;
            }
            verify(threw, "assigning \"" + row.raw + "\" throws");
            compare(row.part[row.name], row.start);
        }

        // What the shown list means to the search: the list's icons and label, or the category.
        function test_shown_list_data() {
            return [
                { tag: "Search.Favourites", value: Search.Favourites, label: "Favourites" },
                { tag: "Search.Recent", value: Search.Recent, label: "Recent" },
                { tag: "Search.Category", value: Search.Category, label: "All Categories" },
            ];
        }

        function test_shown_list(row) {
            AppModel.search.categoryID = "";
            AppModel.search.collection = row.value === Search.Category ? Search.Recent : Search.Category;
            AppModel.search.collection = row.value;
            compare(AppModel.search.collection, row.value);
            compare(AppModel.search.categoryLabel, row.label);
        }
    }
}
