// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "CatalogChecks.h"

#include "PaintedPixels.h"
#include "SearchWords.h"
#include "SharpConsistency.h"
#include "StyleAgreement.h"
#include "catalog/Catalog.h"

#include <QDir>
#include <QElapsedTimer>

// Measures the loaded catalog in four steps (drawings that paint nothing, agreement between
// styles, sharp mode, search) and collects report lines and one failure text. A step that falls
// short fills failure only while it is empty, so the first shortfall is the one named while later
// steps still run and report. The search words come from a table in dataDir; if they cannot be
// read or measured, the run ends there with that error.
CatalogChecks::Outcome CatalogChecks::run(const Catalog &catalog, const QString &dataDir)
{
    Outcome out;
    QElapsedTimer timer;
    timer.start();
    const QStringList blank = PaintedPixels::blank(catalog);
    out.report.append(QStringLiteral("painted pixels: %1 drawings paint nothing at %2 px (%3 s)")
                          .arg(blank.size())
                          .arg(PaintedPixels::kPixels)
                          .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    // The report lists at most 20 of them; the count above is complete.
    for (const QString &line : blank.mid(0, 20))
        out.report.append(QStringLiteral("  ") + line);
    // With three blank drawings the failure names the first and adds "(and 2 more)".
    if (!blank.isEmpty() && out.failure.isEmpty())
        out.failure = blank.first()
                      + (blank.size() > 1 ? QStringLiteral(" (and %1 more)").arg(blank.size() - 1)
                                          : QString());
    // Restarted so that each step reports its own time.
    timer.restart();
    const QList<StyleAgreement::Verdict> verdicts = StyleAgreement::verdicts(catalog);
    QList<StyleAgreement::Verdict> disagree;
    for (const auto &v : verdicts)
        if (!v.agrees())
            disagree.append(v);
    out.report.append(QStringLiteral("style agreement: %1 icons whose styles disagree (%2 s)")
                          .arg(disagree.size())
                          .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    for (const auto &v : disagree)
        out.report.append(QStringLiteral("  ") + StyleAgreement::describe(v));
    // The icons nearest the bounds, so that a change of the source shows before it fails.
    auto lowest = [&](const char *what, auto score) {
        // Sorts a copy, so verdicts keeps its order for the second call. The three lowest scores
        // are listed even when every icon agrees.
        QList<StyleAgreement::Verdict> sorted = verdicts;
        std::sort(sorted.begin(), sorted.end(),
                  [&](const auto &a, const auto &b) { return score(a) < score(b); });
        QStringList names;
        for (const auto &v : sorted.mid(0, 3))
            names.append(QStringLiteral("%1 %2").arg(v.name).arg(score(v), 0, 'f', 2));
        out.report.append(QStringLiteral("  lowest %1: %2")
                              .arg(QLatin1String(what), names.join(QStringLiteral(", "))));
    };
    // An icon counts with its worst style: scores of 0.9, 0.7 and 0.8 against the line drawing
    // rank it at 0.7.
    lowest("against line", [](const auto &v) { return std::min({v.duo, v.duotone, v.solid}); });
    lowest("duotone against solid", [](const auto &v) { return v.family; });
    if (!disagree.isEmpty() && out.failure.isEmpty())
        out.failure = QStringLiteral(
                          "the styles of %1 icons disagree (fix them in style-fixes.json): %2")
                          .arg(disagree.size())
                          .arg(StyleAgreement::describe(disagree.first()));

    timer.restart();
    const SharpConsistency::Result sharp = SharpConsistency::measure(catalog);
    // The max(1, ...) keeps the percentage defined for a catalog without line icons: 0 changed of
    // 0 prints as 0.0.
    out.report.append(
        QStringLiteral(
            "sharp mode: changes %1 of %2 line icons (%3 %, floor %4 %); %5 closed outlines "
            "of %6 icons keep every rounded corner round (%7 s)")
            .arg(sharp.changed)
            .arg(sharp.icons)
            .arg(100.0 * sharp.changed / std::max(1, sharp.icons), 0, 'f', 1)
            .arg(100 * SharpConsistency::kFloorChanged, 0, 'f', 0)
            .arg(sharp.round.size())
            .arg(sharp.roundIcons)
            .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    out.report.append(QStringLiteral("  kept round: ") + sharp.round.join(QStringLiteral(", ")));
    if (!sharp.mixed.isEmpty() && out.failure.isEmpty())
        out.failure = QStringLiteral(
                          "sharp mode folds only some rounded corners of %1 closed outlines: %2")
                          .arg(sharp.mixed.size())
                          .arg(sharp.mixed.mid(0, 20).join(QStringLiteral(", ")));
    // Multiplying the floor by the count avoids a division; with no line icons the test is 0 < 0
    // and does not fail.
    if (sharp.changed < SharpConsistency::kFloorChanged * sharp.icons && out.failure.isEmpty())
        out.failure = QStringLiteral("sharp mode changes only %1 of %2 line icons")
                          .arg(sharp.changed)
                          .arg(sharp.icons);

    QString error;
    const auto words = SearchWords::read(QDir(dataDir).filePath(QStringLiteral("search-words.txt")),
                                         error);
    // Without the table there is nothing to measure, so this returns at once, and the read error
    // takes the place of a failure found earlier.
    if (!words) {
        out.failure = error;
        return out;
    }
    const SearchWords::Result found = SearchWords::measure(catalog, *words);
    if (!found.error.isEmpty()) {
        out.failure = found.error;
        return out;
    }
    // The casts matter: in whole numbers 45 of 50 would divide to 0 rather than 0.9.
    const double first = double(found.first) / found.words, five = double(found.five) / found.words;
    out.report.append(
        QStringLiteral("search words: %1 typed words, the first result fits for %2 % (floor %3 %), "
                       "a fitting icon is in the first five for %4 % (floor %5 %)")
            .arg(found.words)
            .arg(100 * first, 0, 'f', 1)
            .arg(100 * SearchWords::kFloorFirst, 0, 'f', 0)
            .arg(100 * five, 0, 'f', 1)
            .arg(100 * SearchWords::kFloorFive, 0, 'f', 0));
    // This list and the next are written out in full, so the words that miss show even when both
    // floors are met.
    out.report.append(QStringLiteral("  not in the first five: ")
                      + found.notInFive.join(QStringLiteral(", ")));
    out.report.append(QStringLiteral("  not first: ") + found.notFirst.join(QStringLiteral(", ")));
    // Missing either floor is enough to fail, and the text gives both rates with both floors.
    if ((first < SearchWords::kFloorFirst || five < SearchWords::kFloorFive)
        && out.failure.isEmpty())
        out.failure =
            QStringLiteral(
                "search finds the fitting icon first for %1 % and in the first five for %2 % of "
                "search-words.txt, below the floors of %3 % and %4 %")
                .arg(100 * first, 0, 'f', 1)
                .arg(100 * five, 0, 'f', 1)
                .arg(100 * SearchWords::kFloorFirst, 0, 'f', 0)
                .arg(100 * SearchWords::kFloorFive, 0, 'f', 0);
    return out;
}
