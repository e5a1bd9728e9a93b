// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/picker/ColorEditor.h"

#include "colour/Color.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Carries out the picker's edits on the active channel. h, s, v and the two texts are working
// copies, while the fields hold the stored colour: syncFromModel loads the copies from the fields,
// and the commit and live methods write back. A field without a hex has no colour of its own, and
// currentHex finds the one to show instead.
constexpr double hueKeepingFloor = 0.001;
}

ColorChannel ColorEditor::channel() const
{
    return ColorChannels::active(m_fields->twoPlane(), m_fields->pickedChannel());
}

QString ColorEditor::currentHex() const
{
    const QString fallback = ColorChannels::themeDefault(m_fields->dark());
    const std::optional<QString> main = m_fields->colorHex();
    // Duo without a colour of its own shows the main one, then the theme default: with main at
    // #336699 and no duo, the result is #336699.
    if (channel() == ColorChannel::Duo) {
        if (const std::optional<QString> duo = m_fields->duoHex())
            return *duo;
    }
    return main.value_or(fallback);
}

double ColorEditor::currentAlpha() const
{
    return channel() == ColorChannel::Duo ? m_fields->duoAlpha() : m_fields->colorAlpha();
}

bool ColorEditor::isDefault() const
{
    // The exact comparison works because reset stores this same constant.
    if (channel() == ColorChannel::Duo)
        return !m_fields->duoHex() && m_fields->duoAlpha() == ColorChannels::duoDefaultAlpha;
    return !m_fields->colorHex() && m_fields->colorAlpha() == ColorChannels::mainDefaultAlpha;
}

void ColorEditor::takeHSV(const QString &hex)
{
    const Color::Hsv hsv = Color::fromHex(hex).toHSV();
    if (hsv.s > hueKeepingFloor && hsv.v > hueKeepingFloor)
        h = hsv.h;
    s = hsv.s;
    v = hsv.v;
}

void ColorEditor::storeHex(const QString &hex)
{
    if (channel() == ColorChannel::Duo)
        m_fields->setDuoHex(hex);
    else
        m_fields->setColorHex(hex);
}

void ColorEditor::syncFromModel()
{
    const QString hex = currentHex();
    takeHSV(hex);
    // Drops the leading '#': "#336699" is edited as "336699".
    hexText = hex.mid(1);
    alphaText = percentText(currentAlpha());
}

void ColorEditor::commitHSV()
{
    const QString hex = Color::fromHSV(h, s, v).hexString();
    storeHex(hex);
    // Only the text follows. Reading h, s and v back from the rounded hex could shift the sliders
    // during a drag.
    hexText = hex.mid(1);
}

// Runs while the user types, so it never rewrites hexText; text that does not clean to six hex
// digits stores nothing.
void ColorEditor::liveHex()
{
    const QString t = Color::cleanHex(hexText);
    if (!Color::isSixHexDigits(t))
        return;
    const QString hex = QLatin1Char('#') + t;
    // Keeps a shown fallback from being stored as the channel's own colour when the text merely
    // repeats it.
    if (hex == currentHex())
        return;
    storeHex(hex);
    takeHSV(hex);
}

void ColorEditor::commitHex()
{
    if (const std::optional<QString> hex = Color::typedHex(hexText))
        storeHex(*hex);
    // Runs in both cases: accepted text is rewritten in its stored form, and rejected text gives
    // way to the current colour.
    syncFromModel();
}

void ColorEditor::commitAlpha()
{
    // setAlpha also rewrites the text: "150" is clamped to 100, stored as 1.0 and shown as "100".
    if (const std::optional<int> percent = percentFromText(alphaText))
        setAlpha(*percent / 100.0);
    else
        syncFromModel();
}

void ColorEditor::setAlpha(double alpha)
{
    if (channel() == ColorChannel::Duo)
        m_fields->setDuoAlpha(alpha);
    else
        m_fields->setColorAlpha(alpha);
    alphaText = percentText(alpha);
}

void ColorEditor::reset()
{
    if (channel() == ColorChannel::Duo) {
        m_fields->setDuoHex(std::nullopt);
        m_fields->setDuoAlpha(ColorChannels::duoDefaultAlpha);
    } else {
        m_fields->setColorHex(std::nullopt);
        m_fields->setColorAlpha(ColorChannels::mainDefaultAlpha);
    }
    syncFromModel();
}

std::optional<int> ColorEditor::percentFromText(const QString &text)
{
    // Decimal digits of any script count (QChar::isDigit) and read as their value; every
    // other character, signs and decimal points included, is dropped.
    QString digits;
    // Goes by code points, so digits outside the 16-bit range count too. "-1.5" leaves "15" and
    // reads as 15 percent.
    for (char32_t cp : text.toUcs4()) {
        if (QChar::isDigit(cp))
            digits.append(QChar(u'0' + QChar::digitValue(cp)));
    }
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return int(std::clamp<qlonglong>(n, 0, 100));
}

QString ColorEditor::percentText(double alpha)
{
    // Formatted from the double so no out-of-range value is ever cast; + 0.0 turns -0 into 0.
    return QString::number(std::round(alpha * 100.0) + 0.0, 'f', 0);
}
