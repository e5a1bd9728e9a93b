// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QString>

class QScreen;
class QSettings;
class QWindow;

// The main window's size on the screen it opens on: the one last chosen on that screen, else
// the usual 600 × 760, never larger than the screen's room, so no part of it (the action bar
// at its foot) starts off screen at any scale.
namespace WindowSize {
inline constexpr QSize usual{600, 760};
inline constexpr QSize least{400, 480};

struct Fit {
    QSize size;
    QSize minimum;
};

// `wanted` within `room`; the least size shrinks with a room smaller than it.
Fit fit(QSize wanted, QSize room);
// The size stored for `screen`, else `usual`, fitted to its available geometry.
Fit forScreen(const QSettings &store, const QScreen *screen);
// Stores the window's size for its screen whenever the person resizes it (not while it is
// maximised or full screen).
void remember(QWindow *window, QSettings &store);
// The stored key of a screen: per screen name.
QString key(const QScreen *screen);
} // namespace WindowSize
