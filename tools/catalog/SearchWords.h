// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

struct Catalog;

// Words people type into the search field, each with the icons a designer would take for it
// (search-words.txt: "word: icon icon ..."), searched in the catalog as the app searches.
namespace SearchWords {
// The shares the catalog must keep: the first result fits, a fitting one is among the first five.
constexpr double kFloorFirst = 0.85;
constexpr double kFloorFive = 0.97;

struct Word {
    QString query;
    QStringList fitting;
};
struct Result {
    QString error; // the list cannot be read, or names an icon the catalog does not have
    int words = 0;
    int first = 0;                   // words whose first result fits
    int five = 0;                    // words with a fitting icon among the first five
    QStringList notFirst, notInFive; // "word → what came first"
};

// No value and a message on a malformed line.
std::optional<QList<Word>> read(const QString &path, QString &error);
Result measure(const Catalog &catalog, const QList<Word> &words);
} // namespace SearchWords
