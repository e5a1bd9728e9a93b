// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "colour/ColorChannel.h"
#include "ui/picker/ColorFields.h"

#include <QString>

// The colour picker's editing state and operations, without any UI. Every operation reads and
// writes the active channel of the fields it was made with; the fields must outlive it.
class ColorEditor {
public:
    explicit ColorEditor(ColorFields &fields) : m_fields(&fields) {}

    // Editing state of one showing of the picker.
    double h = 0;
    double s = 0;
    double v = 0;
    QString hexText;
    QString alphaText;
    bool copied = false;

    ColorChannel channel() const;
    QString currentHex() const;
    double currentAlpha() const;
    bool isDefault() const;

    void syncFromModel();
    void commitHSV();
    void liveHex();
    void commitHex();
    void commitAlpha();
    void setAlpha(double alpha);
    void reset();

    // The opacity field's digits as an integer percentage clamped to 0..100, or none when
    // there are no digits or they do not fit a signed 64-bit integer.
    static std::optional<int> percentFromText(const QString &text);
    // Opacity x 100 rounded half away from zero, as text.
    static QString percentText(double alpha);

private:
    void storeHex(const QString &hex);
    // h only moves for a colour with a visible hue, so greys keep the slider where it was.
    void takeHSV(const QString &hex);

    ColorFields *m_fields;
};
