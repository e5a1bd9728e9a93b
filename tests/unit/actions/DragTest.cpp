// The drag source: a file in the drag folder, offered as a URL plus the SVG bytes.

#include "ActionsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <unistd.h>

namespace {

std::unique_ptr<QMimeData> drag(AppModel &model, const Icon &icon)
{
    return std::unique_ptr<QMimeData>(model.dragData(icon));
}

TEST_F(ActionsTest, DragOffersTheWrittenFile)
{
    EXPECT_EQ(AppModel::dragFolder(), tempDir() + "/PictavoDrag");
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    const QString file = tempDir() + "/PictavoDrag/bell-line.svg";
    const QByteArray svg = model().styledSVG(icon("bell"))->toUtf8();

    QStringList formats = data->formats();
    formats.sort();
    EXPECT_EQ(formats, QStringList({"image/svg+xml", "text/uri-list"}));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile(file)}));
    EXPECT_EQ(data->urls().value(0).scheme(), "file");
    EXPECT_EQ(data->data("image/svg+xml"), svg);
    EXPECT_EQ(readFile(file), svg);
    EXPECT_EQ(QFileInfo(AppModel::dragFolder()).permissions()
                  & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                     | QFileDevice::WriteGroup),
              QFileDevice::Permissions()) << "the folder is closed to other users";
}

TEST_F(ActionsTest, DragReplacesAnEarlierFileOfTheSameName)
{
    drag(model(), icon("bell"));
    model().setColorHex(QString("#3366FF"));
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    const QByteArray file = readFile(tempDir() + "/PictavoDrag/bell-line.svg");
    EXPECT_TRUE(file.contains("#3366FF"));
    EXPECT_EQ(file, data->data("image/svg+xml"));
    EXPECT_EQ(filesBelow(tempDir()), QStringList({"PictavoDrag/bell-line.svg"}));
}

TEST_F(ActionsTest, DragFolderIsCreatedWithItsParents)
{
    const QString deeper = tempDir() + "/not/yet";
    qputenv("TMPDIR", deeper.toLocal8Bit());
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_FALSE(data->urls().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(deeper + "/PictavoDrag/bell-line.svg"));
}

struct EscapeCase {
    const char *label;
    QString pattern;
    QString icon;
};

void PrintTo(const EscapeCase &c, std::ostream *os)
{
    *os << c.label;
}

class DragRefusal : public ActionsTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(DragRefusal, NameThatIsNotOneFileNameCarriesNothing)
{
    const EscapeCase c = GetParam();
    model().setExportPattern(c.pattern);
    const std::unique_ptr<QMimeData> data = drag(model(), icon(c.icon));
    EXPECT_EQ(data->formats(), QStringList());
    EXPECT_EQ(filesBelow(workDir()), QStringList()) << "nothing written anywhere";
}

INSTANTIATE_TEST_SUITE_P(
    , DragRefusal,
    ::testing::Values(EscapeCase{"SlashInPattern", "{name}/{style}", "bell"},
                      EscapeCase{"ParentInPattern", "../{name}", "bell"},
                      EscapeCase{"TwoUpInPattern", "../../{name}", "bell"},
                      EscapeCase{"AbsolutePattern", "/{name}", "bell"},
                      EscapeCase{"SlashInName", "{name}-{style}", "bell/ring"},
                      EscapeCase{"SlashInNameOnly", "{name}", "bell/ring"}),
    [](const auto &info) { return std::string(info.param.label); });

// The folder or the file cannot be had: the drag carries nothing and nothing lands elsewhere.
struct BlockedCase {
    const char *label;
    bool (*setup)(AppModel &, const QString &tempDir, const QString &outside); // false: skip
};

void PrintTo(const BlockedCase &c, std::ostream *os)
{
    *os << c.label;
}

class DragBlocked : public ActionsTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(DragBlocked, CarriesNothing)
{
    const QString outside = path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    if (!GetParam().setup(model(), tempDir(), outside))
        GTEST_SKIP() << "needs a second user id (runs as root only)";
    const std::unique_ptr<QMimeData> data = drag(model(), icon("bell"));
    EXPECT_EQ(data->formats(), QStringList());
    EXPECT_EQ(filesBelow(outside), QStringList());
    EXPECT_FALSE(QFileInfo::exists(tempDir() + "/PictavoDrag/bell-line.svg"));
}

INSTANTIATE_TEST_SUITE_P(
    , DragBlocked,
    ::testing::Values(
        BlockedCase{"FolderIsAFile",
                    [](AppModel &, const QString &tmp, const QString &) {
                        writeFile(tmp + "/PictavoDrag", "not a folder");
                        return true;
                    }},
        BlockedCase{"FolderIsASymlink",
                    [](AppModel &, const QString &tmp, const QString &outside) {
                        return QFile::link(outside, tmp + "/PictavoDrag");
                    }},
        BlockedCase{"FolderOfAnotherUser",
                    [](AppModel &, const QString &tmp, const QString &) {
                        if (::geteuid() != 0)
                            return false;
                        const QByteArray folder = (tmp + "/PictavoDrag").toLocal8Bit();
                        return QDir().mkdir(tmp + "/PictavoDrag")
                            && ::chown(folder.constData(), 65534, 65534) == 0;
                    }},
        BlockedCase{"NameTooLong",
                    [](AppModel &model, const QString &, const QString &) {
                        model.setExportPattern(QString(300, 'x')); // over NAME_MAX
                        return true;
                    }}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
