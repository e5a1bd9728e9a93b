#include "app/StoredSettings.h"

#include <QMetaType>
#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

// The store may hand back typed values (written this run) or text (read from an INI file),
// so the reads accept both and treat anything unreadable as not stored.
std::optional<qint64> readInt(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return qint64(d);
        return std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> readDouble(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    double d = 0;
    bool ok = false;
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        d = v.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    // "nan" and "inf" parse, but would end up as opacity text in the SVG.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<QString> readText(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return v.toString();
    default:
        return std::nullopt;
    }
}

// A list of ids as the store gives it back: from an INI file a list of one is plain text and
// an element of another type (written as @Variant) comes back typed; this run's writes come
// back as a QStringList.
QStringList readIds(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    switch (v.metaType().id()) {
    case QMetaType::QStringList:
        return v.toStringList();
    case QMetaType::QString:
        return {v.toString()};
    case QMetaType::QByteArray:
        return {QString::fromUtf8(v.toByteArray())};
    case QMetaType::QVariantList: {
        const QVariantList items = v.toList();
        QStringList ids;
        ids.reserve(items.size());
        for (const QVariant &item : items) {
            if (item.metaType().id() == QMetaType::QString)
                ids.append(item.toString());
            else if (item.metaType().id() == QMetaType::QByteArray)
                ids.append(QString::fromUtf8(item.toByteArray()));
        }
        return ids;
    }
    default:
        return {};
    }
}

} // namespace

StoredSettings StoredSettings::read(const QSettings &store)
{
    StoredSettings s;
    if (auto t = readText(store, QStringLiteral("style")))
        s.style = IconStyles::fromRaw(*t);

    const qint64 size = readInt(store, QStringLiteral("size")).value_or(0);
    if (size == 16 || size == 20 || size == 24)
        s.size = int(size);

    const double stroke = readDouble(store, QStringLiteral("stroke")).value_or(0);
    if (stroke == 1.0 || stroke == 1.25 || stroke == 1.5 || stroke == 1.75 || stroke == 2.0)
        s.stroke = stroke;

    // Only a stored value counts; text that is no number is ignored like any invalid value.
    if (store.contains(QStringLiteral("round")))
        if (auto r = readInt(store, QStringLiteral("round")))
            s.round = *r > 0 ? 2 : 0;

    s.colorHex = readText(store, QStringLiteral("colorHex"));
    if (store.contains(QStringLiteral("colorAlpha")))
        s.colorAlpha = readDouble(store, QStringLiteral("colorAlpha"));
    s.duoHex = readText(store, QStringLiteral("duoHex"));
    if (store.contains(QStringLiteral("duoAlpha")))
        s.duoAlpha = readDouble(store, QStringLiteral("duoAlpha"));

    if (auto t = readText(store, QStringLiteral("codeFormat")))
        s.codeFormat = CodeFormats::fromRaw(*t);

    if (auto t = readText(store, QStringLiteral("exportPattern")); t && !t->isEmpty())
        s.exportPattern = *t;

    if (auto t = readText(store, QStringLiteral("theme")))
        s.theme = ThemePrefs::fromRaw(*t);
    return s;
}

StyleSettings StoredSettings::styleSettings() const
{
    StyleSettings s;
    if (style) s.style = *style;
    if (size) s.size = *size;
    if (stroke) s.stroke = *stroke;
    if (round) s.round = *round;
    s.colorHex = colorHex;
    if (colorAlpha) s.colorAlpha = *colorAlpha;
    s.duoHex = duoHex;
    if (duoAlpha) s.duoAlpha = *duoAlpha;
    if (exportPattern) s.exportPattern = *exportPattern;
    return s;
}

IconList StoredSettings::iconList(const QSettings &store, IconCollection collection)
{
    const QStringList ids = readIds(store, IconCollections::raw(collection));
    return IconList(ids, collection == IconCollection::recent ? recentCap : IconList::noCap);
}

void StoredSettings::storeIconList(QSettings &store, IconCollection collection, const IconList &list)
{
    const QString key = IconCollections::raw(collection);
    if (list.isEmpty())
        store.remove(key);
    else
        store.setValue(key, list.ids());
}
