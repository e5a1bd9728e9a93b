// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/CodeFormat.h"

#include "render/ComponentCode.h"
#include "render/IconStyling.h"

#include <QChar>
#include <QSet>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace CodeFormats {

namespace {

// Turns an icon's finished SVG text into one of the export formats and derives the component names
// those formats use. A request enters through code, which finds the format's row in one table and
// calls the conversion stored there. Some conversions edit the text by search and replace, after
// ComponentCode::guarded has filtered it where it becomes a component; others hand it to
// ComponentCode to be parsed and rewritten. Names pass through pascal, then componentName; icons
// going out together get theirs from uniqueComponentNames, and the caller passes each to the
// longer overload of code.
bool isLower(QChar c)
{
    // ASCII only, like the [a-z] of a pattern; QChar::isLower would take accented letters too.
    return c >= u'a' && c <= u'z';
}

// The code point starting at i and its length in UTF-16 units.
char32_t codePointAt(QStringView s, qsizetype i, qsizetype *len)
{
    const QChar c = s[i];
    // The bounds test comes first, so a high surrogate that ends the text is returned as a lone
    // unit of length 1, as is any other unpaired half. The length is never 0, so callers that step
    // by it always move on.
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        *len = 2;
        return QChar::surrogateToUcs4(c, s[i + 1]);
    }
    *len = 1;
    return c.unicode();
}

bool isMark(char32_t c)
{
    const QChar::Category cat = QChar::category(c);
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining
           || cat == QChar::Mark_Enclosing;
}

// Every occurrence replaced, in place.
void replaceAll(QString &text, QStringView from, QStringView to)
{
    // Looking first saves building the two strings when there is no match.
    if (text.contains(from))
        text.replace(from.toString(), to.toString());
}

void replaceFirst(QString &text, QStringView from, QStringView to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to.toString());
}

// \s*xmlns="[^"]*"
void removeXmlns(QString &text)
{
    // The quote is part of the search text, so a prefixed declaration such as xmlns:xlink="..." is
    // not matched. s views the buffer of text, which therefore must not change until the result is
    // assigned at the end.
    constexpr QStringView attr = u"xmlns=\"";
    QString out;
    const QStringView s(text);
    qsizetype done = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(attr, from);
        if (at < 0)
            break;
        const qsizetype close = s.indexOf(u'"', at + attr.size());
        if (close < 0)
            break;
        // The white space before the attribute goes with it, but never back past the previous
        // removal, which is already accounted for in done.
        qsizetype start = at;
        while (start > from && s[start - 1].isSpace())
            --start;
        out.append(s.sliced(done, start - done));
        done = close + 1;
        from = done;
    }
    // A removal sets done to at least 1, so 0 means nothing matched and the text stays as it is.
    if (done == 0)
        return;
    out.append(s.sliced(done));
    text = out;
}

} // namespace

QString pascal(const QString &name)
{
    // Works in two steps: words split at - and _ are joined with their first character
    // upper-cased, then what is neither letter nor digit is filtered out. "arrow-left" becomes
    // "ArrowLeft", "a--b" becomes "AB", and a name made of separators alone gives an empty string.
    QString joined;
    joined.reserve(name.size() + 4);
    const QStringView s(name);
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'-' || s[i] == u'_') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < s.size() && s[end] != u'-' && s[end] != u'_')
            ++end;
        qsizetype len = 0;
        const char32_t first = codePointAt(s, i, &len);
        // Full case mapping: a first ß becomes SS.
        joined.append(QString::fromUcs4(&first, 1).toUpper());
        // len cannot reach past end: the second half of a surrogate pair is never a separator, so
        // the pair lies inside the word.
        joined.append(s.sliced(i + len, end - i - len));
        i = end;
    }

    // Letters and decimal digits stay; combining marks stay with the character they follow,
    // so a decomposed accented letter is kept whole.
    QString out;
    out.reserve(joined.size());
    const QStringView j(joined);
    // True while the character just before was kept. A mark after a dropped character is dropped
    // too, or it would attach itself to whatever was kept earlier.
    bool keptPrevious = false;
    for (qsizetype k = 0; k < j.size();) {
        qsizetype len = 0;
        const char32_t c = codePointAt(j, k, &len);
        const bool keep = QChar::isLetter(c) || QChar::isDigit(c) || (keptPrevious && isMark(c));
        if (keep)
            out.append(j.sliced(k, len));
        keptPrevious = keep;
        k += len;
    }
    return out;
}

namespace {

bool isAsciiAlnum(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters with no decomposition to an ASCII base.
QStringView spelled(char32_t c)
{
    // componentName asks here before it tries decomposition, because normalising these letters
    // leaves them whole and they would be lost.
    switch (c) {
    case U'\u00df': return u"ss";
    case U'\u1e9e': return u"SS";
    case U'\u00e6': return u"ae";
    case U'\u00c6': return u"AE";
    case U'\u0153': return u"oe";
    case U'\u0152': return u"OE";
    case U'\u00f8': return u"o";
    case U'\u00d8': return u"O";
    case U'\u0142': return u"l";
    case U'\u0141': return u"L";
    case U'\u0111': return u"d";
    case U'\u0110': return u"D";
    case U'\u00fe': return u"th";
    case U'\u00de': return u"Th";
    case U'\u0131': return u"i";
    // The empty view tells the caller that the letter is not in this list.
    default: return {};
    }
}

} // namespace

QString componentName(const QString &name)
{
    // Only ASCII: the compilers disagree on which other characters an identifier may hold
    // (TypeScript's ES5 target takes none outside the BMP).
    QString stem;
    const QString full = pascal(name);
    for (const char32_t c : full.toUcs4()) {
        if (isAsciiAlnum(c)) {
            stem.append(QChar(char16_t(c)));
        } else if (const QStringView s = spelled(c); !s.isEmpty()) {
            stem.append(s);
        } else if (QChar::category(c) == QChar::Number_DecimalDigit) {
            stem.append(QChar(u'0' + QChar::digitValue(c))); // digits of any script
        } else {
            // Compatibility decomposition splits a character into base and marks, and the ASCII
            // parts are kept: é gives e plus an accent and leaves "e", the ligature ﬁ gives "fi".
            // A letter with no ASCII part adds nothing.
            for (const char32_t base :
                 QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4())
                if (isAsciiAlnum(base))
                    stem.append(QChar(char16_t(base)));
        }
    }
    // Reached for an empty name and for one whose letters all dropped out, such as 日本, so the
    // result is never empty.
    if (stem.isEmpty())
        return QStringLiteral("IconIcon");
    // What went before the first kept letter may have been the one upper-cased.
    stem[0] = stem[0].toUpper();
    // A JavaScript identifier cannot start with a digit; the fallback word keeps it one.
    if (stem.front().isDigit())
        stem.prepend(QStringLiteral("Icon"));
    return stem + QStringLiteral("Icon");
}

QStringList uniqueComponentNames(const QStringList &names)
{
    // Holds the names handed out so far, numbered ones included. For bell, Bell, BELL-less input
    // such as bell, Bell, bell the results are BellIcon, BellIcon2, BellIcon3: the search starts
    // at 2 for each name and stops at the first free number.
    QSet<QString> taken;
    QStringList out;
    out.reserve(names.size());
    for (const QString &name : names) {
        const QString wanted = componentName(name);
        QString component = wanted;
        for (int n = 2; taken.contains(component); ++n)
            component = wanted + QString::number(n);
        taken.insert(component);
        out.append(component);
    }
    return out;
}

// ([a-z]+)-([a-z])
QString camelAttrs(const QString &text)
{
    // Scans runs of lower-case letters by hand and copies the text between matches in whole
    // pieces. The letter after the hyphen is consumed with its match, as a pattern would do it:
    // "font-size-adjust" gives "fontSizeAdjust", but "a-b-c" gives "aB-c", since b is used up and
    // cannot start the next run.
    const QStringView s(text);
    const qsizetype n = s.size();
    QString out;
    qsizetype done = 0;
    qsizetype i = 0;
    while (i < n) {
        if (!isLower(s[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && isLower(s[j]))
            ++j;
        if (j + 1 < n && s[j] == u'-' && isLower(s[j + 1])) {
            // out stays null until the first match, which the end of the function uses to return
            // the text unchanged.
            if (out.isNull())
                out.reserve(n);
            out.append(s.sliced(done, j - done));
            out.append(QChar(s[j + 1].unicode() - u'a' + u'A'));
            done = j + 2;
            i = done;
        } else {
            i = j;
        }
    }
    if (out.isNull())
        return text;
    out.append(s.sliced(done));
    return out;
}

namespace {

// The conversions: the icon's name, the finished SVG text and the look it was made with to the
// format's text.

QString svgText(const QString &, const QString &, const QString &svg, const StyleSettings &)
{
    // The unused parameters are there because each conversion must have the signature of
    // Format::text.
    return svg;
}

QString reactText(const QString &component, const QString &, const QString &svg,
                  const StyleSettings &)
{
    // guarded comes first, while the names are still spelled as in SVG.
    QString body = camelAttrs(ComponentCode::guarded(svg));
    replaceAll(body, u" class=\"", u" className=\"");
    // Just the first <svg takes the props, so a nested one is left alone. The spread stands before
    // the drawing's attributes, and in JSX the later one wins, so an attribute the drawing writes
    // itself overrides the same prop.
    replaceFirst(body, u"<svg ", u"<svg {...props} ");
    return QStringLiteral("export const ") + component + QStringLiteral(" = (props) => (\n  ")
           + body + QStringLiteral("\n);\n");
}

QString reactNativeText(const QString &component, const QString &, const QString &svg,
                        const StyleSettings &)
{
    QString body = camelAttrs(ComponentCode::guarded(svg));
    removeXmlns(body);
    // JSX takes a lower-case tag for a built-in element and a capitalised one for a variable in
    // scope, so the tags are renamed to the names the import line brings in.
    replaceAll(body, u"<svg", u"<Svg");
    replaceAll(body, u"</svg>", u"</Svg>");
    replaceAll(body, u"<path", u"<Path");
    replaceAll(body, u"</path>", u"</Path>");
    replaceAll(body, u"<circle", u"<Circle");
    replaceAll(body, u"<rect", u"<Rect");
    replaceAll(body, u"<g", u"<G");
    replaceAll(body, u"</g>", u"</G>");
    // Searches for the capitalised tag, so it has to follow the renaming above.
    replaceFirst(body, u"<Svg ", u"<Svg {...props} ");
    return QStringLiteral("import Svg, { Path, Circle, Rect, G } from 'react-native-svg';\n"
                          "export const ")
           + component + QStringLiteral(" = (props) => (\n  ") + body + QStringLiteral("\n);\n");
}

QString vueText(const QString &, const QString &, const QString &svg, const StyleSettings &)
{
    QString body = ComponentCode::guarded(svg);
    replaceFirst(body, u"<svg ", u"<svg v-bind=\"$attrs\" ");
    return QStringLiteral("<template>\n  ") + body + QStringLiteral("\n</template>\n");
}

QString reactTsText(const QString &component, const QString &, const QString &svg,
                    const StyleSettings &look)
{
    return ComponentCode::reactTs(component, svg, look);
}

QString svelteText(const QString &, const QString &, const QString &svg, const StyleSettings &look)
{
    return ComponentCode::svelte(svg, look);
}

QString solidText(const QString &component, const QString &, const QString &svg,
                  const StyleSettings &look)
{
    return ComponentCode::solid(component, svg, look);
}

QString angularText(const QString &component, const QString &, const QString &svg,
                    const StyleSettings &look)
{
    return ComponentCode::angular(component, svg, look);
}

QString dataUriText(const QString &, const QString &, const QString &svg, const StyleSettings &)
{
    return ComponentCode::dataUri(svg);
}

QString symbolText(const QString &, const QString &name, const QString &svg,
                   const StyleSettings &look)
{
    return ComponentCode::symbol(name, svg, look);
}

// The views point at string literals, and text is a plain function pointer, so the whole table can
// be a compile-time constant that static_assert can read.
struct Format {
    std::u16string_view raw;
    std::u16string_view label;
    std::u16string_view ext;
    QString (*text)(const QString &component, const QString &name, const QString &svg,
                    const StyleSettings &look);
};

// The formats, in the order the settings list shows them. A new format is a row here and its
// conversion above; nothing else in the app or the CLI lists formats.
constexpr Format formats[] = {
    {u"svg", u"SVG", u"svg", svgText},
    {u"react", u"React", u"jsx", reactText},
    {u"react-native", u"React Native", u"jsx", reactNativeText},
    {u"vue", u"Vue", u"vue", vueText},
    {u"react-ts", u"React + TypeScript", u"tsx", reactTsText},
    {u"svelte", u"Svelte", u"svelte", svelteText},
    {u"solid", u"Solid", u"tsx", solidText},
    {u"angular", u"Angular", u"ts", angularText},
    {u"data-uri", u"SVG data URI", u"txt", dataUriText},
    {u"symbol", u"Sprite symbol", u"svg", symbolText},
};

// The named values are the rows they name.
static_assert(formats[int(CodeFormat::Svg)].raw == u"svg");
// The index is the enumerator's number, here 1. Moving a row or an enumerator without the other
// stops the build instead of exporting the wrong format.
static_assert(formats[int(CodeFormat::React)].raw == u"react");
static_assert(formats[int(CodeFormat::ReactNative)].raw == u"react-native");
static_assert(formats[int(CodeFormat::Vue)].raw == u"vue");
static_assert(formats[int(CodeFormat::ReactTs)].raw == u"react-ts");
static_assert(formats[int(CodeFormat::Svelte)].raw == u"svelte");
static_assert(formats[int(CodeFormat::Solid)].raw == u"solid");
static_assert(formats[int(CodeFormat::Angular)].raw == u"angular");
static_assert(formats[int(CodeFormat::DataUri)].raw == u"data-uri");
static_assert(formats[int(CodeFormat::Symbol)].raw == u"symbol");

const Format &row(CodeFormat format)
{
    // A negative value turns into a huge unsigned one, so the single comparison below covers both
    // ends. Debug builds assert; builds without assertions fall back to row 0, which is SVG.
    const auto at = std::size_t(format);
    Q_ASSERT(at < std::size(formats));
    return formats[at < std::size(formats) ? at : 0];
}

// The table's text without a copy: it lives as long as the program.
QString toQString(std::u16string_view s)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

QList<CodeFormat> everyFormat()
{
    // Counts rows, not enumerators, so a row without a name of its own is listed too. The cast is
    // valid for it because an enum class can hold any int.
    QList<CodeFormat> list;
    for (std::size_t i = 0; i < std::size(formats); ++i)
        list.append(CodeFormat(i));
    return list;
}

} // namespace

// Filled during static initialisation, so the static initialiser of another source file cannot
// rely on it being ready.
const QList<CodeFormat> all = everyFormat();

QString raw(CodeFormat format)
{
    return toQString(row(format).raw);
}

QString label(CodeFormat format)
{
    return toQString(row(format).label);
}

QString ext(CodeFormat format)
{
    return toQString(row(format).ext);
}

std::optional<CodeFormat> fromRaw(QStringView text)
{
    // The comparison is exact and case-sensitive: "react-ts" is found, "React" and empty text are
    // not.
    for (std::size_t i = 0; i < std::size(formats); ++i)
        if (text == QStringView(formats[i].raw))
            return CodeFormat(i);
    return std::nullopt;
}

QString exportTitle(CodeFormat format)
{
    if (format == CodeFormat::Svg)
        return QStringLiteral("Export SVG…");
    return QStringLiteral("Copy as ") + label(format);
}

Code code(CodeFormat format, const QString &name, const QString &svg, const StyleSettings &look)
{
    return code(format, name, svg, look, componentName(name));
}

Code code(CodeFormat format, const QString &name, const QString &svg, const StyleSettings &look,
          const QString &component)
{
    // One lookup serves both fields, so the extension and the text come from the same row even
    // when the format was out of range.
    const Format &f = row(format);
    return {toQString(f.ext), f.text(component, name, svg, look)};
}

} // namespace CodeFormats
