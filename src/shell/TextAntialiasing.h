// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

// How Qt Quick antialiases text. Its distance-field text is sub-pixel (RGB) on desktop OpenGL
// whatever the desktop says, which puts coloured fringes on every label where the desktop asked
// for greyscale or said nothing. Greyscale, then, unless the desktop's font settings ask for
// sub-pixel in the one order Qt Quick draws (RGB, horizontal).
namespace TextAntialiasing {

// A sub-pixel setting as fontconfig's `rgba` or the `Xft.rgba` X resource gives it.
enum class Rgba { unset, none, rgb, other };

// `Xft.rgba` in the X resources text (the root window's RESOURCE_MANAGER, which GNOME's, Xfce's
// and KDE's settings daemons write); the last one counts, as in xrdb.
Rgba fromXResources(QByteArrayView resources);
// The `rgba` of fontconfig's match for the default font, with the system's and the user's
// rules (KDE writes its font settings there); `configFile` replaces fontconfig's own
// configuration (tests).
Rgba fromFontconfig(const QString &configFile = QString());
// fontconfig's answer wins when it gives one, as it does for Qt's own text.
bool subpixelAsked(Rgba fontconfig, Rgba xresources);
// The X resources of the running X11 display; empty elsewhere (Wayland, offscreen).
QByteArray xResources();

// Call after the QGuiApplication exists and before the first Qt Quick window: sets
// QSG_DISTANCEFIELD_ANTIALIASING to "gray" unless sub-pixel was asked for. A value the user
// set stays.
void apply();

} // namespace TextAntialiasing
