// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

struct Catalog;

// The four styles of an icon show one picture. Each style is drawn as the app draws it at 48 px
// (the secondary layer opaque in a colour of its own) and reduced to the edges of what it
// paints; two drawings are compared by the share of each one's edges that lie within
// 1.5 units of the other's, averaged both ways. An outline and the filled shape it encloses
// share their edges, so the line, two-tone, duotone and solid drawing of one picture score
// high; a mirrored or different picture does not.
//
// Bounds, from the whole bundled catalog (1516 icons):
// - Each of duo, duotone and solid against the line drawing: at least 0.45. The lowest agreeing
//   icons (0.49, crop-minimalistic, whose solid adds a backdrop and shrinks the glyph) stay above.
// - Duotone against solid (both from the set's bold drawings): at least 0.6; the lowest
//   agreeing icon scores 0.66 (letter-unread, its dot drawn without the envelope's notch).
// - Swapped pairs: two icons whose duotone (or solid) each match the other's line drawing
//   almost exactly (0.95 or more) and clearly better (by 0.15) than their own. Near-identical
//   icons of a family (a cart with and without bars) differ by less than 0.1.
namespace StyleAgreement {
constexpr int kPixels = 48;
constexpr double kTolerance = 1.5; // units
constexpr double kMinLine = 0.45;
constexpr double kMinFamily = 0.6;
constexpr double kSwapMatch = 0.95;
constexpr double kSwapMargin = 0.15;

struct Verdict {
    QString name;
    double duo = 1, duotone = 1, solid = 1; // against the line drawing
    double family = 1;                      // duotone against solid
    QString duotoneSwappedWith, solidSwappedWith;
    bool agrees() const;
};

// Every icon's verdict, in catalog order.
QList<Verdict> verdicts(const Catalog &catalog);
QString describe(const Verdict &verdict);
} // namespace StyleAgreement
