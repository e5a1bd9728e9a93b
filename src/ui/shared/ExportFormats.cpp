#include "ui/shared/ExportFormats.h"

#include "render/CodeFormat.h"

#include <QVariantMap>

ExportFormats::ExportFormats(QObject *parent) : QObject(parent)
{
    QList<OptionModel::Option> formats;
    for (CodeFormat f : CodeFormats::all)
        formats.append({CodeFormats::raw(f), CodeFormats::label(f), CodeFormats::raw(f)});
    m_formats.setOptions(formats);
}

QVariantList ExportFormats::cases() const
{
    QVariantList list;
    for (CodeFormat f : CodeFormats::all)
        list.append(QVariantMap{{QStringLiteral("id"), CodeFormats::raw(f)},
                                {QStringLiteral("label"), CodeFormats::label(f)}});
    return list;
}

QString ExportFormats::label(const QString &raw) const
{
    const auto f = CodeFormats::fromRaw(raw);
    return f ? CodeFormats::label(*f) : QString();
}

QString ExportFormats::extension(const QString &raw) const
{
    const auto f = CodeFormats::fromRaw(raw);
    return f ? CodeFormats::ext(*f) : QString();
}
