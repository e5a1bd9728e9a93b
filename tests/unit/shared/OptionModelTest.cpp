// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/OptionModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Options = QList<OptionModel::Option>;

const Options kSizes = {{QStringLiteral("16"), QStringLiteral("16px"), 16},
                        {QStringLiteral("20"), QStringLiteral("20px"), 20}};
// Key, label and value differ on purpose: "2.0", "2px" and the number 2.0. A lookup that used the
// wrong field would miss.
const Options kStrokes = {{QStringLiteral("1.25"), QStringLiteral("1.25px"), 1.25},
                          {QStringLiteral("2.0"), QStringLiteral("2px"), 2.0}};
const Options kStyles = {{QStringLiteral("line"), QStringLiteral("Line"), QStringLiteral("line")}};

struct Lookup {
    const char *name;
    // Not owned; points to one of the lists above, which live as long as the program.
    const Options *options;
    QVariant value;
    // The expected row, or -1 when the value is not offered.
    int row;
};

class OptionModelLookup : public ::testing::TestWithParam<Lookup> {};

// A value from QML is found as QML's === would find it: numbers by value whatever their type,
// text only as text.
TEST_P(OptionModelLookup, FindsTheRowOfAValue)
{
    OptionModel model;
    model.setOptions(*GetParam().options);
    EXPECT_EQ(model.indexOf(GetParam().value), GetParam().row);
    // A missing value has an empty label. The check for a negative row also keeps at() from being
    // called with -1.
    const QString label = GetParam().row < 0 ? QString()
                                             : GetParam().options->at(GetParam().row).label;
    EXPECT_EQ(model.labelOf(GetParam().value), label);
}

// The int 2 finds the double 2.0, but 1.2500001 does not find 1.25, so a near miss is not rounded
// into a match. Each name becomes part of a test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionModelLookup,
    ::testing::Values(Lookup{"IntAsInt", &kSizes, 20, 1}, Lookup{"IntAsDouble", &kSizes, 20.0, 1},
                      Lookup{"IntNotOffered", &kSizes, 24, -1},
                      Lookup{"NumberAsText", &kSizes, QStringLiteral("20"), -1},
                      Lookup{"DoubleAsDouble", &kStrokes, 1.25, 0},
                      Lookup{"WholeDoubleAsInt", &kStrokes, 2, 1},
                      Lookup{"DoubleNearlyOffered", &kStrokes, 1.2500001, -1},
                      Lookup{"Text", &kStyles, QStringLiteral("line"), 0},
                      Lookup{"TextOfAnotherCase", &kStyles, QStringLiteral("Line"), -1},
                      Lookup{"Nothing", &kStyles, QVariant(), -1}),
    [](const ::testing::TestParamInfo<Lookup> &info) { return std::string(info.param.name); });

TEST(OptionModel, RowsCarryTheirRoles)
{
    OptionModel model;
    model.setOptions(kStrokes);
    ASSERT_EQ(model.rowCount(), 2);
    // Roles are looked up by name, so the test does not depend on their numbers.
    const QHash<int, QByteArray> roles = model.roleNames();
    const QModelIndex second = model.index(1);
    EXPECT_EQ(model.data(second, roles.key("key")).toString(), QStringLiteral("2.0"));
    EXPECT_EQ(model.data(second, roles.key("label")).toString(), QStringLiteral("2px"));
    EXPECT_EQ(model.data(second, roles.key("value")).toDouble(), 2.0);
    EXPECT_FALSE(model.data(model.index(2), roles.key("key")).isValid());
}

// A menu open on the list keeps its rows when the same list comes again (a catalog reloaded).
TEST(OptionModel, OnlyAnotherListResetsIt)
{
    OptionModel model;
    model.setOptions(kSizes);
    // The spies are attached after the first setOptions(), so its reset is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &OptionModel::countChanged);
    model.setOptions(kSizes);
    EXPECT_EQ(resets.count(), 0);
    // Changing one label resets the model but leaves two rows, so the count does not signal. Going
    // on to kStyles leaves one row, which gives the second reset and the first count change.
    Options relabelled = kSizes;
    relabelled[0].label = QStringLiteral("Small");
    model.setOptions(relabelled);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(counts.count(), 0);
    model.setOptions(kStyles);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(model.count(), 1);
}

} // namespace
