// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/OptionGlyph.h"

#include <QVariant>

// One value of a drawing option, drawn as that option's glyph draws it: a style (StyleGlyph, an
// IconStyle value), a size in pixels (SizeGlyph), corners (CornerGlyph) or a stroke width
// (StrokeGlyph). The option dropdowns draw their value and every row of their menus with it.
class ValueGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Option option READ option WRITE setOption NOTIFY optionChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    enum Option { Style, Size, Corner, Stroke };
    Q_ENUM(Option)

    explicit ValueGlyph(QQuickItem *parent = nullptr);

    Option option() const { return m_option; }
    void setOption(Option option);
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);

Q_SIGNALS:
    void optionChanged();
    void valueChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    Option m_option = Style;
    QVariant m_value;
};
