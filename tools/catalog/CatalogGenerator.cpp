#include "CatalogGenerator.h"

#include "CatalogChecks.h"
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

#include <optional>

namespace {

const QList<int> kSizes{16, 20, 24};
const QStringList kStyles{QStringLiteral("line"), QStringLiteral("duo"), QStringLiteral("duotone"),
                          QStringLiteral("solid")};
// Glyphs the app's own interface draws from the catalog (line, 24).
const QStringList kInterfaceGlyphs{
    QStringLiteral("search"), QStringLiteral("close-circle"), QStringLiteral("chevron-down"),
    QStringLiteral("settings"), QStringLiteral("menu"), QStringLiteral("chevron-left"),
    QStringLiteral("code"), QStringLiteral("download"), QStringLiteral("sun"), QStringLiteral("moon"),
    QStringLiteral("desktop"), QStringLiteral("copy"), QStringLiteral("check"),
    QStringLiteral("rotate-ccw"), QStringLiteral("close")};
const QStringList kVariantSuffixes{QStringLiteral("-bold-duotone"), QStringLiteral("-line-duotone"),
                                   QStringLiteral("-linear"), QStringLiteral("-bold"),
                                   QStringLiteral("-broken"), QStringLiteral("-outline")};

struct Source {
    QJsonObject icons;
    QJsonObject aliases;
};

std::optional<QJsonDocument> readJson(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), parseError.errorString());
        return std::nullopt;
    }
    return doc;
}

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
    for (int hops = 0; hops < 8; ++hops) {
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

} // namespace

bool CatalogGenerator::run(QTextStream &out, QTextStream &err)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    auto failed = [&](const QString &message) {
        err << "catalog generator: " << message << Qt::endl;
        return false;
    };

    // The pinned packages, exactly the versions package.json names.
    const QDir modules(m_options.modulesDir);
    const auto manifest = readJson(QDir(m_options.dataDir).filePath(QStringLiteral("package.json")), error);
    if (!manifest)
        return failed(error);
    const QJsonObject deps = manifest->object().value(QStringLiteral("dependencies")).toObject();
    for (auto it = deps.constBegin(); it != deps.constEnd(); ++it) {
        const QString installed = modules.filePath(it.key() + QStringLiteral("/package.json"));
        QString readError;
        const auto pkg = readJson(installed, readError);
        if (!pkg)
            return failed(QStringLiteral("the pinned icon source %1 is not installed in %2; run scripts/setup")
                              .arg(it.key(), QDir::toNativeSeparators(m_options.modulesDir)));
        const QString version = pkg->object().value(QStringLiteral("version")).toString();
        if (version != it.value().toString())
            return failed(QStringLiteral("%1 %2 is installed but %3 is pinned; run scripts/setup")
                              .arg(it.key(), version, it.value().toString()));
    }

    const QString solarDir = modules.filePath(QStringLiteral("@iconify-json/solar"));
    const auto iconsDoc = readJson(solarDir + QStringLiteral("/icons.json"), error);
    const auto metaDoc = iconsDoc ? readJson(solarDir + QStringLiteral("/metadata.json"), error) : std::nullopt;
    const auto infoDoc = metaDoc ? readJson(solarDir + QStringLiteral("/info.json"), error) : std::nullopt;
    if (!infoDoc)
        return failed(error);
    const QJsonObject info = infoDoc->object();
    if (info.value(QStringLiteral("license")).toObject().value(QStringLiteral("spdx")).toString()
            != QLatin1String("CC-BY-4.0")
        || iconsDoc->object().value(QStringLiteral("height")).toInt() != 24)
        return failed(QStringLiteral("the icon source is no longer the CC BY 4.0 set on a 24 grid; check its licence "
                                     "and grid before using it"));
    Source src{iconsDoc->object().value(QStringLiteral("icons")).toObject(),
               iconsDoc->object().value(QStringLiteral("aliases")).toObject()};
    const QJsonObject sourceCategories = metaDoc->object().value(QStringLiteral("categories")).toObject();

    const QDir data(m_options.dataDir);
    const auto categoriesDoc = readJson(data.filePath(QStringLiteral("categories.json")), error);
    const auto renamesDoc = categoriesDoc ? readJson(data.filePath(QStringLiteral("renames.json")), error) : std::nullopt;
    if (!renamesDoc)
        return failed(error);
    const QJsonObject renames = renamesDoc->object();
    const StyleFixes::Outcome fixes = StyleFixes::apply(src.icons, data.filePath(QStringLiteral("style-fixes.json")));
    if (!fixes.error.isEmpty())
        return failed(fixes.error);

    KeywordBuilder keywords;
    if (!keywords.loadTags(modules.filePath(QStringLiteral("@tabler/icons/icons.json")),
                           modules.filePath(QStringLiteral("lucide-static/tags.json")), error)
        || !keywords.loadSynonyms(data.filePath(QStringLiteral("synonyms.txt")), error))
        return failed(error);

    // Earlier names of an icon, from the set's aliases, become search words.
    QHash<QString, QStringList> formerNames;
    for (auto it = src.aliases.constBegin(); it != src.aliases.constEnd(); ++it) {
        const QString from = baseName(it.key());
        const QString to = baseName(it.value().toObject().value(QStringLiteral("parent")).toString());
        if (!from.isEmpty() && !to.isEmpty() && from != to && !formerNames[to].contains(from))
            formerNames[to].append(from);
    }

    QSet<QString> listedSources;
    for (const QJsonValue &c : categoriesDoc->array())
        listedSources.insert(c.toObject().value(QStringLiteral("source")).toString());
    for (auto it = sourceCategories.constBegin(); it != sourceCategories.constEnd(); ++it)
        if (!listedSources.contains(it.key()))
            return failed(QStringLiteral("category \"%1\" of the icon source is not in categories.json").arg(it.key()));

    static const QRegularExpression validName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    const CornerArcs arcs(m_options.bound);
    CornerArcs::Stats lineStats;
    int iconsWithArcs = 0;
    QList<Excluded> excluded;
    for (const StyleFixes::Dropped &d : fixes.dropped)
        excluded.append({d.name, d.why});
    QSet<QString> usedNames;
    QSet<QString> renamedSources;
    QJsonArray jsonCategories;
    int iconCount = 0;
    QString checkFailure;

    for (const QJsonValue &catValue : categoriesDoc->array()) {
        const QJsonObject cat = catValue.toObject();
        const QString sourceName = cat.value(QStringLiteral("source")).toString();
        const QString id = cat.value(QStringLiteral("id")).toString();
        const QString label = cat.value(QStringLiteral("label")).toString();
        const QString rep = cat.value(QStringLiteral("rep")).toString();
        if (!sourceCategories.contains(sourceName))
            return failed(QStringLiteral("categories.json lists \"%1\", which the icon source does not have").arg(sourceName));
        if (!validName.match(id).hasMatch() || label.isEmpty())
            return failed(QStringLiteral("category \"%1\" needs a slug id and a label").arg(sourceName));

        QStringList bases;
        for (const QJsonValue &v : sourceCategories.value(sourceName).toArray())
            if (const QString b = baseName(v.toString()); !b.isEmpty() && !bases.contains(b))
                bases.append(b);

        QJsonArray jsonIcons;
        QSet<QString> namesHere;
        for (const QString &base : bases) {
            const auto linearBody = body(src, base + QStringLiteral("-linear"));
            const auto duotoneBody = body(src, base + QStringLiteral("-bold-duotone"));
            const auto boldBody = body(src, base + QStringLiteral("-bold"));
            if (!linearBody || !duotoneBody || !boldBody) {
                if (linearBody || duotoneBody || boldBody)
                    excluded.append({base, QStringLiteral("lacks one of the linear, bold-duotone and bold variants")});
                continue;
            }
            const auto linear = SvgFlattener::flatten(*linearBody);
            const auto duotone = SvgFlattener::flatten(*duotoneBody);
            const auto bold = SvgFlattener::flatten(*boldBody);
            const SvgFlattener::Result *bad = nullptr;
            for (const auto *r : {&linear, &duotone, &bold})
                if (std::holds_alternative<QString>(*r) && !bad)
                    bad = r;
            if (bad) {
                const char *variant = bad == &linear ? "linear" : bad == &duotone ? "bold-duotone" : "bold";
                excluded.append({base, QStringLiteral("%1: %2").arg(QLatin1String(variant), std::get<QString>(*bad))});
                continue;
            }

            CornerArcs::Stats iconStats;
            QList<DrawItem> line = std::get<QList<DrawItem>>(linear);
            for (DrawItem &item : line)
                item.path = arcs.convert(item.path, iconStats);
            CornerArcs::Stats ignored;
            QList<DrawItem> secondary =
                StyleWriter::secondaryLayers(std::get<QList<DrawItem>>(duotone), std::get<QList<DrawItem>>(bold));
            for (DrawItem &item : secondary)
                item.path = arcs.convert(item.path, ignored);
            const auto styles = StyleWriter::write(line, std::get<QList<DrawItem>>(duotone),
                                                   std::get<QList<DrawItem>>(bold), secondary);
            if (const QString *why = std::get_if<QString>(&styles)) {
                excluded.append({base, *why});
                continue;
            }
            const StyleBodies &bodies = std::get<StyleBodies>(styles);

            QString name = base;
            QStringList former = formerNames.value(base);
            if (renames.contains(base)) {
                name = renames.value(base).toString();
                former.prepend(base);
                renamedSources.insert(base);
            }
            if (!validName.match(name).hasMatch())
                return failed(QStringLiteral("icon name \"%1\" is not lowercase hyphenated words").arg(name));
            if (usedNames.contains(name))
                return failed(QStringLiteral("two icons would be named \"%1\"; fix renames.json").arg(name));
            usedNames.insert(name);
            namesHere.insert(name);

            QJsonObject svgs;
            const QString *texts[] = {&bodies.line, &bodies.duo, &bodies.duotone, &bodies.solid};
            for (int s = 0; s < kStyles.size(); ++s)
                for (int size : kSizes) {
                    const QString doc = StyleWriter::document(*texts[s], size);
                    if (const QString problem = OutputChecks::check(
                            doc, s == 1   ? OutputChecks::Secondary::Required
                                 : s == 2 ? OutputChecks::Secondary::Allowed
                                          : OutputChecks::Secondary::None);
                        !problem.isEmpty() && checkFailure.isEmpty())
                        checkFailure = QStringLiteral("%1 %2-%3: %4").arg(name, kStyles[s]).arg(size).arg(problem);
                    svgs.insert(kStyles[s] + QLatin1Char('-') + QString::number(size), doc);
                }

            lineStats.corners += iconStats.corners;
            lineStats.fitted += iconStats.fitted;
            lineStats.maxDeviation = std::max(lineStats.maxDeviation, iconStats.maxDeviation);
            if (iconStats.corners > 0)
                ++iconsWithArcs;

            QJsonObject icon;
            icon.insert(QStringLiteral("name"), name);
            icon.insert(QStringLiteral("keywords"), QJsonArray::fromStringList(keywords.keywords(name, former, label)));
            icon.insert(QStringLiteral("svgs"), svgs);
            jsonIcons.append(icon);
            ++iconCount;
        }
        if (!rep.isEmpty() && !namesHere.contains(rep))
            return failed(QStringLiteral("the representative icon \"%1\" of \"%2\" is not in that category").arg(rep, label));

        QJsonObject category;
        category.insert(QStringLiteral("id"), id);
        category.insert(QStringLiteral("label"), label);
        if (!rep.isEmpty())
            category.insert(QStringLiteral("rep"), rep);
        category.insert(QStringLiteral("icons"), jsonIcons);
        jsonCategories.append(category);
    }

    if (!checkFailure.isEmpty())
        return failed(QStringLiteral("self-check failed: ") + checkFailure);
    for (auto it = renames.constBegin(); it != renames.constEnd(); ++it)
        if (!renamedSources.contains(it.key()))
            return failed(QStringLiteral("renames.json renames \"%1\", which is not in the catalog").arg(it.key()));
    for (const QString &glyph : kInterfaceGlyphs)
        if (!usedNames.contains(glyph))
            return failed(QStringLiteral("the interface glyph \"%1\" is missing; map it in renames.json").arg(glyph));

    QJsonObject root;
    QJsonArray sizes;
    for (int size : kSizes)
        sizes.append(size);
    root.insert(QStringLiteral("sizes"), sizes);
    root.insert(QStringLiteral("categories"), jsonCategories);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);

    // The app's own loader must read exactly what was generated.
    auto decoded = Catalog::decode(json);
    if (const CatalogError *e = std::get_if<CatalogError>(&decoded))
        return failed(QStringLiteral("self-check failed: the app cannot load the catalog: ") + e->description);
    const Catalog &loaded = std::get<Catalog>(decoded);
    if (loaded.icons.size() != iconCount || loaded.categories.size() != jsonCategories.size())
        return failed(QStringLiteral("self-check failed: the app loads %1 icons in %2 categories, %3 in %4 were written")
                          .arg(loaded.icons.size()).arg(loaded.categories.size()).arg(iconCount).arg(jsonCategories.size()));
    for (const QString &glyph : kInterfaceGlyphs) {
        const Icon *icon = loaded.icon(glyph);
        if (!icon || !icon->svg(IconStyle::line, 24))
            return failed(QStringLiteral("self-check failed: the app finds no line drawing at 24 for \"%1\"").arg(glyph));
    }
    const CatalogChecks::Outcome checks = CatalogChecks::run(loaded, m_options.dataDir);
    if (!checks.failure.isEmpty())
        return failed(QStringLiteral("self-check failed: ") + checks.failure + QLatin1Char('\n') + checks.report.join(QLatin1Char('\n')));

    QFileInfo target(m_options.output);
    QDir().mkpath(target.absolutePath());
    if (const auto why = AtomicFile::write(m_options.output, json))
        return failed(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(m_options.output), *why));

    out << "catalog: " << iconCount << " icons in " << jsonCategories.size() << " categories, "
        << QString::number(json.size() / 1048576.0, 'f', 1) << " MB, written to "
        << QDir::toNativeSeparators(m_options.output) << Qt::endl;
    out << "corners as arcs (bound " << m_options.bound << "): " << lineStats.corners << " in " << iconsWithArcs
        << " line icons (" << lineStats.fitted << " smooth corners given the closest circular corner), largest deviation "
        << QString::number(lineStats.maxDeviation, 'f', 4) << Qt::endl;
    out << "keywords: tags matched for " << keywords.matchedIcons() << " icons" << Qt::endl;
    out << "excluded: " << excluded.size() << Qt::endl;
    for (const Excluded &e : excluded)
        out << "  " << e.name << ": " << e.reason << Qt::endl;
    for (const QString &line : fixes.report + checks.report)
        out << line << Qt::endl;
    out << "generated in " << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
    return true;
}
