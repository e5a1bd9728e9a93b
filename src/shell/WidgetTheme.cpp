// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/WidgetTheme.h"

#include "app/ColorScheme.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {

// The values of the same names in Tokens.qml (a test keeps the two equal).
struct Colours {
    QColor bg, panel, line, txt, muted, selLine, fly;
};

const Colours &colours(bool dark)
{
    static const Colours light{QColor(0xFFFFFF), QColor(0xF7F8FA), QColor(0xE4E7EC),
                               QColor(0x1A1D23), QColor(0x6B7280), QColor(0x2F6BFF),
                               QColor(0xFFFFFF)};
    static const Colours night{QColor(0x1E1E1E), QColor(0x2A2A2A), QColor(0x3A3A3A),
                               QColor(0xEDEDED), QColor(0x9AA0A6), QColor(0x5B8CFF),
                               QColor(0x2C2C2C)};
    return dark ? night : light;
}

} // namespace

namespace WidgetTheme {

QPalette palette(bool dark)
{
    const Colours &c = colours(dark);
    // The window is the app's background; buttons are the flyout surface, fields the panel.
    // The bevel roles (light, mid, dark, shadow) follow from the button colour.
    QPalette p(c.fly, c.bg);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::WindowText, off ? c.muted : c.txt);
        p.setColor(group, QPalette::Text, off ? c.muted : c.txt);
        p.setColor(group, QPalette::ButtonText, off ? c.muted : c.txt);
        p.setColor(group, QPalette::Base, c.panel);
        p.setColor(group, QPalette::AlternateBase, c.bg);
        p.setColor(group, QPalette::PlaceholderText, c.muted);
        p.setColor(group, QPalette::Highlight, off ? c.line : c.selLine);
        p.setColor(group, QPalette::HighlightedText, off ? c.muted : QColor(Qt::white));
        p.setColor(group, QPalette::Link, c.selLine);
        p.setColor(group, QPalette::LinkVisited, c.selLine);
        p.setColor(group, QPalette::ToolTipBase, c.fly);
        p.setColor(group, QPalette::ToolTipText, c.txt);
    }
    return p;
}

void follow(QWidget *widget)
{
    ColorScheme *scheme = ColorScheme::instance();
    // The widget is the connection's context: the connection ends with it.
    auto apply = [scheme, widget] { widget->setPalette(palette(scheme->dark())); };
    apply();
    QObject::connect(scheme, &ColorScheme::darkChanged, widget, apply);
}

} // namespace WidgetTheme
