// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks how an icon's name and SVG text become component source, first the single text steps and
// then the finished output. The step tests each loop over a table of input and expected text,
// written as UTF-16 literals where non-ASCII matters and compared as UTF-8 so that a failure
// prints readably. The last suite takes one CodeCase per run and compares both the extension and
// the whole text, so a change of a single space in a wrapper fails it. This pair of texts serves
// the stem table and, with attribute text in place of names, the camel-case table.
struct PascalCase {
    const char16_t *name;
    const char16_t *stem;
};

TEST(CodeFormatPascal, SplitsCapitalisesAndFilters)
{
    // Hyphens and underscores separate words, while other symbols are dropped without starting a
    // new one: "chevron_down-2" gives ChevronDown2, but "a.b c!" gives Abc. Only the first
    // character of a word is changed, and a name made of separators alone gives an empty stem.
    const PascalCase cases[] = {
        {u"arrow-left", u"ArrowLeft"},
        {u"chevron_down-2", u"ChevronDown2"},
        {u"x--y", u"XY"},
        {u"--__-", u""},
        {u"a.b c!", u"Abc"},
        {u"\u00df-x", u"SSX"}, // full case mapping
        {u"\u00fcber-stra\u00dfe", u"\u00dcberStra\u00dfe"},
        {u"e\u0301cole", u"E\u0301cole"}, // combining mark stays with its letter
        {u"\u0301x", u"x"},               // a leading mark is the first character; it goes
        {u"\u0663d-\U0001D7D9", u"\u0663d\U0001D7D9"}, // digits of any script
        {u"\U00010428-b", u"\U00010400B"},             // upper-casing outside the BMP
        {u"\U0001F600-smile", u"Smile"},
        {u"2fa", u"2fa"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodeFormats::pascal(QString::fromUtf16(c.name)).toStdString(),
                  QString::fromUtf16(c.stem).toStdString())
            << QString::fromUtf16(c.name).toStdString();
}

// Component names are ASCII identifiers whatever the icon is called; catalog names keep theirs.
TEST(CodeFormatComponentName, IsAlwaysAnAsciiIdentifier)
{
    // The stem is reduced to ASCII and gets the suffix Icon. "3d-cube" has the stem 3dCube, which
    // starts with a digit, so Icon goes in front as well: Icon3dCubeIcon. An empty stem is
    // replaced by Icon, which gives IconIcon. Here "über-straße" becomes UberStrasse, whereas
    // pascal() keeps the ü and the ß.
    const struct {
        const char16_t *name;
        const char *component;
    } cases[] = {
        {u"bell", "BellIcon"},
        {u"arrow-left", "ArrowLeftIcon"},
        {u"3d-cube", "Icon3dCubeIcon"},
        {u"", "IconIcon"},
        {u"ⸯ", "IconIcon"}, // a letter no identifier may start with
        {u"ⸯbell", "BellIcon"},
        {u"𝟘math", "Icon0mathIcon"}, // a digit outside ASCII, then the rule for digits
        {u"٣d", "Icon3dIcon"},
        {u"über-straße", "UberStrasseIcon"},
        {u"école", "EcoleIcon"},
        {u"𐐨-b", "BIcon"}, // no ASCII base: dropped
        {u"æon-łódź", "AEonLodzIcon"},
        {u"x{...alert(1)}y", "Xalert1yIcon"},
    };
    // Checks the rule apart from the expected text, so a table row that itself expects a bad
    // identifier still fails.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    for (const auto &c : cases) {
        const QString component = CodeFormats::componentName(QString::fromUtf16(c.name));
        EXPECT_EQ(component.toStdString(), c.component) << QString::fromUtf16(c.name).toStdString();
        EXPECT_TRUE(identifier.match(component).hasMatch()) << component.toStdString();
    }
}

TEST(CodeFormatCamel, JoinsLowercaseWordsAcrossHyphens)
{
    // A hyphen goes only when an ASCII lowercase letter stands on both sides, which leaves path
    // data such as "l-2-3" and "x-1" alone. In "a-b-c" the b is used up by the first join and
    // cannot also be the left side of the next, so the result is "aB-c".
    const PascalCase cases[] = {
        {u"stroke-width=\"2\" stroke-linecap fill-opacity",
         u"strokeWidth=\"2\" strokeLinecap fillOpacity"},
        {u"d=\"M10-5 l-2-3 x-1\"", u"d=\"M10-5 l-2-3 x-1\""},
        {u"a-b-c", u"aB-c"},
        {u"Ab-c -a a- a-B", u"AbC -a a- a-B"},
        {u"data-\u00e9 \u00e9t\u00e9-x", u"data-\u00e9 \u00e9t\u00e9-x"},
        {u"", u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodeFormats::camelAttrs(QString::fromUtf16(c.name)).toStdString(),
                  QString::fromUtf16(c.stem).toStdString());
}

// Has hyphenated attributes on the root, a group and a path, both ways of closing an element, and
// a minus sign in the path data that must survive the renaming of attributes.
const QString bell = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" stroke-width=\"1.5\">"
    "<g stroke-linecap=\"square\"><path class=\"secondary\" fill-opacity=\"0.3\" d=\"M4-2\"/>"
    "<circle cx=\"1\"></circle><rect x=\"1\"/></g></svg>");

// The name and svg go in; ext, without a dot, and text are what must come out.
struct CodeCase {
    const char *what;
    CodeFormat format;
    const char16_t *name;
    QString svg;
    const char *ext;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodeCase. Without it a failing case is shown as raw bytes and not by its description.
void PrintTo(const CodeCase &c, std::ostream *os)
{
    *os << c.what;
}

// Empty on purpose: it only ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class Code : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Code, WrapsTheSvg)
{
    const CodeCase &c = GetParam();
    const CodeFormats::Code out = CodeFormats::code(c.format, QString::fromUtf16(c.name), c.svg,
                                                    StyleSettings());
    EXPECT_EQ(out.ext.toStdString(), c.ext);
    EXPECT_EQ(out.text.toStdString(), c.text.toStdString());
}

// The props or $attrs go in after "<svg " with its space: "<svg />" becomes "<svg {...props} />",
// while "<svg/>" passes through without them. In the vue row, mid(5) cuts those five characters
// off bell so that v-bind can stand first. In the xmlns row both declarations go along with the
// white space before them, which leaves "<svg b=\"1\">" for the props to enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Code,
    ::testing::Values(
        CodeCase{"svg unchanged", CodeFormat::Svg, u"bell", bell, "svg", bell},
        CodeCase{
            "react", CodeFormat::React, u"bell", bell, "jsx",
            QStringLiteral(
                "export const BellIcon = (props) => (\n"
                "  <svg {...props} xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" "
                "strokeWidth=\"1.5\"><g strokeLinecap=\"square\"><path className=\"secondary\" "
                "fillOpacity=\"0.3\" d=\"M4-2\"/><circle cx=\"1\"></circle><rect x=\"1\"/></g></svg>\n"
                ");\n")},
        CodeCase{
            "react native", CodeFormat::ReactNative, u"bell", bell, "jsx",
            QStringLiteral("import Svg, { Path, Circle, Rect, G } from 'react-native-svg';\n"
                           "export const BellIcon = (props) => (\n"
                           "  <Svg {...props} viewBox=\"0 0 24 24\" strokeWidth=\"1.5\"><G "
                           "strokeLinecap=\"square\"><Path class=\"secondary\" fillOpacity=\"0.3\" "
                           "d=\"M4-2\"/><Circle cx=\"1\"></circle><Rect x=\"1\"/></G></Svg>\n"
                           ");\n")},
        CodeCase{"vue", CodeFormat::Vue, u"bell", bell, "vue",
                 QStringLiteral("<template>\n  <svg v-bind=\"$attrs\" ") + bell.mid(5)
                     + QStringLiteral("\n</template>\n")},
        CodeCase{"name of symbols only", CodeFormat::React, u"-_.!", QStringLiteral("<svg/>"),
                 "jsx", QStringLiteral("export const IconIcon = (props) => (\n  <svg/>\n);\n")},
        CodeCase{
            "digits kept", CodeFormat::React, u"chevron-2", QStringLiteral("<svg />"), "jsx",
            QStringLiteral("export const Chevron2Icon = (props) => (\n  <svg {...props} />\n);\n")},
        CodeCase{"leading digit still an identifier", CodeFormat::ReactNative, u"3d-cube",
                 QStringLiteral("<svg />"), "jsx",
                 QStringLiteral(
                     "import Svg, { Path, Circle, Rect, G } from 'react-native-svg';\n"
                     "export const Icon3dCubeIcon = (props) => (\n  <Svg {...props} />\n);\n")},
        CodeCase{"xmlns and the white space before it go, all of them", CodeFormat::ReactNative,
                 u"a", QStringLiteral("<svg\n  xmlns=\"a\" b=\"1\"xmlns=\"c\"></svg>"), "jsx",
                 QStringLiteral(
                     "import Svg, { Path, Circle, Rect, G } from 'react-native-svg';\n"
                     "export const AIcon = (props) => (\n  <Svg {...props} b=\"1\"></Svg>\n);\n")},
        CodeCase{"vue without a root start tag", CodeFormat::Vue, u"a", QStringLiteral("<svg/>"),
                 "vue", QStringLiteral("<template>\n  <svg/>\n</template>\n")}));

} // namespace
