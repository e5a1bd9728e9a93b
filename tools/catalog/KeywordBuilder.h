// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Search words for an icon: its name's words, its category, tags borrowed from two other icon
// sets where the names match, and our own word-level synonyms.
class KeywordBuilder {
public:
    // Tag maps are name → tags; the synonym text is our table (see synonyms.txt).
    // No value and a message when a source cannot be read.
    bool loadTags(const QString &tablerIconsJson, const QString &lucideTagsJson, QString &error);
    bool loadSynonyms(const QString &path, QString &error);
    // Our table of keywords that make an icon match a word it does not show (stray-keywords.txt):
    // "icon: word, word" drops those words from the icon, "prefix-*: word" from every icon whose
    // name starts with "prefix-", "*-suffix: word" from every one whose name ends with "-suffix".
    bool loadStrays(const QString &path, QString &error);

    QStringList keywords(const QString &name, const QStringList &formerNames,
                         const QString &category) const;

    // Tags of the first name form that one set knows: the name, then with decoration words
    // (-2, -rounded, -circle, -square, -minimalistic, …) taken off either end.
    QStringList matchedTags(const QStringList &names) const;

    int matchedIcons() const { return m_matched; }
    // Entries of the stray table that removed nothing (a renamed icon, a word no longer given).
    QStringList unusedStrays() const;

private:
    QHash<QString, QStringList> m_tabler;
    QHash<QString, QStringList> m_lucide;
    // Hyphenated phrase of name words → extra words.
    QHash<QString, QStringList> m_synonyms;
    QHash<QString, QStringList> m_strays;                   // icon name → words it must not have
    QList<std::pair<QString, QStringList>> m_strayPrefixes; // pattern with a * at one end
    mutable QSet<QString> m_straysUsed;                     // "key: word"
    mutable int m_matched = 0;
};
