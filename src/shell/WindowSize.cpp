// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/WindowSize.h"

#include "app/SettingsKeys.h"

#include <QScreen>
#include <QSettings>
#include <QWindow>


namespace WindowSize {

// Chooses a window's opening size and stores later changes under a key for each screen name.
// forScreen() reads the stored size and passes it through fit(), which keeps it within the room
// available; remember() writes under the same key.
Fit fit(QSize wanted, QSize room)
{
    if (room.isEmpty())
        return {wanted.expandedTo(least), least};
    const QSize minimum = least.boundedTo(room);
    // The minimum is already cut to the room, so bounding last cannot push the size below it.
    return {wanted.expandedTo(minimum).boundedTo(room), minimum};
}

QString key(const QScreen *screen)
{
    const QString name = screen && !screen->name().isEmpty() ? screen->name()
                                                             : QStringLiteral("screen");
    return SettingsKeys::windowSize + u'/' + name;
}

Fit forScreen(const QSettings &store, const QScreen *screen)
{
    QSize wanted = store.value(key(screen)).toSize();
    if (!wanted.isValid() || wanted.isEmpty())
        wanted = usual;
    // Without a screen the room is an empty size, so fit() applies only the lower limit.
    return fit(wanted, screen ? screen->availableGeometry().size() : QSize());
}

void remember(QWindow *window, QSettings &store)
{
    const auto keep = [window, &store] {
        // Maximised, full-screen and minimised sizes are not stored.
        if (!window->isVisible() || window->windowStates() != Qt::WindowNoState)
            return;
        const QString k = key(window->screen());
        if (store.value(k).toSize() != window->size())
            store.setValue(k, window->size());
    };
    QObject::connect(window, &QWindow::widthChanged, window, keep);
    QObject::connect(window, &QWindow::heightChanged, window, keep);
}

} // namespace WindowSize
