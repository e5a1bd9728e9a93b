// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FuzzInput.h"
#include "catalog/Catalog.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <cstring>

// The search filter against a plain restatement of its rule. Input: the query, then a NUL
// and catalog JSON. When the JSON decodes it is searched, otherwise the test fixture. The first
// byte picks the category: none, one of the catalog's, or the text after the query's last "/".

namespace {

const Catalog &fixture()
{
    static const Catalog catalog = [] {
        QFile file(QStringLiteral(PICTAVO_FUZZ_FIXTURE));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        auto decoded = Catalog::decode(file.readAll());
        if (!std::holds_alternative<Catalog>(decoded))
            std::abort();
        return std::get<Catalog>(std::move(decoded));
    }();
    return catalog;
}

// Tokens split at spaces and hyphens; an icon matches when its search text holds every one;
// exact name first, then name prefix, then name substring of the hyphen-joined tokens, then
// the rest, each in catalog order.
QList<QString> expected(const Catalog &catalog, const QString &query,
                        const std::optional<QString> &category)
{
    const QString lower = query.toLower();
    QStringList tokens;
    for (const QString &part : lower.split(QLatin1Char(' ')))
        for (const QString &t : part.split(QLatin1Char('-')))
            if (!t.isEmpty())
                tokens.append(t);
    const QString key = tokens.join(QLatin1Char('-'));
    QList<QString> ranked[4];
    for (const Icon &icon : catalog.icons) {
        if (category && icon.categoryID != *category)
            continue;
        bool all = true;
        for (const QString &t : tokens)
            all = all && icon.searchText.contains(t);
        if (!all)
            continue;
        const int rank = tokens.isEmpty()            ? 3
                         : icon.name == key          ? 0
                         : icon.name.startsWith(key) ? 1
                         : icon.name.contains(key)   ? 2
                                                     : 3;
        ranked[rank].append(icon.id);
    }
    return ranked[0] + ranked[1] + ranked[2] + ranked[3];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t pick = data[0];
    ++data;
    --size;
    const auto *nul = static_cast<const std::uint8_t *>(std::memchr(data, 0, size));
    const size_t queryBytes = nul ? size_t(nul - data) : size;
    const QString query = fuzzText(data, queryBytes);

    std::optional<Catalog> own;
    if (nul) {
        auto decoded = Catalog::decode(QByteArray::fromRawData(
            reinterpret_cast<const char *>(nul + 1), qsizetype(size - queryBytes - 1)));
        if (auto *c = std::get_if<Catalog>(&decoded))
            own = std::move(*c);
    }
    const Catalog &catalog = own ? *own : fixture();

    std::optional<QString> category;
    if (pick % 3 == 1 && !catalog.categories.isEmpty())
        category = catalog.categories.at(pick / 3 % catalog.categories.size()).id;
    else if (pick % 3 == 2)
        category = query.section(QLatin1Char('/'), -1);

    const QList<Icon> found = catalog.filter(query, category);
    QList<QString> ids;
    for (const Icon &icon : found)
        ids.append(icon.id);
    if (ids != expected(catalog, query, category))
        std::abort();
    return 0;
}
