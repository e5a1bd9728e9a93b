// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "KeywordBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

// Hands back the top-level object, or no value with a message in error, which stays untouched on
// success. loadTags() passes that message on to its caller as it is.
std::optional<QJsonObject> readObject(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure leaves a null document, so this one test catches broken JSON as well as
    // valid JSON with an array at the top. In the second case the parser's own text in the message
    // reports no error.
    if (!doc.isObject()) {
        error = QStringLiteral("%1 is not a JSON object (%2)").arg(path, parseError.errorString());
        return std::nullopt;
    }
    return doc.object();
}

// Gives an empty list for a value that is missing or not an array, and drops entries that are not
// strings, so callers need not check the shape of the source.
QStringList strings(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &v : value.toArray())
        if (v.isString())
            out.append(v.toString());
    return out;
}

// Words that say how an icon is drawn, not what it shows.
bool decoration(const QString &word)
{
    static const QSet<QString> words{QStringLiteral("rounded"),      QStringLiteral("round"),
                                     QStringLiteral("circle"),       QStringLiteral("square"),
                                     QStringLiteral("minimalistic"), QStringLiteral("outline"),
                                     QStringLiteral("linear"),       QStringLiteral("bold"),
                                     QStringLiteral("broken"),       QStringLiteral("alt")};
    // Numbers of any length count as decoration, so "arrow-2" and "arrow-24" both come down to
    // "arrow".
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return words.contains(word) || digits.match(word).hasMatch();
}

// The common form of words from the tables and of the keywords built from names, so that plain
// string comparison works between them: "  Alt   Arrow " becomes "alt arrow". Trimming comes last
// because a leading or trailing run has only shrunk to one space by then.
QString clean(QString word)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return word.toLower().replace(space, QStringLiteral(" ")).trimmed();
}

} // namespace

bool KeywordBuilder::loadTags(const QString &tablerIconsJson, const QString &lucideTagsJson,
                              QString &error)
{
    const auto tabler = readObject(tablerIconsJson, error);
    if (!tabler)
        return false;
    // An icon without tags still gets an entry with an empty list, and matchedTags() counts that
    // as found and looks no further in this set.
    for (auto it = tabler->constBegin(); it != tabler->constEnd(); ++it)
        m_tabler.insert(it.key(), strings(it.value().toObject().value(QStringLiteral("tags"))));
    const auto lucide = readObject(lucideTagsJson, error);
    if (!lucide)
        return false;
    for (auto it = lucide->constBegin(); it != lucide->constEnd(); ++it)
        m_lucide.insert(it.key(), strings(it.value()));
    // An empty JSON object reads without an error, so it has to be caught here.
    if (m_tabler.isEmpty() || m_lucide.isEmpty()) {
        error = QStringLiteral("the tag sources hold no icons");
        return false;
    }
    return true;
}

bool KeywordBuilder::loadSynonyms(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        // Trimming also removes the line end, so blank and indented comment lines are recognised,
        // and a separator at index 0 means there is no key.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        auto list = [](const QString &text) {
            QStringList out;
            for (const QString &w : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (const QString c = clean(w); !c.isEmpty())
                    out.append(c);
            return out;
        };
        // "a: x, y" adds x and y to names with a; "a = b, c" makes every member imply the others.
        if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
            // The colon is looked for first, so "a: b = c" gives a the single synonym "b = c". The
            // key keeps its spaces: a phrase must be written with hyphens here, as keywords()
            // looks phrases up in hyphenated form.
            const QString key = clean(line.left(colon));
            m_synonyms[key] += list(line.mid(colon + 1));
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0) {
            // "bin = trash, waste basket" gives bin, trash and "waste-basket" the other two each.
            // Only the lookup key is hyphenated; the added words keep their spaces. Repeated keys
            // add to the lists they already have.
            QStringList group = QStringList{clean(line.left(eq))} + list(line.mid(eq + 1));
            for (const QString &member : group)
                for (const QString &other : group)
                    if (other != member)
                        m_synonyms[member.split(QLatin1Char(' ')).join(QLatin1Char('-'))] += other;
        } else {
            error = QStringLiteral("%1:%2: expected \"word: synonyms\" or \"word = synonyms\"")
                        .arg(path)
                        .arg(lineNo);
            return false;
        }
    }
    return true;
}

bool KeywordBuilder::loadStrays(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Only trimmed, not lower-cased, because it is compared with the icon name as given.
        // Without a colon, left() returns the whole line, which the test below rejects before
        // anything is stored.
        const QString key = line.left(colon).trimmed();
        QStringList words;
        for (const QString &w : line.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const QString c = clean(w); !c.isEmpty())
                words.append(c);
        if (colon <= 0 || key.isEmpty() || words.isEmpty()) {
            error = QStringLiteral("%1:%2: expected \"icon: words\" or \"prefix-*: words\"")
                        .arg(path)
                        .arg(lineNo);
            return false;
        }
        if (key.endsWith(QLatin1Char('*')) || key.startsWith(QLatin1Char('*')))
            m_strayPrefixes.append({key, words});
        else
            m_strays[key] += words;
    }
    return true;
}

// Means something only after keywords() has run for every icon, since that is what fills
// m_straysUsed. The strings built here must have exactly the form stored there.
QStringList KeywordBuilder::unusedStrays() const
{
    QStringList unused;
    for (auto it = m_strays.constBegin(); it != m_strays.constEnd(); ++it)
        for (const QString &w : it.value())
            if (!m_straysUsed.contains(it.key() + QStringLiteral(": ") + w))
                unused.append(it.key() + QStringLiteral(": ") + w);
    for (const auto &[pattern, words] : m_strayPrefixes)
        for (const QString &w : words)
            if (!m_straysUsed.contains(pattern + QStringLiteral(": ") + w))
                unused.append(pattern + QStringLiteral(": ") + w);
    // Hash order can differ between runs; sorting keeps the report stable.
    unused.sort();
    return unused;
}

QStringList KeywordBuilder::matchedTags(const QStringList &names) const
{
    QStringList tags;
    // Each set is searched on its own, so an icon can take tags from both, but from one name at
    // most in each. Names are tried in order, so an earlier name wins even when it matches only
    // after trimming.
    for (const QHash<QString, QStringList> *set : {&m_tabler, &m_lucide}) {
        bool found = false;
        for (const QString &name : names) {
            QStringList words = name.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            while (!words.isEmpty() && !found) {
                const auto it = set->constFind(words.join(QLatin1Char('-')));
                if (it != set->constEnd()) {
                    tags += *it;
                    found = true;
                } else if (decoration(words.last())) {
                    // One word goes per round and the shorter name is looked up again, the end
                    // before the start: "alt-arrow-2-rounded" is tried as "alt-arrow-2",
                    // "alt-arrow" and then "arrow". A name made only of decoration runs empty and
                    // ends the loop.
                    words.removeLast();
                } else if (decoration(words.first())) {
                    words.removeFirst();
                } else {
                    break;
                }
            }
            if (found)
                break;
        }
    }
    return tags;
}

QStringList KeywordBuilder::keywords(const QString &name, const QStringList &formerNames,
                                     const QString &category) const
{
    QStringList raw;
    // The order in which raw is filled is the order of the result, as the first of several equal
    // words is kept; the current name therefore comes first.
    const QStringList names = QStringList{name} + formerNames;
    for (const QString &n : names) {
        const QStringList words = n.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        raw += words;
        // Synonyms of every run of consecutive words ("alt-arrow", "arrow", …).
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j <= words.size(); ++j)
                raw += m_synonyms.value(words.mid(i, j - i).join(QLatin1Char('-')));
    }
    for (const QString &former : formerNames)
        raw.append(former.split(QLatin1Char('-')).join(QLatin1Char(' ')));
    // The category stays one keyword: "Arrows & Lines" ends as "arrows lines" once clean() has
    // collapsed the spaces.
    raw.append(QString(category).replace(QLatin1Char('&'), QLatin1Char(' ')));
    const QStringList tags = matchedTags(names);
    // Counts calls, not distinct icons, so a second call for the same name raises matchedIcons()
    // again.
    if (!tags.isEmpty())
        ++m_matched;
    raw += tags;

    QSet<QString> stray;
    for (const QString &w : m_strays.value(name))
        stray.insert(w);
    // A trailing star is tested first, so a lone "*" matches every name. Strays go by the current
    // name only; former names play no part.
    auto matches = [&](const QString &pattern) {
        return pattern.endsWith(QLatin1Char('*')) ? name.startsWith(pattern.chopped(1))
                                                  : name.endsWith(pattern.mid(1));
    };
    for (const auto &[pattern, words] : m_strayPrefixes)
        if (matches(pattern))
            for (const QString &w : words)
                stray.insert(w);
    QSet<QString> seen;
    QStringList out;
    // Drops single digits only: the "2" of "arrow-2" goes, while "24" stays a keyword.
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d$"));
    for (const QString &w : raw) {
        const QString c = clean(w);
        if (c.isEmpty() || digitsOnly.match(c).hasMatch() || seen.contains(c))
            continue;
        // The word is marked as seen so that its repeats are skipped early. Every entry that names
        // it is credited, the icon's own and each matching pattern, so overlapping entries do not
        // show up in unusedStrays().
        if (stray.contains(c)) {
            seen.insert(c);
            if (m_strays.value(name).contains(c))
                m_straysUsed.insert(name + QStringLiteral(": ") + c);
            for (const auto &[pattern, words] : m_strayPrefixes)
                if (matches(pattern) && words.contains(c))
                    m_straysUsed.insert(pattern + QStringLiteral(": ") + c);
            continue;
        }
        seen.insert(c);
        out.append(c);
    }
    return out;
}
