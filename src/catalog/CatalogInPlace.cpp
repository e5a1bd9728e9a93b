// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The fast way in: simdjson's On Demand parser over the file's own buffer, with every drawing
// unescaped where it lies and kept as a slice of that buffer, so a loaded catalog is about the
// file's size and no second copy of it ever exists. It takes only catalogs it can decode
// exactly as the strict decoder would; anything unusual (an error, a duplicate key, a \u
// escape in a drawing, a size that is not a plain integer, ...) gives no value, and the caller
// hands the file to the strict decoder, which has the last word and the error messages.
#include "catalog/CatalogDecoding.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>
#include <string_view>
#include <unordered_map>
#include <vector>

static_assert(CatalogDecoding::padding == simdjson::SIMDJSON_PADDING);

namespace {

namespace od = simdjson::ondemand;

QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Unescapes the JSON string whose content starts at `at`, in place (the text only shrinks),
// up to its closing quote. Only the short escapes are taken; a \u escape gives -1 (rare in SVG
// text, and the strict decoder judges surrogates). Returns the unescaped length, or -1.
// Position of the first quote or backslash at or after p; simdjson's padding and the closing
// quote bound the search, so it never leaves the buffer.
const char *nextSpecial(const char *p)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash))));
        if (mask)
            return p + __builtin_ctz(mask);
    }
#else
    while (*p != '"' && *p != '\\')
        ++p;
    return p;
#endif
}

qsizetype unescapeInPlace(char *at)
{
    char *out = at;
    const char *in = at;
    for (;;) {
#if defined(__SSE2__)
        if (in - out >= 16) {
            // Sixteen or more escapes behind, a block stored at `out` only covers text already
            // read: each block of plain text goes across in one store, the bytes past the stop
            // with it (what is written next covers them), instead of a memmove per run.
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i backslash = _mm_set1_epi8('\\');
            for (;;) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
                const unsigned mask = unsigned(_mm_movemask_epi8(
                    _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash))));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
                if (mask) {
                    const int k = __builtin_ctz(mask);
                    out += k;
                    in += k;
                    break;
                }
                out += 16;
                in += 16;
            }
        } else
#endif
        {
            // Runs of plain text up to the next quote or backslash.
            const char *stop = nextSpecial(in);
            const size_t run = size_t(stop - in);
            if (out != in)
                std::memmove(out, in, run);
            out += run;
            in = stop;
        }
        if (*in == '"')
            return qsizetype(out - at);
        char c;
        switch (in[1]) {
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        case '/': c = '/'; break;
        case 'b': c = '\b'; break;
        case 'f': c = '\f'; break;
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        case 't': c = '\t'; break;
        default: return -1;
        }
        *out++ = c;
        in += 2;
    }
}

class InPlaceDecoder {
public:
    // parts: how many threads share the categories (1: this one walks them all). deferBelow, for
    // a part: the drawings of an icon that starts before it are unescaped only by
    // finishDrawings(), once every part has read (see categories()).
    InPlaceDecoder(QByteArray &buffer, size_t parts, const char *deferBelow = nullptr)
        : m_buffer(buffer), m_parts(parts), m_deferBelow(deferBelow)
    {
    }
    std::optional<Catalog> run(od::document &doc);

private:
    bool category(od::object fields, Catalog &out);
    bool categories(const std::vector<std::string_view> &spans, Catalog &out);
    bool icon(od::value value, Catalog &out);
    bool drawings(od::value value, Icon &icon);
    bool sizes(od::value value, Catalog &out);
    static bool validate(od::value value, size_t depth);
    const QString &styleKey(std::string_view key);
    QByteArray slice(const char *data, qsizetype size);

    bool finishDrawings(Catalog &out);

    // A drawing seen on the walk, unescaped after it: text is its raw JSON string, icon and
    // entry its place in the catalog (a catalog under 4 GiB has fewer of either).
    struct Pending {
        char *text;
        quint32 icon;
        quint32 entry;
    };

    QByteArray &m_buffer;
    size_t m_parts;
    const char *m_deferBelow;
    bool m_defer = false;      // for the icon being read
    qsizetype m_iconIndex = 0; // where the icon being read will stand in the catalog
    std::unordered_map<std::string, QString> m_keys;
    std::vector<Pending> m_pending;
};

// A QByteArray over part of the buffer, sharing its reference count: the drawings keep the
// buffer alive, and it goes with the last of them.
QByteArray InPlaceDecoder::slice(const char *data, qsizetype size)
{
    QByteArray::DataPointer &whole = m_buffer.data_ptr();
    QArrayData *header = whole.d_ptr();
    header->ref();
    return QByteArray(QByteArray::DataPointer(static_cast<QTypedArrayData<char> *>(header),
                                              const_cast<char *>(data), size));
}

const QString &InPlaceDecoder::styleKey(std::string_view key)
{
    auto it = m_keys.find(std::string(key));
    if (it == m_keys.end())
        it = m_keys.emplace(std::string(key), fromUtf8(key)).first;
    return it->second;
}

// Any JSON value where the catalog ignores it: On Demand checks only what is read, so it is
// read in full, as the strict decoder's parser reads the whole document.
bool InPlaceDecoder::validate(od::value value, size_t depth)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    // depth: the objects and arrays around the value. The strict decoder's parser refuses a
    // document nested deeper than its limit (On Demand has none), and one far deeper would
    // overflow the stack here.
    if ((type == od::json_type::object || type == od::json_type::array)
        && depth + 1 > simdjson::DEFAULT_MAX_DEPTH)
        return false;
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object))
            return false;
        for (auto field : object) {
            od::field f;
            std::string_view key;
            if (std::move(field).get(f) || f.unescaped_key().get(key)
                || !validate(f.value(), depth + 1))
                return false;
        }
        return true;
    }
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array))
            return false;
        for (auto element : array) {
            od::value v;
            if (std::move(element).get(v) || !validate(v, depth + 1))
                return false;
        }
        return true;
    }
    case od::json_type::string: {
        std::string_view s;
        return !value.get_string().get(s);
    }
    case od::json_type::number: {
        od::number n;
        return !value.get_number().get(n);
    }
    case od::json_type::boolean: {
        bool b;
        return !value.get_bool().get(b);
    }
    case od::json_type::null: {
        bool isNull = false;
        return !value.is_null().get(isNull) && isNull;
    }
    }
    return false;
}

std::optional<Catalog> InPlaceDecoder::run(od::document &doc)
{
    od::object top;
    if (doc.get_object().get(top))
        return std::nullopt;
    Catalog out;
    bool haveSizes = false, haveCategories = false;
    // A large catalog's categories are decoded on several threads, each category by itself.
    const bool split = m_parts > 1;
    std::vector<std::string_view> spans;
    for (auto field : top) {
        od::field f;
        std::string_view key;
        if (std::move(field).get(f) || f.unescaped_key().get(key))
            return std::nullopt;
        if (key == "sizes") {
            if (haveSizes || !sizes(f.value(), out))
                return std::nullopt;
            haveSizes = true;
        } else if (key == "categories") {
            od::array cats;
            if (haveCategories || f.value().get_array().get(cats))
                return std::nullopt;
            for (auto c : cats) {
                od::object fields;
                if (std::move(c).get_object().get(fields))
                    return std::nullopt;
                if (!split) {
                    if (!category(fields, out))
                        return std::nullopt;
                    continue;
                }
                // Only its extent now, found by the structure already indexed; it is read in
                // full (and checked) on a worker.
                std::string_view span;
                if (fields.raw_json().get(span))
                    return std::nullopt;
                spans.push_back(span);
            }
            haveCategories = true;
        } else if (!validate(f.value(), 1)) {
            return std::nullopt;
        }
    }
    // Nothing may follow the catalog's object.
    const char *rest = nullptr;
    if (!haveSizes || !haveCategories
        || doc.current_location().get(rest) != simdjson::OUT_OF_BOUNDS)
        return std::nullopt;
    if (split)
        return categories(spans, out) ? std::optional<Catalog>(std::move(out)) : std::nullopt;
    out.icons.squeeze();
    CatalogDecoding::packSearchTexts(out.icons);
    return out;
}

// The categories at `spans` (each the text of one category object, in file order), decoded in
// parts on several threads and joined in order. Each category is parsed again by itself and
// read exactly as on the single walk, so a part takes what the walk would and declines what it
// would; the walk over the whole file has checked the text between them. No parser reads text
// another thread is rewriting: a part unescapes its drawings in place as it reads them, but
// those another part's parser may read are left until every part has finished reading.
bool InPlaceDecoder::categories(const std::vector<std::string_view> &spans, Catalog &out)
{
    size_t bytes = 0;
    for (std::string_view span : spans)
        bytes += span.size();
    const size_t parts = std::max<size_t>(1, std::min(m_parts, spans.size()));
    // Consecutive categories of about equal bytes for each part.
    std::vector<size_t> firstSpan(parts + 1, spans.size());
    firstSpan[0] = 0;
    size_t seen = 0, part = 1;
    for (size_t i = 0; i < spans.size() && part < parts; ++i) {
        seen += spans[i].size();
        if (seen >= bytes * part / parts)
            firstSpan[part++] = i + 1;
    }
    // A parser reads up to simdjson's padding past the end of the text it is given, so the
    // part before may read the first bytes of a part's first category: the drawings of icons
    // that start that close to it wait until every part has read. All others are unescaped as
    // they are read, while their bytes are still in the cache.
    struct Part {
        Part(QByteArray &buffer, const char *deferBelow) : decoder(buffer, 1, deferBelow) {}
        InPlaceDecoder decoder;
        Catalog out;
        bool ok = false;
    };
    std::vector<std::unique_ptr<Part>> work;
    for (size_t p = 0; p < parts; ++p) {
        const char *first = firstSpan[p] < spans.size() ? spans[firstSpan[p]].data() : nullptr;
        work.push_back(std::make_unique<Part>(m_buffer, first ? first + 2 * CatalogDecoding::padding
                                                              : nullptr));
    }
    const char *end = m_buffer.constData() + m_buffer.size() + CatalogDecoding::padding;
    std::atomic<bool> declined = false; // by any part: the others need not go on
    CatalogDecoding::inParallel(parts, [&](size_t p) {
        Part &mine = *work[p];
        od::parser parser;
        for (size_t i = firstSpan[p]; i < firstSpan[p + 1]; ++i) {
            if (declined.load(std::memory_order_relaxed))
                return;
            const std::string_view span = spans[i];
            od::document doc;
            od::object fields;
            const char *rest = nullptr;
            if (parser.iterate(span.data(), span.size(), size_t(end - span.data())).get(doc)
                || doc.get_object().get(fields) || !mine.decoder.category(fields, mine.out)
                || doc.current_location().get(rest) != simdjson::OUT_OF_BOUNDS) {
                declined = true;
                return;
            }
        }
        mine.out.icons.squeeze();
        CatalogDecoding::packSearchTexts(mine.out.icons);
        mine.ok = true;
    });
    if (!std::all_of(work.begin(), work.end(), [](const auto &p) { return p->ok; }))
        return false;
    CatalogDecoding::inParallel(parts, [&](size_t p) {
        work[p]->ok = work[p]->decoder.finishDrawings(work[p]->out);
    });
    if (!std::all_of(work.begin(), work.end(), [](const auto &p) { return p->ok; }))
        return false;
    qsizetype icons = 0;
    for (const auto &p : work)
        icons += p->out.icons.size();
    out.icons.reserve(icons);
    for (const auto &p : work) {
        out.categories.append(std::move(p->out.categories));
        for (Icon &icon : p->out.icons)
            out.icons.append(std::move(icon));
    }
    return true;
}

bool InPlaceDecoder::sizes(od::value value, Catalog &out)
{
    od::array list;
    if (value.get_array().get(list))
        return false;
    for (auto element : list) {
        od::value v;
        od::json_type type;
        int64_t n = 0;
        // Plain integers only; 24.0 and the like are left to the strict decoder's rules.
        if (std::move(element).get(v) || v.type().get(type) || type != od::json_type::number)
            return false;
        od::number_type kind;
        if (v.get_number_type().get(kind) || kind != od::number_type::signed_integer
            || v.get_int64().get(n))
            return false;
        out.sizes.append(n);
    }
    return true;
}

bool InPlaceDecoder::category(od::object fields, Catalog &out)
{
    Category cat;
    bool haveId = false, haveLabel = false, haveRep = false, haveIcons = false;
    const qsizetype firstIcon = out.icons.size();
    const qsizetype index = out.categories.size();
    out.categories.append(Category());
    for (auto field : fields) {
        od::field f;
        std::string_view key;
        if (std::move(field).get(f) || f.unescaped_key().get(key))
            return false;
        if (key == "id") {
            std::string_view s;
            if (haveId || f.value().get_string().get(s))
                return false;
            cat.id = fromUtf8(s);
            if (CatalogDecoding::unfitIdPart(cat.id))
                return false;
            haveId = true;
        } else if (key == "label") {
            std::string_view s;
            if (haveLabel || f.value().get_string().get(s))
                return false;
            cat.label = fromUtf8(s);
            haveLabel = true;
        } else if (key == "rep") {
            if (haveRep)
                return false;
            od::value v = f.value();
            bool isNull = false;
            od::json_type type;
            if (v.type().get(type))
                return false;
            if (type == od::json_type::null) {
                if (v.is_null().get(isNull) || !isNull)
                    return false;
            } else {
                std::string_view s;
                if (v.get_string().get(s))
                    return false;
                cat.rep = fromUtf8(s);
            }
            haveRep = true;
        } else if (key == "icons") {
            od::array list;
            if (haveIcons || f.value().get_array().get(list))
                return false;
            for (auto i : list) {
                od::value v;
                if (std::move(i).get(v) || !icon(v, out))
                    return false;
            }
            haveIcons = true;
        } else if (!validate(f.value(), 3)) {
            return false;
        }
    }
    if (!haveId || !haveLabel || !haveIcons)
        return false;
    cat.count = qint64(out.icons.size() - firstIcon);
    // The id may come after the icons in the object: they get it now.
    for (qsizetype i = firstIcon; i < out.icons.size(); ++i) {
        Icon &icon = out.icons[i];
        icon.categoryID = cat.id;
        CatalogDecoding::finishIcon(icon);
    }
    out.categories[index] = std::move(cat);
    return true;
}

// The icon's own fields; its category and what derives from it are set by category().
bool InPlaceDecoder::icon(od::value value, Catalog &out)
{
    m_defer = m_deferBelow && value.raw_json_token().data() < m_deferBelow;
    od::object fields;
    if (value.get_object().get(fields))
        return false;
    Icon icon;
    m_iconIndex = out.icons.size();
    bool haveName = false, haveKeywords = false, haveSvgs = false;
    for (auto field : fields) {
        od::field f;
        std::string_view key;
        if (std::move(field).get(f) || f.unescaped_key().get(key))
            return false;
        if (key == "name") {
            std::string_view s;
            if (haveName || f.value().get_string().get(s))
                return false;
            icon.name = fromUtf8(s);
            if (CatalogDecoding::unfitIdPart(icon.name))
                return false;
            haveName = true;
        } else if (key == "keywords") {
            od::array words;
            if (haveKeywords || f.value().get_array().get(words))
                return false;
            for (auto w : words) {
                std::string_view s;
                if (w.get_string().get(s))
                    return false;
                icon.keywords.append(fromUtf8(s));
            }
            haveKeywords = true;
        } else if (key == "svgs") {
            if (haveSvgs || !drawings(f.value(), icon))
                return false;
            haveSvgs = true;
        } else if (!validate(f.value(), 5)) {
            return false;
        }
    }
    if (!haveName || !haveKeywords)
        return false;
    // Their lengths were not known up front; the spare room would be a tenth of the catalog.
    icon.keywords.squeeze();
    icon.svgs.squeeze();
    out.icons.append(std::move(icon));
    return true;
}

bool InPlaceDecoder::drawings(od::value value, Icon &icon)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    if (type == od::json_type::null) {
        bool isNull = false;
        return !value.is_null().get(isNull) && isNull;
    }
    od::object map;
    if (value.get_object().get(map))
        return false;
    for (auto field : map) {
        od::field f;
        std::string_view key;
        od::raw_json_string raw;
        if (std::move(field).get(f) || f.unescaped_key().get(key))
            return false;
        const QString &name = styleKey(key);
        if (f.value().get_raw_json_string().get(raw))
            return false;
        char *text = const_cast<char *>(raw.raw());
        if (!m_defer) {
            const qsizetype size = unescapeInPlace(text);
            if (size < 0)
                return false;
            QByteArray data = slice(text, size);
            // A repeated key replaces the earlier drawing, as a map would.
            bool replaced = false;
            for (auto &existing : icon.svgs) {
                if (existing.first == name) {
                    existing.second = std::move(data);
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                icon.svgs.append({name, std::move(data)});
            continue;
        }
        // The same, with the unescaping left for later.
        qsizetype entry = 0;
        while (entry < icon.svgs.size() && icon.svgs[entry].first != name)
            ++entry;
        if (entry == icon.svgs.size()) {
            icon.svgs.append({name, QByteArray()});
            m_pending.push_back({text, quint32(m_iconIndex), quint32(entry)});
            continue;
        }
        // The earlier drawing is still checked as the strict decoder's parser checks every
        // string, but never kept: the later one takes its place.
        auto p = m_pending.rbegin();
        while (p->entry != quint32(entry))
            ++p;
        if (unescapeInPlace(p->text) < 0)
            return false;
        p->text = text;
    }
    return true;
}

// Every drawing the walk found, unescaped where it lies and made a slice of the buffer; one that
// cannot be taken (a \u escape, a bad escape) declines the whole catalog.
bool InPlaceDecoder::finishDrawings(Catalog &out)
{
    Icon *icons = out.icons.data();
    for (const Pending &p : m_pending) {
        const qsizetype size = unescapeInPlace(p.text);
        if (size < 0)
            return false;
        // Each list is the catalog's own (not shared), so writing through it is no detach.
        auto *entry = const_cast<std::pair<QString, QByteArray> *>(icons[p.icon].svgs.constData())
                      + p.entry;
        entry->second = slice(p.text, size);
    }
    return true;
}

} // namespace

std::optional<Catalog> CatalogDecoding::decodeInPlace(QByteArray &buffer, size_t parts)
{
    const size_t padding = simdjson::SIMDJSON_PADDING;
    if (buffer.isEmpty() || size_t(buffer.capacity() - buffer.size()) < padding
        || buffer.data_ptr().needsDetach())
        return std::nullopt;
    const char *data = buffer.constData();
    size_t size = size_t(buffer.size());
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not content.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
    }
    od::parser parser;
    od::document doc;
    if (parser.iterate(data, size, size + padding).get(doc))
        return std::nullopt;
    InPlaceDecoder decoder(buffer, parts ? parts : workersFor(size));
    std::optional<Catalog> catalog = decoder.run(doc);
    // Two icons with one id: the strict decoder names them.
    if (catalog && CatalogDecoding::sharedId(catalog->icons))
        return std::nullopt;
    return catalog;
}
