/*
 * Turns a catalog icon plus the model's current styling into a bitmap. The setters and the model's
 * style signals funnel into refresh(), inherited from ImageItem, and produce() computes the image
 * from the state at that moment. Without a model, an icon id or a styled SVG the result is a null
 * image.
 */
#include "ui/IconImage.h"

#include "app/AppModel.h"
#include "render/Renderer.h"
#include "ui/IconListModel.h"

IconImage::IconImage(QQuickItem *parent) : ImageItem(parent) {}

QObject *IconImage::modelObject() const
{
    return m_model.data();
}

void IconImage::setModelObject(QObject *object)
{
    setAppModel(qobject_cast<AppModel *>(object));
}

void IconImage::setAppModel(AppModel *model)
{
    if (m_model == model)
        return;
    // Drops the old model's signals to this item, or its changes would still refresh it.
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (m_model) {
        // Everything that goes into the finished text.
        for (auto signal : {&AppModel::styleChanged, &AppModel::sizeChanged,
                            &AppModel::strokeChanged, &AppModel::roundChanged,
                            &AppModel::colorHexChanged, &AppModel::colorAlphaChanged,
                            &AppModel::duoHexChanged, &AppModel::duoAlphaChanged})
            connect(m_model, signal, this, &IconImage::refresh);
    }
    Q_EMIT modelChanged();
    refresh();
}

void IconImage::setIcon(const QVariant &icon)
{
    setIcon(icon.value<Icon>());
}

void IconImage::setIcon(const Icon &icon)
{
    // Only id and svgs are compared, so a record differing elsewhere counts as the same and is not
    // stored.
    if (m_icon.id == icon.id && m_icon.svgs == icon.svgs)
        return;
    m_icon = icon;
    Q_EMIT iconChanged();
    refresh();
}

void IconImage::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    refresh();
}

QImage IconImage::produce(qreal dpr)
{
    if (!m_model || m_icon.id.isEmpty())
        return {};
    const std::optional<QString> svg = m_model->styledSVG(m_icon, m_dark);
    if (!svg)
        return {};
    // Logical size: 24 at a ratio of 1.5 asks for 36 pixels, and never fewer than one.
    const int size = m_model->size();
    // The cached bitmap itself, shared, not a copy.
    return Renderer::image(*svg, qMax(1, qRound(size * dpr)));
}
