// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Icon.h"
#include "ui/glyphs/ImageItem.h"

#include <QPointer>
#include <QVariant>

#include "app/AppModel.h"

// A grid icon as the user will get it: the model's styled SVG in its look (style, size,
// stroke, corners, colours and appearance), rasterised through the shared image cache at
// size x device pixel ratio and drawn `size` points square, centred. Empty when there is no
// drawing.
// A bitmap the cache does not hold yet is drawn on a worker (RasterQueue); meanwhile the item
// keeps showing the icon's previous bitmap, or nothing for an icon it has not shown yet.
class IconImage : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY modelChanged)
    // The Icon record (the `icon` role of IconListModel).
    Q_PROPERTY(QVariant icon READ icon WRITE setIcon NOTIFY iconChanged)
    // False: draw on the main thread in the polish pass (deterministic frames).
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    // A bitmap is being drawn for the current look; what shows may still be the previous one.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    explicit IconImage(QQuickItem *parent = nullptr);
    ~IconImage() override;

    QVariant icon() const { return QVariant::fromValue(m_icon); }
    void setIcon(const QVariant &icon);
    void setIcon(const Icon &icon);
    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    bool pending() const { return m_ticket != 0; }

Q_SIGNALS:
    void modelChanged();
    void iconChanged();
    void asynchronousChanged();
    void pendingChanged();

protected:
    QImage produce(qreal dpr) override;

private:
    // Forgets the request in flight, if any.
    void drop();

    QPointer<AppModel> m_model;
    Icon m_icon;
    bool m_asynchronous = true;
    // The request in flight (0: none) and what it is for.
    quint64 m_ticket = 0;
    QString m_wantedSvg;
    int m_wantedPixels = 0;
    // Icon id of the bitmap shown now: only that icon's old bitmap may stand in while waiting.
    QString m_shownId;
};
