// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// An item that shows one bitmap, drawn for the window's device pixel ratio and centred in the
// item at its logical size, its origin on a whole device pixel of the window wherever the item
// lies (grid columns and scroll offsets are fractional), so the bitmap is never resampled. Subclasses produce the bitmap on the GUI thread (in the polish
// pass, so caches are touched there only), or hand it over later with showImage() when it is
// drawn elsewhere; the scene graph only uploads it.
class ImageItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY hasImageChanged)
    Q_PROPERTY(int pixelWidth READ pixelWidth NOTIFY hasImageChanged)

public:
    explicit ImageItem(QQuickItem *parent = nullptr);

    bool hasImage() const { return !m_image.isNull(); }
    int pixelWidth() const { return m_image.width(); }
    const QImage &currentImage() const { return m_image; }
    // The ratio the bitmap is drawn for: the window's, or the application's without a window.
    qreal devicePixelRatio() const;

    // Produces the bitmap now instead of at the next frame (benchmarks, tests). A subclass
    // that draws later may still be waiting afterwards.
    Q_INVOKABLE void refreshNow();
    // Where the bitmap's top-left is drawn, in item coordinates (a whole device pixel of the
    // window).
    Q_INVOKABLE QPointF imageOrigin() const;

Q_SIGNALS:
    void hasImageChanged();

protected:
    // The bitmap drawn for this ratio (its logical size is its pixel size / dpr), or a null
    // image for nothing.
    virtual QImage produce(qreal dpr) = 0;
    // Asks for a new bitmap before the next frame.
    void refresh();
    // Called from produce(): leave the bitmap shown now as it is (its result is ignored).
    void keepCurrent() { m_keep = true; }
    // Shows a bitmap drawn for `dpr` now, outside produce().
    void showImage(const QImage &image, qreal dpr);

    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Watches every ancestor's position: any of them moving shifts the bitmap's device-pixel
    // origin without this item's own geometry changing.
    void watchAncestors();
    void ancestorMoved();
    // Where the bitmap's top-left lies in item coordinates, snapped in the window's pixels.
    QPointF snappedOrigin(const QSizeF &logical) const;

    QImage m_image;
    QList<QMetaObject::Connection> m_watches;
    QPointF m_origin;
    qreal m_imageDpr = 1;
    bool m_imageChanged = false;
    bool m_keep = false;
};
