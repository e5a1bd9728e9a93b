// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "CatalogGenerator.h"

#include "CatalogChecks.h"
#include "CategoryOrder.h"
#include "CornerArcs.h"
#include "KeywordBuilder.h"
#include "OutputChecks.h"
#include "StyleFixes.h"
#include "StyleWriter.h"
#include "SvgFlattener.h"
#include "catalog/Catalog.h"
#include "util/AtomicFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <variant>

namespace {

// Builds the icon catalog from the installed icon set and the project's own tables and writes it
// as one JSON file. An Inputs, filled first, and a Results, filled while icons are built, pass
// through a fixed chain: read and correct the sources, build category by category, check
// completeness, serialise, load the result with the app's own decoder, and write last. Steps
// return false and set a shared error text, and the first such failure ends the run. A document
// that fails its check is only noted at first, and ends the run once every category is built.
const QList<int> kSizes{16, 20, 24};
// The order is fixed: writeDocuments pairs these names by index with the four bodies and picks the
// rule for the secondary layer from the same index.
const QStringList kStyles{QStringLiteral("line"), QStringLiteral("duo"), QStringLiteral("duotone"),
                          QStringLiteral("solid")};
// Glyphs the app's own interface draws from the catalog (line, 24).
const QStringList kInterfaceGlyphs{
    QStringLiteral("search"),   QStringLiteral("close-circle"), QStringLiteral("chevron-down"),
    QStringLiteral("settings"), QStringLiteral("menu"),         QStringLiteral("chevron-left"),
    QStringLiteral("code"),     QStringLiteral("download"),     QStringLiteral("sun"),
    QStringLiteral("moon"),     QStringLiteral("desktop"),      QStringLiteral("copy"),
    QStringLiteral("check"),    QStringLiteral("rotate-ccw"),   QStringLiteral("close")};
// baseName cuts off the first of these that matches. None is the end of another, so their order
// does not matter; a longer suffix that ends like an existing one would have to come before it.
const QStringList kVariantSuffixes{QStringLiteral("-bold-duotone"), QStringLiteral("-line-duotone"),
                                   QStringLiteral("-linear"),       QStringLiteral("-bold"),
                                   QStringLiteral("-broken"),       QStringLiteral("-outline")};

struct Source {
    QJsonObject icons;
    QJsonObject aliases;
};

// error is written only on failure, so callers can chain reads and keep the first message. An
// empty or malformed file is a failure; valid JSON of an unexpected shape is not, and reads as
// empty objects or arrays further on.
std::optional<QJsonDocument> readJson(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                             parseError.errorString());
        return std::nullopt;
    }
    return doc;
}

// "bell-bold-duotone" gives "bell". A name without a known suffix gives an empty string, which the
// callers pass over.
QString baseName(const QString &variant)
{
    for (const QString &suffix : kVariantSuffixes)
        if (variant.endsWith(suffix))
            return variant.chopped(suffix.size());
    return {};
}

// The body of a variant, following alias links; no value when absent or deprecated.
std::optional<QString> body(const Source &src, QString name)
{
    // The limit of eight lookups ends the walk when aliases refer to each other in a circle; such
    // a name counts as absent.
    for (int hops = 0; hops < 8; ++hops) {
        // icons is asked before aliases, so a drawing under a name wins over an alias of the same
        // name.
        const QJsonObject icon = src.icons.value(name).toObject();
        if (!icon.isEmpty()) {
            if (icon.value(QStringLiteral("hidden")).toBool())
                return std::nullopt;
            return icon.value(QStringLiteral("body")).toString();
        }
        const QJsonObject alias = src.aliases.value(name).toObject();
        if (alias.isEmpty() || alias.size() != 1)
            return std::nullopt; // an alias that rotates or flips would need more than its parent
        name = alias.value(QStringLiteral("parent")).toString();
    }
    return std::nullopt;
}

struct Excluded {
    QString name;
    QString reason;
};

bool isSlug(const QString &text)
{
    // Words are joined by single hyphens: "bell-2" passes, while "Bell", "bell--2" and "-bell" do
    // not. The pattern is static so that it is built once, not for each name.
    static const QRegularExpression slug(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    return slug.match(text).hasMatch();
}

// Everything read before the first icon is built.
struct Inputs {
    Source src;
    QJsonObject sourceCategories; // the set's category → variant names
    QJsonArray categories;        // ours: order, ids, labels, representatives
    QJsonObject renames;
    KeywordBuilder keywords;
    // Keyed by the base name in the icon set, before renames.json is applied; nameIcon looks it up
    // under that name.
    QHash<QString, QStringList> formerNames;
};

// What the icons add up to, for the output and the report.
struct Results {
    QJsonArray categories;
    int iconCount = 0;
    CornerArcs::Stats lineStats;
    int iconsWithArcs = 0;
    QList<Excluded> excluded;
    // Catalog names after renaming, across the categories built so far; serves the test for
    // duplicates and the one for the interface glyphs.
    QSet<QString> usedNames;
    // The keys of renames.json that an icon really used; checkCompleteness reports a key that is
    // not here.
    QSet<QString> renamedSources;
    // The first document that failed its check; reported after the whole set so that a naming
    // fault, which stops at once, is seen first.
    QString checkFailure;
    QStringList notes; // style fixes and the catalog checks, for the report
};

// The pinned packages, exactly the versions package.json names.
bool checkPinnedPackages(const CatalogGenerator::Options &options, QString &error)
{
    const QDir modules(options.modulesDir);
    const auto manifest = readJson(QDir(options.dataDir).filePath(QStringLiteral("package.json")),
                                   error);
    if (!manifest)
        return false;
    const QJsonObject deps = manifest->object().value(QStringLiteral("dependencies")).toObject();
    // Versions are compared as exact text, so package.json has to name bare versions: a range such
    // as "^1.2.0" would not equal an installed "1.2.0".
    for (auto it = deps.constBegin(); it != deps.constEnd(); ++it) {
        const QString installed = modules.filePath(it.key() + QStringLiteral("/package.json"));
        // The reader's own message is dropped: a package that cannot be read is reported as not
        // installed, with the command that installs it.
        QString readError;
        const auto pkg = readJson(installed, readError);
        if (!pkg) {
            error = QStringLiteral(
                        "the pinned icon source %1 is not installed in %2; run scripts/setup")
                        .arg(it.key(), QDir::toNativeSeparators(options.modulesDir));
            return false;
        }
        const QString version = pkg->object().value(QStringLiteral("version")).toString();
        if (version != it.value().toString()) {
            error = QStringLiteral("%1 %2 is installed but %3 is pinned; run scripts/setup")
                        .arg(it.key(), version, it.value().toString());
            return false;
        }
    }
    return true;
}

bool readIconSource(const QDir &modules, Inputs &in, QString &error)
{
    const QString solarDir = modules.filePath(QStringLiteral("@iconify-json/solar"));
    const auto iconsDoc = readJson(solarDir + QStringLiteral("/icons.json"), error);
    // Each file is read only if the one before it succeeded. error therefore holds the first
    // failure, and testing the last document covers all three.
    const auto metaDoc = iconsDoc ? readJson(solarDir + QStringLiteral("/metadata.json"), error)
                                  : std::nullopt;
    const auto infoDoc = metaDoc ? readJson(solarDir + QStringLiteral("/info.json"), error)
                                 : std::nullopt;
    if (!infoDoc)
        return false;
    const QJsonObject info = infoDoc->object();
    // A missing licence reads as an empty string and a missing height as 0, so a source that lost
    // these fields is refused as well.
    if (info.value(QStringLiteral("license")).toObject().value(QStringLiteral("spdx")).toString()
            != QLatin1String("CC-BY-4.0")
        || iconsDoc->object().value(QStringLiteral("height")).toInt() != 24) {
        error = QStringLiteral(
            "the icon source is no longer the CC BY 4.0 set on a 24 grid; check its licence "
            "and grid before using it");
        return false;
    }
    in.src = {iconsDoc->object().value(QStringLiteral("icons")).toObject(),
              iconsDoc->object().value(QStringLiteral("aliases")).toObject()};
    in.sourceCategories = metaDoc->object().value(QStringLiteral("categories")).toObject();
    return true;
}

// Our tables (categories, renames, synonyms) and the other sets' tags.
bool readTables(const QDir &modules, const QDir &data, Inputs &in, QString &error)
{
    const auto categoriesDoc = readJson(data.filePath(QStringLiteral("categories.json")), error);
    const auto renamesDoc = categoriesDoc
                                ? readJson(data.filePath(QStringLiteral("renames.json")), error)
                                : std::nullopt;
    if (!renamesDoc)
        return false;
    in.categories = categoriesDoc->array();
    in.renames = renamesDoc->object();
    // The loads run left to right and stop at the first that fails, so error speaks of that table.
    return in.keywords.loadTags(modules.filePath(QStringLiteral("@tabler/icons/icons.json")),
                                modules.filePath(QStringLiteral("lucide-static/tags.json")), error)
           && in.keywords.loadSynonyms(data.filePath(QStringLiteral("synonyms.txt")), error)
           && in.keywords.loadStrays(data.filePath(QStringLiteral("stray-keywords.txt")), error);
}

// Our corrections of icons whose styles show different pictures (style-fixes.json).
bool applyStyleFixes(const QDir &data, Inputs &in, Results &res, QString &error)
{
    // Has to run before the icons are built, because buildStyles reads the bodies from this same
    // object. Icons dropped here join the excluded list of the report.
    const StyleFixes::Outcome fixes =
        StyleFixes::apply(in.src.icons, data.filePath(QStringLiteral("style-fixes.json")));
    for (const StyleFixes::Dropped &d : fixes.dropped)
        res.excluded.append({d.name, d.why});
    res.notes += fixes.report;
    error = fixes.error;
    return error.isEmpty();
}

// Earlier names of an icon, from the set's aliases, become search words.
void collectFormerNames(Inputs &in)
{
    // An alias "ringer-linear" with the parent "bell-linear" adds "ringer" to the former names of
    // "bell". The same pair met again in another variant adds nothing, and an alias between two
    // variants of one icon is skipped because both base names are equal.
    for (auto it = in.src.aliases.constBegin(); it != in.src.aliases.constEnd(); ++it) {
        const QString from = baseName(it.key());
        const QString to = baseName(
            it.value().toObject().value(QStringLiteral("parent")).toString());
        if (!from.isEmpty() && !to.isEmpty() && from != to && !in.formerNames[to].contains(from))
            in.formerNames[to].append(from);
    }
}

// Catches a category that the icon set has gained. The other direction, a listed category that the
// set lacks, fails in buildCategory, so together the two lists have to match.
bool checkEverySourceCategoryListed(const Inputs &in, QString &error)
{
    QSet<QString> listedSources;
    for (const QJsonValue &c : in.categories)
        listedSources.insert(c.toObject().value(QStringLiteral("source")).toString());
    for (auto it = in.sourceCategories.constBegin(); it != in.sourceCategories.constEnd(); ++it)
        if (!listedSources.contains(it.key())) {
            error = QStringLiteral("category \"%1\" of the icon source is not in categories.json")
                        .arg(it.key());
            return false;
        }
    return true;
}

// The four styles of one icon from its linear, bold-duotone and bold variants, or why it is left
// out; an empty reason when the set has none of the three (nothing to list). lineStats counts
// the line drawing's corners turned into arcs.
std::variant<StyleBodies, QString> buildStyles(const Source &src, const QString &base,
                                               const CornerArcs &arcs, CornerArcs::Stats &lineStats)
{
    const auto linearBody = body(src, base + QStringLiteral("-linear"));
    const auto duotoneBody = body(src, base + QStringLiteral("-bold-duotone"));
    const auto boldBody = body(src, base + QStringLiteral("-bold"));
    if (!linearBody || !duotoneBody || !boldBody) {
        // An icon with some of the variants deserves a line in the report. One that has, say, only
        // an outline gets the empty reason, and buildCategory passes over it silently.
        if (linearBody || duotoneBody || boldBody)
            return QStringLiteral("lacks one of the linear, bold-duotone and bold variants");
        return QString();
    }
    const auto linear = SvgFlattener::flatten(*linearBody);
    const auto duotone = SvgFlattener::flatten(*duotoneBody);
    const auto bold = SvgFlattener::flatten(*boldBody);
    const SvgFlattener::Result *bad = nullptr;
    // Keeps the first of the three that could not be flattened, in the order linear, bold-duotone,
    // bold, so an icon has one reason even when several drawings are bad.
    for (const auto *r : {&linear, &duotone, &bold})
        if (std::holds_alternative<QString>(*r) && !bad)
            bad = r;
    if (bad) {
        const char *variant = bad == &linear ? "linear" : bad == &duotone ? "bold-duotone" : "bold";
        return QStringLiteral("%1: %2").arg(QLatin1String(variant), std::get<QString>(*bad));
    }

    QList<DrawItem> line = std::get<QList<DrawItem>>(linear);
    for (DrawItem &item : line)
        item.path = arcs.convert(item.path, lineStats);
    // Corners of the secondary layers are counted here and thrown away, so that the report speaks
    // of the line drawing alone.
    CornerArcs::Stats ignored;
    // The secondary layers are worked out from the duotone and bold paths as flattened, and only
    // the result has its corners converted. Converting first would hand different paths to this
    // step.
    QList<DrawItem> secondary = StyleWriter::secondaryLayers(std::get<QList<DrawItem>>(duotone),
                                                             std::get<QList<DrawItem>>(bold));
    for (DrawItem &item : secondary)
        item.path = arcs.convert(item.path, ignored);
    return StyleWriter::write(line, std::get<QList<DrawItem>>(duotone),
                              std::get<QList<DrawItem>>(bold), secondary);
}

// The catalog's name for a set's icon (renamed by renames.json, the old name kept as a former
// one); unique across the catalog.
bool nameIcon(const QString &base, const Inputs &in, Results &res, QString &name,
              QStringList &former, QString &error)
{
    name = base;
    // Looked up by the set's name even when the icon is renamed below. If renames.json maps
    // "clock" to "time", the icon becomes "time" and "clock" goes to the front of its former
    // names.
    former = in.formerNames.value(base);
    if (in.renames.contains(base)) {
        name = in.renames.value(base).toString();
        former.prepend(base);
        res.renamedSources.insert(base);
    }
    if (!isSlug(name)) {
        error = QStringLiteral("icon name \"%1\" is not lowercase hyphenated words").arg(name);
        return false;
    }
    // The set spans the categories, so an icon that the source lists in two of them stops the run
    // here too, not just two icons renamed alike.
    if (res.usedNames.contains(name)) {
        error = QStringLiteral("two icons would be named \"%1\"; fix renames.json").arg(name);
        return false;
    }
    res.usedNames.insert(name);
    return true;
}

// Every style at every size as a whole document, each checked; the first failure is kept.
QJsonObject writeDocuments(const QString &name, const StyleBodies &bodies, QString &checkFailure)
{
    QJsonObject svgs;
    const QString *texts[] = {&bodies.line, &bodies.duo, &bodies.duotone, &bodies.solid};
    // Four styles at three sizes make 12 documents for an icon, under keys such as "duo-16". A duo
    // drawing must have a secondary layer, a duotone one may, and line and solid must not.
    for (int s = 0; s < kStyles.size(); ++s)
        for (int size : kSizes) {
            const QString doc = StyleWriter::document(*texts[s], size);
            if (const QString problem =
                    OutputChecks::check(doc, s == 1   ? OutputChecks::Secondary::Required
                                             : s == 2 ? OutputChecks::Secondary::Allowed
                                                      : OutputChecks::Secondary::None);
                !problem.isEmpty() && checkFailure.isEmpty())
                checkFailure =
                    QStringLiteral("%1 %2-%3: %4").arg(name, kStyles[s]).arg(size).arg(problem);
            svgs.insert(kStyles[s] + QLatin1Char('-') + QString::number(size), doc);
        }
    return svgs;
}

bool buildCategory(const QJsonObject &cat, const Inputs &in, const CornerArcs &arcs, Results &res,
                   QString &error)
{
    const QString sourceName = cat.value(QStringLiteral("source")).toString();
    const QString id = cat.value(QStringLiteral("id")).toString();
    const QString label = cat.value(QStringLiteral("label")).toString();
    const QString rep = cat.value(QStringLiteral("rep")).toString();
    if (!in.sourceCategories.contains(sourceName)) {
        error = QStringLiteral("categories.json lists \"%1\", which the icon source does not have")
                    .arg(sourceName);
        return false;
    }
    if (!isSlug(id) || label.isEmpty()) {
        error = QStringLiteral("category \"%1\" needs a slug id and a label").arg(sourceName);
        return false;
    }

    // The source lists variants, so "bell-linear" and "bell-bold" both lead to "bell"; it is kept
    // once, at the place of its first variant.
    QStringList bases;
    for (const QJsonValue &v : in.sourceCategories.value(sourceName).toArray())
        if (const QString b = baseName(v.toString()); !b.isEmpty() && !bases.contains(b))
            bases.append(b);

    QJsonArray jsonIcons;
    QSet<QString> namesHere;
    for (const QString &base : bases) {
        CornerArcs::Stats iconStats;
        const auto styles = buildStyles(in.src, base, arcs, iconStats);
        // An icon left out never reaches nameIcon and so takes no name. A rename meant for it
        // stays unused, which checkCompleteness reports as an error.
        if (const QString *why = std::get_if<QString>(&styles)) {
            if (!why->isEmpty())
                res.excluded.append({base, *why});
            continue;
        }
        QString name;
        QStringList former;
        if (!nameIcon(base, in, res, name, former, error))
            return false;
        namesHere.insert(name);
        const QJsonObject svgs = writeDocuments(name, std::get<StyleBodies>(styles),
                                                res.checkFailure);

        // iconStats starts afresh for each icon, which lets the test below count icons with
        // converted corners, while the sums and the largest deviation run over the whole set.
        res.lineStats.corners += iconStats.corners;
        res.lineStats.fitted += iconStats.fitted;
        res.lineStats.maxDeviation = std::max(res.lineStats.maxDeviation, iconStats.maxDeviation);
        if (iconStats.corners > 0)
            ++res.iconsWithArcs;

        QJsonObject icon;
        icon.insert(QStringLiteral("name"), name);
        // A category without a keyword of its own passes its label instead.
        icon.insert(QStringLiteral("keywords"),
                    QJsonArray::fromStringList(in.keywords.keywords(
                        name, former, cat.value(QStringLiteral("keyword")).toString(label))));
        icon.insert(QStringLiteral("svgs"), svgs);
        jsonIcons.append(icon);
        ++res.iconCount;
    }
    // rep is compared with names after renaming, so categories.json has to use the catalog's name,
    // not that of the icon set. An empty rep is allowed and left out of the output.
    if (!rep.isEmpty() && !namesHere.contains(rep)) {
        error = QStringLiteral("the representative icon \"%1\" of \"%2\" is not in that category")
                    .arg(rep, label);
        return false;
    }

    QJsonObject category;
    category.insert(QStringLiteral("id"), id);
    category.insert(QStringLiteral("label"), label);
    if (!rep.isEmpty())
        category.insert(QStringLiteral("rep"), rep);
    QStringList lead;
    for (const QJsonValue &v : cat.value(QStringLiteral("lead")).toArray())
        lead.append(v.toString());
    // arrange reports through error, which has to be empty on entry for the test below to mean
    // anything; it is, because an earlier failure has already ended the run.
    category.insert(QStringLiteral("icons"), CategoryOrder::arrange(jsonIcons, lead, error));
    if (!error.isEmpty())
        return false;
    res.categories.append(category);
    return true;
}

// Every document passed its check, every rename was used, every glyph the app draws exists.
bool checkCompleteness(const Inputs &in, const Results &res, QString &error)
{
    // Makes sense only after the last category, since the document failures, used names and used
    // renames are complete only then.
    if (!res.checkFailure.isEmpty()) {
        error = QStringLiteral("self-check failed: ") + res.checkFailure;
        return false;
    }
    // A rename that matches nothing is an error, like an unused stray below, so these tables
    // cannot go stale unnoticed when the icon set changes.
    for (auto it = in.renames.constBegin(); it != in.renames.constEnd(); ++it)
        if (!res.renamedSources.contains(it.key())) {
            error = QStringLiteral("renames.json renames \"%1\", which is not in the catalog")
                        .arg(it.key());
            return false;
        }
    if (const QStringList unused = in.keywords.unusedStrays(); !unused.isEmpty()) {
        error = QStringLiteral("stray-keywords.txt removes what no icon has: ")
                + unused.join(QStringLiteral("; "));
        return false;
    }
    // Compared with catalog names, so an icon that the set calls otherwise has to be renamed to
    // the glyph's name. checkAppLoads repeats the test on the loaded catalog, drawing included.
    for (const QString &glyph : kInterfaceGlyphs)
        if (!res.usedNames.contains(glyph)) {
            error = QStringLiteral("the interface glyph \"%1\" is missing; map it in renames.json")
                        .arg(glyph);
            return false;
        }
    return true;
}

QByteArray serialise(const Results &res)
{
    QJsonObject root;
    QJsonArray sizes;
    for (int size : kSizes)
        sizes.append(size);
    root.insert(QStringLiteral("sizes"), sizes);
    root.insert(QStringLiteral("categories"), res.categories);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The app's own loader must read exactly what was generated, and the catalog it loads must pass
// the checks of how it draws and searches.
bool checkAppLoads(const QByteArray &json, const CatalogGenerator::Options &options, Results &res,
                   QString &error)
{
    auto decoded = Catalog::decode(json);
    if (const CatalogError *e = std::get_if<CatalogError>(&decoded)) {
        error = QStringLiteral("self-check failed: the app cannot load the catalog: ")
                + e->description;
        return false;
    }
    const Catalog &loaded = std::get<Catalog>(decoded);
    // Decoding without an error does not prove that every entry arrived; the counts on both sides
    // have to agree as well.
    if (loaded.icons.size() != res.iconCount || loaded.categories.size() != res.categories.size()) {
        error =
            QStringLiteral(
                "self-check failed: the app loads %1 icons in %2 categories, %3 in %4 were written")
                .arg(loaded.icons.size())
                .arg(loaded.categories.size())
                .arg(res.iconCount)
                .arg(res.categories.size());
        return false;
    }
    for (const QString &glyph : kInterfaceGlyphs) {
        const Icon *icon = loaded.icon(glyph);
        if (!icon || !icon->svg(IconStyle::Line, 24)) {
            error = QStringLiteral(
                        "self-check failed: the app finds no line drawing at 24 for \"%1\"")
                        .arg(glyph);
            return false;
        }
    }
    const CatalogChecks::Outcome checks = CatalogChecks::run(loaded, options.dataDir);
    // report is not called after a failure, so the notes are also joined into the error text
    // below; otherwise the measurements behind a failed check would be lost.
    res.notes += checks.report;
    // ignoreChecks turns a failure of CatalogChecks into a note. It has no effect on the tests
    // above, which have already returned.
    if (!checks.failure.isEmpty() && options.ignoreChecks)
        res.notes.append(QStringLiteral("checks ignored: ") + checks.failure);
    else if (!checks.failure.isEmpty())
        error = QStringLiteral("self-check failed: ") + checks.failure + QLatin1Char('\n')
                + res.notes.join(QLatin1Char('\n'));
    return error.isEmpty();
}

bool writeOutput(const QString &path, const QByteArray &json, QString &error)
{
    QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    // write gives back a reason on failure and nothing on success, the reverse of the bool results
    // around it.
    if (const auto why = AtomicFile::write(path, json)) {
        error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), *why);
        return false;
    }
    return true;
}

// Called only after a successful run. bytes is the length of the JSON text, and 1048576 bytes
// count as one MB, so 5242880 prints as 5.0 MB.
void report(QTextStream &out, const CatalogGenerator::Options &options, const Inputs &in,
            const Results &res, qsizetype bytes, const QElapsedTimer &timer)
{
    out << "catalog: " << res.iconCount << " icons in " << res.categories.size() << " categories, "
        << QString::number(bytes / 1048576.0, 'f', 1) << " MB, written to "
        << QDir::toNativeSeparators(options.output) << Qt::endl;
    out << "corners as arcs (bound " << options.bound << "): " << res.lineStats.corners << " in "
        << res.iconsWithArcs << " line icons (" << res.lineStats.fitted
        << " smooth corners given the closest circular corner), largest deviation "
        << QString::number(res.lineStats.maxDeviation, 'f', 4) << Qt::endl;
    out << "keywords: tags matched for " << in.keywords.matchedIcons() << " icons" << Qt::endl;
    out << "excluded: " << res.excluded.size() << Qt::endl;
    for (const Excluded &e : res.excluded)
        out << "  " << e.name << ": " << e.reason << Qt::endl;
    for (const QString &line : res.notes)
        out << line << Qt::endl;
    out << "generated in " << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
}

// Reads the sources, builds every category and its icons, checks the result and writes it.
bool generate(const CatalogGenerator::Options &options, Inputs &in, Results &res, QByteArray &json,
              QString &error)
{
    const QDir modules(options.modulesDir);
    const QDir data(options.dataDir);
    // The order matters: the pinned versions are confirmed before the icon source is read, and the
    // style fixes need the icons that readIconSource has loaded.
    if (!checkPinnedPackages(options, error) || !readIconSource(modules, in, error)
        || !readTables(modules, data, in, error) || !applyStyleFixes(data, in, res, error))
        return false;
    collectFormerNames(in);
    if (!checkEverySourceCategoryListed(in, error))
        return false;
    const CornerArcs arcs(options.bound);
    for (const QJsonValue &cat : std::as_const(in.categories))
        if (!buildCategory(cat.toObject(), in, arcs, res, error))
            return false;
    if (!checkCompleteness(in, res, error))
        return false;
    json = serialise(res);
    // Writing comes last, behind the checks, so a catalog that fails them leaves the file of an
    // earlier run in place.
    return checkAppLoads(json, options, res, error) && writeOutput(options.output, json, error);
}

} // namespace

bool CatalogGenerator::run(QTextStream &out, QTextStream &err)
{
    QElapsedTimer timer;
    timer.start();
    Inputs in;
    Results res;
    QByteArray json;
    QString error;
    // On failure only the error goes to err and nothing is written to out; the caller learns the
    // result from the return value.
    if (!generate(m_options, in, res, json, error)) {
        err << "catalog generator: " << error << Qt::endl;
        return false;
    }
    report(out, m_options, in, res, json.size(), timer);
    return true;
}
