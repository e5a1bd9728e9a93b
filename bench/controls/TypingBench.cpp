// One keystroke in the search field of the real window on the bundled catalog: the key event
// (field, query, filter, grid model) and then the next frame (polish, sync and render, which
// the software renderer and a GL grab both do on the main thread here). Each step types the
// next character of "arrow", then takes them back one by one, so every step changes the query.
//   bench_controls [catalog.json]   (default: the bundled catalog next to the build)
#include "app/AppModel.h"
#include "app/shell/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

namespace {

QQuickWindow *g_window = nullptr;
QQuickItem *g_field = nullptr;
int g_step = 0;

// Types or erases one character: "a", "ar", … "arrow", "arro", … "".
void press()
{
    static const QString word = QStringLiteral("arrow");
    const int phase = g_step++ % (2 * word.size());
    const bool typing = phase < word.size();
    const QString text = typing ? word.mid(phase, 1) : QString();
    const int key = typing ? int(text.at(0).toUpper().unicode()) : int(Qt::Key_Backspace);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(g_field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(g_field, &up);
}

void KeyToFrame(benchmark::State &state)
{
    double keyMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        press();
        const qint64 key = timer.nsecsElapsed();
        const QImage frame = g_window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        const qint64 all = timer.nsecsElapsed();
        keyMs += key / 1e6;
        frameMs += (all - key) / 1e6;
        state.SetIterationTime(all / 1e9);
    }
    const double n = double(state.iterations());
    state.counters["key_ms"] = keyMs / n;
    state.counters["frame_ms"] = frameMs / n;
}
BENCHMARK(KeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString catalog = argc > 1 ? QString::fromLocal8Bit(argv[1])
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pictavo/catalog.json");

    QTemporaryDir dir;
    auto store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store->setValue(QStringLiteral("onboarded"), true);
    store->setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc());
    AppModel model(std::move(store));
    model.setLocator([catalog] { return std::optional<QString>(catalog); });
    Shell shell(&model);
    int status = 0;
    QObject::connect(&shell, &Shell::firstLoadedFrame, &app, [&] {
        g_window = shell.mainWindow();
        g_field = g_window ? g_window->findChild<QQuickItem *>(QStringLiteral("searchField")) : nullptr;
        if (!g_field || model.state() != AppModel::Ready) {
            std::fprintf(stderr, "bench_controls: no window, search field or catalog (%s)\n",
                         qPrintable(catalog));
            status = 1;
        } else {
            g_field->forceActiveFocus();
            std::printf("catalog: %lld icons; window %dx%d\n", qint64(model.catalog().icons.size()),
                        g_window->width(), g_window->height());
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        app.quit();
    });
    shell.start();
    app.exec();
    return status;
}
