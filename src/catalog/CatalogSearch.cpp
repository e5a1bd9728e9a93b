// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstring>
#include <vector>

namespace {

// Substring test for the search, which runs on every keystroke over every icon: candidates
// are positions where both the needle's first and last characters match, eight at a time.
bool containsText(QStringView hay, QStringView needle)
{
    const qsizetype n = needle.size();
    const qsizetype h = hay.size();
    if (n == 0)
        return true;
    if (n > h)
        return false;
    const char16_t *hp = hay.utf16();
    const char16_t *np = needle.utf16();
    const size_t middle = size_t(n > 2 ? n - 2 : 0) * sizeof(char16_t);
    const qsizetype starts = h - n + 1;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(np[0]));
    const __m128i last = _mm_set1_epi16(short(np[n - 1]));
    for (; i + 8 <= starts; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hp + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hp + i + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(hp + i + bit / 2 + 1, np + 1, middle) == 0)
                return true;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < starts; ++i)
        if (hp[i] == np[0] && hp[i + n - 1] == np[n - 1]
            && std::memcmp(hp + i + 1, np + 1, middle) == 0)
            return true;
    return false;
}

// A query as the search uses it: lowercase tokens split at spaces and hyphens, and the key
// (the tokens joined by hyphens) that the name ranks compare with.
struct Query {
    QString lower;
    QVarLengthArray<QStringView, 8> tokens;
    QString key;

    explicit Query(const QString &query) : lower(query.toLower())
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= lower.size(); ++i) {
            if (i == lower.size() || lower.at(i) == QLatin1Char(' ')
                || lower.at(i) == QLatin1Char('-')) {
                if (i > start)
                    tokens.append(QStringView(lower).mid(start, i - start));
                start = i + 1;
            }
        }
        for (QStringView t : tokens) {
            if (!key.isEmpty())
                key += QLatin1Char('-');
            key += t;
        }
    }

    // 0 (the name is the key) to 3 (only the search text matches), or -1 for no match.
    int rank(const Icon &icon) const
    {
        for (QStringView t : tokens)
            if (!containsText(icon.searchText, t))
                return -1;
        if (icon.name == key)
            return 0;
        if (icon.name.startsWith(key))
            return 1;
        if (containsText(icon.name, key))
            return 2;
        return 3;
    }
};

// The positions `0..n` whose icon `at(i)` `take` lets through and the query matches, best
// first; equal ranks keep their order. Ranks are 0..3, so a bucket per rank is a stable sort
// in one pass.
template <typename At, typename Take>
QList<qsizetype> ranked(const Query &query, qsizetype n, At at, Take take)
{
    std::array<std::vector<qsizetype>, 4> buckets;
    for (qsizetype i = 0; i < n; ++i) {
        const Icon &icon = at(i);
        if (!take(icon))
            continue;
        const int rank = query.rank(icon);
        if (rank >= 0)
            buckets[size_t(rank)].push_back(i);
    }
    QList<qsizetype> out;
    out.reserve(
        qsizetype(buckets[0].size() + buckets[1].size() + buckets[2].size() + buckets[3].size()));
    for (const auto &bucket : buckets)
        for (qsizetype i : bucket)
            out.append(i);
    return out;
}

} // namespace

QList<Icon> Catalog::filter(const QString &query, const std::optional<QString> &category) const
{
    const QList<qsizetype> found = filterIndexes(query, category);
    bool whole = found.size() == icons.size();
    for (qsizetype i = 0; whole && i < found.size(); ++i)
        whole = found.at(i) == i;
    if (whole)
        return icons; // every icon in catalog order: the list itself, shared
    QList<Icon> out;
    out.reserve(found.size());
    for (qsizetype i : found)
        out.append(icons.at(i));
    return out;
}

QList<qsizetype> Catalog::filterIndexes(const QString &query,
                                        const std::optional<QString> &category) const
{
    const Query q(query);
    const auto inCategory = [&category](const Icon &icon) {
        return !category || icon.categoryID == *category;
    };
    if (q.tokens.isEmpty()) {
        QList<qsizetype> out;
        out.reserve(category ? 0 : icons.size());
        for (qsizetype i = 0; i < icons.size(); ++i)
            if (inCategory(icons.at(i)))
                out.append(i);
        return out;
    }
    return ranked(
        q, icons.size(), [this](qsizetype i) -> const Icon & { return icons.at(i); }, inCategory);
}

QList<Icon> Catalog::search(const QList<Icon> &among, const QString &query)
{
    const Query q(query);
    if (q.tokens.isEmpty())
        return among;
    QList<Icon> out;
    for (qsizetype i : ranked(
             q, among.size(), [&among](qsizetype i) -> const Icon & { return among.at(i); },
             [](const Icon &) { return true; }))
        out.append(among.at(i));
    return out;
}

QList<qsizetype> Catalog::searchIndexes(const QList<qsizetype> &among, const QString &query) const
{
    const Query q(query);
    if (q.tokens.isEmpty())
        return among;
    QList<qsizetype> out;
    for (qsizetype i : ranked(
             q, among.size(), [&](qsizetype i) -> const Icon & { return icons.at(among.at(i)); },
             [](const Icon &) { return true; }))
        out.append(among.at(i));
    return out;
}

const Icon *Catalog::icon(const QString &name) const
{
    for (const Icon &i : icons)
        if (i.name == name)
            return &i;
    return nullptr;
}
