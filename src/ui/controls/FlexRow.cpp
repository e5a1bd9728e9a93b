// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/FlexRow.h"

#include <algorithm>

FlexRowAttached::FlexRowAttached(QObject *parent) : QObject(parent) {}

void FlexRowAttached::setFlexible(bool flexible)
{
    if (m_flexible == flexible)
        return;
    m_flexible = flexible;
    Q_EMIT flexibleChanged();
}

FlexRow::FlexRow(QQuickItem *parent) : QQuickItem(parent) {}

FlexRowAttached *FlexRow::qmlAttachedProperties(QObject *object)
{
    return new FlexRowAttached(object);
}

// Sums the ideal widths first, then shares out the difference. Take a fixed child of 40 and
// flexible ones of 60 and 100, ideal 200 in all: a row of 260 gives 40, 90, 130, and a row of 120
// gives 40, 30, 50.
std::vector<qreal> FlexRow::widths(const std::vector<Child> &children, qreal width)
{
    qreal ideal = 0;
    qreal flexIdeal = 0;
    int flexCount = 0;
    for (const Child &c : children) {
        ideal += c.idealWidth;
        if (c.flexible) {
            flexIdeal += c.idealWidth;
            ++flexCount;
        }
    }
    const qreal extra = width - ideal;
    std::vector<qreal> out;
    out.reserve(children.size());
    for (const Child &c : children) {
        qreal w = c.idealWidth;
        if (c.flexible) {
            // Only a flexible child gets here, so flexCount is at least 1. The clamp at 0 means a
            // row narrower than its fixed children overflows instead of handing out negative
            // widths.
            if (extra >= 0)
                w += extra / flexCount;
            else if (flexIdeal > 0)
                w = std::max<qreal>(0, w + extra * c.idealWidth / flexIdeal);
        }
        out.push_back(w);
    }
    return out;
}

void FlexRow::componentComplete()
{
    // The base call comes first because relayout() does nothing until the component counts as
    // complete.
    QQuickItem::componentComplete();
    for (QQuickItem *child : childItems())
        watch(child);
    relayout();
}

// May run twice for a child, once when it is added and again on completion; the unique connections
// keep one change from calling relayout() twice.
void FlexRow::watch(QQuickItem *child)
{
    connect(child, &QQuickItem::implicitWidthChanged, this, &FlexRow::relayout,
            Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &FlexRow::relayout,
            Qt::UniqueConnection);
    // Creates the attached object if the child has none, so that setting its flexible later is
    // still noticed.
    if (auto *a = qobject_cast<FlexRowAttached *>(
            qmlAttachedPropertiesObject<FlexRow>(child, true)))
        connect(a, &FlexRowAttached::flexibleChanged, this, &FlexRow::relayout,
                Qt::UniqueConnection);
}

void FlexRow::unwatch(QQuickItem *child)
{
    disconnect(child, nullptr, this, nullptr);
    if (auto *a = qobject_cast<FlexRowAttached *>(
            qmlAttachedPropertiesObject<FlexRow>(child, false)))
        disconnect(a, nullptr, this, nullptr);
}

void FlexRow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        watch(data.item);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        unwatch(data.item);
        relayout();
    }
    QQuickItem::itemChange(change, data);
}

void FlexRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Children are placed relative to the row, so a mere move needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

// Polishing is deferred, so several changes before the next frame cost one updatePolish().
void FlexRow::relayout()
{
    if (isComponentComplete())
        polish();
}

void FlexRow::updatePolish()
{
    const QList<QQuickItem *> items = childItems();
    std::vector<Child> children;
    children.reserve(items.size());
    qreal idealWidth = 0;
    qreal idealHeight = 0;
    for (QQuickItem *item : items) {
        auto *a = qobject_cast<FlexRowAttached *>(
            qmlAttachedPropertiesObject<FlexRow>(item, false));
        children.push_back({item->implicitWidth(), a && a->flexible()});
        idealWidth += item->implicitWidth();
        idealHeight = std::max(idealHeight, item->implicitHeight());
    }
    // Must precede the call to widths(): a row without an explicit width takes its implicit one,
    // and width() then already returns the new sum.
    setImplicitSize(idealWidth, idealHeight);

    const std::vector<qreal> w = widths(children, width());
    qreal x = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        QQuickItem *item = items[qsizetype(i)];
        const qreal h = item->implicitHeight();
        // A child taller than the row sticks out equally above and below: height 20 with a child
        // of 30 gives y = -5.
        item->setPosition(QPointF(x, (height() - h) / 2));
        item->setSize(QSizeF(w[i], h));
        x += w[i];
    }
}
