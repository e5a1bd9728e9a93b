// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "colour/ColorChannel.h"

#include <QString>

#include <optional>

// What the picker reads and writes: the four colour fields of the model, whether the style is
// two-plane, the effective scheme and the channel the user picked. The app implements it over
// AppModel and PickerState; tests over plain fields.
class ColorFields {
public:
    virtual ~ColorFields() = default;

    virtual std::optional<QString> colorHex() const = 0;
    virtual void setColorHex(const std::optional<QString> &hex) = 0;
    virtual double colorAlpha() const = 0;
    virtual void setColorAlpha(double alpha) = 0;
    virtual std::optional<QString> duoHex() const = 0;
    virtual void setDuoHex(const std::optional<QString> &hex) = 0;
    virtual double duoAlpha() const = 0;
    virtual void setDuoAlpha(double alpha) = 0;

    virtual bool twoPlane() const = 0;
    virtual bool dark() const = 0;
    virtual ColorChannel pickedChannel() const = 0;
};
