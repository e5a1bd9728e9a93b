// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Interface fonts by design size: Inter when installed, else the desktop's UI font. Sizes are
// device-independent pixels and may be fractional (11.5), which font.pixelSize cannot hold.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    explicit Fonts(QObject *parent = nullptr);

    QString family() const { return m_family; }
    Q_INVOKABLE QFont font(qreal pixels, int weight = QFont::Normal) const;

private:
    QString m_family;
};
