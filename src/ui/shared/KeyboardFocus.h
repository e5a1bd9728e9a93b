// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether focus rings show: from the first key that moves the focus or the selection (Tab,
// arrows, Home, End, Page Up and Down) until the next press of a mouse button or a touch.
// A pointer user never sees a ring; a keyboard user always sees where the keys act.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit KeyboardFocus(QObject *parent = nullptr);
    ~KeyboardFocus() override;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Whether a key moves the focus or the selection, and so turns the rings on.
    static bool isNavigationKey(int key);

Q_SIGNALS:
    void visibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_visible = false;
};
