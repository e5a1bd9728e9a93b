// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Folds the small rounding curves of path corners into sharp corners. Conservative: anything
// outside the known commands, or a curve that is not a small symmetric rounding between two
// straight edges, stays exactly as written. Q and A fold to their corner point; a cubic (the set
// keeps one where an arc would not fit, or where its point would leave the view box) folds the
// same way, its point cut with a short bevel where it would leave the view box. Linear in the
// path length, no recursion.
namespace SharpCorners {

// Numbers per segment of the six absolute commands that are understood; -1 for every other
// letter (relative commands, H, V, S, T, ...).
constexpr int arity(char16_t cmd)
{
    switch (cmd) {
    case u'M': return 2;
    case u'L': return 2;
    case u'Q': return 4;
    case u'C': return 6;
    case u'A': return 7;
    case u'Z': return 0;
    default: return -1;
    }
}

// One segment. The numbers stay as the text they were written with, so unchanged segments are
// written back digit for digit. The views point into the parsed text (or into text the folder
// owns for the segments it rewrites).
struct Seg {
    // Up to seven texts (the most one segment takes), held inline so segments copy as plain bytes.
    class Nums {
    public:
        static constexpr qsizetype capacity = 7;
        qsizetype size() const { return m_size; }
        bool isEmpty() const { return m_size == 0; }
        QStringView operator[](qsizetype i) const { return m_items[i]; }
        const QStringView *begin() const { return m_items; }
        const QStringView *end() const { return m_items + m_size; }
        void append(QStringView text) { m_items[m_size++] = text; }

    private:
        QStringView m_items[capacity];
        qsizetype m_size = 0;
    };

    QChar cmd;
    Nums nums;
};

struct P {
    double x = 0;
    double y = 0;
};

// Tokens of path data, left to right: single ASCII letters and number texts
// (-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?); everything between them is skipped.
std::vector<QStringView> tokens(QStringView d);

// Appends the segments of the current command for the pending numbers; false when they do not
// fit the command (numbers before any command, after a Z, or not a whole number of groups).
bool flush(std::optional<QChar> cmd, QVarLengthArray<QStringView, 16> &pending,
           std::vector<Seg> &segs);
// The segment list, or no value when the data uses anything outside the table or does not
// start with M.
std::optional<std::vector<Seg>> parse(QStringView d);

// The text as a double under the C library's rules in the C locale, whole text consumed.
std::optional<double> number(QStringView text);
// The last two numbers as a point, when there are two and both read.
std::optional<P> end(const Seg &seg);
// Same direction within about 2.3 degrees, both vectors longer than 0.005.
bool inLine(P u, P v);
// Two-decimal number rule.
QString fmt(double value);

// Storage for the number texts of rewritten segments: fixed chunks, so views never move.
class TextArena {
public:
    // fmt(value), kept here for the arena's lifetime.
    QStringView number(double value);

private:
    std::vector<std::unique_ptr<char16_t[]>> m_chunks;
    qsizetype m_size = 0; // of the last chunk
    qsizetype m_used = 0;
};

// The output of a fold: the segment list with rewritten segments, and their texts.
struct Output {
    std::vector<Seg> segs;
    TextArena texts;
};

// A cubic rounding from p0 to e whose sharp point (with the set's 1.5 line and its miter)
// would leave the 24 view box: where the point is cut instead, as a stroke's miter limit cuts a
// join (a flat bevel across the corner's bisector), given as the bevel's ends on the edge in and
// the edge out. No value when the whole point stays inside.
std::optional<std::pair<P, P>> cutTip(P p0, P corner, P e);

// Folds the corners of the sub-path segs[a, b) into out.segs; true if anything folded.
bool foldSubpath(const std::vector<Seg> &segs, size_t a, size_t b, Output &out);

// The path data with its rounded corners made sharp; the input itself unless a corner folded.
QString fold(const QString &d);
// The same, appending the folded data to out; false (and nothing appended) when nothing folded.
bool fold(QStringView d, QString &out);

} // namespace SharpCorners
