// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace ColorChannels {
Q_NAMESPACE

// Which of the two icon colours the picker edits; capitalised so QML reads ColorChannel.Duo.
enum class ColorChannel { Main, Duo };
Q_ENUM_NS(ColorChannel)
} // namespace ColorChannels

using ColorChannel = ColorChannels::ColorChannel;

namespace ColorChannels {
// "main" / "duo": the text form of the screenshot tool's --channel.
QString raw(ColorChannel channel);
std::optional<ColorChannel> fromRaw(QStringView text);
// Main or Duo: a number QML writes to a channel need not be.
inline bool known(ColorChannel c)
{
    return c == ColorChannel::Main || c == ColorChannel::Duo;
}

// The picked channel only counts in the two-plane styles; otherwise the main colour is edited.
inline ColorChannel active(bool twoPlane, ColorChannel picked)
{
    return twoPlane && picked == ColorChannel::Duo ? ColorChannel::Duo : ColorChannel::Main;
}

// The automatic colour: black on light, white on dark, as the drawing has it.
QString themeDefault(bool dark);

inline constexpr double mainDefaultAlpha = 1.0;
inline constexpr double duoDefaultAlpha = 0.25;

inline double defaultAlpha(ColorChannel channel)
{
    return channel == ColorChannel::Duo ? duoDefaultAlpha : mainDefaultAlpha;
}
} // namespace ColorChannels
