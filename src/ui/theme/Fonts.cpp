// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/theme/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

Fonts::Fonts(QObject *parent) : QObject(parent)
{
    const QString inter = QStringLiteral("Inter");
    m_family = QFontDatabase::families().contains(inter) ? inter : QGuiApplication::font().family();
}

QFont Fonts::font(qreal pixels, int weight) const
{
    QFont f(m_family);
    // Point sizes are turned into pixels with the primary screen's logical DPI, as Qt does.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    f.setPointSizeF(pixels * 72.0 / dpi);
    f.setWeight(QFont::Weight(weight));
    return f;
}
