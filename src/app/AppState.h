// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/ThemePref.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <optional>

class QTimer;

// The window's own state: the theme preference, whether the tour shows, and the toast.
//
// The theme is exposed to QML as the enum (ThemePref.Dark), no toast as "".
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(ThemePrefs::ThemePref theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool showOnboarding READ showOnboarding WRITE setShowOnboarding NOTIFY
                   showOnboardingChanged)
    Q_PROPERTY(QString toast READ toastText NOTIFY toastChanged)
    // The language chosen for the next start ("system" or a code); `language` is stored at
    // once, `startLanguage` is the one this run shows.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString startLanguage READ startLanguage CONSTANT)

public:
    // How long a toast shows unless told otherwise.
    static constexpr int toastMs = 1600;

    // Reads the stored theme and applies it.
    explicit AppState(QSettings &store, QObject *parent = nullptr);

    // Stored at every write; applied to the colour scheme at once. A value that is no theme
    // (a number from QML) is refused and stores nothing.
    ThemePref theme() const { return m_theme; }
    void setTheme(ThemePref theme);

    bool showOnboarding() const { return m_showOnboarding; }
    void setShowOnboarding(bool show);
    // The store says the tour was taken: "onboarded" holds true.
    bool onboarded() const;
    // Stores "onboarded" = true so the tour does not come back at the next start.
    Q_INVOKABLE void markOnboarded();

    QString language() const { return m_language; }
    // Stores a choice Languages::fromRaw takes; anything else is ignored.
    void setLanguage(const QString &language);
    QString startLanguage() const { return m_startLanguage; }

    std::optional<QString> toast() const { return m_toast; }
    // Shows the text as the toast for 1.6 s; a newer toast restarts the time.
    Q_INVOKABLE void flash(const QString &text);
    // The same for `ms` milliseconds: a message with more to read.
    void flash(const QString &text, int ms);

Q_SIGNALS:
    void themeChanged();
    void showOnboardingChanged();
    void toastChanged();
    void languageChanged();

private:
    QString toastText() const { return m_toast.value_or(QString()); }
    void setToast(const std::optional<QString> &text);

    QSettings &m_store;
    ThemePref m_theme = ThemePref::System;
    bool m_showOnboarding = false;
    QString m_language;
    QString m_startLanguage;
    std::optional<QString> m_toast;
    QTimer *m_toastTimer; // the pending clearing task
};
