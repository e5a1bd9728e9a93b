// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/window/WindowChrome.h"

#include <QMouseEvent>

// Lets the platform move or resize the window and keeps its own pointer drag as a fallback.
// startMove and startResize call beginManual when the system call returns false; it stores the
// press position and starting geometry and filters the window's events. eventFilter then works out
// each new geometry from those stored values until endManual clears m_mode. Without a window,
// requests do nothing.
WindowChrome::WindowChrome(QObject *parent) : QObject(parent) {}

WindowChrome::~WindowChrome()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void WindowChrome::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        // Must run while m_window still names the old window, or that window would keep the event
        // filter.
        endManual();
        m_window->disconnect(this);
    }
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::windowStateChanged, this, &WindowChrome::stateChanged);
        connect(m_window, &QWindow::activeChanged, this, &WindowChrome::stateChanged);
        connect(m_window, &QWindow::visibilityChanged, this, &WindowChrome::stateChanged);
    }
    Q_EMIT windowChanged();
    // The new window may differ in all three states without sending a signal of its own, so
    // bindings are told to read them again.
    Q_EMIT stateChanged();
}

bool WindowChrome::maximized() const
{
    // The states are flags that can be combined, so a maximized window that is then minimized
    // still counts as maximized here.
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

bool WindowChrome::fullScreen() const
{
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

bool WindowChrome::active() const
{
    return m_window && m_window->isActive();
}

void WindowChrome::startMove(QPointF globalPos)
{
    if (!m_window || fullScreen())
        return;
    if (!m_window->startSystemMove())
        beginManual(Mode::Move, globalPos);
}

void WindowChrome::startResize(int edges, QPointF globalPos)
{
    // A value of 0 names no edge and is ignored.
    const Qt::Edges e = Qt::Edges(edges);
    if (!m_window || !e || fullScreen() || maximized())
        return;
    if (!m_window->startSystemResize(e))
        beginManual(Mode::Resize, globalPos, e);
}

void WindowChrome::toggleMaximized()
{
    if (!m_window || fullScreen())
        return;
    if (maximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void WindowChrome::minimize()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowChrome::close()
{
    if (m_window)
        m_window->close();
}

// Clamps the dragged edge so that the opposite one stays put. QRect's right() is left + width - 1,
// hence the ones: with left 100, width 400 and minimum 300, dragging the left edge by 150 gives
// min(250, 499 + 1 - 300) = 200, so the width stops at 300.
QRect WindowChrome::resized(const QRect &start, Qt::Edges edges, QPoint delta, QSize min)
{
    QRect r = start;
    if (edges & Qt::LeftEdge)
        r.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - min.width()));
    if (edges & Qt::RightEdge)
        r.setRight(std::max(start.right() + delta.x(), start.left() + min.width() - 1));
    if (edges & Qt::TopEdge)
        r.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - min.height()));
    if (edges & Qt::BottomEdge)
        r.setBottom(std::max(start.bottom() + delta.y(), start.top() + min.height() - 1));
    return r;
}

// Callers have checked m_window. Installing a filter twice doesn't double it, so a new press
// simply restarts the drag.
void WindowChrome::beginManual(Mode mode, QPointF globalPos, Qt::Edges edges)
{
    m_mode = mode;
    m_pressGlobal = globalPos;
    m_startGeometry = m_window->geometry();
    m_edges = edges;
    m_window->installEventFilter(this);
    Q_EMIT manualChanged();
}

void WindowChrome::endManual()
{
    if (m_mode == Mode::None)
        return;
    m_mode = Mode::None;
    if (m_window)
        m_window->removeEventFilter(this);
    Q_EMIT manualChanged();
}

bool WindowChrome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_mode == Mode::None)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The release may have gone elsewhere; a move without the left button then ends the drag
        // and leaves the geometry alone.
        if (!(me->buttons() & Qt::LeftButton)) {
            endManual();
            break;
        }
        // Global positions stay put while the window moves under the pointer.
        const QPoint delta = (me->globalPosition() - m_pressGlobal).toPoint();
        if (m_mode == Mode::Move)
            m_window->setPosition(m_startGeometry.topLeft() + delta);
        else
            m_window->setGeometry(resized(m_startGeometry, m_edges, delta,
                                          m_window->minimumSize().expandedTo(QSize(1, 1))));
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut: endManual(); break;
    default: break;
    }
    // The base returns false, so the window still receives the events that drive the drag.
    return QObject::eventFilter(watched, event);
}
