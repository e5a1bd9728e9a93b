// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "catalog/Catalog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Exercises Catalog::decode on JSON held in memory: which documents it refuses and in what words,
// what it tolerates, and how it builds the icon list. Two tables drive most of the checks. A
// failure row pairs a document with a piece of the expected description, and an accepted row pairs
// one with a callback that inspects the decoded catalog. The wrapping helpers place a fragment at
// a known index of a complete document, so the path in an error message can be predicted. The
// single tests at the end cover derived fields, icon identity, repeated keys and the placeholder.
Catalog decodeOk(const QByteArray &json)
{
    auto result = Catalog::decode(json);
    // ADD_FAILURE records the failure without returning. The ASSERT macros would not compile here,
    // since they need a function returning void.
    if (auto *e = std::get_if<CatalogError>(&result))
        ADD_FAILURE() << "unexpected error: " << e->description.toStdString();
    // After an error the caller goes on with an empty catalog, so callers must assert a list's
    // size before indexing into it.
    return std::holds_alternative<Catalog>(result) ? std::get<Catalog>(result) : Catalog{};
}

// Wraps one icon object into an otherwise valid document.
QByteArray withIcon(const QByteArray &icon)
{
    // The good icon "ok" takes index 0 and the icon under test index 1, so messages must say
    // categories[0].icons[1]. A decoder that reported index 0 for everything would be caught.
    return R"({"sizes":[24],"categories":[{"id":"c","label":"C","icons":[{"name":"ok","keywords":[]},)"
           + icon + "]}]}";
}
QByteArray withCategory(const QByteArray &category)
{
    // As with icons, a valid category comes first and the tested one is categories[1]. The
    // argument has to be a single JSON value, as the closing brackets are added here.
    return R"({"sizes":[24],"categories":[{"id":"a","label":"A","icons":[]},)" + category + "]}";
}
QByteArray withSizes(const QByteArray &sizes)
{
    // The text goes in verbatim and brings its own brackets, which lets rows put something other
    // than an array there, such as null or a quoted string.
    return R"({"categories":[],"sizes":)" + sizes + "}";
}

// One refused document. The name also becomes part of the test's name, so it has to stay unique
// after the name generator below has replaced its punctuation.
struct FailureCase {
    const char *name;
    QByteArray json;
    const char *says; // part of the description a person would act on
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// output instead of a dump of the struct's bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

// Carries nothing but the parameter. A class of its own gives these rows their own suite and
// parameter type.
class DecodeFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(DecodeFailure, FailsWholeDocumentWithReadableDescription)
{
    // The reference is to the parameter GoogleTest keeps for the running test, so the row is not
    // copied.
    const FailureCase &c = GetParam();
    auto result = Catalog::decode(c.json);
    // Has to be fatal: std::get on the other alternative would throw std::bad_variant_access and
    // hide which row went wrong.
    ASSERT_TRUE(std::holds_alternative<CatalogError>(result)) << c.name;
    const CatalogError &e = std::get<CatalogError>(result);
    EXPECT_EQ(e.kind, CatalogError::Decode);
    // Only a fragment is matched, case-sensitively, so wording around it may change while the path
    // and the type named in the row stay fixed.
    EXPECT_TRUE(e.description.contains(QString::fromUtf8(c.says)))
        << "description: " << e.description.toStdString() << "\nexpected to contain: " << c.says;
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, DecodeFailure,
    testing::Values(
        FailureCase{"empty", "", "empty"}, FailureCase{"whitespace", "  \n ", "no JSON value"},
        FailureCase{"truncated", "{\"sizes\": [16,\n  20", "line 2"},
        FailureCase{"trailing garbage", R"({"sizes":[],"categories":[]} x)", "not valid JSON"},
        FailureCase{"bad utf8", "{\"sizes\":[],\"categories\":[],\"x\":\"\xff\"}", "UTF-8"},
        FailureCase{"top level array", "[]", "is an array, not an object"},
        FailureCase{"top level string", "\"catalog\"", "is a string, not an object"},
        FailureCase{"no sizes", R"({"categories":[]})", "has no \"sizes\""},
        FailureCase{"no categories", R"({"sizes":[]})", "has no \"categories\""},
        FailureCase{"keys are case-sensitive", R"({"Sizes":[],"categories":[]})",
                    "has no \"sizes\""},
        FailureCase{"sizes not array", withSizes(R"("16")"), "sizes is a string, not an array"},
        FailureCase{"sizes null", withSizes("null"), "sizes is null, not an array"},
        FailureCase{"size string", withSizes(R"([16,"20"])"),
                    "sizes[1] is a string, not an integer"},
        FailureCase{"size null", withSizes("[null]"), "sizes[0] is null, not an integer"},
        FailureCase{"size fraction", withSizes("[24.5]"), "sizes[0] is not an integer"},
        FailureCase{"size huge double", withSizes("[16,1e300]"),
                    "sizes[1] does not fit a signed 64-bit integer"},
        FailureCase{"size 2^63", withSizes("[9223372036854775808]"), "sizes[0] does not fit"},
        FailureCase{"size beyond 64 bits", withSizes("[123456789012345678901234567890]"),
                    "sizes[0] does not fit"},
        FailureCase{"size overflowing double", withSizes("[1e999]"),
                    "sizes[0] does not fit a signed 64-bit integer"},
        FailureCase{"size overflowing negative", withSizes("[16,-1e999]"),
                    "sizes[1] does not fit a signed 64-bit integer"},
        FailureCase{"overflowing number where a string belongs",
                    withIcon(R"({"name":1e400,"keywords":[]})"),
                    "categories[0].icons[1].name is a number, not a string"},
        // A syntax error after such a number is still found where it is (as after 1e300).
        FailureCase{"syntax error after an overflowing number", "{\"x\":1e400,\n\"sizes\":[16,,]}",
                    "illegal value at line 2, column 14"},
        FailureCase{"malformed long number", withSizes("[1.2.3e400]"), "not valid JSON"},
        FailureCase{"size 2^63 as double", withSizes("[9223372036854775808.0]"),
                    "sizes[0] does not fit"},
        FailureCase{"size below int64", withSizes("[-9223372036854777856.0]"),
                    "sizes[0] does not fit"},
        FailureCase{"size bool", withSizes("[true]"), "sizes[0] is a Boolean, not an integer"},
        FailureCase{"categories object", R"({"sizes":[],"categories":{}})",
                    "categories is an object, not an array"},
        FailureCase{"category not object", withCategory("3"),
                    "categories[1] is a number, not an object"},
        FailureCase{"category no id", withCategory(R"({"label":"B","icons":[]})"),
                    "categories[1] has no \"id\""},
        FailureCase{"category id number", withCategory(R"({"id":2,"label":"B","icons":[]})"),
                    "categories[1].id is a number, not a string"},
        FailureCase{"category id null", withCategory(R"({"id":null,"label":"B","icons":[]})"),
                    "categories[1].id is null, not a string"},
        FailureCase{"category no label", withCategory(R"({"id":"b","icons":[]})"),
                    "categories[1] has no \"label\""},
        FailureCase{"category rep number",
                    withCategory(R"({"id":"b","label":"B","rep":1,"icons":[]})"),
                    "categories[1].rep is a number, not a string"},
        FailureCase{"category no icons", withCategory(R"({"id":"b","label":"B"})"),
                    "categories[1] has no \"icons\""},
        FailureCase{"category icons null", withCategory(R"({"id":"b","label":"B","icons":null})"),
                    "categories[1].icons is null, not an array"},
        FailureCase{"icon not object", withIcon("[]"),
                    "categories[0].icons[1] is an array, not an object"},
        FailureCase{"icon no name", withIcon(R"({"keywords":[]})"),
                    "categories[0].icons[1] has no \"name\""},
        FailureCase{"icon name number", withIcon(R"({"name":5,"keywords":[]})"),
                    "categories[0].icons[1].name is a number, not a string"},
        FailureCase{"icon no keywords", withIcon(R"({"name":"x"})"),
                    "categories[0].icons[1] has no \"keywords\""},
        FailureCase{"icon keywords null", withIcon(R"({"name":"x","keywords":null})"),
                    "categories[0].icons[1].keywords is null, not an array"},
        FailureCase{"keyword not string", withIcon(R"({"name":"x","keywords":["a",7]})"),
                    "categories[0].icons[1].keywords[1] is a number, not a string"},
        FailureCase{"svgs array", withIcon(R"({"name":"x","keywords":[],"svgs":[]})"),
                    "categories[0].icons[1].svgs is an array, not an object"},
        FailureCase{
            "svg not string",
            withIcon(R"({"name":"x","keywords":[],"svgs":{"line-24":"<svg/>","solid-24":1}})"),
            "categories[0].icons[1].svgs[\"solid-24\"] is a number, not a string"},
        FailureCase{"svg null", withIcon(R"({"name":"x","keywords":[],"svgs":{"line-24":null}})"),
                    "svgs[\"line-24\"] is null, not a string"}),
    [](const testing::TestParamInfo<FailureCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameterised test name and
        // aborts on duplicates. "size 2^63" becomes size_2_63 and "size 2^63 as double" becomes
        // size_2_63_as_double, so the two stay distinct.
        std::string n = info.param.name;
        // isalnum is undefined for negative values other than EOF, and plain char may be signed,
        // hence the cast in the loop.
        for (char &ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// One document that must load. The callback does the checking, as each row looks at different
// parts of the catalog.
struct AcceptedCase {
    const char *name;
    QByteArray json;
    // Returns void so that the ASSERT macros can be used inside. A fatal one leaves the callback
    // only, not the calling test.
    std::function<void(const Catalog &)> check;
};

void PrintTo(const AcceptedCase &c, std::ostream *os)
{
    *os << c.name;
}

// Separate from the failure fixture because a parameterised fixture has one parameter type.
class DecodeAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(DecodeAccepted, Loads)
{
    const Catalog c = decodeOk(GetParam().json);
    // Runs even when decoding failed, then with the empty catalog from decodeOk. Callbacks that
    // index therefore assert the size first.
    GetParam().check(c);
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, DecodeAccepted,
    testing::Values(
        AcceptedCase{"empty catalog", R"({"sizes":[],"categories":[]})",
                     [](const Catalog &c) {
                         EXPECT_TRUE(c.sizes.isEmpty());
                         EXPECT_TRUE(c.categories.isEmpty());
                         EXPECT_TRUE(c.icons.isEmpty());
                     }},
        AcceptedCase{
            "unknown keys ignored, any order",
            R"({"version":{"a":[1,2]},"categories":[{"icons":[],"extra":null,"label":"L","id":"i"}],"sizes":[20,16]})",
            [](const Catalog &c) {
                // Guards the index in the next check against an empty list.
                ASSERT_EQ(c.categories.size(), 1);
                // The 0 is the icon count of "icons":[], and the missing "rep" gives nullopt. That
                // "icons" comes before "id" in the object must make no difference.
                EXPECT_EQ(c.categories[0], (Category{"i", "L", 0, std::nullopt}));
                // Sizes stay in document order: 20 before 16, not sorted.
                EXPECT_EQ(c.sizes, (QList<qint64>{20, 16}));
            }},
        AcceptedCase{
            "rep null and absent",
            R"({"sizes":[],"categories":[{"id":"a","label":"A","rep":null,"icons":[]},{"id":"b","label":"B","icons":[]},{"id":"c","label":"C","rep":"x","icons":[]}]})",
            [](const Catalog &c) {
                ASSERT_EQ(c.categories.size(), 3);
                // An explicit null for "rep" counts as absent, unlike a null "id", which is
                // refused in the failure table.
                EXPECT_FALSE(c.categories[0].rep);
                EXPECT_FALSE(c.categories[1].rep);
                // The third category shows that a real value still arrives, so the two checks
                // above cannot pass merely because the key is never read.
                EXPECT_EQ(c.categories[2].rep, QStringLiteral("x"));
            }},
        AcceptedCase{"svgs null and absent", withIcon(R"({"name":"n","keywords":[],"svgs":null})"),
                     [](const Catalog &c) {
                         // Icon 0 is the helper's "ok", which has no "svgs" key, and icon 1 has it
                         // as null, so the loop covers both forms.
                         ASSERT_EQ(c.icons.size(), 2);
                         for (const Icon &i : c.icons) {
                             EXPECT_TRUE(i.svgs.isEmpty());
                             for (IconStyle s : IconStyles::all)
                                 EXPECT_FALSE(i.svg(s, 24));
                         }
                     }},
        AcceptedCase{"integral sizes at the edges",
                     withSizes("[24.0, -0.0, 9223372036854775807, -9223372036854775808, 1e2]"),
                     [](const Catalog &c) {
                         // Integral doubles count as integers: 24.0 gives 24, -0.0 gives 0 and 1e2
                         // gives 100. The two limits must not pass through a double, since
                         // 9223372036854775807 would round up to 2^63 and no longer fit.
                         EXPECT_EQ(c.sizes,
                                   (QList<qint64>{24, 0, std::numeric_limits<qint64>::max(),
                                                  std::numeric_limits<qint64>::min(), 100}));
                     }},
        AcceptedCase{"byte order mark",
                     "\xEF\xBB\xBF"
                     R"({"sizes":[16],"categories":[]})",
                     [](const Catalog &c) { EXPECT_EQ(c.sizes, QList<qint64>{16}); }},
        AcceptedCase{
            "huge integer under an ignored key",
            R"({"build":123456789012345678901234567890,"sizes":[20],"categories":[{"id":"a","label":"A","icons":[{"name":"n","keywords":["k"],"svgs":{"line-20":"<svg/>"}}]}]})",
            [](const Catalog &c) {
                // The 30-digit number under "build" must not disturb what follows it: sizes, icon
                // and drawing are all still read.
                EXPECT_EQ(c.sizes, QList<qint64>{20});
                ASSERT_EQ(c.icons.size(), 1);
                EXPECT_EQ(c.icons[0].svg(IconStyle::Line, 20), QStringLiteral("<svg/>"));
            }},
        // Valid JSON that simdjson's parser refuses (beyond a double, beyond 64 bits): ignored
        // like every value under a key the catalog does not read.
        AcceptedCase{
            "out-of-range numbers under ignored keys",
            R"({"build":1e400,"sizes":[20],"extra":[-1e400,{"n":18446744073709551616}],)"
            R"("categories":[{"id":"a","label":"A","w":-9223372036854775809,"icons":[)"
            R"({"name":"n","keywords":["1e400"],"size":1.7976931348623159e308,"svgs":{"line-20":"<svg a=\"1e400\"/>"}}]}]})",
            [](const Catalog &c) {
                // The ignored values lie just outside the ranges: 18446744073709551616 is 2^64,
                // -9223372036854775809 is one below the signed minimum, and 1.7976931348623159e308
                // exceeds the largest double.
                EXPECT_EQ(c.sizes, QList<qint64>{20});
                ASSERT_EQ(c.icons.size(), 1);
                // Here 1e400 is text inside a string. Handling of oversized numbers must leave
                // strings alone, and also those with escaped quotes around the digits, as in the
                // drawing below.
                EXPECT_EQ(c.icons[0].keywords, QStringList{QStringLiteral("1e400")});
                EXPECT_EQ(c.icons[0].svg(IconStyle::Line, 20),
                          QStringLiteral("<svg a=\"1e400\"/>"));
            }},
        AcceptedCase{"empty icons list counts zero",
                     R"({"sizes":[16],"categories":[{"id":"e","label":"E","icons":[]}]})",
                     [](const Catalog &c) {
                         ASSERT_EQ(c.categories.size(), 1);
                         // A category without icons is kept with count 0 rather than dropped.
                         EXPECT_EQ(c.categories[0].count, 0);
                         EXPECT_TRUE(c.icons.isEmpty());
                     }}),
    [](const testing::TestParamInfo<AcceptedCase> &info) {
        // Same mapping as for the failure rows; the comma and the space in "unknown keys ignored,
        // any order" each turn into an underscore.
        std::string n = info.param.name;
        for (char &ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(CatalogBuild, FlattensCategoriesAndDerivesIconFields)
{
    const Catalog c = decodeOk(R"({"sizes":[16,24],"categories":[
        {"id":"nav","label":"Navigation","icons":[
            {"name":"arrow-up","keywords":["Upload","north"],"svgs":{"line-24":"<svg a=\"1\"/>","solid-16":"<svg \u00e9/>"}},
            {"name":"Bell-Ring","keywords":[]}]},
        {"id":"b","label":"B","icons":[{"name":"bell","keywords":[]}]},
        {"id":"c","label":"C","icons":[{"name":"bell","keywords":[]}]}]})");
    ASSERT_EQ(c.categories.size(), 3);
    EXPECT_EQ(c.categories[0].count, 2);
    EXPECT_EQ(c.categories[1].count, 1);
    // Icons of all categories share one flat list in document order: 2 + 1 + 1 = 4.
    ASSERT_EQ(c.icons.size(), 4);

    const Icon &up = c.icons[0];
    // The id is the category's id, a slash and the icon's name.
    EXPECT_EQ(up.id, QStringLiteral("nav/arrow-up"));
    EXPECT_EQ(up.categoryID, QStringLiteral("nav"));
    EXPECT_EQ(up.keywords, (QStringList{"Upload", "north"}));
    // Built from the name and then the keywords, lower-cased, with the hyphen turned into a space.
    // The keywords themselves keep their case, as the check above shows.
    EXPECT_EQ(up.searchText, QStringLiteral("arrow up upload north"));
    EXPECT_EQ(up.svg(IconStyle::Line, 24), QStringLiteral("<svg a=\"1\"/>"));
    EXPECT_EQ(up.svg(IconStyle::Solid, 16), QString::fromUtf8("<svg \xc3\xa9/>"));
    // No fallback to another size or style: line exists at 24 and solid at 16, but line at 16 was
    // not in the document.
    EXPECT_FALSE(up.svg(IconStyle::Line, 16));
    ASSERT_EQ(up.svgs.size(), 2);
    EXPECT_EQ(up.svgs[0].first, QStringLiteral("line-24")); // file order

    EXPECT_EQ(c.icons[1].name, QStringLiteral("Bell-Ring"));
    // With no keywords the text is the name alone, without a trailing space.
    EXPECT_EQ(c.icons[1].searchText, QStringLiteral("bell ring"));

    // An icon is its id: other fields aside, equal; the same name in another category differs.
    Icon other = c.icons[2];
    other.keywords = QStringList{QStringLiteral("x")};
    EXPECT_EQ(other, c.icons[2]);
    // Equal icons must hash alike, or hashed containers would miss them. The hash must therefore
    // not take in the keywords changed above.
    EXPECT_EQ(qHash(other), qHash(c.icons[2]));
    EXPECT_NE(c.icons[2], c.icons[3]);
    EXPECT_EQ(c.icons[3].id, QStringLiteral("c/bell"));

    // The same name twice in one category would be one id for two icons: refused, naming both.
    const auto twice = Catalog::decode(
        R"({"sizes":[24],"categories":[{"id":"b","label":"B","icons":[
        {"name":"bell","keywords":[]},{"name":"bell","keywords":["x"]}]}]})");
    ASSERT_TRUE(std::holds_alternative<CatalogError>(twice));
    // The later icon is the one reported, followed by the id and the place where it was first
    // used.
    EXPECT_EQ(std::get<CatalogError>(twice).description,
              QStringLiteral(
                  R"(categories[0].icons[1] has the id "b/bell" of categories[0].icons[0])"));
}

TEST(CatalogBuild, RepeatedDrawingKeyKeepsTheLast)
{
    const Catalog c = decodeOk(
        withIcon(R"({"name":"x","keywords":[],"svgs":{"line-24":"old","line-24":"new"}})"));
    ASSERT_EQ(c.icons.size(), 2);
    // The second "line-24" replaces the first entry instead of adding another, so the list and the
    // lookup cannot disagree.
    EXPECT_EQ(c.icons[1].svgs.size(), 1);
    EXPECT_EQ(c.icons[1].svg(IconStyle::Line, 24), QStringLiteral("new"));
}

TEST(CatalogBuild, PlaceholderHasDefaultSizesOnly)
{
    const Catalog p = Catalog::placeholder();
    EXPECT_TRUE(p.categories.isEmpty());
    EXPECT_TRUE(p.icons.isEmpty());
    // The placeholder offers sizes although it holds no icons.
    EXPECT_EQ(p.sizes, (QList<qint64>{16, 20, 24}));
}

} // namespace
