// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

// What a child of a FlexRow may carry: `FlexRow.flexible: true` lets it share the spare width.
class FlexRowAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool flexible READ flexible WRITE setFlexible NOTIFY flexibleChanged)

public:
    explicit FlexRowAttached(QObject *parent = nullptr);

    bool flexible() const { return m_flexible; }
    void setFlexible(bool flexible);

Q_SIGNALS:
    void flexibleChanged();

private:
    bool m_flexible = false;
};

// A horizontal row without gaps. Each child gets its implicit (ideal) width; spare width goes
// in equal parts to the flexible children, and when the row is too narrow the flexible
// children give up width in proportion to their ideal widths. Children are centred
// vertically at their implicit height. The row's implicit size is the sum of the ideal widths
// by the tallest ideal height.
class FlexRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(FlexRowAttached)

public:
    explicit FlexRow(QQuickItem *parent = nullptr);

    static FlexRowAttached *qmlAttachedProperties(QObject *object);

    struct Child {
        qreal idealWidth = 0;
        bool flexible = false;
    };
    // The widths the children get in a row `width` wide; pure, shared with the tests.
    static std::vector<qreal> widths(const std::vector<Child> &children, qreal width);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    void watch(QQuickItem *child);
    void unwatch(QQuickItem *child);
    void relayout();
};
