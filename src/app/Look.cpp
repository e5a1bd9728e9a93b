// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/Look.h"

Look::Look(QSettings &store, QObject *parent) : QObject(parent), m_store(store)
{
    // In key order; accepted values are stored back at once, normalised, refused ones are left
    // in the store as they are.
    for (const LookKey &key : StoredSettings::lookKeys())
        if (key.read(m_store, m_look))
            key.write(m_store, m_look);
}

void Look::setIsDark(bool dark)
{
    if (dark == m_look.dark)
        return;
    m_look.dark = dark;
    Q_EMIT isDarkChanged();
    Q_EMIT styleSettingsChanged();
}

std::optional<QString> Look::styledSVG(const Icon &icon) const
{
    return IconStyling::styledSVG(icon, m_look);
}

void Look::setColorHexText(const QString &t)
{
    setColorHex(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}

void Look::setDuoHexText(const QString &t)
{
    setDuoHex(t.isEmpty() ? std::nullopt : std::optional<QString>(t));
}
