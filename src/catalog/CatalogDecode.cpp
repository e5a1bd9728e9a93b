// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/CatalogDecoding.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QThread>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

// Turns catalog JSON into a complete Catalog or an error a person can read. Catalog::decode()
// offers a padded copy to decodeInPlace() first; when that yields nothing, decodeBuffer() has
// simdjson parse the caller's bytes and a Decoder walk the tree. The Decoder checks and builds
// categories and icons in document order, then compares ids, copies the drawings and packs the
// small texts, so the later steps rely on the checks of the earlier ones. The tree it walks lies
// in the parser's memory, which must therefore outlive the walk.
static_assert(CatalogDecoding::maxBytes == simdjson::SIMDJSON_MAXSIZE_BYTES);

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Copies the text: `s` may point into the parser's memory, which is gone once decodeBuffer()
// returns.
QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Control characters as \xNN: the message is one line wherever it is shown.
QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A newline (U+000A) becomes \x0A, the padding keeping two digits. The second range is DEL
        // and the C1 controls.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            out += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

// The article is part of the name because the words go straight into "is %1, not %2".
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
    std::optional<Catalog> run(element root);
    // Set by fail() and meaningful only when run() returns no catalog. The first failure ends the
    // walk, so it holds a single message.
    QString error;

private:
    // Returns false so that a check can record its message and leave in one return statement. With
    // an empty `where` the message stands alone.
    bool fail(const QString &where, const QString &what)
    {
        error = where.isEmpty() ? what : where + QLatin1Char(' ') + what;
        return false;
    }
    // For a string as the second size this gives "sizes[1] is a string, not an integer".
    bool wrongType(const QString &where, element value, const char *expected)
    {
        return fail(
            where,
            QStringLiteral("is %1, not %2").arg(typeName(value.type()), QLatin1String(expected)));
    }
    bool missing(const QString &where, const char *key)
    {
        return fail(where, QStringLiteral("has no \"%1\"").arg(QLatin1String(key)));
    }
    static QString at(const QString &base, const char *key)
    {
        return base + QLatin1Char('.') + QLatin1String(key);
    }
    static QString at(const QString &base, size_t index)
    {
        return base + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    }
    // Built from the counters at the moment of failure, so run() and category() advance them only
    // after an item has been read without fault.
    QString catPath() const { return at(QStringLiteral("categories"), m_cat); }
    QString iconPath() const { return at(at(catPath(), "icons"), m_icon); }

    bool sizes(element value, Catalog &out);
    bool category(element value, Catalog &out);
    bool icon(element value, const QString &categoryID, Catalog &out);
    const QString &styleKey(std::string_view key);

    void drawings(Icon &icon, simdjson::dom::object map);

    size_t m_cat = 0;
    size_t m_icon = 0;
    // The index of an icon in the catalog's list, with its checked "svgs" object. The objects
    // point into the parsed document, so run() must use them up while the parser exists.
    std::vector<std::pair<qsizetype, simdjson::dom::object>> m_drawings;
    // Drawing keys repeat on every icon ("line-24", ...): share one string for each.
    std::unordered_map<std::string_view, QString> m_keys;
};

std::optional<Catalog> Decoder::run(element root)
{
    if (root.type() != element_type::OBJECT) {
        fail(QString(),
             QStringLiteral("The catalog is %1, not an object").arg(typeName(root.type())));
        return std::nullopt;
    }
    // Keys may come in any order, so both are collected before either is judged. Other keys are
    // ignored, and of a repeated key the last one counts.
    std::optional<element> sizesValue, categoriesValue;
    // value_unsafe() skips simdjson's error check. Here and below it is used only after the
    // element's type has been tested; without that test it would hand back a meaningless value.
    const simdjson::dom::object top = root.get_object().value_unsafe();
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
    // A first count of the icons, so that their list is allocated once. Malformed categories are
    // passed over without a word, as category() reports them below. The total only sets a
    // capacity, so it need not be exact.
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
    // Must wait until every category is in, since two icons with one id may stand in different
    // categories that carry the same category id.
    if (const auto shared = CatalogDecoding::sharedId(out.icons)) {
        // Named by their places: a favourite stored for one would show the other.
        const auto place = [&](qsizetype index) {
            // Icons lie in one list, category after category, so taking off the counts in turn
            // finds the place. With counts of 3 and 5, index 4 is not below 3, becomes 1 and stops
            // at categories[1].icons[1]. An empty category takes off nothing and is stepped over.
            qsizetype c = 0;
            while (c < out.categories.size() && index >= out.categories[c].count)
                index -= out.categories[c++].count;
            return at(at(at(QStringLiteral("categories"), size_t(c)), "icons"), size_t(index));
        };
        fail(place(shared->second), QStringLiteral("has the id \"%1\" of %2")
                                        .arg(out.icons[shared->second].id, place(shared->first)));
        return std::nullopt;
    }
    // The drawings come last so that the small per-icon strings lie together in memory:
    // search touches those on every keystroke, the drawings only when one is shown.
    for (const auto &[index, map] : m_drawings)
        drawings(out.icons[index], map);
    // Runs once no icon is added or changed any more: it measures all the texts and then moves
    // them into one block.
    CatalogDecoding::packSearchTexts(out.icons);
    return out;
}

// An empty array passes, as do zero and negative sizes: only the form of each number is judged
// here, not its use.
bool Decoder::sizes(element value, Catalog &out)
{
    const QString base = QStringLiteral("sizes");
    if (value.type() != element_type::ARRAY)
        return wrongType(base, value, "an array");
    const simdjson::dom::array list = value.get_array().value_unsafe();
    size_t i = 0;
    for (element v : list) {
        switch (v.type()) {
        case element_type::INT64: out.sizes.append(v.get_int64().value_unsafe()); break;
        // simdjson uses this type only for integers above the signed range, so the value itself
        // need not be looked at.
        case element_type::UINT64:
            return fail(at(base, i), QStringLiteral("does not fit a signed 64-bit integer"));
        case element_type::DOUBLE: {
            // 24.0 is integral; 24.5, 1e300 and 2^63 are not acceptable sizes.
            const double d = v.get_double().value_unsafe();
            if (!std::isfinite(d) || d != std::trunc(d))
                return fail(at(base, i), QStringLiteral("is not an integer"));
            // Both bounds are exact doubles. The lower one, -2^63, still fits a qint64; the upper
            // one, 2^63, is the first that does not, hence >=. Without this test the conversion
            // below would be undefined behaviour.
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0)
                return fail(at(base, i), QStringLiteral("does not fit a signed 64-bit integer"));
            out.sizes.append(qint64(d));
            break;
        }
        default: return wrongType(at(base, i), v, "an integer");
        }
        ++i;
    }
    return true;
}

// Judges all the category's own fields before it builds anything, then reads the icons. The order
// of the tests decides which fault is named when there are several.
bool Decoder::category(element value, Catalog &out)
{
    if (value.type() != element_type::OBJECT)
        return wrongType(catPath(), value, "an object");
    // As in run(), the last of a repeated key counts and unknown keys are ignored.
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
    // The one optional field: absent and null both leave `rep` empty, while any other type that is
    // not a string is refused.
    if (rep && rep->type() != element_type::STRING && rep->type() != element_type::NULL_VALUE)
        return wrongType(at(catPath(), "rep"), *rep, "a string");
    if (!icons)
        return missing(catPath(), "icons");
    if (icons->type() != element_type::ARRAY)
        return wrongType(at(catPath(), "icons"), *icons, "an array");

    Category cat;
    cat.id = fromUtf8(id->get_string().value_unsafe());
    if (const char *unfit = CatalogDecoding::unfitIdPart(cat.id))
        return fail(at(catPath(), "id"),
                    QStringLiteral("holds %1: \"%2\"").arg(QLatin1String(unfit), shown(cat.id)));
    cat.label = fromUtf8(label->get_string().value_unsafe());
    if (rep && rep->type() == element_type::STRING)
        cat.rep = fromUtf8(rep->get_string().value_unsafe());
    const simdjson::dom::array list = icons->get_array().value_unsafe();
    // place() in run() turns an index in the flat icon list back into a path with these counts, so
    // they must match the icons appended below.
    cat.count = qint64(list.size());
    // Taken before the move below empties `cat`. QString shares its data, so the icons of a
    // category hold one text between them.
    const QString categoryID = cat.id;
    // The category goes in ahead of its icons. If one of them fails, `out` is left half filled,
    // and run() drops it by returning no catalog.
    out.categories.append(std::move(cat));

    // Paths count icons within their category, so the counter starts again for each.
    m_icon = 0;
    for (element i : list) {
        if (!icon(i, categoryID, out))
            return false;
        ++m_icon;
    }
    return true;
}

// Relies on icon() having refused any value in the map that is not a string, and therefore tests
// nothing itself.
void Decoder::drawings(Icon &icon, simdjson::dom::object map)
{
    icon.svgs.reserve(qsizetype(map.size()));
    for (auto entry : map) {
        const std::string_view text = entry.value.get_string().value_unsafe();
        // A copy of its own, because the drawing must outlast the parser.
        QByteArray data(text.data(), qsizetype(text.size()));
        const QString &key = styleKey(entry.key);
        // A repeated key replaces the earlier drawing, as a map would.
        bool replaced = false;
        // The earlier entry keeps its position and takes the new data: "line-24" given twice
        // leaves one entry, holding the second drawing.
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

// The map's keys are views into the parsed document, so the map is usable only while the parser
// exists. The reference returned stays good as keys are added, because an unordered_map does not
// move its elements when it grows.
const QString &Decoder::styleKey(std::string_view key)
{
    auto it = m_keys.find(key);
    if (it == m_keys.end())
        it = m_keys.emplace(key, fromUtf8(key)).first;
    return it->second;
}

// Works on a local Icon and appends it only when every check has passed. Both the drawing entry
// and the icon itself are added at the very end.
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
    // The key is required, though its array may be empty. "svgs" may be absent or null, which
    // gives an icon without drawings.
    if (!keywords)
        return missing(iconPath(), "keywords");
    if (keywords->type() != element_type::ARRAY)
        return wrongType(at(iconPath(), "keywords"), *keywords, "an array");
    if (svgs && svgs->type() != element_type::OBJECT && svgs->type() != element_type::NULL_VALUE)
        return wrongType(at(iconPath(), "svgs"), *svgs, "an object");

    Icon icon;
    icon.name = fromUtf8(name->get_string().value_unsafe());
    // The same rule as for the category's id, since both parts are joined into the icon's id.
    if (const char *unfit = CatalogDecoding::unfitIdPart(icon.name))
        return fail(at(iconPath(), "name"),
                    QStringLiteral("holds %1: \"%2\"").arg(QLatin1String(unfit), shown(icon.name)));
    icon.categoryID = categoryID;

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
                return fail(
                    at(iconPath(), "svgs") + QStringLiteral("[\"") + fromUtf8(entry.key)
                        + QStringLiteral("\"]"),
                    QStringLiteral("is %1, not a string").arg(typeName(entry.value.type())));
        }
        // The size before the append is the index this icon is about to get, so nothing may be
        // appended to the list between here and the end of the method.
        m_drawings.push_back({out.icons.size(), map});
    }

    // Needs the name, category id and keywords in place: it builds the id and the search text from
    // them.
    CatalogDecoding::finishIcon(icon);
    out.icons.append(std::move(icon));
    return true;
}

// simdjson says what is wrong but not where; QJsonDocument reports an offset, so on a syntax
// error it is asked again for a position a person can find in an editor.
QString syntaxError(const char *data, size_t size, simdjson::error_code code)
{
    // White space alone ends here, as does a byte-order mark with nothing after it. A file of no
    // bytes is answered earlier, in decodeBuffer().
    if (code == simdjson::EMPTY)
        return QStringLiteral("The catalog file holds no JSON value");
    if (code == simdjson::UTF8_ERROR)
        return QStringLiteral("The catalog file is not valid UTF-8 text");
    QJsonParseError err{};
    // Wraps the bytes without copying them, which will do because `bytes` does not leave this
    // function.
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
    // Reached when simdjson refuses a text in which QJsonDocument finds no fault, so there is no
    // position to give.
    return QStringLiteral("The catalog file is not valid JSON: %1")
        .arg(QString::fromUtf8(simdjson::error_message(code)));
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t)
{
    // `i` is how far the text has been matched; digits() moves it over a run of digits and says
    // whether there was at least one.
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    // After a leading 0 no further digit is taken: "012" stops with `i` at 1 and fails the
    // comparison with the length at the end.
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// simdjson refuses, anywhere in the document, a number too large for a double (1e400) or an
// integer beyond 64 bits, although the text is valid JSON and the key may be one the catalog
// ignores. Each such number is written over with 1e308 of its sign, padded with spaces so that
// every offset stays: the strict rules then judge it only where the catalog reads a number,
// and there (a size) it "does not fit a signed 64-bit integer", as it does not. No value when
// the text has no such number.
std::optional<std::string> withHugeNumbersCapped(const char *data, size_t size)
{
    // Works on a copy, as the caller's bytes are not to be written to.
    std::string text(data, size);
    bool changed = false;
    bool inString = false;
    simdjson::dom::parser probe;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string and put
            // the scan out of step for the rest of the text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        // Outside strings a digit or minus can only start a number.
        size_t end = i;
        // Takes every character a number may contain, in any order. Something like "1-2" is thus
        // one token, which isJsonNumber() then refuses as a whole.
        while (end < size
               && ((text[end] >= '0' && text[end] <= '9') || text[end] == '-' || text[end] == '+'
                   || text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
            ++end;
        const std::string_view token(text.data() + i, end - i);
        // The shortest refused numbers are five characters ("1e309"); the shortest
        // replacement fits in them.
        simdjson::dom::element ignored;
        // The grammar is tested first so that a malformed number stays as written and is reported
        // as a syntax error. simdjson itself then decides whether the number is too large, so the
        // answer agrees with the main parse.
        if (token.size() >= 5 && isJsonNumber(token)
            && probe.parse(simdjson::padded_string(token)).get(ignored) == simdjson::NUMBER_ERROR) {
            const std::string_view capped = token[0] == '-' ? "-1e308" : "1e308";
            // "-1e4000" has seven characters and becomes "-1e308" and one space, so the length of
            // the text does not change.
            text.replace(i, token.size(),
                         std::string(capped) + std::string(token.size() - capped.size(), ' '));
            changed = true;
        }
        // The loop's own step then lands on `end`. The token holds at least the character at `i`,
        // so the scan cannot go backwards.
        i = end - 1;
    }
    // Covers a number error with another cause, such as "01"; decodeBuffer() then reports the
    // first parse's error.
    if (!changed)
        return std::nullopt;
    return text;
}

} // namespace

// With `padded` the caller vouches for simdjson's padding behind `size`; without it simdjson may
// make a padded copy. `parsed`, when given, runs once after a successful parse and before the
// Decoder starts, and is not called when the parse fails.
std::variant<Catalog, CatalogError> CatalogDecoding::decodeBuffer(
    const char *data, size_t size, bool padded, const std::function<void()> &parsed)
{
    if (size == 0)
        return CatalogError{CatalogError::Decode, QStringLiteral("The catalog file is empty")};
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not content.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        // Both change together, so the end of the text and any padding behind it stay where they
        // were.
        data += 3;
        size -= 3;
    }
    // Measured without the byte-order mark; exactly maxBytes is still accepted.
    if (size > maxBytes)
        return CatalogError{CatalogError::Decode, tooLarge(size)};
    simdjson::dom::parser parser;
    element root;
    auto code = parser.parse(data, size, !padded).get(root);
    // Declared outside the branch because `data` may point into it when syntaxError() reads the
    // text below.
    std::optional<std::string> capped;
    // The scan for huge numbers runs only after this error, so other files do not pay for it.
    // `size` still holds afterwards, as the capped text is equally long.
    if (code == simdjson::NUMBER_ERROR && (capped = withHugeNumbersCapped(data, size))) {
        data = capped->data();
        code = parser.parse(*capped).get(root);
    }
    if (code != simdjson::SUCCESS)
        return CatalogError{CatalogError::Decode, syntaxError(data, size, code)};
    // Nothing below reads `data` again: simdjson's tree keeps its own copy of the strings.
    if (parsed)
        parsed();
    Decoder decoder;
    if (auto catalog = decoder.run(root))
        return std::move(*catalog);
    return CatalogError{CatalogError::Decode, decoder.error};
}

// For category "arrows", name "arrow-left" and keyword "Back" the id is "arrows/arrow-left" and
// the search text "arrow left back".
void CatalogDecoding::finishIcon(Icon &icon)
{
    icon.id = icon.categoryID + QLatin1Char('/') + icon.name;
    // One allocation: search text and the icon's other small strings stay close together.
    qsizetype length = icon.name.size();
    for (const QString &w : std::as_const(icon.keywords))
        length += 1 + w.size();
    QString search;
    search.reserve(length);
    search += icon.name;
    // Done before the keywords are added, so only the hyphens of the name become spaces; those in
    // keywords stay.
    search.replace(QLatin1Char('-'), QLatin1Char(' '));
    for (const QString &w : std::as_const(icon.keywords)) {
        search += QLatin1Char(' ');
        search += w;
    }
    icon.searchText = std::move(search).toLower();
}

// Returns null for a fitting text, an empty one included. A "/" is refused because it joins the
// two parts of an id: "a/b" with "c" and "a" with "b/c" would both give "a/b/c". A NUL is reported
// ahead of anything else; otherwise the first unfit character decides.
const char *CatalogDecoding::unfitIdPart(QStringView text)
{
    const char *unfit = nullptr;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return "a NUL";
        if (u == u'/')
            unfit = unfit ? unfit : "a \"/\"";
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            unfit = unfit ? unfit : "a control character";
    }
    return unfit;
}

// Finds the first icon whose id has occurred before and returns the earlier index, then the later
// one.
std::optional<std::pair<qsizetype, qsizetype>> CatalogDecoding::sharedId(const QList<Icon> &icons)
{
    // The keys are views of the icons' own ids, which spares a copy of each; the list must not
    // change while the table is in use.
    QHash<QStringView, qsizetype> first;
    first.reserve(icons.size());
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const auto it = first.constFind(QStringView(icons[i].id));
        if (it != first.constEnd())
            return std::pair{it.value(), i};
        first.insert(QStringView(icons[i].id), i);
    }
    return std::nullopt;
}

void CatalogDecoding::packSearchTexts(QList<Icon> &icons)
{
    // This sum must cover exactly the texts that are sliced below. One sliced but not counted
    // would be written past the end of the block.
    qsizetype total = 0;
    for (const Icon &icon : std::as_const(icons)) {
        total += icon.searchText.size() + icon.name.size() + icon.id.size();
        for (const QString &w : icon.keywords)
            total += w.size();
    }
    if (total == 0)
        return;
    QString all(total, Qt::Uninitialized);
    QString::DataPointer &whole = all.data_ptr();
    char16_t *at = whole.data();
    // Copies a text to the next free place and makes the QString refer to it there. No NUL follows
    // a slice, only the next text, so constData() must be read together with size().
    const auto slice = [&](QString &text) {
        const qsizetype n = text.size();
        std::memcpy(at, text.constData(), size_t(n) * sizeof(char16_t));
        // Counted by hand, since a DataPointer built from a header takes no reference of its own.
        // Without it the block would be freed while texts still point into it; with it the block
        // lives until the last of them is gone.
        whole.d_ptr()->ref();
        text = QString(QString::DataPointer(whole.d_ptr(), at, n));
        at += n;
    };
    // Each search text with its name (the search ranks a match by its name) back to back; then
    // the ids and keywords, small and each its own allocation before.
    for (Icon &icon : icons) {
        slice(icon.searchText);
        slice(icon.name);
    }
    for (Icon &icon : icons) {
        slice(icon.id);
        for (QString &w : icon.keywords)
            slice(w);
    }
}

size_t CatalogDecoding::workersFor(size_t bytes)
{
    // The cores this process may run on (its affinity), not all the machine has.
    const size_t cores = size_t(std::max(1, QThread::idealThreadCount()));
    // One worker for each full 32 MiB, at least 1 and at most 8 or the number of cores. On 16
    // cores 10 MiB gives 1, 100 MiB gives 3 and 1 GiB gives 8.
    return std::clamp<size_t>(bytes / (size_t(32) << 20), 1, std::min<size_t>(cores, 8));
}

// Runs `work` once for each part and returns when all have ended. Part 0 runs on the calling
// thread, so a single part starts no thread and zero parts do nothing. `work` must bear being
// called for different parts at the same time.
void CatalogDecoding::inParallel(size_t parts, const std::function<void(size_t)> &work)
{
    // What a part throws (memory running out) is thrown again here, as if one thread had done
    // it all, instead of ending the process from a thread of its own.
    std::vector<std::exception_ptr> thrown(parts);
    // Each part writes only to its own slot, so no lock is needed.
    const auto run = [&](size_t part) {
        try {
            work(part);
        } catch (...) {
            thrown[part] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    // Room is made before any thread starts: growing the list later could throw, and destroying a
    // std::thread that has not been joined ends the process.
    threads.reserve(parts);
    for (size_t part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error &) {
            // When the system gives no further thread, the part is done here at once, before the
            // next is started.
            run(part);
        }
    }
    if (parts > 0)
        run(0);
    // Every thread is joined before anything is thrown, as they use `thrown` and `work` by
    // reference.
    for (std::thread &t : threads)
        t.join();
    // If several parts threw, the one with the lowest number is passed on and the others are
    // dropped.
    for (const std::exception_ptr &e : thrown)
        if (e)
            std::rethrow_exception(e);
}

QString CatalogDecoding::tooLarge(quint64 bytes)
{
    return QStringLiteral(
               "The catalog file is too large: %1 bytes, more than the %2 the decoder can read")
        .arg(bytes)
        .arg(quint64(maxBytes));
}

std::variant<Catalog, CatalogError> Catalog::decode(const QByteArray &json)
{
    // A private copy with room for the padding goes through the fast path; the strict decoder
    // reads the caller's bytes whenever that declines.
    if (!json.isEmpty()) {
        QByteArray copy(json.size() + qsizetype(simdjson::SIMDJSON_PADDING), Qt::Uninitialized);
        std::memcpy(copy.data(), json.constData(), size_t(json.size()));
        std::memset(copy.data() + json.size(), 0, simdjson::SIMDJSON_PADDING);
        // Shrinks only the size; the zeroed padding stays allocated behind the text.
        copy.resize(json.size());
        if (std::optional<Catalog> fast = CatalogDecoding::decodeInPlace(copy))
            return std::move(*fast);
    }
    // Empty input comes straight here for its error message. The caller's bytes promise no
    // padding, hence false.
    return CatalogDecoding::decodeBuffer(json.constData(), size_t(json.size()), false);
}
