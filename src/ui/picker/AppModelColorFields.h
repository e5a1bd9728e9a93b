#pragma once

#include "app/AppModel.h"
#include "ui/picker/ColorFields.h"
#include "ui/picker/ColorPopoverModel.h"
#include "ui/picker/PickerState.h"

#include <QObject>

// The picker's fields over the one AppModel and the shared PickerState.
class AppModelColorFields final : public ColorFields {
public:
    explicit AppModelColorFields(AppModel &model, PickerState &picker = PickerState::shared())
        : m_model(model), m_picker(picker)
    {
    }

    std::optional<QString> colorHex() const override { return m_model.colorHex(); }
    void setColorHex(const std::optional<QString> &hex) override { m_model.setColorHex(hex); }
    double colorAlpha() const override { return m_model.colorAlpha(); }
    void setColorAlpha(double alpha) override { m_model.setColorAlpha(alpha); }
    std::optional<QString> duoHex() const override { return m_model.duoHex(); }
    void setDuoHex(const std::optional<QString> &hex) override { m_model.setDuoHex(hex); }
    double duoAlpha() const override { return m_model.duoAlpha(); }
    void setDuoAlpha(double alpha) override { m_model.setDuoAlpha(alpha); }

    bool twoPlane() const override { return m_model.twoPlane(); }
    bool dark() const override { return m_model.isDark(); }
    ColorChannel pickedChannel() const override { return m_picker.channel(); }

    // A picker model over `model`, kept current: colour and scheme changes refresh the derived
    // values; a change of channel or style refreshes the editing state too.
    static ColorPopoverModel *createPopoverModel(AppModel &model, QObject *parent = nullptr,
                                                 PickerState &picker = PickerState::shared())
    {
        auto *popover =
            new ColorPopoverModel(std::make_unique<AppModelColorFields>(model, picker), parent);
        for (auto signal : {&AppModel::colorHexChanged, &AppModel::colorAlphaChanged,
                            &AppModel::duoHexChanged, &AppModel::duoAlphaChanged,
                            &AppModel::isDarkChanged})
            QObject::connect(&model, signal, popover, &ColorPopoverModel::refresh);
        QObject::connect(&model, &AppModel::styleChanged, popover,
                         &ColorPopoverModel::syncFromModel);
        QObject::connect(&picker, &PickerState::channelChanged, popover,
                         &ColorPopoverModel::syncFromModel);
        return popover;
    }

private:
    AppModel &m_model;
    PickerState &m_picker;
};
