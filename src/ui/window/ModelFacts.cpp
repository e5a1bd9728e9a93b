/*
 * Turns the model's C++ data into properties that QML can bind to. setModel() links the model's
 * signals to this object's own, and the getters then read the model afresh, except for the visible
 * count, which is cached until invalidateVisible() drops it. The model is held weakly, so with
 * none set, or after it is destroyed, the getters fall back to zero, empty text or the SVG title.
 */
#include "ui/window/ModelFacts.h"

#include "app/AppModel.h"
#include "ui/grid/IconListModel.h" // the Icon metatype the cells take
#include "ui/common/ModelLink.h"

#include <QVariantMap>

#include <algorithm>

ModelFacts::ModelFacts(QObject *parent) : QObject(parent) {}

AppModel *ModelFacts::model() const
{
    return m_model.data();
}

// Converting to QObject needs the full AppModel type, which the header only declares.
QObject *ModelFacts::modelObject() const
{
    return m_model.data();
}

void ModelFacts::setModelObject(QObject *object)
{
    // An object of another type casts to null, so assigning one clears the model.
    setModel(qobject_cast<AppModel *>(object));
}

void ModelFacts::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    // Null is accepted: nothing is connected then, but the signals below still make the bindings
    // read the fallbacks.
    if (m_model) {
        auto catalog = [this] {
            Q_EMIT catalogFactsChanged();
            invalidateVisible();
            Q_EMIT selectedIconChanged();
        };
        connect(m_model, &AppModel::catalogChanged, this, catalog);
        connect(m_model, &AppModel::stateChanged, this, catalog);
        connect(m_model, &AppModel::queryChanged, this, &ModelFacts::invalidateVisible);
        connect(m_model, &AppModel::categoryIDChanged, this, &ModelFacts::invalidateVisible);
        connect(m_model, &AppModel::selectionChanged, this, &ModelFacts::selectedIconChanged);
        connect(m_model, &AppModel::codeFormatChanged, this, &ModelFacts::exportTitleChanged);
    }
    // Reset before the first signal, so a binding that reads the count at once cannot get the
    // previous model's.
    m_visibleCount = -1;
    Q_EMIT modelChanged();
    Q_EMIT catalogFactsChanged();
    Q_EMIT visibleCountChanged();
    Q_EMIT selectedIconChanged();
    Q_EMIT exportTitleChanged();
}

// Only marks the count as unknown; the filtering is done when somebody reads it. -1 is the mark
// because 0 is a valid count.
void ModelFacts::invalidateVisible()
{
    m_visibleCount = -1;
    Q_EMIT visibleCountChanged();
}

int ModelFacts::iconCount() const
{
    return m_model ? int(m_model->catalog().icons.size()) : 0;
}

int ModelFacts::categoryCount() const
{
    return m_model ? int(m_model->catalog().categories.size()) : 0;
}

int ModelFacts::visibleCount() const
{
    if (!m_model)
        return 0;
    // After a query change the first read asks the model for its visible icons and later reads
    // reuse the number.
    if (m_visibleCount < 0)
        m_visibleCount = int(m_model->visibleIcons().size());
    return m_visibleCount;
}

bool ModelFacts::hasSelectedIcon() const
{
    return m_model && m_model->selectedIcon().has_value();
}

QString ModelFacts::selectedName() const
{
    if (!m_model)
        return {};
    // The selection may name no catalog icon, so the optional is tested before its name is read.
    const auto icon = m_model->selectedIcon();
    return icon ? icon->name : QString();
}

QString ModelFacts::exportTitle() const
{
    return CodeFormats::exportTitle(m_model ? m_model->codeFormat() : CodeFormat::svg);
}

QString ModelFacts::selectedIconId() const
{
    if (!m_model)
        return {};
    const auto icon = m_model->selectedIcon();
    return icon ? icon->id : QString();
}

QVariantList ModelFacts::firstIcons(int count) const
{
    QVariantList list;
    if (!m_model || count <= 0)
        return list;
    const QList<Icon> &icons = m_model->catalog().icons;
    // Asking for 8 icons of a catalog of 5 gives 5; the comparison is made in qsizetype, the type
    // of the list's size.
    const qsizetype n = std::min<qsizetype>(count, icons.size());
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const Icon &icon = icons[i];
        list.append(QVariantMap{{QStringLiteral("iconId"), icon.id},
                                {QStringLiteral("name"), icon.name},
                                {QStringLiteral("icon"), QVariant::fromValue(icon)}});
    }
    return list;
}

void ModelFacts::markOnboarded()
{
    if (m_model)
        m_model->store().setValue(QStringLiteral("onboarded"), true);
}
