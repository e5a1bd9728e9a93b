// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The soft shadow of a rounded rectangle or circle the size of this item (anchor it to the shape
// it shadows): the shape's coverage blurred once on the CPU for each distinct size, corner radius,
// blur and device pixel ratio, kept in a small shared cache and drawn as one textured node, so no
// effect pass or layer is rendered for it. `blur` and `samples` mean what they meant to the old
// effect's `radius` and `samples`, so a shadow keeps its look at every ratio. Moving it (offsets,
// opacity, transforms) reuses the bitmap; a new colour recolours the cached blur.
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Corner radius of the shape, clamped to half its shorter side as a Rectangle's is.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY blurChanged)
    // Taps of the blur; below 1 (the default) it is 2 × blur + 1, the look without fallback.
    Q_PROPERTY(int samples READ samples WRITE setSamples NOTIFY samplesChanged)
    Q_PROPERTY(
        qreal horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY offsetChanged)
    Q_PROPERTY(
        qreal verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY offsetChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // How many bitmaps this item has been given: moves and fades leave it as it is.
    Q_PROPERTY(int bitmapChanges READ bitmapChanges NOTIFY bitmapChangesChanged)
    Q_PROPERTY(QSize bitmapSize READ bitmapSize NOTIFY bitmapChangesChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    int samples() const { return m_samples; }
    void setSamples(int samples);
    qreal horizontalOffset() const { return m_offset.x(); }
    void setHorizontalOffset(qreal x);
    qreal verticalOffset() const { return m_offset.y(); }
    void setVerticalOffset(qreal y);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int bitmapChanges() const { return m_bitmapChanges; }
    QSize bitmapSize() const { return m_image.size(); }

    // The blur along one axis, in device pixels: weights for the offsets -reach..reach. It is the
    // old effect's: Gaussian taps r = -R..R with R = ⌊⌊samples·dpr⌋ / 2⌋, deviation
    // (blur·dpr + 1) / 3.3333, placed at r · blur·dpr / R and read with linear filtering.
    struct Kernel {
        int reach = 0;
        std::vector<double> weights{1.0};
    };
    static Kernel kernel(qreal blur, int samples, qreal dpr);

    // The blurred coverage of a rounded rectangle of `size` device pixels with corner `radius`,
    // its top-left at (reach, reach) of an image padded by the reach on every side (Alpha8).
    static QImage blurredShape(QSizeF size, qreal radius, const Kernel &kernel);

    // What a shadow draws from: the blur of the shape, or of a shorter one whose middle row or
    // column is constant and stretches to any length (flyouts of every size share one).
    struct Bitmap {
        QImage mask;
        int pad = 0;
        // Where the constant middle is in the mask, in pixels; -1 where nothing stretches.
        int stretchX = -1;
        int stretchY = -1;
    };
    static Bitmap bitmap(QSizeF size, qreal radius, qreal blur, int samples, qreal dpr);
    // The mask in `color` (premultiplied), shared while the cache holds it.
    static QImage tinted(const Bitmap &bitmap, const QColor &color);
    // How many blurs have been computed in this process (the cache's misses).
    static int blursComputed();

Q_SIGNALS:
    void radiusChanged();
    void blurChanged();
    void samplesChanged();
    void offsetChanged();
    void colorChanged();
    void bitmapChangesChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    qreal devicePixelRatio() const;
    void refresh();

    qreal m_radius = 0;
    qreal m_blur = 0;
    int m_samples = 0;
    QPointF m_offset;
    QColor m_color = Qt::black;

    Bitmap m_bitmap;
    QImage m_image;
    qreal m_dpr = 1;
    bool m_imageChanged = false;
    int m_bitmapChanges = 0;
};
