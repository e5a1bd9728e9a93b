// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The recent list is fed by every action that takes an icon away, in any format, and only
// when it did.

#include "ActionsFixture.h"

#include <QMimeData>
#include <QSettings>

#include <functional>

namespace {

// Checks which actions put an icon on the recent list and that the list and its stored copy agree.
// The parameterized suite seeds the list with one icon, runs an optional prepare step that picks
// the code format or the dialog's answer, then uses a second icon and expects it in front. The
// remaining tests cover order and repeats, attempts that took nothing, and clearing.
struct UseCase {
    const char *label;
    std::function<void(AppModel &, const Icon &)> use;
    std::function<void(AppModel &, FakeSaveDialog &, const QString &dir)> prepare;
};

void PrintTo(const UseCase &c, std::ostream *os)
{
    *os << c.label;
}

class RecentUse : public ActionsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(RecentUse, PutsTheIconAtTheFront)
{
    const UseCase &c = GetParam();
    // A list that already holds another icon shows that the new one goes in front and the old one
    // is kept.
    model().actions()->copyIcon(icon("bell:ring"));
    ASSERT_EQ(model().lists()->recentIds(), QStringList({"alerts/bell:ring"}));

    // Rows without preparation hold an empty function, and calling that would throw.
    if (c.prepare)
        c.prepare(model(), dialog(), workDir());
    c.use(model(), icon("bell"));
    EXPECT_EQ(model().lists()->recentIds(), QStringList({"alerts/bell", "alerts/bell:ring"}));
    // Stored at once, as every setting is.
    EXPECT_EQ(model().store().value("recent").toStringList(),
              QStringList({"alerts/bell", "alerts/bell:ring"}));
}

// exportIcon appears twice because the format decides what it does: with Vue it copies code, with
// the default Svg it saves through the dialog. Rows that save need an answer from the dialog. Drag
// deletes the mime data because the caller owns it, and CopyById takes the overload that looks the
// icon up by its id.
INSTANTIATE_TEST_SUITE_P(
    , RecentUse,
    ::testing::Values(
        UseCase{"CopySVG", [](AppModel &m, const Icon &i) { m.actions()->copyIcon(i); }, {}},
        UseCase{"CopyPNG", [](AppModel &m, const Icon &i) { m.actions()->copyPNG(i); }, {}},
        UseCase{"CopyCode", [](AppModel &m, const Icon &i) { m.actions()->exportIcon(i); },
                [](AppModel &m, FakeSaveDialog &, const QString &) {
                    m.actions()->setCodeFormat(CodeFormat::Vue);
                }},
        UseCase{"ExportSVG", [](AppModel &m, const Icon &i) { m.actions()->exportIcon(i); },
                [](AppModel &, FakeSaveDialog &d, const QString &dir) {
                    d.answer = dir + "/e.svg";
                }},
        UseCase{"SaveSVG", [](AppModel &m, const Icon &i) { m.actions()->saveSVG(i); },
                [](AppModel &, FakeSaveDialog &d, const QString &dir) {
                    d.answer = dir + "/s.svg";
                }},
        UseCase{"SavePNG", [](AppModel &m, const Icon &i) { m.actions()->savePNG(i); },
                [](AppModel &, FakeSaveDialog &d, const QString &dir) {
                    d.answer = dir + "/s.png";
                }},
        UseCase{"Drag", [](AppModel &m, const Icon &i) { delete m.actions()->dragData(i); }, {}},
        UseCase{"CopyById", [](AppModel &m, const Icon &i) { m.actions()->copyIcon(i.id); }, {}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ActionsTest, RecentIsNewestFirstWithoutRepeats)
{
    model().actions()->copyIcon(icon("bell"));
    model().actions()->copyIcon(icon("bell:ring"));
    // Traced: bell, then ring and bell, then this PNG copy moves bell back to the front. The last
    // copy finds it there already, which leaves two entries after four uses.
    model().actions()->copyPNG(icon("bell"));
    model().actions()->copyIcon(icon("bell"));
    EXPECT_EQ(model().lists()->recentIds(), QStringList({"alerts/bell", "alerts/bell:ring"}));
    EXPECT_EQ(model().lists()->recentCount(), 2);
    // No drawing at this style and size: nothing was taken.
    model().actions()->copyIcon(icon("square"));
    // Deleting is right whether or not an object came back, since delete accepts null.
    delete model().actions()->dragData(icon("square"));
    EXPECT_EQ(model().lists()->recentIds(), QStringList({"alerts/bell", "alerts/bell:ring"}));
}

TEST_F(ActionsTest, ASaveThatDidNotHappenIsNotAUse)
{
    // Cancelled.
    dialog().answer.reset();
    // With no answer the save ends before any file is written.
    model().actions()->saveSVG(icon("bell"));
    // Could not be written: the folder does not exist.
    dialog().answer = path("missing/folder/bell.svg");
    model().actions()->savePNG(icon("bell"));
    // The first 15 characters are the fixed part, "Could not save:"; the reason after it depends
    // on the system.
    ASSERT_EQ(model().app()->toast().value_or("").left(15), QString("Could not save:"));
    EXPECT_TRUE(model().lists()->recentIds().isEmpty());
    // The key was never created, so a failed save did not store an empty list either.
    EXPECT_FALSE(model().store().contains("recent"));
}

TEST_F(ActionsTest, ClearRecentEmptiesTheStoredList)
{
    model().actions()->copyIcon(icon("bell"));
    model().lists()->clearRecent();
    EXPECT_TRUE(model().lists()->recentIds().isEmpty());
    // Clearing removes the key itself and does not leave an empty list behind.
    EXPECT_FALSE(model().store().contains("recent"));
}

} // namespace
