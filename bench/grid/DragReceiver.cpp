// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Stands in for a file manager or design tool: a window that takes file drops and prints
// what it received (the URL, the file's size and its first bytes), then quits.
//   grid_drag_receiver <x> <y> [timeout seconds]
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Receiver : public QWidget {
public:
    Receiver() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        int files = 0;
        for (const QUrl &url : event->mimeData()->urls()) {
            QFile file(url.toLocalFile());
            if (!url.isLocalFile() || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            std::printf("received %s (%lld bytes): %s\n", qPrintable(url.toString()),
                        static_cast<long long>(bytes.size()), bytes.left(60).constData());
            ++files;
        }
        if (files == 0)
            std::printf("a drop without a readable file (%s): %s\n",
                        qPrintable(event->mimeData()->data(QStringLiteral("text/uri-list"))),
                        qPrintable(event->mimeData()->formats().join(QLatin1String(", "))));
        event->acceptProposedAction();
        std::fflush(stdout);
        QApplication::exit(files > 0 ? 0 : 1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Receiver window;
    window.setWindowTitle(QStringLiteral("drop here"));
    window.setGeometry(argc > 2 ? atoi(argv[1]) : 700, argc > 2 ? atoi(argv[2]) : 100, 300, 300);
    window.show();
    QTimer::singleShot((argc > 3 ? atoi(argv[3]) : 30) * 1000, &app, [] {
        std::printf("nothing received\n");
        QApplication::exit(2);
    });
    return app.exec();
}
