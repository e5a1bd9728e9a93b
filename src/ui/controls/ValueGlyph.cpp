// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/controls/ValueGlyph.h"

#include "ui/controls/CornerGlyph.h"
#include "ui/controls/SizeGlyph.h"
#include "ui/controls/StrokeGlyph.h"
#include "ui/controls/StyleGlyph.h"

ValueGlyph::ValueGlyph(QQuickItem *parent) : OptionGlyph(parent) {}

void ValueGlyph::setOption(Option option)
{
    if (m_option == option)
        return;
    m_option = option;
    Q_EMIT optionChanged();
    update();
}

void ValueGlyph::setValue(const QVariant &value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    update();
}

// Calls the other glyphs' static drawings, so no item of theirs is needed; paint() has already
// scaled the painter to units.
void ValueGlyph::draw(QPainter &painter, const QColor &color) const
{
    switch (m_option) {
    case Style: {
        // A value that is no number (a style's old text) draws nothing rather than Line.
        bool isNumber = false;
        // A failed conversion also returns 0, so only the flag tells it from a real 0. The
        // initial, unset value fails here and draws nothing.
        const int style = m_value.toInt(&isNumber);
        if (isNumber)
            StyleGlyph::drawStyle(painter, IconStyle(style), color);
        break;
    }
    // These three cases do not check the conversion: an unreadable value counts as 0, which gives
    // a square of 4 units here and a sharp corner below.
    case Size: SizeGlyph::drawSize(painter, m_value.toInt(), color); break;
    case Corner: CornerGlyph::drawCorner(painter, m_value.toInt(), color); break;
    case Stroke: StrokeGlyph::drawStroke(painter, m_value.toDouble(), color); break;
    }
}
