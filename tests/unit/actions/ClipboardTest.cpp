// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Copy, copy as PNG and export: what lands on the clipboard, and what does not happen.

#include "ActionsFixture.h"

#include "render/CodeFormat.h"
#include "render/Renderer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

// Runs the copy and export actions on a model and checks what they leave behind: clipboard formats
// and bytes, the toast, save dialog requests and files. Tests that must tell a fresh copy from an
// untouched clipboard call markClipboard() before acting. Expected content is built from the
// model's current look after the action, so a test must not change the look in between. The
// parameterized suites carry a case struct, often with a function pointer for the action, so one
// body covers several actions.
const QMimeData *clipboard()
{
    return QGuiApplication::clipboard()->mimeData();
}

TEST_F(ActionsTest, CopyIconPutsSvgAsTextAndSvgData)
{
    // Set before the copy. The later comparison with styledSVG() would pass even if both sides
    // ignored this flag, so the colour is also checked by itself.
    model().look()->setIsDark(true);
    markClipboard();
    model().actions()->copyIcon(icon("bell"));

    const std::optional<QString> svg = model().look()->styledSVG(icon("bell"));
    // Stops the test here when there is no drawing, because the lines below dereference the
    // optional.
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->contains("#FFFFFF")) << "copied in the current appearance";
    EXPECT_EQ(clipboardFormats(), QStringList({"image/svg+xml", "text/plain"}));
    EXPECT_EQ(clipboard()->text(), *svg);
    EXPECT_EQ(clipboard()->data("image/svg+xml"), svg->toUtf8());
    EXPECT_EQ(model().app()->toast(), QString("Copied bell"));
}

// The size goes into the look and pixels is the expected edge of the image: size 20 gives 80 by
// 80.
struct PngCase {
    int size;
    int pixels;
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter;
// otherwise it would dump raw bytes.
void PrintTo(const PngCase &c, std::ostream *os)
{
    *os << "size " << c.size;
}

class CopyPNG : public ActionsTest, public ::testing::WithParamInterface<PngCase> {};

TEST_P(CopyPNG, PutsPngBytesAtFourTimesTheSize)
{
    const PngCase c = GetParam();
    model().look()->setSize(c.size);
    markClipboard();
    model().actions()->copyPNG(icon("bell"));

    EXPECT_EQ(clipboardFormats(), QStringList({"image/png"}));
    const QByteArray bytes = clipboard()->data("image/png");
    const std::optional<QString> svg = model().look()->styledSVG(icon("bell"));
    ASSERT_TRUE(svg);
    // Comparing bytes ties the clipboard to the renderer for this size. The checks on the decoded
    // image below use fixed numbers, so they also catch an error that both sides of this
    // comparison share.
    EXPECT_EQ(std::optional<QByteArray>(bytes), Renderer::png(*svg, c.pixels, c.size));
    const QImage image = QImage::fromData(bytes, "PNG");
    EXPECT_EQ(image.width(), c.pixels);
    EXPECT_EQ(image.height(), c.pixels);
    // 384 dpi: it pastes into a vector tool at the icon's size, not four times it.
    EXPECT_EQ(image.dotsPerMeterX(), 15118);
    // 384 dots per inch over 0.0254 metres per inch is 15118.1, held as the whole number 15118. It
    // is the same for every case because pixels over size is always 4.
    EXPECT_EQ(image.dotsPerMeterY(), 15118);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "uncovered pixels stay transparent";
    EXPECT_EQ(model().app()->toast(), QStringLiteral("Copied bell as PNG (%1 px)").arg(c.pixels));
}

INSTANTIATE_TEST_SUITE_P(, CopyPNG,
                         ::testing::Values(PngCase{16, 64}, PngCase{20, 80}, PngCase{24, 96}),
                         [](const auto &info) { return "Size" + std::to_string(info.param.size); });

// The label is the expected toast wording, written out here instead of being asked from
// CodeFormats, so a changed label fails the test.
struct ExportCase {
    CodeFormat format;
    const char *label;
};

void PrintTo(const ExportCase &c, std::ostream *os)
{
    *os << CodeFormats::raw(c.format).toStdString();
}

class ExportAsCode : public ActionsTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportAsCode, TouchesOnlyTheClipboard)
{
    const ExportCase c = GetParam();
    // exportIcon() takes no format argument; it reads the one held by the model, so this must come
    // first.
    model().actions()->setCodeFormat(c.format);
    markClipboard();
    model().actions()->exportIcon(icon("bell"));

    const std::optional<QString> svg = model().look()->styledSVG(icon("bell"));
    ASSERT_TRUE(svg);
    EXPECT_EQ(clipboardFormats(), QStringList({"text/plain"}));
    EXPECT_EQ(clipboard()->text(),
              CodeFormats::code(c.format, "bell", *svg, model().look()->styleSettings()).text);
    EXPECT_EQ(model().app()->toast(), QString("Copied as ") + c.label);
    EXPECT_TRUE(dialog().requests.empty()) << "no save dialog";
    EXPECT_EQ(filesBelow(tempDir()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(, ExportAsCode,
                         ::testing::Values(ExportCase{CodeFormat::React, "React"},
                                           ExportCase{CodeFormat::ReactNative, "React Native"},
                                           ExportCase{CodeFormat::Vue, "Vue"},
                                           ExportCase{CodeFormat::ReactTs, "React + TypeScript"},
                                           ExportCase{CodeFormat::DataUri, "SVG data URI"},
                                           ExportCase{CodeFormat::Symbol, "Sprite symbol"}),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. A label such as "React +
                             // TypeScript" is reduced to "ReactTypeScript", which stays distinct
                             // from "React".
                             QString name = CodeFormats::label(info.param.format);
                             name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
                             return name.toStdString();
                         });

// No code format is set, so this relies on the model starting with the one that saves an SVG file.
TEST_F(ActionsTest, ExportAsSvgSavesAFileAndLeavesTheClipboard)
{
    // Stands for the path the user picks, so it must be set before the export. The name offered is
    // bell-line.svg, while the file and the toast follow this answer.
    dialog().answer = path("exported.svg");
    markClipboard();
    model().actions()->exportIcon(icon("bell"));

    EXPECT_TRUE(clipboardMarked());
    ASSERT_EQ(dialog().requests.size(), 1u);
    EXPECT_EQ(dialog().requests[0].name, "bell-line.svg");
    EXPECT_EQ(dialog().requests[0].type, SaveType::svg);
    EXPECT_EQ(readFile(path("exported.svg")), model().look()->styledSVG(icon("bell"))->toUtf8());
    EXPECT_EQ(model().app()->toast(), QString("Saved exported.svg"));
}

// Another program on the clipboard the moment we set it: X11 refusing us the selection looks
// the same to the app. A clipboard manager that takes over with the same bytes still counts
// as copied.
class ClipboardTaker {
public:
    explicit ClipboardTaker(bool keepBytes)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A lambda connected without a context object runs directly inside the signal's emission.
        // The clipboard is therefore already replaced when control returns to the code that set
        // it.
        m_connection = QObject::connect(clipboard, &QClipboard::dataChanged, [this, keepBytes] {
            QClipboard *clipboard = QGuiApplication::clipboard();
            const QMimeData *ours = clipboard->mimeData();
            if (m_took || !ours || ours->formats().isEmpty())
                return; // the clear before the copy
            // Must be set before setMimeData() below, which emits dataChanged again and re-enters
            // this lambda; the check above then ends the recursion.
            m_took = true;
            auto *theirs = new QMimeData;
            // The formats stay the same in both modes, so only the bytes tell a takeover from a
            // clipboard manager. They are copied before setMimeData(), which discards the old
            // data.
            for (const QString &format : ours->formats())
                theirs->setData(format,
                                keepBytes ? ours->data(format) : QByteArray("another program"));
            // The clipboard takes ownership of the new data, so nothing here deletes it.
            clipboard->setMimeData(theirs);
        });
    }
    // The lambda captures this, so a clipboard change after destruction would reach a dead object
    // if the connection stayed.
    ~ClipboardTaker() { QObject::disconnect(m_connection); }
    bool took() const { return m_took; }

private:
    QMetaObject::Connection m_connection;
    bool m_took = false;
};

struct TakenCase {
    const char *label;
    // A plain function pointer; the lambdas in the case list convert to it because they capture
    // nothing.
    void (*act)(AppModel &, const Icon &);
    const char *copied; // the toast when the clipboard holds our bytes
};

void PrintTo(const TakenCase &c, std::ostream *os)
{
    *os << c.label;
}

class ClipboardTaken : public ActionsTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(ClipboardTaken, SaysCopiedOnlyWhenTheClipboardHoldsOurBytes)
{
    const TakenCase c = GetParam();
    {
        // The inner scopes disconnect the first taker before the second connects, so one listener
        // is active during each action.
        ClipboardTaker other(false);
        c.act(model(), icon("bell"));
        // Proves the takeover really happened; without it the toast check could be judging an
        // undisturbed copy.
        ASSERT_TRUE(other.took());
        EXPECT_EQ(model().app()->toast(), QString("Could not copy to the clipboard"));
    }
    {
        ClipboardTaker manager(true);
        c.act(model(), icon("bell"));
        ASSERT_TRUE(manager.took());
        EXPECT_EQ(model().app()->toast(), QString(c.copied));
    }
}

// The PNG case expects 80 px because the size is left at 20, and four times that is 80.
INSTANTIATE_TEST_SUITE_P(
    , ClipboardTaken,
    ::testing::Values(TakenCase{"CopyIcon",
                                [](AppModel &m, const Icon &i) { m.actions()->copyIcon(i); },
                                "Copied bell"},
                      TakenCase{"CopyPNG",
                                [](AppModel &m, const Icon &i) { m.actions()->copyPNG(i); },
                                "Copied bell as PNG (80 px)"},
                      TakenCase{"ExportReact",
                                [](AppModel &m, const Icon &i) {
                                    m.actions()->setCodeFormat(CodeFormat::React);
                                    m.actions()->exportIcon(i);
                                },
                                "Copied as React"}),
    [](const auto &info) { return std::string(info.param.label); });

// Every action on an icon without a drawing for the style and size does nothing at all.
struct SilentCase {
    const char *label;
    void (*act)(AppModel &, const Icon &);
};

void PrintTo(const SilentCase &c, std::ostream *os)
{
    *os << c.label;
}

class NoDrawing : public ActionsTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(NoDrawing, ActionDoesNothing)
{
    // With an answer ready, a save that wrongly went ahead would leave never.svg behind, and the
    // file check below would see it.
    dialog().answer = path("never.svg");
    markClipboard();
    GetParam().act(model(), icon("square")); // drawn only as line-24; the size is 20

    EXPECT_TRUE(clipboardMarked());
    EXPECT_FALSE(model().app()->toast());
    EXPECT_TRUE(dialog().requests.empty());
    EXPECT_EQ(filesBelow(workDir()), QStringList());
}

// ExportSvg keeps the starting format and ExportVue switches it, so exportIcon() is tried on both
// its file and its clipboard route.
INSTANTIATE_TEST_SUITE_P(
    , NoDrawing,
    ::testing::Values(
        SilentCase{"CopyIcon", [](AppModel &m, const Icon &i) { m.actions()->copyIcon(i); }},
        SilentCase{"CopyPNG", [](AppModel &m, const Icon &i) { m.actions()->copyPNG(i); }},
        SilentCase{"ExportSvg", [](AppModel &m, const Icon &i) { m.actions()->exportIcon(i); }},
        SilentCase{"ExportVue",
                   [](AppModel &m, const Icon &i) {
                       m.actions()->setCodeFormat(CodeFormat::Vue);
                       m.actions()->exportIcon(i);
                   }},
        SilentCase{"SaveSVG", [](AppModel &m, const Icon &i) { m.actions()->saveSVG(i); }},
        SilentCase{"SavePNG", [](AppModel &m, const Icon &i) { m.actions()->savePNG(i); }},
        SilentCase{"Drag",
                   [](AppModel &m, const Icon &i) {
                       // The caller owns the returned object, so it is held in a unique_ptr. Even
                       // with nothing to drag, an object without formats is expected, not null.
                       std::unique_ptr<QMimeData> data(m.actions()->dragData(i));
                       EXPECT_EQ(data->formats(), QStringList());
                   }}),
    [](const auto &info) { return std::string(info.param.label); });

// These overloads take an id of the form "alerts/bell" instead of an Icon. An unknown id must be
// as silent as a missing drawing.
TEST_F(ActionsTest, QmlCallsFindTheIconById)
{
    markClipboard();
    model().actions()->copyIcon(QString("alerts/nothing"));
    model().actions()->copyPNG(QString("alerts/nothing"));
    model().actions()->exportIcon(QString("alerts/nothing"));
    model().actions()->saveSVG(QString("alerts/nothing"));
    model().actions()->savePNG(QString("alerts/nothing"));
    EXPECT_TRUE(clipboardMarked());
    EXPECT_FALSE(model().app()->toast());
    EXPECT_TRUE(dialog().requests.empty());

    model().actions()->copyIcon(QString("alerts/bell"));
    EXPECT_EQ(model().app()->toast(), QString("Copied bell"));
    model().actions()->savePNG(QString("alerts/bell"));
    // Exactly one request also confirms that the unknown ids above opened no dialog. No answer is
    // set, so only the request is checked, not a saved file.
    ASSERT_EQ(dialog().requests.size(), 1u);
    EXPECT_EQ(dialog().requests[0].name, "bell-line.png");
    EXPECT_EQ(dialog().requests[0].type, SaveType::png);
}

} // namespace
