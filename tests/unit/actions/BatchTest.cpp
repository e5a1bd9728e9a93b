// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Many icons at once: the selection, the sprite and the components on the clipboard, the saved
// sprite, the drag of several files, and the export into a folder (names, the replace
// question, bad folders and names, a full disk, cancelling).

#include "ActionsFixture.h"

#include "app/BatchExport.h"
#include "render/Sprite.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtCore/qtestsupport_core.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// tests/data/batch.json: alerts/bell, alerts/bell:ring (a colon in its name), alerts/4k,
// alerts/arrow-up, alerts/blank (no line drawing), more/bell, more/bell-1, more/circle.
class BatchTest : public ActionsTest {
protected:
    // The base SetUp() calls this while it builds the locator, so the override alone switches the
    // catalog.
    QString catalogFile() const override { return QStringLiteral("batch.json"); }

    // The base has to run first: it creates the work folder and the fake chooser used here.
    // Afterwards each export goes to "out" unless a test sets another answer.
    void SetUp() override
    {
        ActionsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(out()));
        folderDialog().answer = out();
    }

    QString out(const QString &name = QString()) const
    {
        return name.isEmpty() ? path(QStringLiteral("out"))
                              : QDir(path(QStringLiteral("out"))).filePath(name);
    }

    // Searches by id because names repeat in this catalog: alerts/bell and more/bell are both
    // named bell. The reference points into the model's catalog, so do not hold it across a load.
    const Icon &byId(const QString &id) const
    {
        for (const Icon &i : m_model->catalog().icons)
            if (i.id == id)
                return i;
        throw std::runtime_error("no icon " + id.toStdString());
    }

    // What the single export writes for the icon in the model's look and format.
    QByteArray single(const QString &id) const
    {
        // The icon must have a drawing, as the optional is dereferenced; alerts/blank cannot be
        // used. The name is passed without numbering, so in a component format the result matches
        // an export only for icons whose names do not clash.
        const Icon &icon = byId(id);
        const Look &look = *m_model->look();
        return CodeFormats::code(m_model->actions()->codeFormat(), icon.name, *look.styledSVG(icon),
                                 look.styleSettings())
            .text.toUtf8();
    }

    void select(const QStringList &ids) { m_model->selection()->setSelectedIds(ids); }

    // Runs the export of the selection to the end of its question and its writing.
    void exportAndWait(const QString &answer = QString())
    {
        // The fake chooser answers inside this call, so a replace question, if there is one, is
        // already set when it returns and can be answered on the next lines.
        m_model->actions()->exportSelection();
        if (!answer.isEmpty()) {
            ASSERT_FALSE(m_model->actions()->batch()->question().isEmpty());
            m_model->actions()->batch()->answer(answer);
        }
        // The writing goes on after exportSelection() returns, so events are processed until it
        // ends, for 30 seconds at most. With no run started, as after a cancelled question, the
        // loop ends at once.
        QElapsedTimer t;
        t.start();
        while (m_model->actions()->batch()->running() && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(m_model->actions()->batch()->running());
    }

    QString toast() const { return m_model->app()->toast().value_or(QString()); }
};

// ---- The selection --------------------------------------------------------------------------

TEST_F(BatchTest, SelectionAddsRangesAndFollowsTheFilter)
{
    AppModel &m = model();
    QSignalSpy idsSpy(m.selection(), &Selection::idsChanged);
    // Stands for a plain click: the selection becomes this one icon, which is also the anchor for
    // later ranges.
    m.selection()->setLead(QStringLiteral("alerts/4k"));
    m.selection()->toggleSelected(QStringLiteral("more/circle"));
    EXPECT_EQ(m.selection()->ids(), QStringList({"alerts/4k", "more/circle"})) << "grid order";
    EXPECT_EQ(m.selection()->lead(), QStringLiteral("more/circle")) << "the icon added leads";
    m.selection()->toggleSelected(QStringLiteral("more/circle"));
    EXPECT_EQ(m.selection()->ids(), QStringList({"alerts/4k"}));
    EXPECT_EQ(m.selection()->lead(), QStringLiteral("alerts/4k"))
        << "the lead falls to one still selected";

    // From the anchor (the last icon clicked without Shift) to the icon, both ways.
    m.selection()->setLead(QStringLiteral("alerts/arrow-up"));
    // In grid order arrow-up is the fourth icon and bell-1 the seventh, so the range is those
    // four, blank included although it has no drawing.
    m.selection()->selectRange(QStringLiteral("more/bell-1"));
    EXPECT_EQ(m.selection()->ids(),
              QStringList({"alerts/arrow-up", "alerts/blank", "more/bell", "more/bell-1"}));
    // The range is measured again from the anchor arrow-up, not from bell-1, and replaces the
    // earlier one: second to fourth icon. The lead is the end that was clicked, not the anchor.
    m.selection()->selectRange(QStringLiteral("alerts/bell:ring"));
    EXPECT_EQ(m.selection()->ids(),
              QStringList({"alerts/bell:ring", "alerts/4k", "alerts/arrow-up"}));
    EXPECT_EQ(m.selection()->lead(), QStringLiteral("alerts/bell:ring"));

    m.selection()->selectAllVisible();
    EXPECT_EQ(m.selection()->count(), 8);
    EXPECT_EQ(m.selection()->lead(), QStringLiteral("alerts/bell:ring"))
        << "the lead stays when visible";

    // Filtering keeps the selected icons still visible and drops the rest.
    idsSpy.clear();
    // All eight icons were selected, so what remains is the search result in its own order: both
    // icons named exactly bell come before bell:ring and bell-1.
    m.search()->setQuery(QStringLiteral("bell"));
    EXPECT_EQ(m.selection()->ids(),
              QStringList({"alerts/bell", "more/bell", "alerts/bell:ring", "more/bell-1"}));
    // Four icons were dropped, but listeners hear of it once.
    EXPECT_EQ(idsSpy.count(), 1);
    // This drops alerts/bell:ring, which was the lead until now.
    m.search()->setCategoryID(QStringLiteral("more"));
    EXPECT_EQ(m.selection()->ids(), QStringList({"more/bell", "more/bell-1"}));
    EXPECT_EQ(m.selection()->lead(), QStringLiteral("more/bell"))
        << "the lead left: the first kept one leads";
    // With no icon visible the selection empties and the lead goes with it, so no hidden icon can
    // be acted on.
    m.search()->setQuery(QStringLiteral("nothing like it"));
    EXPECT_EQ(m.selection()->count(), 0);
    EXPECT_FALSE(m.selection()->lead());
    EXPECT_FALSE(m.selection()->hasSelectedIcon());
}

TEST_F(BatchTest, ASingleSelectionIsTheOneIconAsBefore)
{
    AppModel &m = model();
    QSignalSpy leadSpy(m.selection(), &Selection::leadChanged);
    m.selection()->setLead(QStringLiteral("more/circle"));
    EXPECT_EQ(m.selection()->ids(), QStringList({"more/circle"}));
    EXPECT_EQ(leadSpy.count(), 1);
    m.selection()->setLead(std::nullopt);
    EXPECT_EQ(m.selection()->count(), 0);
    // An id no icon has is still the selection, as before, but no icon is selected.
    m.selection()->setLead(QStringLiteral("gone/icon"));
    // The count is of ids, while hasSelectedIcon() and selectedIcons() look the ids up in the
    // catalog; code that needs a drawing must ask the latter.
    EXPECT_EQ(m.selection()->count(), 1);
    EXPECT_FALSE(m.selection()->hasSelectedIcon());
    EXPECT_TRUE(m.selection()->selectedIcons().isEmpty());
}

// ---- Copy, save and drag of several ---------------------------------------------------------

TEST_F(BatchTest, CopyPutsOneSpriteOnTheClipboardAsTextAndSvg)
{
    // Four icons are selected, but blank has no line drawing, so three are expected both in the
    // sprite and in the toast.
    select({"alerts/bell", "more/bell", "alerts/blank", "more/circle"});
    model().actions()->copySprite();
    const QList<Sprite::Drawing> drawings = model().actions()->drawings(
        {byId("alerts/bell"), byId("more/bell"), byId("more/circle")});
    const QByteArray sprite = Sprite::build(drawings).toUtf8();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Both formats hold the same bytes, so an editor that takes text and a drawing program that
    // takes SVG get the same sprite.
    EXPECT_EQ(data->data("image/svg+xml"), sprite);
    EXPECT_EQ(data->text().toUtf8(), sprite);
    // Symbol ids are numbered differently from file names: the first bell keeps its plain id and
    // only the second gets a number.
    EXPECT_TRUE(sprite.contains("<symbol id=\"bell\" ")
                && sprite.contains("<symbol id=\"bell-2\" "));
    EXPECT_FALSE(sprite.contains("blank")) << "no drawing, no symbol";
    EXPECT_EQ(toast(), QStringLiteral("Copied 3 icons as an SVG sprite"));

    // The action bar's copy: the sprite in SVG, the components in a code format.
    model().actions()->setCodeFormat(CodeFormat::ReactNative);
    model().actions()->copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              Sprite::components(CodeFormat::ReactNative, drawings,
                                 model().look()->styleSettings()));
    // The SVG format of the copy before must be gone, or a paste could pick up the old sprite
    // instead of the components.
    EXPECT_EQ(clipboardFormats(), QStringList({"text/plain"}));
    EXPECT_EQ(toast(), QStringLiteral("Copied 3 icons as React Native"));

    // One icon is copied as itself.
    select({"more/circle"});
    // The code format has not been set back from React Native, yet a single icon is copied as its
    // styled SVG and the toast gives its name instead of a count.
    model().actions()->copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              *model().look()->styledSVG(byId("more/circle")));
    EXPECT_EQ(toast(), QStringLiteral("Copied circle"));
}

TEST_F(BatchTest, SaveSpriteAsksForOneFile)
{
    select({"alerts/4k", "more/circle"});
    // Has to be set before saveSprite(), since the fake dialog answers during that call.
    dialog().answer = path("mine.svg");
    model().actions()->saveSprite();
    ASSERT_EQ(dialog().requests.size(), 1u);
    // The proposed name is sprite.svg, but the file and the toast follow the path the dialog gave
    // back.
    EXPECT_EQ(dialog().requests[0].name, QStringLiteral("sprite.svg"));
    EXPECT_EQ(readFile(path("mine.svg")),
              Sprite::build(model().actions()->drawings({byId("alerts/4k"), byId("more/circle")}))
                  .toUtf8());
    EXPECT_EQ(toast(), QStringLiteral("Saved mine.svg"));
}

TEST_F(BatchTest, DragOfSeveralOffersEveryFile)
{
    // The ids are not in grid order; selectedIcons() puts alerts/bell:ring before more/bell, and
    // the URLs below follow that.
    select({"alerts/bell", "more/bell", "alerts/bell:ring", "more/circle"});
    // The caller owns the returned data, so it is held here and deleted at the end of the test.
    std::unique_ptr<QMimeData> data(
        model().actions()->dragData(model().selection()->selectedIcons()));
    QStringList names;
    for (const QUrl &url : data->urls())
        names.append(QFileInfo(url.toLocalFile()).fileName());
    // The two bells both numbered.
    EXPECT_EQ(names, QStringList({"bell-line-1.svg", "bell:ring-line.svg", "bell-line-2.svg",
                                  "circle-line.svg"}));
    // The third URL is the second bell. Comparing contents shows that the numbers went to the
    // right icons, which the names alone would not.
    EXPECT_EQ(readFile(data->urls().at(2).toLocalFile()),
              model().look()->styledSVG(byId("more/bell"))->toUtf8());
    const QString folder = QFileInfo(data->urls().at(0).toLocalFile()).absolutePath();
    // The files share a folder that holds nothing else.
    EXPECT_EQ(filesBelow(folder), QStringList({"bell-line-1.svg", "bell-line-2.svg",
                                               "bell:ring-line.svg", "circle-line.svg"}));
}

// ---- The recent list ------------------------------------------------------------------------

// Every icon that several at once hand off goes to the front of Recent, in the selection's
// order, each once, in one write; the one without a drawing is not handed off.
struct ManyUse {
    // Becomes the last part of the test's name, so it must be unique among the values and made of
    // letters, digits or underscores.
    const char *label;
    // Starts the action on the selection already made. The dialog and the work folder are passed
    // for actions that ask for a path.
    std::function<void(AppModel &, FakeSaveDialog &, const QString &dir)> use;
    bool exports = false; // the export into a folder, run to its end
};

// Without this GoogleTest would print the raw bytes of the struct in its messages.
void PrintTo(const ManyUse &c, std::ostream *os)
{
    *os << c.label;
}

class RecentOfMany : public BatchTest, public ::testing::WithParamInterface<ManyUse> {};

TEST_P(RecentOfMany, TakesEveryIconHandedOff)
{
    // Recent starts as circle, bell-1, newest first. Circle is also in the selection below, so it
    // must move and not appear twice; bell-1 is not, so it must be pushed back and stay.
    model().actions()->copyIcon(byId("more/bell-1"));
    model().actions()->copyIcon(byId("more/circle"));
    ASSERT_EQ(model().lists()->recentIds(), QStringList({"more/circle", "more/bell-1"}));
    select({"alerts/4k", "more/circle", "alerts/blank", "alerts/arrow-up"});
    // Created after the two copies above, so that it counts only the action under test.
    QSignalSpy changed(model().lists(), &IconLists::recentChanged);
    // An export ends only after events have been processed, and the helper that waits for it
    // belongs to the fixture, out of reach of the function in the parameter. The folder is empty,
    // so no question comes.
    if (GetParam().exports)
        exportAndWait();
    else
        GetParam().use(model(), dialog(), workDir());
    // In grid order, as the selection hands them over.
    const QStringList expected({"alerts/4k", "alerts/arrow-up", "more/circle", "more/bell-1"});
    EXPECT_EQ(model().lists()->recentIds(), expected);
    // The stored list is compared as well as the one in memory, so a change that was never saved
    // would fail here.
    EXPECT_EQ(model().store().value("recent").toStringList(), expected);
    EXPECT_EQ(changed.count(), 1) << "one write for the whole action";
}

// The prefix is left empty, so the tests are named like
// RecentOfMany.TakesEveryIconHandedOff/CopySprite.
INSTANTIATE_TEST_SUITE_P(
    , RecentOfMany,
    ::testing::Values(ManyUse{"CopySprite", [](AppModel &m, FakeSaveDialog &,
                                               const QString &) { m.actions()->copySprite(); }},
                      ManyUse{"CopyCode",
                              [](AppModel &m, FakeSaveDialog &, const QString &) {
                                  // A component format sends copySelection() down the path that
                                  // copies code; in SVG it would repeat the CopySprite case.
                                  m.actions()->setCodeFormat(CodeFormat::React);
                                  m.actions()->copySelection();
                              }},
                      ManyUse{"SaveSprite",
                              [](AppModel &m, FakeSaveDialog &d, const QString &dir) {
                                  d.answer = dir + "/sprite.svg";
                                  m.actions()->saveSprite();
                              }},
                      ManyUse{"Export", {}, true},
                      ManyUse{"Drag",
                              [](AppModel &m, FakeSaveDialog &, const QString &) {
                                  // Building the drag data is enough to note the icons; no drop is
                                  // needed. The data belongs to the caller, so it is deleted at
                                  // once.
                                  delete m.actions()->dragData(m.selection()->selectedIcons());
                              }}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(BatchTest, AnExportNotesOnlyTheFilesWritten)
{
    select({"alerts/4k", "more/circle", "alerts/bell/ring"});
    writeFile(out("circle-line.svg"), "old circle");
    exportAndWait(QStringLiteral("skip"));
    // The kept file and the name with a slash were not exported.
    EXPECT_EQ(model().lists()->recentIds(), QStringList({"alerts/4k"}));
    // By now 4k-line.svg exists as well as circle-line.svg, so the question comes again.
    // Cancelling it must leave Recent as it was.
    exportAndWait(QStringLiteral("cancel"));
    EXPECT_EQ(model().lists()->recentIds(), QStringList({"alerts/4k"}));
}

// ---- Export into a folder -------------------------------------------------------------------

TEST(BatchPlan, NamesAreNumberedOnlyWhereShared)
{
    // Names in, and for each one the file name or the refusal expected at the same position. A
    // refused name is not numbered even when shared, and an empty name or a dot is accepted
    // because the extension is added. The NUL is appended as a QChar, since a literal would end at
    // it.
    const struct {
        QStringList stems;
        QStringList names; // "!reason" for a refusal
    } cases[] = {
        {{"bell-line", "arrow-line"}, {"bell-line.svg", "arrow-line.svg"}},
        {{"bell", "bell"}, {"bell-1.svg", "bell-2.svg"}},
        // bell-1 is another icon's own name: the pair takes 2 and 3.
        {{"bell", "bell", "bell-1"}, {"bell-2.svg", "bell-3.svg", "bell-1.svg"}},
        {{"icon", "icon", "icon"}, {"icon-1.svg", "icon-2.svg", "icon-3.svg"}},
        {{"a/b", "a/b", "ok"}, {"!the name holds a slash", "!the name holds a slash", "ok.svg"}},
        {{QString("x\ny"), QString("n") + QChar(0)},
         {"!the name holds a control character", "!the name holds a NUL character"}},
        {{"", "."}, {".svg", "..svg"}},
    };
    for (const auto &c : cases) {
        const std::vector<BatchExport::Planned> plan = BatchExport::plan(c.stems,
                                                                         QStringLiteral("svg"));
        ASSERT_EQ(plan.size(), size_t(c.stems.size()));
        for (size_t i = 0; i < plan.size(); ++i) {
            // Folds a refusal into the same text form as a name, so one comparison covers both and
            // a wrong reason fails too.
            const QString got = plan[i].refused.isEmpty() ? plan[i].name : u'!' + plan[i].refused;
            EXPECT_EQ(got, c.names[qsizetype(i)]) << c.stems.join(',').toStdString();
            // The plan keeps the order of its input, refusals included, so each entry can be
            // traced back to its icon.
            EXPECT_EQ(plan[i].icon, qsizetype(i));
        }
    }
}

TEST_F(BatchTest, ExportWritesOneFilePerIconInTheFormat)
{
    for (const CodeFormat format : {CodeFormat::Svg, CodeFormat::React, CodeFormat::Vue}) {
        // Emptied before each format, so that the count is of this run's files alone.
        QDir(out()).removeRecursively();
        QDir().mkpath(out());
        model().actions()->setCodeFormat(format);
        // Blank has no drawing, so four icons give three files, and the toast speaks of three.
        select({"alerts/4k", "alerts/arrow-up", "more/circle", "alerts/blank"});
        exportAndWait();
        const QString ext = CodeFormats::ext(format);
        EXPECT_EQ(filesBelow(out()),
                  QStringList({"4k-line." + ext, "arrow-up-line." + ext, "circle-line." + ext}));
        // No two names clash here, so each file must equal what exporting that icon on its own
        // gives.
        EXPECT_EQ(readFile(out("4k-line." + ext)), single("alerts/4k"));
        EXPECT_EQ(readFile(out("circle-line." + ext)), single("more/circle"));
        EXPECT_EQ(toast(), "Exported 3 files to " + out());
    }
    // The chooser's title counts the selected icons, four, and not the three files that come out.
    EXPECT_EQ(folderDialog().titles.value(0), QStringLiteral("Export 4 Icons"));
}

TEST_F(BatchTest, ExistingNamesAreAskedAboutOnce)
{
    select({"alerts/4k", "alerts/arrow-up", "more/circle"});
    writeFile(out("4k-line.svg"), "old 4k");
    writeFile(out("circle-line.svg"), "old circle");

    // Called directly instead of through exportAndWait(), to look at the state between the
    // question and its answer.
    model().actions()->exportSelection();
    BatchExport *batch = model().actions()->batch();
    EXPECT_EQ(batch->question(), QStringLiteral("Replace 2 files?"));
    EXPECT_EQ(batch->existing(), QStringList({"4k-line.svg", "circle-line.svg"}));
    EXPECT_EQ(filesBelow(out()), QStringList({"4k-line.svg", "circle-line.svg"}))
        << "nothing before the answer";
    // While the question is open the export does not count as running, so waiting on running()
    // alone would miss it.
    EXPECT_FALSE(batch->running());
    // Cancelling closes the question and writes nothing, not even arrow-up, whose name was free.
    batch->answer(QStringLiteral("cancel"));
    EXPECT_TRUE(batch->question().isEmpty());
    EXPECT_EQ(filesBelow(out()), QStringList({"4k-line.svg", "circle-line.svg"}));
    EXPECT_EQ(readFile(out("4k-line.svg")), "old 4k");

    // The selection has survived the cancel, so the same export can be started again. Only
    // arrow-up is new: one of three written, two kept.
    exportAndWait(QStringLiteral("skip"));
    EXPECT_EQ(readFile(out("4k-line.svg")), "old 4k");
    EXPECT_EQ(readFile(out("arrow-up-line.svg")), single("alerts/arrow-up"));
    EXPECT_EQ(toast(), "Exported 1 of 3 files to " + out() + ", kept 2 that existed");

    // Removed so that the next question is again about the first two files, and so that finding
    // this one afterwards proves it was written anew.
    QFile::remove(out("arrow-up-line.svg"));
    exportAndWait(QStringLiteral("replace"));
    EXPECT_EQ(readFile(out("4k-line.svg")), single("alerts/4k"));
    EXPECT_EQ(readFile(out("circle-line.svg")), single("more/circle"));
    EXPECT_EQ(readFile(out("arrow-up-line.svg")), single("alerts/arrow-up"));
    EXPECT_EQ(toast(), "Exported 3 files to " + out());
}

TEST_F(BatchTest, SameNamesAreBothNumberedAndSlashesStayOut)
{
    // With the pattern {name}, more/bell-1 alone has the name bell-1 and keeps it, so the two
    // bells take the next free numbers, 2 and 3. The colon in bell:ring stays in its file name.
    select({"alerts/bell", "alerts/bell:ring", "more/bell", "more/bell-1"});
    model().actions()->setExportPattern(QStringLiteral("{name}"));
    exportAndWait();
    EXPECT_EQ(filesBelow(out()),
              QStringList({"bell-1.svg", "bell-2.svg", "bell-3.svg", "bell:ring.svg"}));
    EXPECT_EQ(readFile(out("bell-2.svg")), single("alerts/bell"));
    EXPECT_EQ(readFile(out("bell-3.svg")), single("more/bell"));
    EXPECT_EQ(readFile(out("bell-1.svg")), single("more/bell-1"));
    EXPECT_EQ(toast(), "Exported 4 files to " + out());

    // A slash the pattern puts after each name: nothing is written, inside the folder or out.
    const QStringList before = filesBelow(path(QString()));
    // The names become bell/x twice and circle/x. All three are refused for one reason, so the
    // toast states a failure of the whole export.
    select({"alerts/bell", "more/bell", "more/circle"});
    model().actions()->setExportPattern(QStringLiteral("{name}/x"));
    exportAndWait();
    EXPECT_EQ(toast(), "Could not export to " + out() + ": the name holds a slash");
    // Compares the whole work folder, not just "out", because a slash in a name could lead to a
    // file elsewhere.
    EXPECT_EQ(filesBelow(path(QString())), before);
    // The listing above holds files only, so an empty folder created for the part before the slash
    // has to be looked for separately.
    EXPECT_FALSE(QFileInfo::exists(out("bell")));
}

// One export is one set of components: the two bells declare BellIcon and BellIcon2.
TEST_F(BatchTest, ComponentNamesAreUniqueWithinOneExport)
{
    select({"alerts/bell", "more/bell", "more/bell-1"});
    model().actions()->setExportPattern(QStringLiteral("{name}"));
    model().actions()->setCodeFormat(CodeFormat::React);
    exportAndWait();
    ASSERT_EQ(filesBelow(out()), QStringList({"bell-1.jsx", "bell-2.jsx", "bell-3.jsx"}));
    // The two files are joined because the test asks only that each name is declared once between
    // them, not which file has which.
    const QByteArray bells = readFile(out("bell-2.jsx")) + readFile(out("bell-3.jsx"));
    // The text ends in " = " so that BellIcon2 is not counted as a BellIcon.
    EXPECT_EQ(bells.count("export const BellIcon = "), 1) << bells.toStdString();
    EXPECT_EQ(bells.count("export const BellIcon2 = "), 1) << bells.toStdString();
    EXPECT_TRUE(readFile(out("bell-1.jsx")).contains("export const Bell1Icon = "));
}

TEST_F(BatchTest, AMissingFolderIsSaidAtOnce)
{
    select({"alerts/4k", "more/circle"});
    folderDialog().answer = path("missing");
    exportAndWait();
    // The reason is the system's own error text. The export does not create the folder, as the
    // next check confirms.
    EXPECT_EQ(toast(), "Could not export to " + path("missing") + ": No such file or directory");
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(BatchTest, AReadOnlyFolderIsSaidAtOnce)
{
    select({"alerts/4k", "more/circle"});
    // Permission bits do not stop root, so the export would succeed and the test would fail for no
    // fault of the code.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    // Reading and entering stay allowed, so the folder can still be listed below. TearDown() gives
    // the write permission back.
    ASSERT_TRUE(QFile::setPermissions(out(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    folderDialog().answer = out();
    exportAndWait();
    EXPECT_EQ(toast(), "Could not export to " + out() + ": the folder is not writable");
    EXPECT_TRUE(filesBelow(out()).isEmpty());
}

// A full disk (a file-size limit stands in for it): the files that fit are written, the others
// leave nothing behind, and the toast says which.
TEST_F(BatchTest, AFullDiskLeavesOnlyCompleteFiles)
{
    model().look()->setStyle(IconStyle::Duo);
    select({"alerts/4k", "more/circle"});
    const QByteArray small = single("alerts/4k");
    const QByteArray large = single("more/circle");
    // The limit is set by the smaller file, so the test depends on these two drawings differing in
    // size.
    ASSERT_LT(small.size(), large.size());
    struct rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // Writing past the limit raises SIGXFSZ, which would end the test program. Ignored, it leaves
    // the write to fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = oldLimit;
    // One byte more than the small file, which therefore fits. Only the soft limit is lowered, so
    // the process may raise it again without privileges.
    limit.rlim_cur = rlim_t(small.size() + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // A failed ASSERT inside the helper returns only from the helper, so the limit and the signal
    // are still restored below. That happens before the checks, since the limit covers every file
    // the process writes.
    exportAndWait();
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(filesBelow(out()), QStringList({"4k-duo.svg"})) << "no temporary file is left";
    EXPECT_EQ(readFile(out("4k-duo.svg")), small);
    // Only the start is compared, because the text in the brackets is the error's own wording.
    EXPECT_TRUE(
        toast().startsWith("Exported 1 of 2 files to " + out() + ". Not written: circle-duo.svg ("))
        << toast().toStdString();
}

TEST_F(BatchTest, CancellingLeavesOnlyCompleteFiles)
{
    // Enough icons that the run is still going when the cancel comes.
    QJsonArray icons;
    // The %1 takes the icon's number, so no two drawings are the same and a file with another
    // icon's contents would be noticed.
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" "
        "viewBox=\"0 0 24 24\"><path d=\"M%1 4L20 20\"/></svg>");
    for (int i = 0; i < 3000; ++i)
        icons.append(QJsonObject{{"name", QStringLiteral("icon-%1").arg(i)},
                                 {"keywords", QJsonArray()},
                                 {"svgs", QJsonObject{{"line-20", svg.arg(i)}}}});
    const QJsonObject root{
        {"sizes", QJsonArray{20}},
        {"categories",
         QJsonArray{QJsonObject{{"id", "many"}, {"label", "Many"}, {"icons", icons}}}}};
    writeFile(path("many.json"), QJsonDocument(root).toJson(QJsonDocument::Compact));
    // Replaces the fixture's locator; the load below then swaps batch.json for the large catalog.
    model().setLocator([this] { return std::optional<QString>(path("many.json")); });
    bool loaded = false;
    model().load([&] { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 10000));
    model().selection()->selectAllVisible();
    ASSERT_EQ(model().selection()->count(), 3000);

    BatchExport *batch = model().actions()->batch();
    QSignalSpy progress(batch, &BatchExport::progressChanged);
    model().actions()->exportSelection();
    // The export must still be under way when the call returns, or there would be nothing to
    // cancel.
    ASSERT_TRUE(batch->running());
    EXPECT_FALSE(batch->progressShown()) << "not in the first half second";
    EXPECT_EQ(batch->total(), 3000);
    // Waits for the first finished icon so that the cancel falls in the middle of the run. It also
    // stops if the run ends early, instead of waiting out the ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch->done() > 0 || !batch->running(); }, 10000));
    batch->cancel();
    // The run may need the event loop to wind down after cancel(), so the folder is examined only
    // once it has stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !batch->running(); }, 10000));

    const QStringList files = filesBelow(out());
    EXPECT_LT(files.size(), 3000) << "the cancel came in time";
    for (const QString &name : files) {
        // The listing includes hidden files, so a temporary file left by the interrupted write
        // would turn up here.
        ASSERT_TRUE(name.startsWith("icon-")) << "no temporary file: " << name.toStdString();
        // Takes the number between the first two hyphens: in icon-17-line.svg the second is at
        // position 7, so 2 characters from position 5 give 17.
        const int i = name.mid(5, name.indexOf('-', 5) - 5).toInt();
        // Each file that exists must be complete; a cut-off one would differ from the drawing made
        // afresh.
        EXPECT_EQ(readFile(out(name)),
                  model().look()->styledSVG(byId(QStringLiteral("many/icon-%1").arg(i)))->toUtf8());
    }
    // The toast must give the number of files really in the folder, with the singular for one.
    const QString written = files.size() == 1 ? QStringLiteral("1 file")
                                              : QStringLiteral("%1 files").arg(files.size());
    EXPECT_EQ(toast(), "Export cancelled: " + written + " written to " + out());
}

} // namespace
