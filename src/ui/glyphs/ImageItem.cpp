// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/glyphs/ImageItem.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

ImageItem::ImageItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

qreal ImageItem::devicePixelRatio() const
{
    if (const QQuickWindow *w = window())
        return w->effectiveDevicePixelRatio();
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

void ImageItem::refresh()
{
    if (window())
        polish();
}

void ImageItem::refreshNow()
{
    const qreal dpr = devicePixelRatio();
    m_keep = false;
    QImage next = produce(dpr);
    if (m_keep) {
        m_keep = false;
        return;
    }
    showImage(next, dpr);
}

void ImageItem::showImage(const QImage &image, qreal dpr)
{
    const bool had = hasImage();
    const qint64 before = m_image.cacheKey();
    m_imageDpr = dpr;
    m_image = image;
    if (m_image.cacheKey() != before || m_image.isNull() != !had) {
        m_imageChanged = true;
        update();
    }
    if (had != hasImage() || (had && m_image.cacheKey() != before))
        Q_EMIT hasImageChanged();
}

void ImageItem::updatePolish()
{
    refreshNow();
}

QSGNode *ImageItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        // Small bitmaps share an atlas texture, so the cells draw in a few batches rather than
        // one draw call each (every frame of the grid was a hundred of them).
        node->setTexture(
            window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
        m_imageChanged = false;
    }
    const qreal dpr = m_imageDpr > 0 ? m_imageDpr : 1.0;
    const QSizeF logical(m_image.width() / dpr, m_image.height() / dpr);
    m_origin = snappedOrigin(logical);
    node->setRect(QRectF(m_origin, logical));
    node->setSourceRect(QRectF(0, 0, m_image.width(), m_image.height()));
    return node;
}

QPointF ImageItem::snappedOrigin(const QSizeF &logical) const
{
    // Centred, then moved to the nearest device pixel in the window, so a bitmap drawn for
    // this ratio maps 1:1 onto the screen.
    const QPointF centred((width() - logical.width()) / 2, (height() - logical.height()) / 2);
    const qreal wdpr = devicePixelRatio();
    const QPointF scene = mapToScene(centred);
    const QPointF snapped(std::round(scene.x() * wdpr) / wdpr, std::round(scene.y() * wdpr) / wdpr);
    return mapFromScene(snapped);
}

QPointF ImageItem::imageOrigin() const
{
    const qreal dpr = m_imageDpr > 0 ? m_imageDpr : 1.0;
    return snappedOrigin(QSizeF(m_image.width() / dpr, m_image.height() / dpr));
}

void ImageItem::watchAncestors()
{
    for (const QMetaObject::Connection &c : std::as_const(m_watches))
        disconnect(c);
    m_watches.clear();
    if (!window())
        return;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        m_watches << connect(item, &QQuickItem::xChanged, this, &ImageItem::ancestorMoved);
        m_watches << connect(item, &QQuickItem::yChanged, this, &ImageItem::ancestorMoved);
        // Reparented further up: the chain above is another one.
        m_watches << connect(item, &QQuickItem::parentChanged, this, &ImageItem::watchAncestors,
                             Qt::QueuedConnection);
    }
}

void ImageItem::ancestorMoved()
{
    if (m_image.isNull() || !isVisible())
        return;
    // Only a move that changes the fraction redraws (a whole-pixel scroll step does not).
    if (imageOrigin() != m_origin)
        update();
}

void ImageItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refresh();
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        watchAncestors();
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    QQuickItem::itemChange(change, value);
}

void ImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry != oldGeometry)
        update();
}
