// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/AppState.h"

#include "app/Languages.h"
#include "app/StoredSettings.h"

#include <QMetaType>
#include <QTimer>
#include <QVariant>

namespace {


// Keeps the theme, language, tour and toast state behind the window, with setters that signal only
// real changes. Theme, language and the onboarded mark go through the shared store; the toast
// lives in memory and is cleared by a one-shot timer. readBool() accepts the types a settings
// backend may hand back for a flag, and a missing key counts as false.
bool readBool(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return false;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("yes"))
            return true;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok && d != 0;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && d != 0;
    }
    }
}

} // namespace

AppState::AppState(QSettings &store, QObject *parent)
    : QObject(parent), m_store(store), m_toastTimer(new QTimer(this))
{
    m_toastTimer->setSingleShot(true);
    m_toastTimer->setTimerType(Qt::PreciseTimer);
    m_toastTimer->setInterval(toastMs);
    connect(m_toastTimer, &QTimer::timeout, this, [this] { setToast(std::nullopt); });
    const StoredSettings saved = StoredSettings::read(m_store);
    // Goes through the setter so the colour scheme is applied at start.
    if (saved.theme)
        setTheme(*saved.theme);
    // Assigned directly, so the default is not written to the store.
    m_language = saved.language.value_or(Languages::system.toString());
    m_startLanguage = m_language;
}

void AppState::setLanguage(const QString &language)
{
    const std::optional<QString> choice = Languages::fromRaw(language);
    if (!choice || *choice == m_language)
        return;
    m_language = *choice;
    m_store.setValue(SettingsKeys::language, m_language);
    Q_EMIT languageChanged();
}

// The key is written on every write, observers hear only of changes.
void AppState::setTheme(ThemePref theme)
{
    if (!ThemePrefs::known(theme))
        return;
    m_store.setValue(SettingsKeys::theme, ThemePrefs::raw(theme));
    const bool changed = theme != m_theme;
    m_theme = theme;
    ThemePrefs::apply(theme);
    if (changed)
        Q_EMIT themeChanged();
}

void AppState::setShowOnboarding(bool show)
{
    if (show == m_showOnboarding)
        return;
    m_showOnboarding = show;
    Q_EMIT showOnboardingChanged();
}

bool AppState::onboarded() const
{
    return readBool(m_store, SettingsKeys::onboarded);
}

void AppState::markOnboarded()
{
    m_store.setValue(SettingsKeys::onboarded, true);
}

void AppState::setToast(const std::optional<QString> &text)
{
    // Flashing the text already shown sends no signal, but flash() still restarts its time.
    if (text == m_toast)
        return;
    m_toast = text;
    Q_EMIT toastChanged();
}

void AppState::flash(const QString &text)
{
    // The time is passed each time because QTimer::start(ms) also replaces the interval: after a
    // 5000 ms toast, a bare start() would run for 5000 ms again.
    flash(text, toastMs);
}

void AppState::flash(const QString &text, int ms)
{
    setToast(text);
    m_toastTimer->start(ms); // restarts a pending one: only the newest toast's time counts
}
