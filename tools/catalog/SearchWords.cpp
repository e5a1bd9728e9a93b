// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SearchWords.h"

#include "catalog/Catalog.h"

#include <QFile>
#include <QSet>

// Reads a hand-written list of search words with their fitting icons, then runs each word through
// the catalog search and counts how often a fitting icon comes first or among the first five.
// Reading stops at the first bad line with a message that names it. Measuring stops at the first
// listed icon the catalog lacks and returns the error with the counts so far, so the error has to
// be checked before the numbers are used.
std::optional<QList<SearchWords::Word>> SearchWords::read(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QList<Word> words;
    QSet<QString> seen;
    int lineNo = 0;
    while (!file.atEnd()) {
        // Blank and comment lines are counted too, so the number in a message matches the file.
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        Word w;
        w.query = line.left(colon).trimmed();
        w.fitting = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Without a colon the position is -1 and the whole line lands in both parts; this check
        // rejects it, along with an empty word or an empty icon list.
        if (colon <= 0 || w.query.isEmpty() || w.fitting.isEmpty()) {
            error = QStringLiteral("%1:%2: expected \"word: icon icon ...\"").arg(path).arg(lineNo);
            return std::nullopt;
        }
        if (seen.contains(w.query)) {
            error =
                QStringLiteral("%1:%2: \"%3\" is listed twice").arg(path).arg(lineNo).arg(w.query);
            return std::nullopt;
        }
        seen.insert(w.query);
        words.append(w);
    }
    return words;
}

SearchWords::Result SearchWords::measure(const Catalog &catalog, const QList<Word> &words)
{
    Result r;
    for (const Word &w : words) {
        for (const QString &name : w.fitting)
            if (!catalog.icon(name)) {
                r.error =
                    QStringLiteral(
                        "search-words.txt expects \"%1\" for \"%2\", but the catalog has no such icon")
                        .arg(name, w.query);
                return r;
            }
        const QList<Icon> found = catalog.filter(w.query, std::nullopt);
        ++r.words;
        bool inFive = false;
        // Fewer than five results are fine; the loop ends at the last one or at the first fit.
        for (qsizetype i = 0; i < std::min<qsizetype>(5, found.size()) && !inFive; ++i)
            inFive = w.fitting.contains(found[i].name);
        const bool first = !found.isEmpty() && w.fitting.contains(found.first().name);
        r.first += first;
        r.five += inFive;
        // Both lists name the top result, so an entry in the second list does not show what else
        // was among the five.
        const QString got = found.isEmpty() ? QStringLiteral("nothing") : found.first().name;
        if (!first)
            r.notFirst.append(QStringLiteral("%1 → %2").arg(w.query, got));
        if (!inFive)
            r.notInFive.append(QStringLiteral("%1 → %2").arg(w.query, got));
    }
    return r;
}
