// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The desktop save dialog behind the seam, driven as a person would (Qt's own dialog on the
// offscreen platform).

#include "shell/FileSaveDialog.h"
#include "shell/FolderDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs whole requests through FileSaveDialog and FolderDialog: ask() opens a QFileDialog, the test
// accepts or rejects it, and the outcome reaches the callback of an Answer. settle() stands
// between an action and its checks, because closing and clean-up finish through events; it flushes
// deferred deletions explicitly, as processEvents() does not deliver them by itself here. The
// fixture shows one plain window before each test, and the dialogs are expected to attach to it.
// Tests that need no window, or a competing modal one, change that first.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records how often a request was answered and with what. An empty `path` means either a cancel or
// no answer yet, so `calls` has to be checked along with it.
struct Answer {
    int calls = 0;
    std::optional<QString> path;
    SaveDialogProvider::Done done()
    {
        // The callback holds this Answer's address, so the object must stay in place and alive
        // until the request is over.
        return [this](std::optional<QString> p) {
            ++calls;
            path = std::move(p);
        };
    }
};

class FileSaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_window.resize(600, 760);
        m_window.show();
        settle();
    }
    void TearDown() override
    {
        // The provider goes while the window its dialog may be attached to still exists; the
        // settle() below then clears deferred deletions before the next test.
        m_provider.reset();
        m_window.hide();
        settle();
    }

    QTemporaryDir m_dir;
    QWindow m_window;
    std::unique_ptr<FileSaveDialog> m_provider = std::make_unique<FileSaveDialog>();
};

TEST_F(FileSaveDialogTest, OffersTheProposedNameAndOneTypeOnTheWindow)
{
    struct Case {
        SaveType type;
        QString name;
        QString filter;
        QString suffix;
    };
    // Both cases use the same provider, so the second also shows that a cancelled request leaves
    // it free for another.
    for (const Case &c : {Case{SaveType::svg, "bell-line.svg", "SVG image (*.svg)", "svg"},
                          Case{SaveType::png, "bell-line.png", "PNG image (*.png)", "png"}}) {
        Answer answer;
        ASSERT_TRUE(m_provider->ask(c.name, c.type, answer.done()));
        QFileDialog *dialog = m_provider->dialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList({c.filter}));
        EXPECT_EQ(dialog->defaultSuffix(), c.suffix);
        // selectedFiles() gives full paths, so only the name part is compared. With an empty list,
        // value(0) yields an empty string and the check fails instead of reading out of range.
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), c.name);
        // The option must stay off so that a desktop can supply its own dialog; the offscreen
        // platform has none, and Qt's widget dialog is what the test drives.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        ASSERT_TRUE(dialog->windowHandle());
        EXPECT_EQ(dialog->windowHandle()->transientParent(), &m_window);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        dialog->reject();
        settle();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.path) << "cancel";
        EXPECT_FALSE(m_provider->dialog());
    }
}

TEST_F(FileSaveDialogTest, ConfirmedNameGetsTheTypeSuffix)
{
    Answer answer;
    ASSERT_TRUE(m_provider->ask("bell-line.svg", SaveType::svg, answer.done()));
    QFileDialog *dialog = m_provider->dialog();
    ASSERT_TRUE(dialog);
    // The name is given without a suffix, so the dialog's default one has to complete it: "chosen"
    // comes back as "chosen.svg".
    dialog->selectFile(m_dir.filePath("chosen"));
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides its override
    settle();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.path, m_dir.filePath("chosen.svg"));

    // The next dialog starts where the last save went.
    Answer next;
    ASSERT_TRUE(m_provider->ask("x.svg", SaveType::svg, next.done()));
    ASSERT_TRUE(m_provider->dialog());
    // The proposed file is now "x.svg" inside the start folder, so the directory part of its path
    // tells where the dialog opened.
    EXPECT_EQ(QFileInfo(m_provider->dialog()->selectedFiles().value(0)).absolutePath(),
              QFileInfo(m_dir.path()).absoluteFilePath());
    m_provider->dialog()->reject();
    settle();
}

TEST_F(FileSaveDialogTest, SecondRequestWhileOpenIsDropped)
{
    Answer first, second;
    ASSERT_TRUE(m_provider->ask("a.svg", SaveType::svg, first.done()));
    QFileDialog *dialog = m_provider->dialog();
    // A refusal shows in the return value alone: the open dialog stays the same object, and the
    // second callback is never called, not even with an empty path.
    EXPECT_FALSE(m_provider->ask("b.svg", SaveType::svg, second.done()));
    EXPECT_EQ(m_provider->dialog(), dialog);
    dialog->reject();
    settle();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST_F(FileSaveDialogTest, NoRequestOverAnotherModalWindow)
{
    QWindow alert;
    alert.setModality(Qt::ApplicationModal);
    alert.show();
    settle();
    Answer answer;
    EXPECT_FALSE(m_provider->ask("a.svg", SaveType::svg, answer.done()));
    EXPECT_FALSE(m_provider->dialog());
    alert.hide();
    settle();
    // The same request goes through once the alert is hidden, so the earlier refusal came from the
    // modal window and left nothing behind in the provider.
    EXPECT_TRUE(m_provider->ask("a.svg", SaveType::svg, answer.done()));
    m_provider->dialog()->reject();
    settle();
}

TEST_F(FileSaveDialogTest, WithoutAWindowTheDialogIsApplicationModal)
{
    m_window.hide();
    settle();
    // The modality check below means something only if no window is found to attach to, hence the
    // ASSERT.
    ASSERT_EQ(FileSaveDialog::attachWindow(), nullptr);
    Answer answer;
    ASSERT_TRUE(m_provider->ask("a.svg", SaveType::svg, answer.done()));
    EXPECT_EQ(m_provider->dialog()->windowModality(), Qt::ApplicationModal);
    m_provider->dialog()->reject();
    settle();
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(FileSaveDialogTest, ProviderGoneWhileOpenReportsNothing)
{
    Answer answer;
    ASSERT_TRUE(m_provider->ask("a.svg", SaveType::svg, answer.done()));
    // `answer` outlives the provider, so a late callback would still be counted: zero calls means
    // the request was dropped, not reported as a cancel.
    m_provider.reset();
    settle();
    EXPECT_EQ(answer.calls, 0);
}

// The folder chooser for exports of several icons, beside the save dialog.
TEST_F(FileSaveDialogTest, FolderChooserAsksForAFolderAndStartsThereNextTime)
{
    FolderDialog chooser;
    Answer answer;
    ASSERT_TRUE(chooser.ask("Export 12 Icons", answer.done()));
    QFileDialog *dialog = chooser.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export 12 Icons"));
    EXPECT_EQ(dialog->windowHandle()->transientParent(), &m_window);
    Answer second;
    EXPECT_FALSE(chooser.ask("again", second.done())) << "one at a time";
    // Goes into the folder and then selects that same folder, so that accepting returns it and not
    // an entry inside it.
    dialog->setDirectory(m_dir.path());
    dialog->selectFile(m_dir.path());
    static_cast<QDialog *>(dialog)->accept();
    settle();
    EXPECT_EQ(answer.calls, 1);
    // Must stop here on a cancel, because the next check dereferences the optional.
    ASSERT_TRUE(answer.path);
    EXPECT_EQ(QFileInfo(*answer.path).absoluteFilePath(),
              QFileInfo(m_dir.path()).absoluteFilePath());
    EXPECT_EQ(second.calls, 0);

    Answer next;
    ASSERT_TRUE(chooser.ask("next", next.done()));
    // Nothing has been selected in this fresh dialog, so its start is read from directory() and
    // not from the selected files.
    EXPECT_EQ(QFileInfo(chooser.dialog()->directory().absolutePath()).absoluteFilePath(),
              QFileInfo(m_dir.path()).absoluteFilePath());
    chooser.dialog()->reject();
    settle();
    EXPECT_EQ(next.calls, 1);
    EXPECT_FALSE(next.path) << "cancel";
}

} // namespace
