// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/ColorScheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// Long enough for a running portal, short enough that a start without one is not noticed.
constexpr int quickReplyMs = 300;

// Without an address or the standard socket, libdbus would try to autolaunch a bus.
bool sessionBusLikely()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
} // namespace

ColorScheme *ColorScheme::instance()
{
    // Owned by the application object; made again if asked for after a new one exists.
    static QPointer<ColorScheme> scheme;
    if (!scheme)
        scheme = new ColorScheme(QCoreApplication::instance());
    return scheme;
}

ColorScheme::ColorScheme(QObject *parent) : QObject(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        readPalette();
    }
    if (QCoreApplication::instance() && sessionBusLikely())
        connectPortal();
}

void ColorScheme::setForced(Forced forced)
{
    if (forced == m_forced)
        return;
    const bool wasDark = dark();
    m_forced = forced;
    Q_EMIT forcedChanged();
    if (dark() != wasDark)
        Q_EMIT darkChanged();
}

void ColorScheme::setSystemDark(bool systemDark)
{
    if (systemDark == m_systemDark)
        return;
    const bool wasDark = dark();
    m_systemDark = systemDark;
    Q_EMIT systemDarkChanged();
    if (dark() != wasDark)
        Q_EMIT darkChanged();
}

void ColorScheme::connectPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));

    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    read << appearance << colorSchemeKey;
    // Ask briefly up front so the first frame has the right scheme; a portal that is still
    // starting answers the asynchronous retry later.
    const QDBusMessage reply = bus.call(read, QDBus::Block, quickReplyMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        applyPortalValue(reply.arguments().constFirst());
        return;
    }
    if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply")
        && reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        return;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusMessage late = w->reply();
        if (late.type() == QDBusMessage::ReplyMessage && !late.arguments().isEmpty())
            applyPortalValue(late.arguments().constFirst());
        w->deleteLater();
    });
}

void ColorScheme::applyPortalValue(const QVariant &value)
{
    // Read() wraps the value in one or two variants depending on the portal version.
    QVariant v = value;
    while (v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return;
    m_portalAnswered = true;
    setSystemDark(scheme == 1); // 0 no preference, 1 dark, 2 light
}

void ColorScheme::onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    if (ns == appearance && key == colorSchemeKey)
        applyPortalValue(value.variant());
}

void ColorScheme::readPalette()
{
    if (m_portalAnswered)
        return;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        setSystemDark(app->palette().color(QPalette::Window).lightness() < 128);
}

bool ColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance()
        && event->type() == QEvent::ApplicationPaletteChange)
        readPalette();
    return QObject::eventFilter(watched, event);
}
