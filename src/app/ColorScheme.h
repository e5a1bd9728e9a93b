// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QDBusVariant;

// The effective colour scheme every view reads: the user's forced choice, or else the
// desktop's (xdg-desktop-portal "color-scheme", live), or else the palette's lightness.
class ColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(Forced forced READ forced WRITE setForced NOTIFY forcedChanged)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)

public:
    enum Forced { None, Light, Dark };
    Q_ENUM(Forced)

    // Process-wide; created on first use (on the main thread), owned by the application.
    static ColorScheme *instance();

    bool dark() const { return m_forced == Dark || (m_forced == None && m_systemDark); }
    Forced forced() const { return m_forced; }
    void setForced(Forced forced);
    bool systemDark() const { return m_systemDark; }
    // What the desktop prefers; set by the portal or the palette, and by tests.
    void setSystemDark(bool dark);

Q_SIGNALS:
    void darkChanged();
    void forcedChanged();
    void systemDarkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    explicit ColorScheme(QObject *parent);
    void connectPortal();
    void applyPortalValue(const QVariant &value);
    void readPalette();

    Forced m_forced = None;
    bool m_systemDark = false;
    bool m_portalAnswered = false;
};
