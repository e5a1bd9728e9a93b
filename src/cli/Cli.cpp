// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "cli/Cli.h"

#include "render/CodeFormat.h"
#include "render/IconStyling.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "util/AtomicFile.h"
#include "util/SystemPath.h"

#include <QDir>
#include <QHash>
#include <QSettings>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString quoted(const QString &s)
{
    return u'"' + s + u'"';
}

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// Control characters as \xNN, so that nothing from a catalog or a file system can end a line
// early, move the cursor or reach the terminal as a raw NUL.
QString visible(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c))
            out += QStringLiteral("\\x")
                   + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

// Joins without cleaning: ".." and doubled slashes stay as the user typed them.
QString joined(const QString &dir, const QString &name)
{
    return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

// Why a file name is not one plain entry of the folder, or nothing when it is.
std::optional<QString> unfitName(const QString &name)
{
    // One path component, so no pattern or icon name can reach outside DIR.
    if (name.contains(u'/'))
        return QStringLiteral("contains a path separator");
    if (name.contains(QChar(0)))
        return QStringLiteral("contains a NUL character");
    // A name with a line break would print as two lines; such names are refused rather than
    // quoted, so every printed line stays a path a script can use as it stands.
    for (const QChar c : name)
        if (isControl(c))
            return QStringLiteral("contains a control character");
    return std::nullopt;
}

bool isDirectory(const QString &path)
{
    struct stat st {};
    return ::stat(SystemPath::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

Cli::Cli(CliOptions options, std::function<void()> needFonts)
    : m_options(std::move(options)), m_needFonts(std::move(needFonts))
{
}

Cli::~Cli() = default;

bool Cli::rasterises(const CliOptions &o)
{
    return !o.help && !o.version
           && (o.command == CliCommand::png || (o.command == CliCommand::exportFiles && o.png));
}

std::optional<QByteArray> Cli::pngOf(const QString &svg, int pixels, int points)
{
    if (m_needFonts && Renderer::drawsText(svg))
        m_needFonts();
    return Renderer::png(svg, pixels, points);
}

void Cli::report(const QString &message)
{
    // One line whatever the catalog or the file system put into the text; paths go out as the
    // bytes they were given as.
    const QByteArray bytes = SystemPath::encode(QStringLiteral("pictavo-cli: ") + visible(message))
                             + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

CliStatus Cli::fail(const CliFailure &failure)
{
    report(failure.message);
    return failure.status;
}

void Cli::out(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        m_outFailed = true;
}

CliStatus Cli::run()
{
    if (m_options.help) {
        out(CliOptions::helpText().toUtf8());
    } else if (m_options.version) {
        out(CliOptions::versionText().toUtf8());
    } else {
        auto loaded = loadCatalog();
        if (auto *failure = std::get_if<CliFailure>(&loaded))
            return fail(*failure);
        const Catalog &catalog = std::get<Catalog>(loaded);
        CliStatus status = CliStatus::ok;
        switch (m_options.command) {
        case CliCommand::list: status = list(catalog); break;
        case CliCommand::categories: status = categories(catalog); break;
        case CliCommand::svg:
        case CliCommand::code: status = text(catalog); break;
        case CliCommand::png: status = png(catalog); break;
        case CliCommand::exportFiles: status = exportFiles(catalog); break;
        case CliCommand::sprite: status = sprite(catalog); break;
        case CliCommand::favourites: status = favourites(catalog); break;
        }
        if (status != CliStatus::ok) {
            std::fflush(stdout);
            return status;
        }
    }
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || m_outFailed || std::ferror(stdout))
        return fail({CliStatus::write, QStringLiteral("cannot write to standard output")});
    return CliStatus::ok;
}

std::optional<QString> Cli::catalogPath() const
{
    if (m_options.catalogPath)
        return m_options.catalogPath;
    // Catalog::locate reads the variable as Qt decodes it, which loses bytes that are not
    // UTF-8; such a value is taken here as its bytes, by the same rule.
    if (qEnvironmentVariableIsSet("PICTAVO_CATALOG")) {
        const QString value = SystemPath::decode(qgetenv("PICTAVO_CATALOG"));
        if (!SystemPath::qtCanReach(value))
            return value.startsWith(u'/') ? value : joined(currentDirectory(), value);
    }
    return Catalog::locate();
}

QString Cli::currentDirectory()
{
    QByteArray buffer(4096, '\0');
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return SystemPath::decode(QByteArray(buffer.constData()));
}

std::variant<Catalog, CatalogError> Cli::loadFrom(const QString &path)
{
    if (SystemPath::qtCanReach(path))
        return Catalog::load(path);
    // Qt's file functions cannot name this file; the descriptor's name under /proc can. Opened
    // without blocking, so that a FIFO there cannot stall the open itself.
    const int fd = ::open(SystemPath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return CatalogError{CatalogError::Read,
                            QStringLiteral("%1 (%2)").arg(qt_error_string(errno), path)};
    const QString alias = QStringLiteral("/proc/self/fd/") + QString::number(fd);
    auto loaded = Catalog::load(alias);
    ::close(fd);
    if (auto *error = std::get_if<CatalogError>(&loaded))
        error->description.replace(alias, path);
    return loaded;
}

std::variant<Catalog, CliFailure> Cli::loadCatalog() const
{
    const std::optional<QString> where = catalogPath();
    if (!where)
        return CliFailure{CliStatus::catalog, Catalog::missingMessage()};
    auto loaded = loadFrom(*where);
    if (auto *error = std::get_if<CatalogError>(&loaded))
        return CliFailure{CliStatus::catalog, Catalog::unreadableMessage(*error)};
    return std::move(std::get<Catalog>(loaded));
}

QSettings &Cli::store()
{
    // The app's own store. Only `favourites add` and `remove` write it. A file that is not
    // read leaves the defaults: a change says so itself, any other command says it here.
    if (!m_store) {
        m_store = StoredSettings::openUserStore(m_unfitStore);
        const bool changing = m_options.command == CliCommand::favourites
                              && m_options.favouritesAction != FavouritesAction::list;
        if (m_unfitStore && !changing)
            report(*m_unfitStore + QStringLiteral("; it is not read, and the defaults are used"));
    }
    return *m_store;
}

const StoredSettings &Cli::saved()
{
    if (!m_saved)
        m_saved = StoredSettings::read(store());
    return *m_saved;
}

QList<Icon> Cli::collectionIcons(const Catalog &catalog, IconCollection collection)
{
    QHash<QString, const Icon *> byId;
    byId.reserve(catalog.icons.size());
    for (const Icon &icon : catalog.icons)
        byId.insert(icon.id, &icon);
    QList<Icon> icons;
    // Held here: a loop straight over ids() of the returned list would read it after its end.
    const IconList stored = StoredSettings::iconList(store(), collection);
    // Ids the catalog does not have stay stored and are left out, as in the app.
    for (const QString &id : stored.ids())
        if (const Icon *icon = byId.value(id))
            icons.append(*icon);
    return icons;
}

StyleSettings Cli::styleSettings()
{
    StyleSettings s = m_options.useSettings ? saved().look : StyleSettings();
    m_options.overrides.applyTo(s);
    return s;
}

CodeFormat Cli::codeFormat()
{
    if (m_options.format)
        return *m_options.format;
    if (m_options.useSettings)
        return saved().codeFormat.value_or(CodeFormat::Svg);
    return CodeFormat::Svg;
}

const Icon *Cli::resolve(const Catalog &catalog, const QString &ref) const
{
    // A name holds no slash (the loader refuses one), so a reference with a slash is an id.
    if (ref.contains(u'/')) {
        for (const Icon &icon : catalog.icons)
            if (icon.id == ref)
                return &icon;
        return nullptr;
    }
    return catalog.icon(ref);
}

QString Cli::writeFailure(const QString &path, const AtomicFile::Failure &failure)
{
    if (failure.taken) // a dangling symlink counts: it holds the name
        return QStringLiteral("kept ") + path
               + QStringLiteral(": the file exists (--force replaces it)");
    return QStringLiteral("cannot write ") + path + QStringLiteral(": ") + failure.message;
}

QString Cli::noDrawing(const Icon &icon, const StyleSettings &s) const
{
    const QString which = icon.id + QStringLiteral(" for style ") + IconStyles::raw(s.style)
                          + QStringLiteral(" at size ") + QString::number(s.size);
    // There is one, but the gate refused it (IconStyling::styledSVG).
    if (icon.svg(s.style, s.size))
        return QStringLiteral("refused the drawing of ") + which
               + QStringLiteral(": not well-formed XML, a DTD or an entity, or no <svg> root");
    return QStringLiteral("no drawing of ") + which;
}

CliStatus Cli::list(const Catalog &catalog)
{
    if (m_options.category) {
        bool known = false;
        for (const Category &c : catalog.categories)
            known = known || c.id == *m_options.category;
        if (!known)
            return fail(
                {CliStatus::notFound, QStringLiteral("no such category: ") + *m_options.category});
    }
    const QString query = m_options.words.join(u' ');
    const QList<Icon> icons = m_options.collection
                                  ? Catalog::search(collectionIcons(catalog, *m_options.collection),
                                                    query)
                                  : catalog.filter(query, m_options.category);
    QByteArray text;
    for (const Icon &icon : icons) {
        text += icon.id.toUtf8();
        text += '\n';
    }
    out(text);
    return CliStatus::ok;
}

CliStatus Cli::categories(const Catalog &catalog)
{
    QByteArray text;
    for (const Category &c : catalog.categories) {
        text += c.id.toUtf8();
        text += '\t';
        // An id holds no control character (the loader refuses one); a label may, and a tab or
        // line break in it would shift the columns or split the line.
        text += visible(c.label).toUtf8();
        text += '\t';
        text += QByteArray::number(c.count);
        text += '\n';
    }
    out(text);
    return CliStatus::ok;
}

std::variant<Cli::Finished, CliFailure> Cli::finishFirstIcon(const Catalog &catalog)
{
    const QString &ref = m_options.words.first();
    const Icon *icon = resolve(catalog, ref);
    if (!icon)
        return CliFailure{CliStatus::notFound, QStringLiteral("no such icon: ") + ref};
    StyleSettings s = styleSettings();
    std::optional<QString> svg = IconStyling::styledSVG(*icon, s);
    if (!svg)
        return CliFailure{CliStatus::notFound, noDrawing(*icon, s)};
    return Finished{icon, std::move(s), std::move(*svg)};
}

CliStatus Cli::text(const Catalog &catalog)
{
    auto finished = finishFirstIcon(catalog);
    if (const auto *failure = std::get_if<CliFailure>(&finished))
        return fail(*failure);
    const Finished &f = std::get<Finished>(finished);
    QByteArray bytes =
        m_options.command == CliCommand::svg
            ? f.svg.toUtf8()
            : CodeFormats::code(codeFormat(), f.icon->name, f.svg, f.settings).text.toUtf8();
    // On a terminal the prompt would follow the last tag on its line; piped, the bytes stay
    // exactly what the app copies.
    if (::isatty(STDOUT_FILENO) && !bytes.endsWith('\n'))
        bytes += '\n';
    out(bytes);
    return CliStatus::ok;
}

CliStatus Cli::png(const Catalog &catalog)
{
    auto finished = finishFirstIcon(catalog);
    if (const auto *failure = std::get_if<CliFailure>(&finished))
        return fail(*failure);
    const Finished &f = std::get<Finished>(finished);
    const int pixels = m_options.pixels.value_or(f.settings.size * 4);
    // The app's density: the image's physical size is the icon's, whatever its pixels.
    const std::optional<QByteArray> bytes = pngOf(f.svg, pixels, f.settings.size);
    // A drawing that does not draw is the icon's problem, not the file system's.
    if (!bytes)
        return fail({CliStatus::notFound,
                     QStringLiteral("the drawing of ") + f.icon->id
                         + QStringLiteral(" could not be rendered; nothing written to ")
                         + *m_options.output});
    const QString &path = *m_options.output;
    if (auto failure = AtomicFile::place(
            path, *bytes, m_options.force ? AtomicFile::Taken::replace : AtomicFile::Taken::keep))
        return fail({CliStatus::write, writeFailure(path, *failure)});
    return CliStatus::ok;
}

std::variant<QList<Icon>, CliFailure> Cli::chosenIcons(const Catalog &catalog)
{
    const CliOptions &o = m_options;
    QList<Icon> icons;
    if (o.category) {
        bool known = false;
        for (const Category &c : catalog.categories)
            known = known || c.id == *o.category;
        if (!known)
            return CliFailure{CliStatus::notFound,
                              QStringLiteral("no such category: ") + *o.category};
        icons = catalog.filter(QString(), o.category);
        if (icons.isEmpty())
            return CliFailure{CliStatus::notFound,
                              QStringLiteral("no icons in category ") + *o.category};
    } else if (o.collection) {
        icons = collectionIcons(catalog, *o.collection);
        const QString purpose = o.command == CliCommand::sprite ? QStringLiteral(" for the sprite")
                                                                : QStringLiteral(" to export");
        if (icons.isEmpty())
            return CliFailure{CliStatus::notFound, (*o.collection == IconCollection::Favourites
                                                        ? QStringLiteral("no favourites")
                                                        : QStringLiteral("no recent icons"))
                                                       + purpose};
    } else if (o.query) {
        icons = catalog.filter(*o.query, std::nullopt);
        if (icons.isEmpty())
            return CliFailure{CliStatus::notFound,
                              QStringLiteral("no icon matches the query ") + quoted(*o.query)};
    } else {
        // export writes what it can and reports the rest; a sprite is all of them or none.
        const bool partial = o.command == CliCommand::exportFiles;
        QList<const Icon *> named;
        for (const QString &ref : o.words) {
            const Icon *icon = resolve(catalog, ref);
            if (!icon && partial) {
                report(QStringLiteral("no such icon: ") + ref);
                m_iconMissing = true;
                continue;
            }
            if (!icon)
                return CliFailure{CliStatus::notFound, QStringLiteral("no such icon: ") + ref};
            if (!named.contains(icon)) { // the same icon named twice is taken once
                named.append(icon);
                icons.append(*icon);
            }
        }
    }
    return icons;
}

CliStatus Cli::sprite(const Catalog &catalog)
{
    auto chosen = chosenIcons(catalog);
    if (const auto *failure = std::get_if<CliFailure>(&chosen))
        return fail(*failure);
    const StyleSettings s = styleSettings();
    // Icons without a drawing are reported and left out; the others still make the sprite.
    QList<Sprite::Drawing> drawings;
    bool drawingMissing = false;
    for (const Icon &icon : std::get<QList<Icon>>(chosen)) {
        std::optional<QString> svg = IconStyling::styledSVG(icon, s);
        if (!svg) {
            report(noDrawing(icon, s));
            drawingMissing = true;
            continue;
        }
        drawings.append({icon.name, std::move(*svg)});
    }
    if (drawings.isEmpty()) // each icon was reported
        return CliStatus::notFound;
    const QByteArray bytes = Sprite::build(drawings).toUtf8();
    if (m_options.output) {
        const QString &path = *m_options.output;
        if (auto failure = AtomicFile::place(path, bytes,
                                             m_options.force ? AtomicFile::Taken::replace
                                                             : AtomicFile::Taken::keep))
            return fail({CliStatus::write, writeFailure(path, *failure)});
    } else {
        out(bytes);
    }
    return drawingMissing ? CliStatus::notFound : CliStatus::ok;
}

CliStatus Cli::exportFiles(const Catalog &catalog)
{
    const CliOptions &o = m_options;

    // Everything that can be checked is checked before the first file is written.
    auto chosen = chosenIcons(catalog);
    if (const auto *failure = std::get_if<CliFailure>(&chosen))
        return fail(*failure);
    const QList<Icon> icons = std::move(std::get<QList<Icon>>(chosen));
    if (icons.isEmpty()) // every named icon was unknown, and each was reported
        return CliStatus::notFound;

    const StyleSettings s = styleSettings();
    // The app's pattern is the default even without --settings: files named as the app names them.
    const QString pattern = o.pattern
                                ? *o.pattern
                                : saved().exportPattern.value_or(IconStyling::defaultPattern());
    const CodeFormat format = codeFormat();
    const int pixels = o.pixels.value_or(s.size * 4);

    {
        std::error_code ec;
        std::filesystem::create_directories(
            std::filesystem::path(SystemPath::encode(*o.outDir).toStdString()), ec);
        if (!isDirectory(*o.outDir))
            return fail(
                {CliStatus::write, QStringLiteral("cannot create directory ") + *o.outDir
                                       + QStringLiteral(": ")
                                       + (ec ? QString::fromStdString(ec.message())
                                             : QStringLiteral("a file of that name exists"))});
    }

    bool writeProblem = false;
    bool drawingMissing = false;
    QHash<QString, QString> written; // file name -> id of the icon it was written for
    QByteArray lines;
    // One export is one set of components: no two share a name. Numbered over the icons with a
    // drawing, as the app's export numbers them.
    QStringList drawn;
    for (const Icon &icon : icons)
        if (icon.svg(s.style, s.size))
            drawn.append(icon.name);
    const QStringList named = CodeFormats::uniqueComponentNames(drawn);
    QStringList components;
    for (qsizetype k = 0, next = 0; k < icons.size(); ++k)
        components.append(icons[k].svg(s.style, s.size) ? named[next++] : QString());
    for (qsizetype k = 0; k < icons.size(); ++k) {
        const Icon *icon = &icons[k];
        const std::optional<QString> svg = IconStyling::styledSVG(*icon, s);
        if (!svg) {
            report(noDrawing(*icon, s));
            drawingMissing = true;
            continue;
        }
        QByteArray bytes;
        QString ext;
        if (o.png) {
            std::optional<QByteArray> png = pngOf(*svg, pixels, s.size);
            if (!png) {
                report(QStringLiteral("skipped ") + icon->id
                       + QStringLiteral(": the drawing could not be rendered"));
                drawingMissing = true;
                continue;
            }
            bytes = std::move(*png);
            ext = QStringLiteral("png");
        } else {
            CodeFormats::Code code = CodeFormats::code(format, icon->name, *svg, s, components[k]);
            bytes = code.text.toUtf8();
            ext = code.ext;
        }
        const QString name = IconStyling::fileName(pattern, icon->name, s.style) + u'.' + ext;
        if (const std::optional<QString> unfit = unfitName(name)) {
            report(QStringLiteral("refused ") + icon->id + QStringLiteral(": the file name ")
                   + quoted(name) + u' ' + *unfit);
            writeProblem = true;
            continue;
        }
        if (const auto it = written.constFind(name); it != written.constEnd()) {
            report(QStringLiteral("refused ") + icon->id + QStringLiteral(": ") + quoted(name)
                   + QStringLiteral(" was already written for ") + *it);
            writeProblem = true;
            continue;
        }
        // The entry in DIR: with --force it is replaced (a symlink there too, never its target);
        // without, it is claimed only if free, so of several runs into one folder one gets it.
        const QString path = joined(*o.outDir, name);
        if (auto failure = AtomicFile::place(
                path, bytes, o.force ? AtomicFile::Taken::replace : AtomicFile::Taken::keep)) {
            report(writeFailure(path, *failure));
            writeProblem = true;
            continue;
        }
        written.insert(name, icon->id);
        out(SystemPath::encode(path) + '\n');
    }
    if (writeProblem)
        return CliStatus::write;
    if (drawingMissing || m_iconMissing)
        return CliStatus::notFound;
    return CliStatus::ok;
}

CliStatus Cli::favourites(const Catalog &catalog)
{
    QSettings &settings = store();
    IconList list = StoredSettings::iconList(settings, IconCollection::Favourites);
    if (m_options.favouritesAction == FavouritesAction::list) {
        QByteArray text;
        for (const Icon &icon : collectionIcons(catalog, IconCollection::Favourites)) {
            text += icon.id.toUtf8();
            text += '\n';
        }
        out(text);
        return CliStatus::ok;
    }

    // Every ICON is checked before anything changes. An id of an older catalog that is still
    // stored can be removed as it is written.
    const bool adding = m_options.favouritesAction == FavouritesAction::add;
    QStringList ids;
    for (const QString &ref : m_options.words) {
        const Icon *icon = resolve(catalog, ref);
        if (!icon && !(!adding && list.contains(ref)))
            return fail({CliStatus::notFound, QStringLiteral("no such icon: ") + ref});
        ids.append(icon ? icon->id : ref);
    }
    if (m_unfitStore)
        return fail({CliStatus::write, QStringLiteral("favourites not changed: ") + *m_unfitStore});
    // On the list as stored when the lock is ours, so a run beside this one loses nothing.
    const StoredSettings::ListChange change =
        StoredSettings::changeIconList(settings, IconCollection::Favourites, [&](IconList &stored) {
            bool changed = false;
            for (const QString &id : std::as_const(ids))
                changed = (adding ? stored.append(id) : stored.remove(id)) || changed;
            return changed;
        });
    if (change.failure)
        return fail({CliStatus::write, *change.failure});
    return CliStatus::ok;
}
