// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo
import Pictavo.Testing

// A type the window builds only late, and whose own imports the start must not load: its
// component is made when first wanted, from the module's type of that name, and kept.
Item {
    id: top
    width: 300
    height: 300

    Component {
        id: deferred
        DeferredType {}
    }

    PictavoTestCase {
        id: test
        name: "DeferredType"

        // Each type the window defers, and a property that only it has.
        function test_madeWhenFirstActive_data() {
            return [
                { tag: "the tour", typeName: "Onboarding", own: "at" },
                { tag: "the blur behind it", typeName: "BackdropBlur", own: "deviation" },
                { tag: "the card's mask", typeName: "CardMask", own: "maskSource" },
            ];
        }

        function test_madeWhenFirstActive(data) {
            const type = createTemporaryObject(deferred, top, { typeName: data.typeName });
            verify(type);
            compare(type.component, null, "nothing before it is wanted");
            type.active = true;
            const component = type.component;
            verify(component);
            compare(component.status, Component.Ready);
            const made = createTemporaryObject(component, top);
            verify(made, "it builds");
            verify(made[data.own] !== undefined, "a " + data.typeName);
            type.active = false;
            compare(type.component, component, "kept once made");
        }

        function test_aNameTheModuleLacksIsAnError() {
            const type = createTemporaryObject(deferred, top, { typeName: "NoSuchView" });
            ignoreWarning(/NoSuchView is not a type/);
            type.active = true;
            compare(type.component, null);
        }
    }
}
