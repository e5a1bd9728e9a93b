// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"
#include "ui/picker/ColorFields.h"
#include "ui/picker/ColorPopoverModel.h"
#include "ui/picker/PickerState.h"

#include <QObject>

// The picker's fields over the one AppModel's look and the shared PickerState.
class AppModelColorFields final : public ColorFields {
public:
    // Lets the picker edit the app's colours in place: reads and writes go straight through to the
    // model's Look, and the picked channel comes from PickerState, with nothing cached here.
    // createPopoverModel puts such an adapter under a ColorPopoverModel and connects the signals
    // that keep it current. Look and PickerState are held by reference, so both must outlive the
    // adapter.
    explicit AppModelColorFields(AppModel &model, PickerState &picker = PickerState::shared())
        : m_look(*model.look()), m_picker(picker)
    {
    }

    std::optional<QString> colorHex() const override { return m_look.colorHex(); }
    void setColorHex(const std::optional<QString> &hex) override { m_look.setColorHex(hex); }
    double colorAlpha() const override { return m_look.colorAlpha(); }
    void setColorAlpha(double alpha) override { m_look.setColorAlpha(alpha); }
    std::optional<QString> duoHex() const override { return m_look.duoHex(); }
    void setDuoHex(const std::optional<QString> &hex) override { m_look.setDuoHex(hex); }
    double duoAlpha() const override { return m_look.duoAlpha(); }
    void setDuoAlpha(double alpha) override { m_look.setDuoAlpha(alpha); }

    bool twoPlane() const override { return m_look.twoPlane(); }
    bool dark() const override { return m_look.isDark(); }
    // The raw pick; ColorEditor::channel combines it with twoPlane to get the channel in effect.
    ColorChannel pickedChannel() const override { return m_picker.channel(); }

    // A picker model over `model`, kept current: colour and scheme changes refresh the derived
    // values; a change of channel or style refreshes the editing state too.
    static ColorPopoverModel *createPopoverModel(AppModel &model, QObject *parent = nullptr,
                                                 PickerState &picker = PickerState::shared())
    {
        // The popover owns the adapter; the popover itself belongs to `parent`, or to the caller
        // when that is null.
        auto *popover = new ColorPopoverModel(std::make_unique<AppModelColorFields>(model, picker),
                                              parent);
        Look *look = model.look();
        // These go to refresh, which leaves h, s, v and the texts alone. A slider drag writes the
        // colour and so comes back through here; a full sync would overwrite the values being
        // dragged.
        for (auto signal : {&Look::colorHexChanged, &Look::colorAlphaChanged, &Look::duoHexChanged,
                            &Look::duoAlphaChanged, &Look::isDarkChanged})
            QObject::connect(look, signal, popover, &ColorPopoverModel::refresh);
        QObject::connect(look, &Look::styleChanged, popover, &ColorPopoverModel::syncFromModel);
        QObject::connect(&picker, &PickerState::channelChanged, popover,
                         &ColorPopoverModel::syncFromModel);
        return popover;
    }

private:
    Look &m_look;
    PickerState &m_picker;
};
