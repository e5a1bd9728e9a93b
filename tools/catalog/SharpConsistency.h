// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

struct Catalog;

// Sharp mode as the app draws it, over every line drawing of the catalog (at 24, the 1.5 line):
// how many icons it changes, and whether it treats each closed outline as one shape. An outline
// whose rounded corners partly fold (a sharp roof on round feet, mixed star tips) fails; one
// whose corners all stay round (a squircle frame no circle fits) is listed as an exception.
namespace SharpConsistency {
// Share of line icons sharp mode must change.
constexpr double kFloorChanged = 0.62;

struct Result {
    int icons = 0;
    int changed = 0;   // icons whose path data sharp mode rewrites
    QStringList mixed; // "icon (outline n)": some corners fold, some stay round
    QStringList round; // "icon (outline n)": rounded corners of which none folds
    int roundIcons = 0;
};
Result measure(const Catalog &catalog);
} // namespace SharpConsistency
