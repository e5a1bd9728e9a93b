#include "ui/picker/PickerState.h"

#include <QJSEngine>

PickerState &PickerState::shared()
{
    static PickerState instance;
    return instance;
}

PickerState *PickerState::create(QQmlEngine *, QJSEngine *)
{
    PickerState *state = &shared();
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

void PickerState::setChannel(ColorChannel channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    Q_EMIT channelChanged();
}

void PickerState::setChannelText(const QString &text)
{
    if (const std::optional<ColorChannel> c = ColorChannels::fromRaw(text))
        setChannel(*c);
}
