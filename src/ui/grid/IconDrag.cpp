// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/grid/IconDrag.h"

#include "app/AppModel.h"
#include "render/Renderer.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

IconDrag::IconDrag(QObject *parent) : QObject(parent) {}

IconDrag::~IconDrag()
{
    // The pointer empties itself if the drag was already destroyed, and deleting null does
    // nothing.
    delete m_last.data();
}

bool IconDrag::start(AppModel *app, const QVariant &icon, QQuickItem *source)
{
    if (!app || !icon.canConvert<Icon>())
        return false;
    // A copy: the drag runs a nested event loop in which a load may replace the catalog.
    const Icon dragged = icon.value<Icon>();
    const Selection &selection = *app->selection();
    // An icon outside the selection is dragged alone, even while several others are selected.
    const bool many = selection.count() > 1 && selection.isSelected(dragged.id);
    IconActions &actions = *app->actions();
    std::unique_ptr<QMimeData> data(many ? actions.dragData(selection.selectedIcons())
                                         : actions.dragData(dragged));
    if (!data || data->formats().isEmpty())
        return false;

    // Only now that there is data to drag does the previous drag go; an early return above leaves
    // it alive.
    delete m_last.data();
    auto *drag = new QDrag(this);
    m_last = drag;
    // QDrag takes ownership of the data, hence release().
    drag->setMimeData(data.release());
    const qreal dpr = source && source->window() ? source->window()->effectiveDevicePixelRatio()
                                                 : 1.0;
    const int size = app->look()->size();
    // The picture is optional: without a styled SVG or a bitmap the drag still runs.
    if (const std::optional<QString> svg = app->look()->styledSVG(dragged)) {
        const QImage image = Renderer::image(*svg, qMax(1, qRound(size * dpr)));
        if (!image.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(image);
            // Size 32 at ratio 1.5 is drawn with 48 pixels, and the ratio makes it show as 32
            // again.
            pixmap.setDevicePixelRatio(dpr);
            drag->setPixmap(pixmap);
            drag->setHotSpot(QPoint(size / 2, size / 2));
        }
    }
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // True means the drag ran, even if it was cancelled; the result of exec() is not looked at.
    return true;
}
