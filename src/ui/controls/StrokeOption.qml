pragma Singleton
pragma ComponentBehavior: Bound
import QtQml

// The stroke widths the stroke menu offers, in pixels, and how a width is read out.
QtObject {
    readonly property var values: [1, 1.25, 1.5, 1.75, 2]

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
