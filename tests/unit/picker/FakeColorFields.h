// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/picker/ColorFields.h"

#include "QuotedText.h"

// Plain fields standing in for the model; counts writes so tests can tell "nothing happened".
struct FakeColorFields final : ColorFields {
    std::optional<QString> main;
    double mainAlpha = 1.0;
    std::optional<QString> duo;
    // Differs from the 1.0 of mainAlpha, so a reader that mixes up the two alphas gets a different
    // number.
    double duoAlphaValue = 0.25;
    bool isTwoPlane = false;
    bool isDark = false;
    // Returned as it is, whatever isTwoPlane says; a test that wants Duo on a two-plane icon sets
    // both.
    ColorChannel picked = ColorChannel::Main;
    // Goes up in the setters only; a test that assigns a field directly leaves it alone.
    int writes = 0;

    std::optional<QString> colorHex() const override { return main; }
    void setColorHex(const std::optional<QString> &hex) override
    {
        main = hex;
        // Counted even when the value is the same as before, so a redundant write shows up too.
        ++writes;
    }
    double colorAlpha() const override { return mainAlpha; }
    void setColorAlpha(double a) override
    {
        mainAlpha = a;
        ++writes;
    }
    std::optional<QString> duoHex() const override { return duo; }
    void setDuoHex(const std::optional<QString> &hex) override
    {
        duo = hex;
        ++writes;
    }
    double duoAlpha() const override { return duoAlphaValue; }
    void setDuoAlpha(double a) override
    {
        duoAlphaValue = a;
        ++writes;
    }
    bool twoPlane() const override { return isTwoPlane; }
    bool dark() const override { return isDark; }
    ColorChannel pickedChannel() const override { return picked; }
};
