// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Colour text as the views need it, by the same rules the model and the picker use. Pure
// functions: bindings that pass the model's properties re-run when those change.
class ColorValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColorValues(QObject *parent = nullptr) : QObject(parent) {}

    // The colour a hex text reads as (leniently, as stored text is read), at `alpha`.
    Q_INVOKABLE QColor color(const QString &hex, qreal alpha = 1) const;
    // The main colour shown: `colorHex` ("" when unset), else black on light, white on dark.
    Q_INVOKABLE QString mainHex(const QString &colorHex, bool dark) const;
    // The second colour shown: `duoHex`, else `colorHex`, else the theme default.
    Q_INVOKABLE QString tintHex(const QString &duoHex, const QString &colorHex, bool dark) const;
};
