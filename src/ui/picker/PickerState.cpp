// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/picker/PickerState.h"

#include <QJSEngine>

// Holds the one picker channel of the process, created on first use and handed to both C++ and
// QML.
PickerState &PickerState::shared()
{
    static PickerState instance;
    return instance;
}

PickerState *PickerState::create(QQmlEngine *, QJSEngine *)
{
    PickerState *state = &shared();
    // Keeps the QML engine from deleting a static object.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

void PickerState::setChannel(ColorChannel channel)
{
    // An unknown value leaves the channel as it was and emits nothing.
    if (channel == m_channel || !ColorChannels::known(channel))
        return;
    m_channel = channel;
    Q_EMIT channelChanged();
}
