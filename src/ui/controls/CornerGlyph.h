// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/OptionGlyph.h"

#include <QPainterPath>

// The top-left corner of a shape: a right angle for sharp corners, a quarter circle of radius
// 5 (round 1) or 9 (any other positive value) otherwise.
class CornerGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int round READ round WRITE setRound NOTIFY roundChanged)
    // The corner's radius in units; 0 for sharp.
    Q_PROPERTY(qreal radius READ radius NOTIFY roundChanged)

public:
    explicit CornerGlyph(QQuickItem *parent = nullptr);

    int round() const { return m_round; }
    void setRound(int round);
    qreal radius() const { return radiusFor(m_round); }

    static qreal radiusFor(int round) { return round <= 0 ? 0 : round == 1 ? 5 : 9; }
    // The open path in units.
    static QPainterPath path(int round);
    // Its drawing, in units.
    static void drawCorner(QPainter &painter, int round, const QColor &color);

Q_SIGNALS:
    void roundChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    int m_round = 2;
};
