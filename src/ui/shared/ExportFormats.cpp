// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/ExportFormats.h"

#include "app/ShownText.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"

#include <QVariantMap>

// Offers the code formats and icon styles to QML. The constructor fills the option model once,
// with the raw value as key and the enum number as value, while cases() builds a new list on each
// call. The lookups take plain ints from QML and return an empty string for a number that known()
// turns down.
ExportFormats::ExportFormats(QObject *parent) : QObject(parent)
{
    QList<OptionModel::Option> formats;
    for (CodeFormat f : CodeFormats::all)
        formats.append({CodeFormats::raw(f), ShownText::formatLabel(f), int(f)});
    m_formats.setOptions(formats);
}

QVariantList ExportFormats::cases() const
{
    QVariantList list;
    for (CodeFormat f : CodeFormats::all)
        list.append(QVariantMap{{QStringLiteral("id"), CodeFormats::raw(f)},
                                {QStringLiteral("label"), ShownText::formatLabel(f)}});
    return list;
}

QString ExportFormats::label(int format) const
{
    // The cast accepts numbers that are no format, so known() has to come before the lookup.
    const auto f = CodeFormat(format);
    return CodeFormats::known(f) ? ShownText::formatLabel(f) : QString();
}

QString ExportFormats::styleWord(int style) const
{
    const auto s = IconStyle(style);
    return IconStyles::known(s) ? IconStyles::raw(s) : QString();
}

QString ExportFormats::extension(int format) const
{
    const auto f = CodeFormat(format);
    return CodeFormats::known(f) ? CodeFormats::ext(f) : QString();
}
