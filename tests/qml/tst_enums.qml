import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// The model's enumerations as QML names them: every key is there and means the C++
// enumerator whose stored text is beside it.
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
    }
}
