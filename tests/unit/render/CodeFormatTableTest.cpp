// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The format table every list of formats is read from (settings, action bar, export command,
// CLI): each row must be reachable by its raw value and tell itself apart from the others.
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(CodeFormatTable, EveryRowRoundTripsAndIsDistinct)
{
    ASSERT_FALSE(CodeFormats::all.isEmpty());
    EXPECT_EQ(CodeFormats::all.first(), CodeFormat::Svg) << "the default format comes first";
    QSet<QString> raws;
    QSet<QString> labels;
    for (CodeFormat f : CodeFormats::all) {
        const QString raw = CodeFormats::raw(f);
        SCOPED_TRACE(raw.toStdString());
        // The raw value is what the settings store and --format takes: it must lead back here.
        EXPECT_EQ(CodeFormats::fromRaw(raw), f);
        EXPECT_FALSE(raw.isEmpty());
        raws.insert(raw);
        labels.insert(CodeFormats::label(f));
        EXPECT_FALSE(CodeFormats::label(f).isEmpty());
        EXPECT_FALSE(CodeFormats::ext(f).isEmpty());
        EXPECT_EQ(CodeFormats::code(f, QStringLiteral("a"), QStringLiteral("<svg/>"),
                                    StyleSettings())
                      .ext,
                  CodeFormats::ext(f));
    }
    EXPECT_EQ(raws.size(), CodeFormats::all.size()) << "a raw value names one format";
    EXPECT_EQ(labels.size(), CodeFormats::all.size()) << "the settings list tells them apart";
}

TEST(CodeFormatTable, ExportTitleSavesSvgAndCopiesTheRest)
{
    EXPECT_EQ(CodeFormats::exportTitle(CodeFormat::Svg), QStringLiteral("Export SVG…"));
    for (CodeFormat f : CodeFormats::all) {
        if (f != CodeFormat::Svg) {
            EXPECT_EQ(CodeFormats::exportTitle(f),
                      QStringLiteral("Copy as ") + CodeFormats::label(f));
        }
    }
}

TEST(CodeFormatTable, OnlyExactRawValuesAreFormats)
{
    for (const char16_t *text : {u"", u"SVG", u"React Native", u"react native", u" vue", u"jsx"})
        EXPECT_FALSE(CodeFormats::fromRaw(QStringView(text)))
            << QString::fromUtf16(text).toStdString();
}

} // namespace
