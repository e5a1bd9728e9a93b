// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The icon actions: clipboard, export, save and drag.

#include "app/IconActions.h"

#include "app/AppState.h"
#include "app/IconLists.h"
#include "app/Look.h"
#include "app/Selection.h"
#include "app/ShownText.h"
#include "app/StoredSettings.h"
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
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


const QString svgMime = QStringLiteral("image/svg+xml");
const QString pngMime = QStringLiteral("image/png");

// The clipboard gets the new content as one item, after the old one is gone. True only when it
// then holds `bytes` under `format`: X11 may refuse us the selection, or another program may
// take it at once, and "Copied" must not be said then.
bool putOnClipboard(QMimeData *data, const QString &format, const QByteArray &bytes)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data); // `data` belongs to the clipboard now, and may be gone
    const QMimeData *held = clipboard->mimeData();
    return held && held->data(format) == bytes;
}

QString copyFailed()
{
    return IconActions::tr("Could not copy to the clipboard");
}


// A name that stays inside the folder it is joined to.
bool isSingleFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

// Opened without following a symlink, so what is checked is the folder itself.
int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A drag folder is only used when nobody else can have put anything into it: a real folder
// (not a symlink), ours, and not writable by group or others. One that was open is refused
// rather than tightened: closing it would not remove a symlink planted while it was open, and
// the dropped file must be the one we wrote. One that others could only read is closed to them.
bool trustworthy(const QString &path)
{
    const int fd = openFolder(path);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
              && !(st.st_mode & (S_IWGRP | S_IWOTH));
    if (ok && (st.st_mode & (S_IRWXG | S_IRWXO)))
        ok = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    return ok;
}

// The folder the drag files go to: the usual one, made owner-only with its parents when
// missing, or, when it cannot be trusted, a fresh one beside it for the rest of this run. The
// untrusted one is left as it is.
std::optional<QString> dragFolderToUse()
{
    const QString usual = IconActions::dragFolder();
    QDir().mkpath(QFileInfo(usual).absolutePath());
    ::mkdir(QFile::encodeName(usual).constData(), S_IRWXU); // an existing one is checked below
    if (trustworthy(usual))
        return usual;
    static QString freshFor;
    static QString fresh;
    if (freshFor == usual && trustworthy(fresh))
        return fresh;
    QByteArray name = QFile::encodeName(usual) + "-XXXXXX";
    if (!::mkdtemp(name.data())) // owner-only, and a name nobody had
        return std::nullopt;
    freshFor = usual;
    fresh = QFile::decodeName(name);
    if (!trustworthy(fresh))
        return std::nullopt;
    return fresh;
}

// The runtime directory is the user's own (owner-only, on a file system of its own): a drag
// folder there is out of other users' way. One that is not ours or is open is not used.
std::optional<QString> runtimeDirectory()
{
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(dir))
        return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return std::nullopt;
    return QDir::cleanPath(dir);
}

} // namespace

IconActions::IconActions(QSettings &store, const CatalogIndex &catalog, const Look &look,
                         const Selection &selection, QObject *parent)
    : QObject(parent), m_store(store), m_catalog(catalog), m_look(look), m_selection(selection),
      m_batch(new BatchExport(this))
{
    // A result with something not written stays long enough to be read.
    connect(m_batch, &BatchExport::exported, this,
            [this](const QStringList &ids) { noteUsed(ids); });
    connect(m_batch, &BatchExport::finished, this, [this](const QString &message, bool problem) {
        if (m_app)
            m_app->flash(message, problem ? 4000 : AppState::toastMs);
    });
    const StoredSettings saved = StoredSettings::read(m_store);
    if (saved.codeFormat)
        setCodeFormat(*saved.codeFormat);
    if (saved.exportPattern)
        setExportPattern(*saved.exportPattern);
}

void IconActions::reportTo(AppState *app, IconLists *lists)
{
    m_app = app;
    m_lists = lists;
}

void IconActions::flash(const QString &text)
{
    if (m_app)
        m_app->flash(text);
}

void IconActions::noteUsed(const QString &iconId)
{
    if (m_lists)
        m_lists->noteUsed(iconId);
}

void IconActions::noteUsed(const QStringList &iconIds)
{
    if (m_lists)
        m_lists->noteUsed(iconIds);
}

// The export settings: the key is written on every write, observers hear only of changes.

void IconActions::setCodeFormat(CodeFormat format)
{
    if (!CodeFormats::known(format))
        return;
    m_store.setValue(SettingsKeys::codeFormat, CodeFormats::raw(format));
    if (format == m_codeFormat)
        return;
    m_codeFormat = format;
    Q_EMIT codeFormatChanged();
}

void IconActions::setExportPattern(const QString &pattern)
{
    m_store.setValue(SettingsKeys::exportPattern, pattern);
    if (pattern == m_exportPattern)
        return;
    m_exportPattern = pattern;
    Q_EMIT exportPatternChanged();
}

QString IconActions::exportTitle() const
{
    return ShownText::exportTitle(m_codeFormat);
}

// The actions.

QString IconActions::fileStem(const Icon &icon) const
{
    return IconStyling::fileName(m_exportPattern, icon.name, m_look.style());
}

void IconActions::copyIcon(const Icon &icon)
{
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return;
    auto *data = new QMimeData;
    const QByteArray bytes = svg->toUtf8();
    data->setText(*svg);
    data->setData(svgMime, bytes);
    if (!putOnClipboard(data, svgMime, bytes)) {
        flash(copyFailed());
        return;
    }
    noteUsed(icon.id);
    //: %1: the icon's name.
    flash(tr("Copied %1").arg(icon.name));
}

QList<Sprite::Drawing> IconActions::drawings(const QList<Icon> &icons, QStringList *ids) const
{
    QList<Sprite::Drawing> out;
    out.reserve(icons.size());
    for (const Icon &icon : icons) {
        if (std::optional<QString> svg = m_look.styledSVG(icon)) {
            out.append({icon.name, std::move(*svg)});
            if (ids)
                ids->append(icon.id);
        }
    }
    return out;
}

void IconActions::copySprite()
{
    const QList<Icon> icons = m_selection.selectedIcons();
    if (icons.size() == 1) {
        copyIcon(icons.first());
        return;
    }
    QStringList ids;
    const QList<Sprite::Drawing> list = drawings(icons, &ids);
    if (list.isEmpty())
        return;
    const QString sprite = Sprite::build(list);
    const QByteArray bytes = sprite.toUtf8();
    auto *data = new QMimeData;
    data->setText(sprite);
    data->setData(svgMime, bytes);
    if (!putOnClipboard(data, svgMime, bytes)) {
        flash(copyFailed());
        return;
    }
    noteUsed(ids);
    flash(tr("Copied %n icons as an SVG sprite", nullptr, int(list.size())));
}

void IconActions::copySelection()
{
    const QList<Icon> icons = m_selection.selectedIcons();
    if (icons.size() == 1) {
        copyIcon(icons.first());
        return;
    }
    if (m_codeFormat == CodeFormat::Svg) {
        copySprite();
        return;
    }
    QStringList ids;
    const QList<Sprite::Drawing> list = drawings(icons, &ids);
    if (list.isEmpty())
        return;
    const QString text = Sprite::components(m_codeFormat, list, m_look.styleSettings());
    auto *data = new QMimeData;
    data->setText(text);
    if (!putOnClipboard(data, QStringLiteral("text/plain"), text.toUtf8())) {
        flash(copyFailed());
        return;
    }
    noteUsed(ids);
    //: %1: a code format, such as React.
    flash(tr("Copied %n icons as %1", nullptr, int(list.size()))
              .arg(ShownText::formatLabel(m_codeFormat)));
}

void IconActions::saveSprite()
{
    QStringList ids;
    const QList<Sprite::Drawing> list = drawings(m_selection.selectedIcons(), &ids);
    if (list.isEmpty())
        return;
    save(QStringLiteral("sprite.svg"), SaveType::svg, Sprite::build(list).toUtf8(), ids);
}

void IconActions::copyPNG(const Icon &icon)
{
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return;
    const int pixels = m_look.size() * 4;
    const std::optional<QByteArray> png = Renderer::png(*svg, pixels, m_look.size());
    if (!png)
        return;
    auto *data = new QMimeData;
    data->setData(pngMime, *png);
    if (!putOnClipboard(data, pngMime, *png)) {
        flash(copyFailed());
        return;
    }
    noteUsed(icon.id);
    //: %1: the icon's name; %2: its width in pixels.
    flash(tr("Copied %1 as PNG (%2 px)").arg(icon.name, QLocale().toString(pixels)));
}

void IconActions::exportIcon(const Icon &icon)
{
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return;
    const CodeFormats::Code code = CodeFormats::code(m_codeFormat, icon.name, *svg,
                                                     m_look.styleSettings());
    if (m_codeFormat != CodeFormat::Svg) {
        auto *data = new QMimeData;
        data->setText(code.text);
        if (!putOnClipboard(data, QStringLiteral("text/plain"), code.text.toUtf8())) {
            flash(copyFailed());
            return;
        }
        noteUsed(icon.id);
        flash(tr("Copied as %1").arg(ShownText::formatLabel(m_codeFormat)));
        return;
    }
    save(fileStem(icon) + u'.' + code.ext, SaveType::svg, code.text.toUtf8(), {icon.id});
}

void IconActions::saveSVG(const Icon &icon)
{
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return;
    save(fileStem(icon) + QStringLiteral(".svg"), SaveType::svg, svg->toUtf8(), {icon.id});
}

void IconActions::savePNG(const Icon &icon)
{
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return;
    const std::optional<QByteArray> png = Renderer::png(*svg, m_look.size() * 4, m_look.size());
    if (!png)
        return;
    save(fileStem(icon) + QStringLiteral(".png"), SaveType::png, *png, {icon.id});
}

void IconActions::exportSelection()
{
    const QList<Icon> icons = m_selection.selectedIcons();
    if (icons.size() == 1) {
        exportIcon(icons.first());
        return;
    }
    if (icons.isEmpty() || !m_folderDialog || m_folderOpen || m_batch->running()
        || !m_batch->question().isEmpty())
        return;
    m_folderOpen = true;
    BatchExport::Request request{QString(), icons, m_look.styleSettings(), m_codeFormat,
                                 m_exportPattern};
    QPointer<IconActions> self(this);
    //: The folder dialog's title.
    const QString title = tr("Export %n Icons", nullptr, int(icons.size()));
    const bool shown = m_folderDialog->ask(title,
                                           [self, request](std::optional<QString> folder) mutable {
                                               if (!self)
                                                   return;
                                               self->m_folderOpen = false;
                                               if (!folder)
                                                   return;
                                               request.folder = *folder;
                                               self->m_batch->start(std::move(request));
                                           });
    if (!shown)
        m_folderOpen = false;
}

void IconActions::setFolderDialog(std::unique_ptr<FolderDialogProvider> dialog)
{
    m_folderDialog = std::move(dialog);
    m_folderOpen = false;
}

void IconActions::setSaveDialog(std::unique_ptr<SaveDialogProvider> dialog)
{
    m_saveDialog = std::move(dialog);
    m_saveOpen = false;
}

void IconActions::save(const QString &name, SaveType type, const QByteArray &data,
                       const QStringList &iconIds)
{
    if (!m_saveDialog || m_saveOpen)
        return;
    m_saveOpen = true;
    // The dialog may outlive the model (it is asynchronous): the completion checks first.
    QPointer<IconActions> self(this);
    const bool shown = m_saveDialog->ask(name, type,
                                         [self, data, iconIds](std::optional<QString> path) {
                                             if (!self)
                                                 return;
                                             self->m_saveOpen = false;
                                             if (path)
                                                 self->writeSaved(*path, data, iconIds);
                                         });
    if (!shown)
        m_saveOpen = false;
}

void IconActions::writeSaved(const QString &path, const QByteArray &data,
                             const QStringList &iconIds)
{
    const std::optional<QString> failure = AtomicFile::write(path, data);
    if (!failure) {
        noteUsed(iconIds);
        //: %1: the file's name.
        flash(tr("Saved %1").arg(QFileInfo(path).fileName()));
        return;
    }
    QString reason = *failure;
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = tr("the file could not be written");
    //: %1: why, from the system.
    flash(tr("Could not save: %1").arg(reason));
}

QString IconActions::dragFolder()
{
    if (const std::optional<QString> runtime = runtimeDirectory())
        return QDir(*runtime).filePath(QStringLiteral("PictavoDrag"));
    QString base = QDir::tempPath();
    if (base.isEmpty()) {
        // tempPath() is empty when TMPDIR names a folder not made yet; joined to that, the
        // drag folder would land in the working directory.
        const QString tmpdir = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
        base = QDir::isAbsolutePath(tmpdir) ? tmpdir : QStringLiteral("/tmp");
    }
    // The temporary directory is shared: one folder per user, so one user's folder never
    // stands in another's way.
    return QDir(base).filePath(QStringLiteral("PictavoDrag-") + QString::number(::geteuid()));
}

QMimeData *IconActions::dragData(const Icon &icon)
{
    auto *data = new QMimeData;
    const std::optional<QString> svg = m_look.styledSVG(icon);
    if (!svg)
        return data;
    const QString name = fileStem(icon) + QStringLiteral(".svg");
    const std::optional<QString> folder = isSingleFileName(name) ? dragFolderToUse() : std::nullopt;
    const QString path = folder ? QDir(*folder).filePath(name) : QString();
    const QByteArray bytes = svg->toUtf8();
    // Written like an export: a new file renamed over the entry, never through a link there.
    if (!folder || AtomicFile::place(path, bytes, AtomicFile::Taken::replace)) {
        flash(tr("Could not prepare the drag"));
        return data;
    }
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setData(svgMime, bytes);
    // Counted when the drag starts: where it is dropped is the drop target's business.
    noteUsed(icon.id);
    return data;
}

QMimeData *IconActions::dragData(const QList<Icon> &icons)
{
    if (icons.size() == 1)
        return dragData(icons.first());
    auto *data = new QMimeData;
    QStringList ids;
    const QList<Sprite::Drawing> list = drawings(icons, &ids);
    if (list.isEmpty())
        return data;
    QStringList stems;
    stems.reserve(list.size());
    for (const Sprite::Drawing &d : list)
        stems.append(IconStyling::fileName(m_exportPattern, d.name, m_look.style()));
    const std::vector<BatchExport::Planned> plan = BatchExport::plan(stems, QStringLiteral("svg"));
    const std::optional<QString> folder = dragFolderToUse();
    QList<QUrl> urls;
    QStringList dragged;
    if (folder) {
        for (const BatchExport::Planned &p : plan) {
            if (!p.refused.isEmpty())
                continue;
            const QString path = QDir(*folder).filePath(p.name);
            if (!AtomicFile::place(path, list[p.icon].svg.toUtf8(), AtomicFile::Taken::replace)) {
                urls.append(QUrl::fromLocalFile(path));
                dragged.append(ids[p.icon]);
            }
        }
    }
    if (urls.isEmpty()) {
        flash(tr("Could not prepare the drag"));
        return data;
    }
    data->setUrls(urls);
    noteUsed(dragged);
    return data;
}

void IconActions::copyIcon(const QString &id)
{
    if (const Icon *icon = m_catalog.icon(id))
        copyIcon(*icon);
}

void IconActions::copyPNG(const QString &id)
{
    if (const Icon *icon = m_catalog.icon(id))
        copyPNG(*icon);
}

void IconActions::exportIcon(const QString &id)
{
    if (const Icon *icon = m_catalog.icon(id))
        exportIcon(*icon);
}

void IconActions::saveSVG(const QString &id)
{
    if (const Icon *icon = m_catalog.icon(id))
        saveSVG(*icon);
}

void IconActions::savePNG(const QString &id)
{
    if (const Icon *icon = m_catalog.icon(id))
        savePNG(*icon);
}
