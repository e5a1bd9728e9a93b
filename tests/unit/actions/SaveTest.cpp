// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Saving through the dialog: names proposed, the file written, failures and cancel.

#include "ActionsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Saves icons through a fake dialog that records each request and answers with a path, with
// nothing, or later on demand. The tests compare the proposed name, the bytes on disk and the
// toast. The failure suite prepares a destination that cannot be written, notes its state, saves,
// and expects that state unchanged along with a reason in the toast. The last tests cover the
// dialog's life: a second request while it is open, an answer after the model is gone, and no
// dialog at all.
struct PatternCase {
    const char *label;
    QString pattern;
    IconStyle style;
    QString proposed;
};

void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << c.label;
}

class FileNamePattern : public ActionsTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(FileNamePattern, ProposesThePatternResult)
{
    const PatternCase c = GetParam();
    model().actions()->setExportPattern(c.pattern);
    model().look()->setStyle(c.style);
    model().actions()->saveSVG(icon("bell"));
    // Asserted because the next lines index the first request.
    ASSERT_EQ(dialog().requests.size(), 1u);
    EXPECT_EQ(dialog().requests[0].name, c.proposed);
    EXPECT_EQ(dialog().requests[0].type, SaveType::svg);
}

// Tokens are replaced wherever they occur and only in this exact spelling, then the extension is
// added; an empty pattern therefore proposes ".svg". NotCleaned keeps its slash: a proposal is
// passed on as it is, while a drag refuses such a name.
INSTANTIATE_TEST_SUITE_P(
    , FileNamePattern,
    ::testing::Values(
        PatternCase{"Default", "{name}-{style}", IconStyle::Duotone, "bell-duotone.svg"},
        PatternCase{"NameTwice", "{name}-{name}", IconStyle::Line, "bell-bell.svg"},
        PatternCase{"StyleFirst", "{style}{name}", IconStyle::Solid, "solidbell.svg"},
        PatternCase{"NoTokens", "icon", IconStyle::Line, "icon.svg"},
        PatternCase{"Empty", "", IconStyle::Line, ".svg"},
        PatternCase{"CaseSensitive", "{Name}-{STYLE}", IconStyle::Line, "{Name}-{STYLE}.svg"},
        PatternCase{"NotCleaned", "a b/{name}:*", IconStyle::Duo, "a b/bell:*.svg"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ActionsTest, PatternWithoutTokensProposesOneNameForEveryIcon)
{
    model().actions()->setExportPattern("icon");
    model().actions()->saveSVG(icon("bell"));
    model().actions()->saveSVG(icon("bell:ring"));
    ASSERT_EQ(dialog().requests.size(), 2u);
    EXPECT_EQ(dialog().requests[0].name, "icon.svg");
    EXPECT_EQ(dialog().requests[1].name, "icon.svg");
}

TEST_F(ActionsTest, SaveWritesTheFileUnderTheChosenName)
{
    // The person may change the proposed name; the toast names the file as chosen.
    dialog().answer = path("chosen.svg");
    model().actions()->saveSVG(icon("bell"));
    EXPECT_EQ(dialog().requests.at(0).name, "bell-line.svg");
    EXPECT_EQ(readFile(path("chosen.svg")), model().look()->styledSVG(icon("bell"))->toUtf8());
    EXPECT_EQ(model().app()->toast(), QString("Saved chosen.svg"));
}

TEST_F(ActionsTest, SaveReplacesAnExistingFile)
{
    writeFile(path("bell.png"), "old");
    dialog().answer = path("bell.png");
    // Size 24 is written as 96 pixels, four per unit. 384 dots per inch divided by 0.0254 metres
    // is 15118.1, stored as 15118, and 96 pixels at 384 dpi measure a quarter inch, the same as 24
    // at 96 dpi.
    model().look()->setSize(24);
    model().actions()->savePNG(icon("bell"));
    const QByteArray written = readFile(path("bell.png"));
    // A PNG file begins with these four bytes. The hex escape ends before the P, which is not a
    // hex digit.
    EXPECT_TRUE(written.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(written, "PNG");
    EXPECT_EQ(image.width(), 96);
    EXPECT_EQ(image.dotsPerMeterX(), 15118) << "384 dpi: the file's physical size is the icon's";
    EXPECT_EQ(image.dotsPerMeterY(), 15118);
    EXPECT_EQ(model().app()->toast(), QString("Saved bell.png"));
}

TEST_F(ActionsTest, CancelDoesNothing)
{
    // A file already has the name that will be proposed, so a save that ignored the cancel would
    // destroy it.
    writeFile(path("bell-line.svg"), "keep me");
    dialog().answer = std::nullopt;
    model().actions()->saveSVG(icon("bell"));
    EXPECT_EQ(dialog().requests.size(), 1u);
    EXPECT_EQ(readFile(path("bell-line.svg")), "keep me");
    EXPECT_FALSE(model().app()->toast());
}

// Failures: each setup returns the destination and whether a file was there before.
struct FailCase {
    const char *label;
    // An empty result means the case cannot be set up for this process and the test is skipped.
    QString (*setup)(const QString &dir);
};

void PrintTo(const FailCase &c, std::ostream *os)
{
    *os << c.label;
}

class SaveFailure : public ActionsTest, public ::testing::WithParamInterface<FailCase> {};

// Root is not bound by permission bits, so a read-only folder would not make its save fail.
bool processCanWriteReadOnlyFolders()
{
    return ::geteuid() == 0;
}

TEST_P(SaveFailure, ReportsAndLeavesTheDestinationAlone)
{
    const QString dir = path("out");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString target = GetParam().setup(dir);
    if (target.isEmpty())
        GTEST_SKIP() << "this process writes even into read-only folders (root)";
    // The state is noted after the setup and before the save, because some setups leave a file or
    // folder at the destination.
    const bool existed = QFileInfo::exists(target);
    const QByteArray before = readFile(target);
    const QStringList filesBefore = filesBelow(dir);

    dialog().answer = target;
    struct rlimit oldLimit {};
    // The limit applies to the whole process, so it is set right before the save and lifted right
    // after; the setup's own files are written without it.
    const bool limited = QString(GetParam().label) == "DiskFull";
    if (limited) {
        // A file-size limit below the icon's size makes the write fail as a full disk would.
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // turns into an ordinary write error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = oldLimit;
        // Only the soft limit is lowered. The hard one stays, so the old value can be restored
        // without root.
        small.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    model().actions()->saveSVG(icon("bell"));
    if (limited) {
        ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, SIG_DFL);
    }

    // Asserted because the next line dereferences the optional.
    ASSERT_TRUE(model().app()->toast());
    const QString toast = *model().app()->toast();
    EXPECT_TRUE(toast.startsWith("Could not save: ")) << toast.toStdString();
    EXPECT_GT(toast.size(), QString("Could not save: ").size()) << "a reason is given";
    EXPECT_EQ(QFileInfo::exists(target), existed);
    EXPECT_EQ(readFile(target), before);
    EXPECT_EQ(filesBelow(dir), filesBefore) << "no temporary file left behind";
    // Gives the owner write access again, without which the read-only folder's contents could not
    // be removed.
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    , SaveFailure,
    ::testing::Values(
        FailCase{"ReadOnlyFolder",
                 [](const QString &dir) {
                     // Written before the folder is closed, since no file could be added
                     // afterwards.
                     writeFile(dir + "/bell-line.svg", "keep me");
                     QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                     return processCanWriteReadOnlyFolders() ? QString() : dir + "/bell-line.svg";
                 }},
        FailCase{"MissingFolder", [](const QString &dir) { return dir + "/missing/bell.svg"; }},
        FailCase{"ParentIsAFile",
                 [](const QString &dir) {
                     writeFile(dir + "/plain", "a file");
                     return dir + "/plain/bell.svg";
                 }},
        FailCase{"DestinationIsAFolder",
                 [](const QString &dir) {
                     // A folder holds the destination's name, and a file cannot be put in its
                     // place.
                     QDir(dir).mkdir("bell.svg");
                     return dir + "/bell.svg";
                 }},
        FailCase{"DiskFull",
                 [](const QString &dir) {
                     // The old content must survive a write that breaks off partway.
                     writeFile(dir + "/bell-line.svg", "keep me");
                     return dir + "/bell-line.svg";
                 }}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ActionsTest, RequestWhileTheDialogIsOpenIsDropped)
{
    // The dialog now keeps its callback in pending and does not answer, so the first request stays
    // open.
    dialog().deferred = true;
    model().actions()->saveSVG(icon("bell"));
    model().actions()->saveSVG(icon("bell"));
    model().actions()->savePNG(icon("bell"));
    // With Svg, exportIcon is a save as well and must be dropped like the others.
    model().actions()->setCodeFormat(CodeFormat::Svg);
    model().actions()->exportIcon(icon("bell"));
    ASSERT_EQ(dialog().requests.size(), 1u);
    EXPECT_FALSE(model().app()->toast()) << "dropped silently";

    (*dialog().pending)(std::nullopt); // the person cancels
    // The cancel has closed the first request, so this one reaches the dialog as the second.
    model().actions()->savePNG(icon("bell"));
    ASSERT_EQ(dialog().requests.size(), 2u);
    EXPECT_EQ(dialog().requests[1].type, SaveType::png);
}

TEST_F(ActionsTest, DialogAnsweredAfterTheModelIsGoneWritesNothing)
{
    dialog().deferred = true;
    model().actions()->saveSVG(icon("bell"));
    // Holds its own share of the callback, so it can still be called once the model is destroyed.
    const std::shared_ptr<SaveDialogProvider::Done> pending = dialog().pending;
    ASSERT_TRUE(pending);
    // From here on model() must not be used; the callback has to notice by itself that its target
    // is gone.
    m_model.reset();
    (*pending)(path("late.svg"));
    EXPECT_FALSE(QFileInfo::exists(path("late.svg")));
}

TEST_F(ActionsTest, SaveWithoutADialogIsDropped)
{
    // With no dialog there is nobody to ask for a path, and the request ends without a toast.
    model().actions()->setSaveDialog(nullptr);
    model().actions()->saveSVG(icon("bell"));
    EXPECT_FALSE(model().app()->toast());
}

} // namespace
