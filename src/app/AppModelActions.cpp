// The icon actions of AppModel: styled SVG, clipboard, export, save and drag.

#include "app/AppModel.h"
#include "util/AtomicFile.h"

#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <unistd.h>

namespace {

// Turns one icon into styled SVG and passes it on as clipboard content, a saved file or the
// payload of a drag. Each action starts from styledSVG() and ends quietly when that gives nothing,
// so no toast claims a result that was not made. The overloads that take an id only find the icon
// and call the overload that takes an Icon. Saving is asynchronous: save() opens the dialog, its
// completion hands the path to writeSaved(), and m_saveOpen lets one dialog be open at a time.
const QString svgMime = QStringLiteral("image/svg+xml");
const QString pngMime = QStringLiteral("image/png");

// The clipboard gets the new content as one item, after the old one is gone.
void putOnClipboard(QMimeData *data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The clipboard takes ownership of data, so the callers never delete it.
    clipboard->setMimeData(data);
}


// A name that stays inside the folder it is joined to.
bool isSingleFileName(const QString &name)
{
    // The name must be one path component: "a.svg" passes, "x/a.svg" and ".." do not. A NUL would
    // end the path early in a system call.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

// The drag folder lives in a temporary directory other users can write to (/tmp). Only a real
// folder of ours, closed to others, is used: otherwise someone else could swap the file that
// is dropped into the target application.
bool prepareDragFolder(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The mode is given to mkdir itself, so a new folder is not open to others even for a
        // moment. Whatever is at the path afterwards is judged by the checks below, also when
        // mkdir fails.
        QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QFileInfo info(path);
    // isDir() and ownerId() follow a link, so a link to some other folder of ours would pass
    // without the isSymLink() test.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid())
        return false;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A folder of ours that is too open, such as mode 0755, is narrowed to 0700, and counts as
    // usable only if that succeeds.
    if (info.permissions() & others)
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner);
    return true;
}

} // namespace

std::optional<QString> AppModel::styledSVG(const Icon &icon) const
{
    return IconStyling::styledSVG(icon, m_look);
}

QString AppModel::fileStem(const Icon &icon) const
{
    return IconStyling::fileName(m_exportPattern, icon.name, m_look.style);
}

void AppModel::copyIcon(const Icon &icon)
{
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return;
    auto *data = new QMimeData;
    // The same drawing in two forms: plain text for editors, image/svg+xml for programs that take
    // the picture itself.
    data->setText(*svg);
    data->setData(svgMime, svg->toUtf8());
    putOnClipboard(data);
    flash(QStringLiteral("Copied ") + icon.name);
}

void AppModel::copyPNG(const Icon &icon)
{
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return;
    // Four pixels for each unit of size: a size of 24 gives a 96 px image. savePNG() uses the same
    // factor, so both give the same picture.
    const int pixels = m_look.size * 4;
    const std::optional<QByteArray> png = Renderer::png(*svg, pixels);
    if (!png)
        return;
    auto *data = new QMimeData;
    data->setData(pngMime, *png);
    putOnClipboard(data);
    flash(QStringLiteral("Copied ") + icon.name + QStringLiteral(" as PNG (")
          + QString::number(pixels) + QStringLiteral(" px)"));
}

void AppModel::exportIcon(const Icon &icon)
{
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return;
    const CodeFormats::Code code = CodeFormats::code(m_codeFormat, icon.name, *svg);
    // Every format but svg is code to paste, so it goes to the clipboard; svg goes on to the save
    // dialog as a file.
    if (m_codeFormat != CodeFormat::svg) {
        auto *data = new QMimeData;
        data->setText(code.text);
        putOnClipboard(data);
        flash(QStringLiteral("Copied as ") + CodeFormats::label(m_codeFormat));
        return;
    }
    save(fileStem(icon) + u'.' + code.ext, SaveType::svg, code.text.toUtf8());
}

void AppModel::saveSVG(const Icon &icon)
{
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return;
    save(fileStem(icon) + QStringLiteral(".svg"), SaveType::svg, svg->toUtf8());
}

void AppModel::savePNG(const Icon &icon)
{
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return;
    const std::optional<QByteArray> png = Renderer::png(*svg, m_look.size * 4);
    if (!png)
        return;
    save(fileStem(icon) + QStringLiteral(".png"), SaveType::png, *png);
}

void AppModel::setSaveDialog(std::unique_ptr<SaveDialogProvider> dialog)
{
    m_saveDialog = std::move(dialog);
    // A replaced dialog may never call its completion; without this reset, its open request would
    // block every later save.
    m_saveOpen = false;
}

void AppModel::save(const QString &name, SaveType type, const QByteArray &data)
{
    if (!m_saveDialog || m_saveOpen)
        return;
    // Set before ask(), so that a completion running inside the call has the last word and the
    // flag does not stay true after it.
    m_saveOpen = true;
    // The dialog may outlive the model (it is asynchronous): the completion checks first.
    QPointer<AppModel> self(this);
    const bool shown = m_saveDialog->ask(name, type, [self, data](std::optional<QString> path) {
        if (!self)
            return;
        // Cleared before the path is looked at, so a dialog closed without a choice also frees the
        // next save.
        self->m_saveOpen = false;
        if (path)
            self->writeSaved(*path, data);
    });
    if (!shown)
        m_saveOpen = false;
}

void AppModel::writeSaved(const QString &path, const QByteArray &data)
{
    const std::optional<QString> failure = AtomicFile::write(path, data);
    // write() returns the failure, so an empty optional means the file was written.
    if (!failure) {
        flash(QStringLiteral("Saved ") + QFileInfo(path).fileName());
        return;
    }
    QString reason = *failure;
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QStringLiteral("the file could not be written");
    flash(QStringLiteral("Could not save: ") + reason);
}

QString AppModel::dragFolder()
{
    QString base = QDir::tempPath();
    if (base.isEmpty()) {
        // tempPath() is empty when TMPDIR names a folder not made yet; joined to that, the
        // drag folder would land in the working directory.
        const QString tmpdir = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
        base = QDir::isAbsolutePath(tmpdir) ? tmpdir : QStringLiteral("/tmp");
    }
    return QDir(base).filePath(QStringLiteral("PictavoDrag"));
}

// The caller gets an object in every case; when a step fails it is empty and the drag carries
// nothing.
QMimeData *AppModel::dragData(const Icon &icon) const
{
    auto *data = new QMimeData;
    const std::optional<QString> svg = styledSVG(icon);
    if (!svg)
        return data;
    const QString name = fileStem(icon) + QStringLiteral(".svg");
    if (!isSingleFileName(name))
        return data;
    const QString folder = dragFolder();
    if (!prepareDragFolder(folder))
        return data;
    const QString path = QDir(folder).filePath(name);
    const QByteArray bytes = svg->toUtf8();
    if (AtomicFile::write(path, bytes))
        return data;
    // The URL is added only once the file is written, since the target opens it by path when the
    // drop happens.
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setData(svgMime, bytes);
    return data;
}

// Scans the catalog in order and returns the first match. The pointer leads into m_catalog.icons,
// so it must not be kept across a catalog change.
const Icon *AppModel::iconByID(const QString &id) const
{
    for (const Icon &icon : m_catalog.icons)
        if (icon.id == id)
            return &icon;
    return nullptr;
}

void AppModel::copyIcon(const QString &id)
{
    if (const Icon *icon = iconByID(id))
        copyIcon(*icon);
}

void AppModel::copyPNG(const QString &id)
{
    if (const Icon *icon = iconByID(id))
        copyPNG(*icon);
}

void AppModel::exportIcon(const QString &id)
{
    if (const Icon *icon = iconByID(id))
        exportIcon(*icon);
}

void AppModel::saveSVG(const QString &id)
{
    if (const Icon *icon = iconByID(id))
        saveSVG(*icon);
}

void AppModel::savePNG(const QString &id)
{
    if (const Icon *icon = iconByID(id))
        savePNG(*icon);
}
