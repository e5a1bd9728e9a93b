// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

class QPalette;
class QWidget;

// The few Qt Widgets windows (update alerts, Qt's own save dialog) in the app's light or dark
// colours. Left alone they take the desktop's palette: light alerts over a dark window, or the
// other way round when the theme is forced in Settings.
namespace WidgetTheme {
// The interface colours of Tokens.qml in widget roles.
QPalette palette(bool dark);
// Gives `widget` the palette of the effective scheme now and whenever the scheme changes.
void follow(QWidget *widget);
} // namespace WidgetTheme
