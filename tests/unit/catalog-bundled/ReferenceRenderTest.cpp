// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Every line and two-tone drawing of the bundled catalog, drawn by the app's renderer and by
// librsvg: wherever librsvg paints solid ink, ours must paint something nearby. This is what
// catches drawing parts that one renderer shows and QtSvg drops (zero-length dots, below all).
// librsvg draws whole sheets of icons in one call per sheet, the sheets in parallel, so the
// comparison of some 24 000 drawings stays at a few seconds.

#include "catalog/Catalog.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <map>

namespace {

const Catalog &bundled()
{
    static const Catalog catalog = [] {
        auto result = Catalog::load(QStringLiteral(PICTAVO_BUNDLED_CATALOG));
        if (auto *error = std::get_if<CatalogError>(&result)) {
            ADD_FAILURE() << error->description.toStdString();
            return Catalog{};
        }
        return std::get<Catalog>(std::move(result));
    }();
    return catalog;
}

// One way of drawing every icon: the stored size, the pixels it is drawn at, line width, corners,
// and how many pixels an icon must lose to fail. At 48 px the thinnest dot covers at least two
// pixels solid, so one pixel alone is an anti-aliasing accident of the reference (librsvg paints
// a stray pixel inside one sharp star at 48 px that it leaves empty at ten times the size).
struct Setup {
    const char *name;
    IconStyle style;
    int size;
    int pixels;
    double stroke;
    bool sharp;
    int lost;
};

// Ink the reference paints at least half over, and ours leaves below 3 % in the pixel and all
// its neighbours: anti-aliasing differences between renderers never come near that.
constexpr int kSolid = 128;
constexpr int kEmpty = 8;
constexpr int kColumns = 40;

QString finished(const Icon &icon, const Setup &setup)
{
    StyleSettings s;
    s.style = setup.style;
    s.stroke = setup.stroke;
    s.round = setup.sharp ? 0 : 2;
    s.colorHex = QStringLiteral("#000000");
    s.duoHex = QStringLiteral("#000000");
    s.duoAlpha = 1; // the secondary layer has to show as much as the line
    s.size = setup.size;
    return IconStyling::styledSVG(icon, s).value_or(QString());
}

// The icons' documents as nested viewports of one sheet, kColumns to a row.
QByteArray sheet(const QStringList &svgs, int pixels)
{
    const int rows = int((svgs.size() + kColumns - 1) / kColumns);
    QString out = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">")
                      .arg(kColumns * pixels)
                      .arg(rows * pixels);
    for (qsizetype i = 0; i < svgs.size(); ++i) {
        const QString &svg = svgs[i];
        const qsizetype rootEnd = svg.indexOf(QLatin1Char('>'));
        const QString body = svg.mid(rootEnd + 1, svg.size() - rootEnd - 1 - int(strlen("</svg>")));
        out += QStringLiteral(
                   "<svg x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" viewBox=\"0 0 24 24\">")
                   .arg(int(i % kColumns) * pixels)
                   .arg(int(i / kColumns) * pixels)
                   .arg(pixels);
        out += body;
        out += QStringLiteral("</svg>");
    }
    out += QStringLiteral("</svg>");
    return out.toUtf8();
}

// Pixels where the reference cell is solid and ours is empty all around.
int missing(const QImage &ours, const QImage &reference, int ox, int oy)
{
    const int n = ours.width();
    int count = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (qAlpha(reference.pixel(ox + x, oy + y)) < kSolid)
                continue;
            int near = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < n && y + dy < n)
                        near = std::max(near, qAlpha(ours.pixel(x + dx, y + dy)));
            count += near < kEmpty;
        }
    return count;
}

struct Outcome {
    QString error;        // the reference could not be drawn
    QStringList failures; // icon: pixels missing
};

const std::map<std::string, Outcome> &outcomes(const QList<Setup> &setups)
{
    static const std::map<std::string, Outcome> all = [&] {
        std::map<std::string, Outcome> result;
        const QString rsvg = QStringLiteral(PICTAVO_RSVG_CONVERT);
        if (rsvg.isEmpty()) {
            for (const Setup &setup : setups)
                result[setup.name].error = QStringLiteral(
                    "rsvg-convert (Debian librsvg2-bin) is not installed; run scripts/setup");
            return result;
        }
        const Catalog &c = bundled();
        QTemporaryDir dir;
        // Every sheet to librsvg at once, so that its processes run while ours draw.
        std::vector<std::unique_ptr<QProcess>> processes;
        std::vector<QStringList> texts;
        for (const Setup &setup : setups) {
            QStringList svgs;
            for (const Icon &icon : c.icons)
                svgs.append(finished(icon, setup));
            const QString in = dir.filePath(QString::fromLatin1(setup.name)
                                            + QStringLiteral(".svg"));
            QFile file(in);
            if (!file.open(QIODevice::WriteOnly) || file.write(sheet(svgs, setup.pixels)) < 0) {
                result[setup.name].error = QStringLiteral("cannot write ") + in;
                processes.emplace_back();
            } else {
                file.close();
                auto process = std::make_unique<QProcess>();
                process->start(
                    rsvg,
                    {QStringLiteral("-o"),
                     dir.filePath(QString::fromLatin1(setup.name) + QStringLiteral(".png")), in});
                processes.push_back(std::move(process));
            }
            texts.push_back(svgs);
        }
        for (qsizetype s = 0; s < setups.size(); ++s) {
            const Setup &setup = setups[s];
            Outcome &outcome = result[setup.name];
            const QStringList &svgs = texts[size_t(s)];
            QList<QImage> ours(svgs.size());
            QtConcurrent::blockingMap(ours, [&](QImage &image) {
                image = Renderer::rasterise(svgs[&image - ours.data()], setup.pixels)
                            .convertToFormat(QImage::Format_ARGB32);
            });
            QProcess *process = processes[size_t(s)].get();
            if (!process)
                continue;
            if (!process->waitForFinished(120000) || process->exitStatus() != QProcess::NormalExit
                || process->exitCode() != 0) {
                outcome.error = QStringLiteral("rsvg-convert failed: ")
                                + QString::fromUtf8(process->readAllStandardError());
                continue;
            }
            const QImage reference =
                QImage(dir.filePath(QString::fromLatin1(setup.name) + QStringLiteral(".png")))
                    .convertToFormat(QImage::Format_ARGB32);
            if (reference.width() != kColumns * setup.pixels) {
                outcome.error = QStringLiteral("rsvg-convert drew a sheet of the wrong size");
                continue;
            }
            for (qsizetype i = 0; i < c.icons.size(); ++i) {
                if (ours[i].isNull()) {
                    outcome.failures.append(c.icons[i].name
                                            + QStringLiteral(": ours draws nothing at all"));
                    continue;
                }
                const int n = missing(ours[i], reference, int(i % kColumns) * setup.pixels,
                                      int(i / kColumns) * setup.pixels);
                if (n >= setup.lost)
                    outcome.failures.append(
                        QStringLiteral("%1: %2 px").arg(c.icons[i].name).arg(n));
            }
        }
        return result;
    }();
    return all;
}

// Large enough that a dot of the thinnest line covers whole pixels (24 at 48 px), and the icon
// size itself with the thinnest line, where Qt strokes lines one pixel wide its own way.
const QList<Setup> kSetups{
    {"line_round_1px", IconStyle::Line, 24, 48, 1, false, 2},
    {"line_sharp_1px", IconStyle::Line, 24, 48, 1, true, 2},
    {"line_round_2px", IconStyle::Line, 24, 48, 2, false, 2},
    {"line_sharp_2px", IconStyle::Line, 24, 48, 2, true, 2},
    {"duo_round_1px", IconStyle::Duo, 24, 48, 1, false, 2},
    {"duo_sharp_2px", IconStyle::Duo, 24, 48, 2, true, 2},
    {"line_16_round", IconStyle::Line, 16, 16, 1, false, 1},
    {"line_16_sharp", IconStyle::Line, 16, 16, 1, true, 1},
    {"duo_16_round", IconStyle::Duo, 16, 16, 1, false, 1},
};

class ReferenceRender : public testing::TestWithParam<Setup> {};

TEST_P(ReferenceRender, OursShowsWhatLibrsvgPaintsSolid)
{
    ASSERT_GE(bundled().icons.size(), 1450);
    const Outcome &outcome = outcomes(kSetups).at(GetParam().name);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.failures.isEmpty())
        << outcome.failures.size() << " icons lose ink librsvg draws: "
        << outcome.failures.mid(0, 30).join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Setups, ReferenceRender, testing::ValuesIn(kSetups.begin(), kSetups.end()),
                         [](const testing::TestParamInfo<Setup> &info) {
                             return std::string(info.param.name);
                         });

// Raster code needs a GUI application; the offscreen platform is enough.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[10] = "reference";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

[[maybe_unused]] const auto *const kEnvironment = testing::AddGlobalTestEnvironment(
    new GuiEnvironment);

} // namespace
