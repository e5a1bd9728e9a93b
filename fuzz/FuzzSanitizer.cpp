// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FuzzInput.h"
#include "catalog/Icon.h"
#include "render/CodeFormat.h"
#include "render/ComponentCode.h"
#include "render/IconStyling.h"
#include "render/Sprite.h"
#include "render/SvgSanitizer.h"

#include <QXmlStreamReader>

#include <cstdlib>

// Drawing bytes through the gate and every format: whatever comes in, what goes out holds
// nothing outside the subset. The first byte picks the look; the rest is the drawing.
namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Well-formed XML of the subset's elements and attributes only, with nothing but elements and
// text in it.
void checkSubset(const QString &xmlText, bool insideSprite)
{
    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            check(xml.prefix().isEmpty());
            check(SvgSanitizer::isElement(xml.name()));
            for (const QXmlStreamAttribute &a : xml.attributes())
                check(SvgSanitizer::isAttribute(a.qualifiedName()));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction: std::abort();
        case QXmlStreamReader::Comment:
            check(insideSprite); // the symbol's own comment with its <use>
            break;
        default: break;
        }
    }
    check(!xml.hasError());
}

// The attribute names of the start tags in component markup (text there holds no '<' or '>').
void checkMarkupNames(QStringView markup)
{
    for (qsizetype i = markup.indexOf(u'<'); i >= 0; i = markup.indexOf(u'<', i + 1)) {
        qsizetype j = i + 1;
        while (j < markup.size() && !markup[j].isSpace() && markup[j] != u'>' && markup[j] != u'/')
            ++j;
        const QStringView element = markup.sliced(i + 1, j - i - 1);
        check(element.isEmpty() || element.startsWith(u'/')
              || ComponentCode::isPlainElement(element));
        while (j < markup.size() && markup[j] != u'>') {
            if (markup[j] == u'"' || markup[j] == u'\'') {
                const qsizetype close = markup.indexOf(markup[j], j + 1);
                j = close < 0 ? markup.size() : close + 1;
                continue;
            }
            if (markup[j].isSpace() || markup[j] == u'/') {
                ++j;
                continue;
            }
            if (markup[j] == u'{') { // the writer's own spread or expression
                const qsizetype close = markup.indexOf(u'}', j);
                j = close < 0 ? markup.size() : close + 1;
                continue;
            }
            const qsizetype start = j;
            while (j < markup.size() && !markup[j].isSpace() && markup[j] != u'='
                   && markup[j] != u'>')
                ++j;
            const QStringView name = markup.sliced(start, j - start);
            check(ComponentCode::isPlainAttribute(name) || name.startsWith(u"[attr.")
                  || name == u"v-bind");
            if (j < markup.size() && markup[j] == u'=')
                ++j;
        }
        i = j;
    }
}

// The expressions the component writers write themselves; any other brace in the markup
// would be the drawing's.
constexpr QStringView ownExpressions[] = {
    u"@if (title) {<title>{{ title }}</title>}",
    u"{title ? <title>{title}</title> : null}",
    u"{#if title}<title>{title}</title>{/if}",
    u"{title ? undefined : 'true'}",
    u"{local.title ? undefined : 'true'}",
    u"{...props}",
    u"{...rest}",
    u"{...$$restProps}",
    u"{ref}",
    u"{local.title}",
    u"{size}",
    u"{color}",
    u"{stroke}",
    u"{stroke()}",
    u"{local.size}",
    u"{local.color}",
};

void checkComponent(CodeFormat format, const QString &text)
{
    const qsizetype start = text.indexOf(format == CodeFormat::ReactNative ? u"<Svg" : u"<svg");
    // An empty root closes itself: the markup runs to the end of the text.
    const qsizetype close = std::max(text.lastIndexOf(u"</svg>"), text.lastIndexOf(u"</Svg>"));
    check(start >= 0);
    const qsizetype end = close > start ? close + 6 : text.size();
    QString markup = text.sliced(start, end - start);
    for (QStringView own : ownExpressions)
        markup.replace(own.toString(), QStringLiteral("E"));
    checkMarkupNames(markup);
    check(!markup.contains(u'{') && !markup.contains(u'}'));
    check(!markup.contains(u"<script", Qt::CaseInsensitive));
    // Svelte's own block is the one script in its component.
    check(text.count(QStringLiteral("<script")) == (format == CodeFormat::Svelte ? 1 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    StyleSettings look;
    look.style = IconStyles::all[data[0] & 3];
    if (data[0] & 4)
        look.colorHex = QStringLiteral("#102030");
    if (data[0] & 8)
        look.duoHex = QStringLiteral("#405060");
    look.dark = data[0] & 16;
    look.round = data[0] & 32 ? 0 : 2;
    look.colorAlpha = data[0] & 64 ? 0.5 : 1.0;
    const QString text = fuzzText(data + 1, size - 1);

    const std::optional<QString> safe = SvgSanitizer::sanitize(text);
    if (!safe)
        return 0;
    checkSubset(*safe, false);
    check(SvgSanitizer::sanitize(*safe) == *safe); // what comes out is inside the subset

    Icon icon;
    icon.name = QStringLiteral("bell");
    icon.svgs = {
        {QStringLiteral("%1-%2").arg(IconStyles::raw(look.style)).arg(look.size), text.toUtf8()}};
    const std::optional<QString> finished = IconStyling::styledSVG(icon, look);
    if (!finished)
        return 0; // the UTF-8 round trip of lone surrogates can make it unreadable
    checkSubset(*finished, false);

    for (CodeFormat format : CodeFormats::all) {
        const QString code = CodeFormats::code(format, icon.name, *finished, look).text;
        switch (format) {
        case CodeFormat::Svg: check(code == *finished); break;
        case CodeFormat::DataUri: break;
        case CodeFormat::Symbol:
            // A symbol leaves the namespaces to the sprite it goes into.
            checkSubset(
                QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
                    + code + QStringLiteral("</svg>"),
                true);
            break;
        default: checkComponent(format, code); break;
        }
    }
    const QList<Sprite::Drawing> two = {{icon.name, *finished}, {icon.name, *finished}};
    checkSubset(Sprite::build(two), false);
    checkSubset(Sprite::components(CodeFormat::Symbol, two, look), true);
    return 0;
}
