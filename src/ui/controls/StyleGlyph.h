// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/IconStyle.h"
#include "ui/controls/OptionGlyph.h"

// A circle that shows a drawing style: a ring (line), a faint disc with a ring (duo), a faint
// disc with a full lower half (duotone), a filled circle (solid).
class StyleGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IconStyles::IconStyle style READ style WRITE setStyle NOTIFY styleChanged)

public:
    explicit StyleGlyph(QQuickItem *parent = nullptr);

    IconStyle style() const { return m_style; }
    void setStyle(IconStyle style);

    // The drawing for a style, in units; a number that is no style draws nothing.
    static void drawStyle(QPainter &painter, IconStyle style, const QColor &color);

Q_SIGNALS:
    void styleChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    IconStyle m_style = IconStyle::Line;
};
