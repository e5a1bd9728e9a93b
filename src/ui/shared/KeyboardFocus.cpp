// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/KeyboardFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

// Watches the application's input to decide whether focus rings show. The constructor installs the
// object as an event filter on the application, eventFilter() turns key and pointer events into
// setVisible() calls, and these signal only a real change. Without an application instance at
// construction, no events are watched.
KeyboardFocus::KeyboardFocus(QObject *parent) : QObject(parent)
{
    // The application sees every input event before any window or item does.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus() = default;

void KeyboardFocus::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT visibleChanged();
}

bool KeyboardFocus::isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Other keys leave the state alone: typing a letter after a click keeps the rings hidden.
    case QEvent::KeyPress:
        if (isNavigationKey(static_cast<QKeyEvent *>(event)->key()))
            setVisible(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: setVisible(false); break;
    default: break;
    }
    // Events are only observed; the base class returns false, so they go on to their target.
    return QObject::eventFilter(watched, event);
}
