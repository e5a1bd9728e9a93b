// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/OptionLists.h"

#include "app/AppModel.h"
#include "app/ShownText.h"
#include "catalog/IconStyle.h"
#include "ui/shared/ModelLink.h"

#include <limits>

OptionLists::OptionLists(QObject *parent) : QObject(parent)
{
    m_styles.setOptions(styleOptions());
    m_corners.setOptions(cornerOptions());
    m_strokes.setOptions(strokeOptions());
}

void OptionLists::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &AppModel::catalogChanged, this, &OptionLists::readCatalog);
        connect(m_model, &AppModel::stateChanged, this, &OptionLists::readCatalog);
    }
    Q_EMIT modelChanged();
    readCatalog();
}

QList<OptionModel::Option> OptionLists::styleOptions()
{
    QList<OptionModel::Option> out;
    for (IconStyle s : IconStyles::all)
        out.append({IconStyles::raw(s), ShownText::styleLabel(s), int(s)});
    return out;
}

// The corner menu, in its order: the round corners the settings store as 2, and sharp ones.
QList<OptionModel::Option> OptionLists::cornerOptions()
{
    return {
        //: Round corners.
        {QStringLiteral("Round"), tr("Round"), 2},
        //: Sharp corners.
        {QStringLiteral("Sharp"), tr("Sharp"), 0},
    };
}

// The stroke menu: widths in pixels, each named as the dropdown names a width (StrokeOption).
QList<OptionModel::Option> OptionLists::strokeOptions()
{
    return {
        {QStringLiteral("1.0"), QStringLiteral("1px"), 1.0},
        {QStringLiteral("1.25"), QStringLiteral("1.25px"), 1.25},
        {QStringLiteral("1.5"), QStringLiteral("1.5px"), 1.5},
        {QStringLiteral("1.75"), QStringLiteral("1.75px"), 1.75},
        {QStringLiteral("2.0"), QStringLiteral("2px"), 2.0},
    };
}

void OptionLists::readCatalog()
{
    QList<OptionModel::Option> sizes;
    QList<OptionModel::Option> categories;
    if (m_model) {
        for (qint64 s : m_model->catalog().sizes) {
            // The sizes the settings can hold are ints; anything larger cannot be chosen anyway.
            if (s >= 0 && s <= std::numeric_limits<int>::max())
                sizes.append(
                    {QString::number(s), QString::number(s) + QStringLiteral("px"), int(s)});
        }
        for (const Category &c : m_model->catalog().categories)
            categories.append({c.id, c.label, c.id});
    }
    m_sizes.setOptions(sizes);
    m_categories.setOptions(categories);
}
