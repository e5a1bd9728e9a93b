// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/grid/IconImage.h"

#include "app/AppModel.h"
#include "render/ImageCache.h"
#include "render/RasterQueue.h"
#include "render/Renderer.h"
#include "ui/shared/ModelLink.h"

IconImage::IconImage(QQuickItem *parent) : ImageItem(parent) {}

IconImage::~IconImage()
{
    // The callback of a request holds `this`, so the request is cancelled before the item goes.
    drop();
}

void IconImage::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    // The model may now be null; produce() then shows nothing.
    if (m_model)
        connect(m_model->look(), &Look::styleSettingsChanged, this, &IconImage::refresh);
    Q_EMIT modelChanged();
    refresh();
}

void IconImage::setIcon(const QVariant &icon)
{
    // A variant that holds no Icon yields a default-constructed one.
    setIcon(icon.value<Icon>());
}

void IconImage::setIcon(const Icon &icon)
{
    // The same id with other drawings still goes on. Its request is kept here, and produce() drops
    // it if the styled SVG turns out different.
    if (m_icon.id == icon.id && m_icon.svgs == icon.svgs)
        return;
    // A reused cell: whatever it was drawing is for an icon it no longer shows.
    if (m_icon.id != icon.id)
        drop();
    m_icon = icon;
    Q_EMIT iconChanged();
    refresh();
}

void IconImage::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
    refresh();
}

void IconImage::drop()
{
    if (!m_ticket)
        return;
    RasterQueue::instance().cancel(m_ticket);
    // Cleared before the signal, so listeners already read pending() as false.
    m_ticket = 0;
    m_wantedSvg.clear();
    Q_EMIT pendingChanged();
}

QImage IconImage::produce(qreal dpr)
{
    if (!m_model || m_icon.id.isEmpty()) {
        drop();
        m_shownId.clear();
        return {};
    }
    const std::optional<QString> svg = m_model->look()->styledSVG(m_icon);
    if (!svg) {
        drop();
        m_shownId.clear();
        return {};
    }
    const int pixels = qMax(1, qRound(m_model->look()->size() * dpr));
    // Repeated refreshes for an unchanged look keep the one request instead of restarting it.
    if (m_ticket && m_wantedPixels == pixels && m_wantedSvg == *svg) {
        keepCurrent(); // already on its way
        return {};
    }
    // Any request left is for another look or pixel size, and its late result would replace the
    // right bitmap.
    drop();
    // The cached bitmap itself, shared, not a copy.
    QImage cached = ImageCache::instance().find(*svg, pixels);
    // With `asynchronous` off a missing bitmap is drawn right here, so the path below is for the
    // worker only.
    if (!cached.isNull() || !m_asynchronous) {
        m_shownId = m_icon.id;
        return cached.isNull() ? Renderer::image(*svg, pixels) : cached;
    }
    m_wantedSvg = *svg;
    m_wantedPixels = pixels;
    // The callback keeps the ratio and id of the time of the request, so the bitmap is shown at
    // the ratio it was drawn for and credited to the right icon.
    m_ticket = RasterQueue::instance().request(*svg, pixels, this,
                                               [this, dpr, id = m_icon.id](const QImage &image) {
                                                   m_ticket = 0;
                                                   m_wantedSvg.clear();
                                                   m_shownId = id;
                                                   showImage(image, dpr);
                                                   Q_EMIT pendingChanged();
                                               });
    Q_EMIT pendingChanged();
    // The same icon in its previous look rather than a flash of empty tiles.
    if (m_shownId == m_icon.id) {
        keepCurrent();
        return {};
    }
    // The cell changed from one icon to another: the null image clears the old bitmap, and the
    // emptied id stops it from standing in later.
    m_shownId.clear();
    return {};
}
