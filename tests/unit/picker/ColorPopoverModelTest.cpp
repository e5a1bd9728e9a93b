// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FakeColorFields.h"
#include "ui/picker/ColorPopoverModel.h"
#include "ui/picker/PickerState.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Counts every notify signal of the object by name.
struct SignalCounter {
    // A name gets a key only when its signal first fires, because ++ on a missing key inserts 0
    // and makes it 1. Comparing the whole map therefore also proves that the signals left out of
    // it stayed silent.
    std::map<std::string, int> counts;
    void watch(ColorPopoverModel &m)
    {
        // The returned slot captures this, so the counter must stay at the same address while the
        // model can still emit. The name is held as a bare pointer, which works because the
        // callers pass string literals.
        auto count = [this](const char *name) { return [this, name] { ++counts[name]; }; };
        QObject::connect(&m, &ColorPopoverModel::hChanged, count("h"));
        QObject::connect(&m, &ColorPopoverModel::sChanged, count("s"));
        QObject::connect(&m, &ColorPopoverModel::vChanged, count("v"));
        QObject::connect(&m, &ColorPopoverModel::hexTextChanged, count("hexText"));
        QObject::connect(&m, &ColorPopoverModel::alphaTextChanged, count("alphaText"));
        QObject::connect(&m, &ColorPopoverModel::copiedChanged, count("copied"));
        QObject::connect(&m, &ColorPopoverModel::currentChanged, count("current"));
    }
};

class PopoverModel : public testing::Test {
protected:
    PopoverModel()
    {
        auto owned = std::make_unique<FakeColorFields>();
        // The raw pointer has to be taken before the move, since a moved-from unique_ptr is null.
        fields = owned.get();
        model = std::make_unique<ColorPopoverModel>(std::move(owned));
        signals.watch(*model);
    }
    // Borrowed from the model, which owns the object; valid only while model lives.
    FakeColorFields *fields;
    std::unique_ptr<ColorPopoverModel> model;
    SignalCounter signals;
};

TEST_F(PopoverModel, NotifiesWhatAnOperationChanged)
{
    model->syncFromModel();
    // Black from the start: only the texts change, the hue stays 0.
    EXPECT_EQ((std::map<std::string, int>{{"hexText", 1}, {"alphaText", 1}}), signals.counts);

    signals.counts.clear();
    // Black and red both have hue 0, so going from one to the other moves s and v but not h, and
    // "h" must be missing from the map below.
    model->setHexText(QStringLiteral("ff0000"));
    model->liveHex();
    EXPECT_EQ(model->currentHex(), QStringLiteral("#FF0000"));
    EXPECT_FALSE(model->isDefault());
    EXPECT_EQ((std::map<std::string, int>{{"hexText", 1}, {"s", 1}, {"v", 1}, {"current", 1}}),
              signals.counts);

    signals.counts.clear();
    // The same text again, and a copied flag that is already false: a repeat must emit nothing.
    model->setHexText(QStringLiteral("ff0000"));
    model->liveHex();
    model->setCopied(false);
    EXPECT_TRUE(signals.counts.empty());
}

TEST_F(PopoverModel, RefreshNotifiesOnlyWhenTheFieldsMoved)
{
    model->refresh();
    EXPECT_TRUE(signals.counts.empty());
    // Written straight into the fake, so the model learns of it only through refresh().
    fields->mainAlpha = 0.5;
    model->refresh();
    EXPECT_EQ(signals.counts["current"], 1);
    EXPECT_EQ(model->currentAlpha(), 0.5);
    // Two fields move before one refresh, and current goes up by one, from 1 to 2.
    fields->isTwoPlane = true;
    fields->picked = ColorChannel::Duo;
    model->refresh();
    EXPECT_EQ(signals.counts["current"], 2);
    EXPECT_EQ(model->channel(), ColorChannel::Duo);
    EXPECT_EQ(model->property("channel").value<ColorChannel>(), ColorChannel::Duo);
}

TEST(PickerStateTest, NotifiesOnlyOnChangeAndRefusesOtherValues)
{
    PickerState &state = PickerState::shared();
    EXPECT_EQ(&state, &PickerState::shared());
    // The shared state outlives each test, so a known value is set before counting starts; Main is
    // put back at the end.
    state.setChannel(ColorChannel::Main);
    int changes = 0;
    // The slot holds a reference to a local, so it must be disconnected before the test returns.
    auto c = QObject::connect(&state, &PickerState::channelChanged, [&] { ++changes; });
    state.setChannel(ColorChannel::Main);
    EXPECT_EQ(changes, 0);
    state.setProperty("channel", QVariant::fromValue(ColorChannel::Duo));
    EXPECT_EQ(state.channel(), ColorChannel::Duo);
    state.setProperty("channel", 7); // no channel
    // Neither 7 nor -1 is a channel and Duo is already set, so the count stays at the 1 from the
    // switch to Duo.
    state.setChannel(ColorChannel(-1));
    state.setChannel(ColorChannel::Duo);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.property("channel").value<ColorChannel>(), ColorChannel::Duo);
    state.setChannel(ColorChannel::Main);
    EXPECT_EQ(changes, 2);
    QObject::disconnect(c);
}

} // namespace
