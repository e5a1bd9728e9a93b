// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QtQml/qqmlregistration.h>

// Moves, resizes and zooms the frameless main window from our own title bar and edges. Asks the
// window manager first; where it refuses (no WM, some X11 setups) the window follows the pointer.
class WindowChrome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool maximized READ maximized NOTIFY stateChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY stateChanged)
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(bool manual READ manual NOTIFY manualChanged)

public:
    explicit WindowChrome(QObject *parent = nullptr);
    ~WindowChrome() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool maximized() const;
    bool fullScreen() const;
    bool active() const;
    bool manual() const { return m_mode != Mode::None; }

    // globalPos is where the press started, in screen coordinates.
    Q_INVOKABLE void startMove(QPointF globalPos);
    Q_INVOKABLE void startResize(int edges, QPointF globalPos);
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void close();

    // The geometry a manual resize from `start` by `delta` on `edges` gives, kept at least `min`.
    static QRect resized(const QRect &start, Qt::Edges edges, QPoint delta, QSize min);

Q_SIGNALS:
    void windowChanged();
    void stateChanged();
    void manualChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { None, Move, Resize };
    void beginManual(Mode mode, QPointF globalPos, Qt::Edges edges = {});
    void endManual();

    QPointer<QQuickWindow> m_window;
    Mode m_mode = Mode::None;
    QPointF m_pressGlobal;
    QRect m_startGeometry;
    Qt::Edges m_edges;
};
