// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "colour/ColorChannel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The colour channel the user last picked, shared by the swatches and the picker for the life
// of the process. Not persisted. Notifies only when the value changes.
class PickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // ColorChannel.Main or ColorChannel.Duo; any other number is refused.
    Q_PROPERTY(
        ColorChannels::ColorChannel channel READ channel WRITE setChannel NOTIFY channelChanged)

public:
    static PickerState &shared();
    // QML's instance is the shared one, owned here.
    static PickerState *create(QQmlEngine *, QJSEngine *);

    ColorChannel channel() const { return m_channel; }
    void setChannel(ColorChannel channel);

Q_SIGNALS:
    void channelChanged();

private:
    PickerState() = default;

    ColorChannel m_channel = ColorChannel::Main;
};
