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
    // "main" or "duo"; other text is ignored.
    Q_PROPERTY(QString channel READ channelText WRITE setChannelText NOTIFY channelChanged)

public:
    static PickerState &shared();
    // QML's instance is the shared one, owned here.
    static PickerState *create(QQmlEngine *, QJSEngine *);

    ColorChannel channel() const { return m_channel; }
    void setChannel(ColorChannel channel);

    QString channelText() const { return ColorChannels::raw(m_channel); }
    void setChannelText(const QString &text);

Q_SIGNALS:
    void channelChanged();

private:
    PickerState() = default;

    ColorChannel m_channel = ColorChannel::Main;
};
