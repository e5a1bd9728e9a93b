// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ActionsFixture.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>

namespace {

// A format of the tests' own: finding it on the clipboard after an action shows that the action
// did not replace the contents.
const QString markerMime = QStringLiteral("application/x-pictavo-test-marker");

} // namespace

// The request is recorded before anything is answered, so a test can check it in both modes. When
// deferred, the callback is kept in `pending` for the test to call, and a second request would
// replace it.
bool FakeSaveDialog::ask(const QString &proposedName, SaveType type, Done done)
{
    requests.push_back({proposedName, type});
    if (deferred) {
        pending = std::make_shared<Done>(std::move(done));
        return true;
    }
    // Runs the callback before ask() returns, so the caller's work after the answer is nested
    // inside its own call.
    done(answer);
    return true;
}

bool FakeFolderDialog::ask(const QString &title, Done done)
{
    titles.append(title);
    done(answer);
    return true;
}

// The environment is changed before the model is created, so that whatever the model does from its
// construction on already sees the test's folders.
void ActionsTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid() && m_settingsDir.isValid());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("tmp"));
    // Kept apart from the value, because qgetenv() gives an empty array both for an unset variable
    // and for an empty one.
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tempDir().toLocal8Bit());
    // Makes sure Qt follows TMPDIR, so that temporary files land where tests look for them.
    ASSERT_EQ(QDir::tempPath(), tempDir());
    // Drags go to the runtime directory when there is one; tests choose it themselves.
    m_hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");

    m_model = std::make_unique<AppModel>(
        std::make_unique<QSettings>(m_settingsDir.filePath("settings.ini"), QSettings::IniFormat));
    const QString catalog = QStringLiteral(PICTAVO_TEST_DATA "/") + catalogFile();
    // The path is captured by value, since the model keeps the locator after SetUp() has returned.
    m_model->setLocator([catalog] { return std::optional<QString>(catalog); });
    auto fake = std::make_unique<FakeSaveDialog>();
    // The raw pointer is taken before the move hands the dialog to the model; it is valid until
    // the dialog is replaced or the model is destroyed.
    m_dialog = fake.get();
    m_model->actions()->setSaveDialog(std::move(fake));
    auto folders = std::make_unique<FakeFolderDialog>();
    m_folderDialog = folders.get();
    m_model->actions()->setFolderDialog(std::move(folders));

    bool loaded = false;
    m_model->load([&loaded] { loaded = true; });
    QElapsedTimer timer;
    timer.start();
    // The load completes through the event loop, so waiting without processing events would never
    // end it. Ten seconds bound the wait.
    while (!loaded && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(m_model->state(), AppModel::Ready) << m_model->failureMessage().toStdString();
}

// The model goes first, while its folders and environment are still in place; m_dialog and
// m_folderDialog dangle from then on.
void ActionsTest::TearDown()
{
    m_model.reset();
    // Tests close folders to provoke failures; open them again so the folder can be removed.
    QDirIterator it(m_dir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner);
    if (m_hadTmp)
        qputenv("TMPDIR", m_oldTmp);
    else
        qunsetenv("TMPDIR");
    if (m_hadRuntime)
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

// Returns a reference, so a missing name has to throw; GoogleTest reports that as a failure of the
// test.
const Icon &ActionsTest::icon(const QString &name) const
{
    const Icon *found = m_model->catalog().icon(name);
    if (!found)
        throw std::runtime_error("fixture icon missing: " + name.toStdString());
    return *found;
}

void ActionsTest::markClipboard()
{
    auto *data = new QMimeData;
    data->setData(markerMime, "marker");
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ActionsTest::clipboardMarked()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(markerMime);
}

QStringList ActionsTest::clipboardFormats()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QStringList formats = data ? data->formats() : QStringList();
    formats.sort();
    return formats;
}

QStringList ActionsTest::filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A failed ASSERT here returns from this helper only; the calling test goes on, marked as failed.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}
