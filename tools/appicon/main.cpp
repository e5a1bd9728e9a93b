// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Renders the scalable app icon into the hicolor PNG sizes at build time, so no binary
// images live in the repository.
//   pictavo-appicon ICON.svg OUTDIR SIZE...   writes OUTDIR/<N>x<N>/apps/<basename>.png
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

// Loads one SVG and paints it onto a transparent square image for each size on the command line,
// saving each as a PNG in its own size folder. The first problem prints a message and ends the
// program with status 1; sizes handled before it stay written.
static int fail(const QString &message)
{
    std::fprintf(stderr, "pictavo-appicon: %s\n", qPrintable(message));
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 4)
        return fail(QStringLiteral("usage: pictavo-appicon ICON.svg OUTDIR SIZE..."));
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(svgPath));
    // Drops only the last suffix: a.b.svg becomes a.b.png.
    const QString name = QFileInfo(svgPath).completeBaseName() + QStringLiteral(".png");

    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 4096)
            return fail(QStringLiteral("bad size %1").arg(QString::fromLocal8Bit(argv[i])));

        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the icon paints
        // nothing.
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }

        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir))
            return fail(QStringLiteral("cannot create %1").arg(dir));
        QSaveFile file(dir + QLatin1Char('/') + name);
        // QSaveFile puts the file under its name only on commit, so a failed save leaves an
        // earlier PNG as it was.
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
            return fail(
                QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    }
    return 0;
}
