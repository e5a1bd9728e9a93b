/*
 * Reads the JSON icon catalog into a Catalog and searches it. The two loading paths, from a file
 * and from bytes, meet in decodeBuffer(), which parses with simdjson and hands the root to a
 * Decoder. The first check that fails ends the decoding, so the caller gets either a whole catalog
 * or one error text. The decoder tracks its position for those texts and sets the drawings aside
 * until all icons exist. The search depends on the lower-case search text prepared during decoding
 * and returns copies of the icons, best matches first.
 */
#include "catalog/Catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVarLengthArray>

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The article is part of the text so that it fits after "is", as in "sizes is a string, not an
// array". The three number types share one wording.
QString typeName(element_type t)
{
    switch (t) {
    case element_type::ARRAY: return QStringLiteral("an array");
    case element_type::OBJECT: return QStringLiteral("an object");
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE: return QStringLiteral("a number");
    case element_type::STRING: return QStringLiteral("a string");
    case element_type::BOOL: return QStringLiteral("a Boolean");
    case element_type::NULL_VALUE: return QStringLiteral("null");
    }
    return QStringLiteral("a value");
}

// One pass from the parsed document to the catalog. Every check names the offending place
// ("categories[3].icons[12].keywords[0]"), built only when something is wrong.
class Decoder {
public:
    // Good for one document: the collected drawings and keys are not cleared between runs. They
    // refer to the parser's memory, so the parser must stay alive and must not parse again until
    // run() has returned.
    std::optional<Catalog> run(element root);
    // Has a meaning only after run() gave no value.
    QString error;

private:
    // The result is false every time, so a check can record its message and leave in one return
    // statement.
    bool fail(const QString &where, const QString &what)
    {
        error = where.isEmpty() ? what : where + QLatin1Char(' ') + what;
        return false;
    }
    bool wrongType(const QString &where, element value, const char *expected)
    {
        return fail(where, QStringLiteral("is %1, not %2").arg(typeName(value.type()), QLatin1String(expected)));
    }
    bool missing(const QString &where, const char *key)
    {
        return fail(where, QStringLiteral("has no \"%1\"").arg(QLatin1String(key)));
    }
    static QString at(const QString &base, const char *key) { return base + QLatin1Char('.') + QLatin1String(key); }
    static QString at(const QString &base, size_t index)
    {
        return base + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    }
    // Both paths are built from the counters, so they are right only while m_cat and m_icon stand
    // at the element being decoded. That is why each counter is raised after its element has
    // passed.
    QString catPath() const { return at(QStringLiteral("categories"), m_cat); }
    QString iconPath() const { return at(at(catPath(), "icons"), m_icon); }

    bool sizes(element value, Catalog &out);
    bool category(element value, Catalog &out);
    bool icon(element value, const QString &categoryID, Catalog &out);
    const QString &styleKey(std::string_view key);

    void drawings(Icon &icon, simdjson::dom::object map);

    size_t m_cat = 0;
    size_t m_icon = 0;
    // Each entry pairs an icon's index in the catalog with its map of drawings, still unread in
    // the parsed document.
    std::vector<std::pair<qsizetype, simdjson::dom::object>> m_drawings;
    // Drawing keys repeat on every icon ("line-24", ...): share one string for each.
    std::unordered_map<std::string_view, QString> m_keys;
};

std::optional<Catalog> Decoder::run(element root)
{
    if (root.type() != element_type::OBJECT) {
        fail(QString(), QStringLiteral("The catalog is %1, not an object").arg(typeName(root.type())));
        return std::nullopt;
    }
    std::optional<element> sizesValue, categoriesValue;
    // value_unsafe() skips the error check, so here and below it is used only after the type has
    // been tested.
    const simdjson::dom::object top = root.get_object().value_unsafe();
    // Walking the fields means that the last value of a repeated key counts and that unknown keys
    // are passed over.
    for (auto field : top) {
        if (field.key == "sizes")
            sizesValue = field.value;
        else if (field.key == "categories")
            categoriesValue = field.value;
    }
    if (!sizesValue) {
        missing(QStringLiteral("The catalog"), "sizes");
        return std::nullopt;
    }
    if (!categoriesValue) {
        missing(QStringLiteral("The catalog"), "categories");
        return std::nullopt;
    }

    Catalog out;
    if (!sizes(*sizesValue, out))
        return std::nullopt;
    if (categoriesValue->type() != element_type::ARRAY) {
        wrongType(QStringLiteral("categories"), *categoriesValue, "an array");
        return std::nullopt;
    }
    const simdjson::dom::array cats = categoriesValue->get_array().value_unsafe();
    out.categories.reserve(qsizetype(cats.size()));
    // A counting pass, so that the icon list can be allocated once. Elements of the wrong type are
    // skipped silently here because category() reports them, with their place, in the pass that
    // follows.
    size_t total = 0;
    for (element c : cats) {
        element icons;
        if (c.type() == element_type::OBJECT && c["icons"].get(icons) == simdjson::SUCCESS
            && icons.type() == element_type::ARRAY)
            total += icons.get_array().value_unsafe().size();
    }
    out.icons.reserve(qsizetype(total));
    m_cat = 0;
    for (element c : cats) {
        if (!category(c, out))
            return std::nullopt;
        ++m_cat;
    }
    // The drawings come last so that the small per-icon strings lie together in memory:
    // search touches those on every keystroke, the drawings only when one is shown.
    for (const auto &[index, map] : m_drawings)
        drawings(out.icons[index], map);
    return out;
}

// Order and repeats are kept as they stand in the array, and an empty array is accepted.
bool Decoder::sizes(element value, Catalog &out)
{
    const QString base = QStringLiteral("sizes");
    if (value.type() != element_type::ARRAY)
        return wrongType(base, value, "an array");
    const simdjson::dom::array list = value.get_array().value_unsafe();
    size_t i = 0;
    for (element v : list) {
        switch (v.type()) {
        case element_type::INT64:
            out.sizes.append(v.get_int64().value_unsafe());
            break;
        // simdjson reports this type only for integers above the signed range, from
        // 9223372036854775808 up, so no further test of the value is needed.
        case element_type::UINT64:
            return fail(at(base, i), QStringLiteral("does not fit a signed 64-bit integer"));
        case element_type::DOUBLE: {
            // 24.0 is integral; 24.5, 1e300 and 2^63 are not acceptable sizes.
            const double d = v.get_double().value_unsafe();
            if (!std::isfinite(d) || d != std::trunc(d))
                return fail(at(base, i), QStringLiteral("is not an integer"));
            // Both limits are powers of two that a double holds exactly. The lower one fits a
            // qint64 and is allowed; the upper one is one more than the largest qint64, hence the
            // >=. Without this test the cast below would be undefined for such values.
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0)
                return fail(at(base, i), QStringLiteral("does not fit a signed 64-bit integer"));
            out.sizes.append(qint64(d));
            break;
        }
        default:
            return wrongType(at(base, i), v, "an integer");
        }
        ++i;
    }
    return true;
}

// Gathers the fields first and checks them afterwards, so the order of keys in the file does not
// matter. The category is appended before its icons are decoded; if one of them fails, run() drops
// the whole catalog, so no half-filled category gets out.
bool Decoder::category(element value, Catalog &out)
{
    if (value.type() != element_type::OBJECT)
        return wrongType(catPath(), value, "an object");
    std::optional<element> id, label, rep, icons;
    const simdjson::dom::object fields = value.get_object().value_unsafe();
    for (auto field : fields) {
        if (field.key == "id")
            id = field.value;
        else if (field.key == "label")
            label = field.value;
        else if (field.key == "rep")
            rep = field.value;
        else if (field.key == "icons")
            icons = field.value;
    }
    if (!id)
        return missing(catPath(), "id");
    if (id->type() != element_type::STRING)
        return wrongType(at(catPath(), "id"), *id, "a string");
    if (!label)
        return missing(catPath(), "label");
    if (label->type() != element_type::STRING)
        return wrongType(at(catPath(), "label"), *label, "a string");
    // "rep" is optional: an absent key and a null both leave the field as a new Category has it.
    if (rep && rep->type() != element_type::STRING && rep->type() != element_type::NULL_VALUE)
        return wrongType(at(catPath(), "rep"), *rep, "a string");
    if (!icons)
        return missing(catPath(), "icons");
    if (icons->type() != element_type::ARRAY)
        return wrongType(at(catPath(), "icons"), *icons, "an array");

    Category cat;
    cat.id = fromUtf8(id->get_string().value_unsafe());
    cat.label = fromUtf8(label->get_string().value_unsafe());
    if (rep && rep->type() == element_type::STRING)
        cat.rep = fromUtf8(rep->get_string().value_unsafe());
    const simdjson::dom::array list = icons->get_array().value_unsafe();
    // Counted before the icons are decoded, but still right in a finished catalog, since a single
    // bad icon ends the decoding.
    cat.count = qint64(list.size());
    // Copied now because the move on the next line empties cat, and each icon still needs the id.
    const QString categoryID = cat.id;
    out.categories.append(std::move(cat));

    m_icon = 0;
    for (element i : list) {
        if (!icon(i, categoryID, out))
            return false;
        ++m_icon;
    }
    return true;
}

// Relies on icon() having checked that every value in the map is a string. The bytes are copied
// because the parser's memory goes away after decoding. When "line-24" occurs twice, the entry
// keeps its first place in the list and takes the later text.
void Decoder::drawings(Icon &icon, simdjson::dom::object map)
{
    icon.svgs.reserve(qsizetype(map.size()));
    for (auto entry : map) {
        const std::string_view text = entry.value.get_string().value_unsafe();
        QByteArray data(text.data(), qsizetype(text.size()));
        const QString &key = styleKey(entry.key);
        // A repeated key replaces the earlier drawing, as a map would.
        bool replaced = false;
        for (auto &existing : icon.svgs) {
            if (existing.first == key) {
                existing.second = std::move(data);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            icon.svgs.append({key, std::move(data)});
    }
}

// The map's key is a view into the parsed document, while the QString is a copy of its own. An
// unordered_map does not move its elements when it grows, so the returned reference stays valid
// through later calls.
const QString &Decoder::styleKey(std::string_view key)
{
    auto it = m_keys.find(key);
    if (it == m_keys.end())
        it = m_keys.emplace(key, fromUtf8(key)).first;
    return it->second;
}

bool Decoder::icon(element value, const QString &categoryID, Catalog &out)
{
    if (value.type() != element_type::OBJECT)
        return wrongType(iconPath(), value, "an object");
    std::optional<element> name, keywords, svgs;
    const simdjson::dom::object fields = value.get_object().value_unsafe();
    for (auto field : fields) {
        if (field.key == "name")
            name = field.value;
        else if (field.key == "keywords")
            keywords = field.value;
        else if (field.key == "svgs")
            svgs = field.value;
    }
    if (!name)
        return missing(iconPath(), "name");
    if (name->type() != element_type::STRING)
        return wrongType(at(iconPath(), "name"), *name, "a string");
    if (!keywords)
        return missing(iconPath(), "keywords");
    if (keywords->type() != element_type::ARRAY)
        return wrongType(at(iconPath(), "keywords"), *keywords, "an array");
    // An icon may come without drawings; null is treated like an absent key.
    if (svgs && svgs->type() != element_type::OBJECT && svgs->type() != element_type::NULL_VALUE)
        return wrongType(at(iconPath(), "svgs"), *svgs, "an object");

    Icon icon;
    icon.name = fromUtf8(name->get_string().value_unsafe());
    icon.categoryID = categoryID;
    // Category "arrows" and name "arrow-up" give "arrows/arrow-up", so equal names in different
    // categories still get different ids.
    icon.id = categoryID + QLatin1Char('/') + icon.name;

    const simdjson::dom::array words = keywords->get_array().value_unsafe();
    icon.keywords.reserve(qsizetype(words.size()));
    size_t k = 0;
    for (element w : words) {
        if (w.type() != element_type::STRING)
            return wrongType(at(at(iconPath(), "keywords"), k), w, "a string");
        icon.keywords.append(fromUtf8(w.get_string().value_unsafe()));
        ++k;
    }

    if (svgs && svgs->type() == element_type::OBJECT) {
        // Checked now, copied after every icon's small fields exist (see run()).
        const simdjson::dom::object map = svgs->get_object().value_unsafe();
        for (auto entry : map) {
            if (entry.value.type() != element_type::STRING)
                return fail(at(iconPath(), "svgs") + QStringLiteral("[\"") + fromUtf8(entry.key)
                                + QStringLiteral("\"]"),
                            QStringLiteral("is %1, not a string").arg(typeName(entry.value.type())));
        }
        // The current size is the index this icon receives when it is appended below, so nothing
        // else may be appended in between.
        m_drawings.push_back({out.icons.size(), map});
    }

    // One allocation: search text and the icon's other small strings stay close together.
    qsizetype length = icon.name.size();
    // One space goes before each keyword: "arrow-up" with "north" and "top" needs 8 + 6 + 4 = 18
    // characters, for "arrow up north top".
    for (const QString &w : std::as_const(icon.keywords))
        length += 1 + w.size();
    QString search;
    search.reserve(length);
    search += icon.name;
    // Done before the keywords are added, so only hyphens of the name become spaces. filter()
    // splits the query at hyphens as well, so its tokens never need one to match.
    search.replace(QLatin1Char('-'), QLatin1Char(' '));
    for (const QString &w : std::as_const(icon.keywords)) {
        search += QLatin1Char(' ');
        search += w;
    }
    // filter() puts the query in lower case too; together the two make the token search ignore
    // case.
    icon.searchText = std::move(search).toLower();
    out.icons.append(std::move(icon));
    return true;
}

// simdjson says what is wrong but not where; QJsonDocument reports an offset, so on a syntax
// error it is asked again for a position a person can find in an editor.
QString syntaxError(const char *data, size_t size, simdjson::error_code code)
{
    if (code == simdjson::EMPTY)
        return QStringLiteral("The catalog file holds no JSON value");
    if (code == simdjson::UTF8_ERROR)
        return QStringLiteral("The catalog file is not valid UTF-8 text");
    QJsonParseError err{};
    const QByteArray bytes = QByteArray::fromRawData(data, qsizetype(size));
    QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError) {
        const qsizetype offset = qBound(qsizetype(0), qsizetype(err.offset), bytes.size());
        const qsizetype lineStart = bytes.lastIndexOf('\n', offset - 1) + 1;
        const qsizetype line = bytes.left(offset).count('\n') + 1;
        return QStringLiteral("The catalog file is not valid JSON: %1 at line %2, column %3")
            .arg(err.errorString())
            .arg(line)
            .arg(offset - lineStart + 1);
    }
    // Reached when Qt accepts a text that simdjson refused; there is no position then, so
    // simdjson's own message has to do.
    return QStringLiteral("The catalog file is not valid JSON: %1")
        .arg(QString::fromUtf8(simdjson::error_message(code)));
}

// `padded` promises that at least SIMDJSON_PADDING readable bytes follow the text, which lets the
// parser work on it in place. Without that promise the parser makes a padded copy, since it may
// read past the end.
std::variant<Catalog, CatalogError> decodeBuffer(const char *data, size_t size, bool padded)
{
    if (size == 0)
        return CatalogError{CatalogError::Decode, QStringLiteral("The catalog file is empty")};
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not content.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        // Only the start moves, so the end of the text and the padding behind it stay where they
        // were.
        data += 3;
        size -= 3;
    }
    // Owns the memory behind root, so it has to outlive the decoder's run; the finished catalog
    // holds copies only.
    simdjson::dom::parser parser;
    element root;
    const auto code = parser.parse(data, size, !padded).get(root);
    if (code == simdjson::NUMBER_ERROR) {
        // simdjson refuses integers beyond 64 bits anywhere, even under keys we ignore. Such a
        // document is still JSON: re-encode it (big integers become doubles) and decode that,
        // so the strict rules judge only the values the catalog uses.
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(data, qsizetype(size)), &err);
        // If Qt refuses the text or the second parse fails, code still holds NUMBER_ERROR and the
        // syntax message below is returned.
        if (err.error == QJsonParseError::NoError && !doc.isNull()) {
            const QByteArray plain = doc.toJson(QJsonDocument::Compact);
            if (parser.parse(plain.constData(), size_t(plain.size())).get(root) == simdjson::SUCCESS) {
                Decoder decoder;
                if (auto catalog = decoder.run(root))
                    return std::move(*catalog);
                return CatalogError{CatalogError::Decode, decoder.error};
            }
        }
    }
    if (code != simdjson::SUCCESS)
        return CatalogError{CatalogError::Decode, syntaxError(data, size, code)};
    Decoder decoder;
    if (auto catalog = decoder.run(root))
        return std::move(*catalog);
    return CatalogError{CatalogError::Decode, decoder.error};
}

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
    // Bytes between the first and last characters, which are compared separately: a needle of 5
    // leaves 3 characters, or 6 bytes. A needle of 1 or 2 leaves none, and memcmp over zero bytes
    // counts as equal.
    const size_t middle = size_t(n > 2 ? n - 2 : 0) * sizeof(char16_t);
    const qsizetype starts = h - n + 1;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(np[0]));
    const __m128i last = _mm_set1_epi16(short(np[n - 1]));
    // The second load reads furthest, up to index i + n + 6, and the loop condition keeps that at
    // h - 1 or below. With h = 12 and n = 5 there are 8 starts: one round at i = 0, whose second
    // load covers 4 to 11.
    for (; i + 8 <= starts; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hp + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hp + i + n - 1));
        // The mask has two bits for each character, because it is made per byte. A match at the
        // fourth character sets bits 6 and 7; the lowest is bit 6, halved to position 3, and both
        // bits are cleared together before the next candidate.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(hp + i + bit / 2 + 1, np + 1, middle) == 0)
                return true;
            mask &= ~(3u << bit);
        }
    }
#endif
    // Takes the starts left over when fewer than eight remain, or all of them where SSE2 is not
    // available.
    for (; i < starts; ++i)
        if (hp[i] == np[0] && hp[i + n - 1] == np[n - 1] && std::memcmp(hp + i + 1, np + 1, middle) == 0)
            return true;
    return false;
}

} // namespace

// Has sizes but no icons, so filter() gives an empty list and icon() gives null.
Catalog Catalog::placeholder()
{
    Catalog c;
    c.sizes = {16, 20, 24};
    return c;
}

std::optional<QString> Catalog::locate()
{
    QString resources;
    // The program's folder is known only once an application object exists. Without one the text
    // stays empty, and the search goes on without an installed copy.
    if (QCoreApplication::instance())
        resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pictavo");
    return locate(resources);
}

std::optional<QString> Catalog::locate(const QString &resourceDir)
{
    // The variable wins over both files, even when it is set to nothing: the result is then the
    // working directory, and the other places are not tried.
    if (qEnvironmentVariableIsSet("PICTAVO_CATALOG")) {
        // Taken as given; a wrong path shows up as a read error when loading.
        const QString value = qEnvironmentVariable("PICTAVO_CATALOG");
        return value.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(value);
    }
    // With an empty folder the path would become "/catalog.json", at the root of the file system.
    if (!resourceDir.isEmpty()) {
        const QString installed = QDir::cleanPath(resourceDir + QStringLiteral("/catalog.json"));
        if (QFileInfo::exists(installed))
            return installed;
    }
    const QString local = QDir::current().absoluteFilePath(QStringLiteral("Resources/catalog.json"));
    if (QFileInfo::exists(local))
        return local;
    return std::nullopt;
}

std::variant<Catalog, CatalogError> Catalog::load(const QString &path)
{
    const auto readError = [&](const QFile &f) {
        return CatalogError{CatalogError::Read, QStringLiteral("%1 (%2)").arg(f.errorString(), path)};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readError(file);

    // Read straight into a buffer with the parser's padding so it needs no second copy.
    const size_t padding = simdjson::SIMDJSON_PADDING;
    std::vector<char> buffer;
    size_t used = 0;
    // Only a first guess for the buffer; the loop reads until the end, whatever size was reported.
    const qint64 expected = file.size();
    buffer.resize(size_t(qMax<qint64>(expected, 0)) + padding);
    for (;;) {
        // Every round starts with room for 65536 bytes besides the padding. If the padding is 64,
        // a file of 1000 bytes starts with a buffer of 1064, which grows to 67664 before the first
        // read. Growing may move the buffer, so its address is fetched again for each read.
        if (buffer.size() - used < padding + 65536)
            buffer.resize(buffer.size() * 2 + 65536);
        // The padding is held back from the space offered to read(), so it still fits behind the
        // last byte when the loop ends.
        const qint64 n = file.read(buffer.data() + used, qint64(buffer.size() - used - padding));
        if (n < 0)
            return readError(file);
        if (n == 0)
            break;
        used += size_t(n);
    }
    std::memset(buffer.data() + used, 0, padding);
    return decodeBuffer(buffer.data(), used, true);
}

std::variant<Catalog, CatalogError> Catalog::decode(const QByteArray &json)
{
    // A QByteArray does not promise the parser's padding, so the parser has to make its own copy.
    return decodeBuffer(json.constData(), size_t(json.size()), false);
}

QList<Icon> Catalog::filter(const QString &query, const std::optional<QString> &category) const
{
    const QString lower = query.toLower();
    // The tokens are views into `lower`, which must stay unchanged while they are in use.
    QVarLengthArray<QStringView, 8> tokens;
    qsizetype start = 0;
    // Runs one step past the end so that the last token is closed like the others; the size test
    // comes first to keep at() in range. "Arrow--up " gives "arrow" and "up", as empty pieces are
    // dropped.
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        if (i == lower.size() || lower.at(i) == QLatin1Char(' ') || lower.at(i) == QLatin1Char('-')) {
            if (i > start)
                tokens.append(QStringView(lower).mid(start, i - start));
            start = i + 1;
        }
    }

    // A query of nothing but spaces and hyphens also lands here and gives the icons in catalog
    // order.
    if (tokens.isEmpty()) {
        if (!category)
            return icons;
        QList<Icon> out;
        for (const Icon &icon : icons)
            if (icon.categoryID == *category)
                out.append(icon);
        return out;
    }

    // Joins the tokens the way names are written, so "arrow up" and "arrow-up" lead to the same
    // key.
    QString key;
    for (QStringView t : tokens) {
        if (!key.isEmpty())
            key += QLatin1Char('-');
        key += t;
    }

    // Ranks are 0..3, so a bucket per rank is a stable sort in one pass.
    std::array<std::vector<qsizetype>, 4> ranked;
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const Icon &icon = icons.at(i);
        if (category && icon.categoryID != *category)
            continue;
        bool all = true;
        // Every token has to occur somewhere in the search text, in any order and also inside a
        // word: "row" finds "arrow".
        for (QStringView t : tokens) {
            if (!containsText(icon.searchText, t)) {
                all = false;
                break;
            }
        }
        if (!all)
            continue;
        // The rank affects the order only, not whether an icon is included. For "arrow up", the
        // name "arrow-up" gets 0, "arrow-up-left" 1, "big-arrow-up" 2 and "up-arrow" 3. Icons of
        // equal rank stay in catalog order.
        int rank = 3;
        if (icon.name == key)
            rank = 0;
        else if (icon.name.startsWith(key))
            rank = 1;
        else if (containsText(icon.name, key))
            rank = 2;
        ranked[size_t(rank)].push_back(i);
    }
    QList<Icon> out;
    out.reserve(qsizetype(ranked[0].size() + ranked[1].size() + ranked[2].size() + ranked[3].size()));
    for (const auto &bucket : ranked)
        for (qsizetype i : bucket)
            out.append(icons.at(i));
    return out;
}

// When several categories use the name, the first icon in catalog order is returned. The pointer
// leads into the icon list, so it must not be kept after that list changes or the catalog is gone.
const Icon *Catalog::icon(const QString &name) const
{
    for (const Icon &i : icons)
        if (i.name == name)
            return &i;
    return nullptr;
}

QString Catalog::missingMessage()
{
    return QStringLiteral("The icon catalog is missing from the app.");
}

QString Catalog::unreadableMessage(const CatalogError &error)
{
    // Read and decode errors need no separate wording, since the description already tells what
    // went wrong.
    return QStringLiteral("Could not read the icon catalog: ") + error.description;
}
