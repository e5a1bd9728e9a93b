// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The one rule for every number written into SVG: round half away from zero at a fixed count of
// decimals, integral results as plain integers (minus zero as 0), anything else as the shortest
// positional numeral that reads back as the same double. Never exponent notation.
namespace NumberText {
// Longest text write() produces (a plain integer numeral of the largest double, plus sign).
inline constexpr int maxLength = 320;

// Writes the numeral into buf (at least maxLength chars) and returns its length.
int write(double value, int decimals, char *buf);
QString text(double value, int decimals);
// Appends the numeral to out without a temporary string.
void append(QString &out, double value, int decimals);
} // namespace NumberText
