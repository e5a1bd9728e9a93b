#include "ui/controls/OptionLists.h"

#include "app/AppModel.h"
#include "catalog/IconStyle.h"
#include "ui/shared/ModelLink.h"

#include <QVariantMap>

#include <limits>

OptionLists::OptionLists(QObject *parent) : QObject(parent) {}

void OptionLists::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &AppModel::catalogChanged, this, &OptionLists::catalogChanged);
        connect(m_model, &AppModel::stateChanged, this, &OptionLists::catalogChanged);
    }
    Q_EMIT modelChanged();
    Q_EMIT catalogChanged();
}

QVariantList OptionLists::styles()
{
    QVariantList out;
    for (IconStyle s : IconStyles::all)
        out.append(QVariantMap{{QStringLiteral("id"), IconStyles::raw(s)},
                               {QStringLiteral("label"), IconStyles::label(s)}});
    return out;
}

QVariantList OptionLists::sizes() const
{
    QVariantList out;
    if (!m_model)
        return out;
    for (qint64 s : m_model->catalog().sizes) {
        // The sizes the settings can hold are ints; anything larger cannot be chosen anyway.
        if (s >= 0 && s <= std::numeric_limits<int>::max())
            out.append(int(s));
    }
    return out;
}

QVariantList OptionLists::categories() const
{
    QVariantList out;
    if (!m_model)
        return out;
    for (const Category &c : m_model->catalog().categories)
        out.append(QVariantMap{{QStringLiteral("id"), c.id}, {QStringLiteral("label"), c.label}});
    return out;
}
