#include "ui/picker/PickerState.h"

PickerState &PickerState::shared()
{
    static PickerState instance;
    return instance;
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
