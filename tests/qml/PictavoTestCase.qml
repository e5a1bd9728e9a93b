// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import Pictavo.Testing

// What every Quick Test here shares: it starts once the window is shown, a warning that means
// a fault fails the test function it appears in, and catalogs load through one helper.
TestCase {
    id: base

    when: windowShown

    // JavaScript errors, binding loops, values a property cannot take, modules and types that
    // are not there.
    readonly property var faultWarnings: [
        /TypeError/,
        /ReferenceError/,
        /Binding loop detected/,
        /Cannot assign/,
        /Unable to assign/,
        /is not installed/,
        /is not a type/,
        /Type \S+ unavailable/
    ]

    // Patterns last one test function or one row of its data, and a file's own init() must not
    // have to remember them: they are set again as each one starts.
    function failOnFaultWarnings() {
        for (const pattern of base.faultWarnings)
            failOnWarning(pattern);
    }
    Connections {
        target: base.qtest_results
        function onFunctionNameChanged() { base.failOnFaultWarnings(); }
        function onDataTagChanged() { base.failOnFaultWarnings(); }
    }

    SignalSpy {
        id: loadedSpy
        target: Fixture
        signalName: "loaded"
    }

    // Makes `which` the model's catalog (see QmlFixture::useCatalog) and loads it; returns once
    // the outcome is published, whatever it is.
    function loadCatalog(which, timeout) {
        Fixture.useCatalog(which);
        reloadCatalog(timeout);
    }

    // The same with a generated catalog (see QmlFixture::useGeneratedCatalog).
    function loadGeneratedCatalog(icons, categories, timeout) {
        Fixture.useGeneratedCatalog(icons, categories);
        reloadCatalog(timeout);
    }

    function reloadCatalog(timeout) {
        loadedSpy.clear();
        Fixture.load();
        // A load that fails at once has published before load() returns.
        if (loadedSpy.count === 0)
            loadedSpy.wait(timeout === undefined ? 5000 : timeout);
    }
}
