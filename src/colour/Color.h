// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// An sRGB colour with components 0 to 1. Hex text carries red, green and blue only; opacity
// travels separately everywhere else in the app, so `a` is only for callers that pair them.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    struct Hsv {
        double h = 0; // fraction of a full turn, [0, 1)
        double s = 0;
        double v = 0;
    };

    // Never fails: "#" trimmed at both ends, then a hex scan (see scanHex); the low 24 bits
    // are red, green, blue. Opaque. Nothing readable gives black.
    static Color fromHex(QStringView text);
    // "#RRGGBB", upper case, each component x 255 rounded half away from zero. Opacity ignored.
    QString hexString() const;

    // Standard hexcone model; hue 1 is the same as hue 0.
    static Color fromHSV(double h, double s, double v, double alpha = 1);
    Hsv toHSV() const;

    // Reads a hexadecimal number from the start of the text the way the usual scanners do:
    // leading white space skipped, an optional 0x/0X, digits up to the first non-hex
    // character. No digits gives 0; a value past 64 bits saturates to all ones.
    static std::uint64_t scanHex(QStringView text);

    // A typed hex colour cleaned for checking: spaces and tabs trimmed, every "#" removed,
    // upper-cased.
    static QString cleanHex(const QString &text);
    // Exactly six ASCII hex digits.
    static bool isSixHexDigits(QStringView text);
    // What the hex field takes, as "#RRGGBB": cleanHex, three digits each doubled ("f00" is
    // "#FF0000"), then exactly six; none for anything else.
    static std::optional<QString> typedHex(const QString &text);

    friend bool operator==(const Color &, const Color &) = default;
};
