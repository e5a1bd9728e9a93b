#pragma once

#include <QHash>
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

    QStringList keywords(const QString &name, const QStringList &formerNames, const QString &category) const;

    // Tags of the first name form that one set knows: the name, then with decoration words
    // (-2, -rounded, -circle, -square, -minimalistic, …) taken off either end.
    QStringList matchedTags(const QStringList &names) const;

    int matchedIcons() const { return m_matched; }

private:
    QHash<QString, QStringList> m_tabler;
    QHash<QString, QStringList> m_lucide;
    // Hyphenated phrase of name words → extra words.
    QHash<QString, QStringList> m_synonyms;
    mutable int m_matched = 0;
};
