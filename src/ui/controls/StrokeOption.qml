// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

pragma Singleton
pragma ComponentBehavior: Bound
import QtQml

// How a stroke width is read out, "1.25px": the stroke dropdown's label, and the names of the
// stroke menu's rows (OptionLists).
QtObject {
    // The renderer's two-decimal rule: halves away from zero, integers without a point,
    // otherwise the shortest numeral that reads back the same (JavaScript's own).
    function num(value: real): string {
        const rounded = Math.sign(value) * Math.round(Math.abs(value) * 100) / 100;
        return String(rounded === 0 ? 0 : rounded);
    }
    function label(value: real): string {
        return num(value) + "px";
    }
}
