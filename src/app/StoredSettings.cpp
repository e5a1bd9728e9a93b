// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/StoredSettings.h"

#include "app/Languages.h"

#include "colour/Color.h"
#include "util/AtomicFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaType>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The store may hand back typed values (written this run) or text (read from an INI file),
// so the reads accept both and treat anything unreadable as not stored.
std::optional<qint64> readInt(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return v.toLongLong();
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
    default: return std::nullopt;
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
    case QMetaType::ULongLong: d = v.toDouble(&ok); break;
    case QMetaType::QString:
    case QMetaType::QByteArray: d = v.toString().trimmed().toDouble(&ok); break;
    default: break;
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
    case QMetaType::QString: return v.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool: return v.toString();
    default: return std::nullopt;
    }
}

// A list of ids as the store gives it back: from an INI file a list of one is plain text and
// an element of another type (written as @Variant) comes back typed; this run's writes come
// back as a QStringList.
QStringList readIds(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    switch (v.metaType().id()) {
    case QMetaType::QStringList: return v.toStringList();
    case QMetaType::QString: return {v.toString()};
    case QMetaType::QByteArray: return {QString::fromUtf8(v.toByteArray())};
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
    default: return {};
    }
}

// A stored colour is used only in the form the picker itself stores ("#" and six upper-case
// hex digits, after the hex field's clean-up): the text goes into every SVG as it stands, so
// anything else (markup, a word, a short form) means the automatic colour.
std::optional<QString> readHex(const QSettings &s, const QString &key)
{
    const std::optional<QString> text = readText(s, key);
    if (!text)
        return std::nullopt;
    const QString digits = Color::cleanHex(*text);
    if (!Color::isSixHexDigits(digits))
        return std::nullopt;
    return QLatin1Char('#') + digits;
}

// The acceptance rules of the look's keys: the value to take, or none to leave the field.

std::optional<IconStyle> styleRule(const QSettings &s, const QString &key)
{
    if (auto t = readText(s, key))
        return IconStyles::fromRaw(*t);
    return std::nullopt;
}

std::optional<int> sizeRule(const QSettings &s, const QString &key)
{
    const qint64 size = readInt(s, key).value_or(0);
    if (size == 16 || size == 20 || size == 24)
        return int(size);
    return std::nullopt;
}

std::optional<double> strokeRule(const QSettings &s, const QString &key)
{
    const double stroke = readDouble(s, key).value_or(0);
    if (stroke == 1.0 || stroke == 1.25 || stroke == 1.5 || stroke == 1.75 || stroke == 2.0)
        return stroke;
    return std::nullopt;
}

// Any number counts, as round (above 0) or sharp; text that is no number is ignored.
std::optional<int> cornersRule(const QSettings &s, const QString &key)
{
    if (auto r = readInt(s, key))
        return *r > 0 ? 2 : 0;
    return std::nullopt;
}

// A colour in the picker's form (see readHex), else none (automatic); an absent key is none
// too, so it always decides the field.
std::optional<std::optional<QString>> colourRule(const QSettings &s, const QString &key)
{
    return std::optional<std::optional<QString>>(readHex(s, key));
}

// Opacities are taken as stored, unchecked, when they are finite numbers.
std::optional<double> opacityRule(const QSettings &s, const QString &key)
{
    return readDouble(s, key);
}

void storeValue(QSettings &s, const QString &key, IconStyle style)
{
    s.setValue(key, IconStyles::raw(style));
}

void storeValue(QSettings &s, const QString &key, int value)
{
    s.setValue(key, value);
}

void storeValue(QSettings &s, const QString &key, double value)
{
    s.setValue(key, value);
}

void storeValue(QSettings &s, const QString &key, const std::optional<QString> &hex)
{
    if (hex)
        s.setValue(key, *hex);
    else
        s.remove(key);
}

// A row of the table: the field, its rule and its key; reading and writing follow from them.
template <auto Field, auto Rule>
LookKey lookRow(const QString &name)
{
    return {name, Field,
            [](const QSettings &store, const QString &key, StyleSettings &look) {
                auto value = Rule(store, key);
                if (!value)
                    return false;
                look.*Field = std::move(*value);
                return true;
            },
            [](QSettings &store, const QString &key, const StyleSettings &look) {
                storeValue(store, key, look.*Field);
            }};
}

// The stored keys of the look (their names in SettingsKeys). A new drawing setting adds its
// row here.
const LookKey lookTable[] = {
    lookRow<&StyleSettings::style, styleRule>(SettingsKeys::style),
    lookRow<&StyleSettings::size, sizeRule>(SettingsKeys::size),
    lookRow<&StyleSettings::stroke, strokeRule>(SettingsKeys::stroke),
    lookRow<&StyleSettings::round, cornersRule>(SettingsKeys::round),
    lookRow<&StyleSettings::colorHex, colourRule>(SettingsKeys::colorHex),
    lookRow<&StyleSettings::colorAlpha, opacityRule>(SettingsKeys::colorAlpha),
    lookRow<&StyleSettings::duoHex, colourRule>(SettingsKeys::duoHex),
    lookRow<&StyleSettings::duoAlpha, opacityRule>(SettingsKeys::duoAlpha),
};

QString listKey(IconCollection collection)
{
    switch (collection) {
    case IconCollection::Favourites: return SettingsKeys::favourites;
    case IconCollection::Recent: return SettingsKeys::recent;
    }
    return {};
}

// QLockFile's own wait doubles its sleep up to seconds: eight runs at once would take that
// long for a lock each holds for milliseconds. Polled often instead, for up to 20 s.
bool takeLock(QLockFile &lock)
{
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() > 20000)
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
    }
    return true;
}

} // namespace

std::span<const LookKey> StoredSettings::lookKeys()
{
    return lookTable;
}

const LookKey *StoredSettings::lookKey(LookField field)
{
    for (const LookKey &k : lookTable)
        if (k.field == field)
            return &k;
    return nullptr;
}

StoredSettings StoredSettings::read(const QSettings &store)
{
    StoredSettings s;
    for (const LookKey &k : lookTable)
        k.read(store, s.look);

    if (auto t = readText(store, SettingsKeys::codeFormat))
        s.codeFormat = CodeFormats::fromRaw(*t);

    if (auto t = readText(store, SettingsKeys::exportPattern); t && !t->isEmpty())
        s.exportPattern = *t;

    if (auto t = readText(store, SettingsKeys::theme))
        s.theme = ThemePrefs::fromRaw(*t);

    if (auto t = readText(store, SettingsKeys::language))
        s.language = Languages::fromRaw(*t);
    return s;
}

IconList StoredSettings::iconList(const QSettings &store, IconCollection collection)
{
    const QStringList ids = readIds(store, listKey(collection));
    return IconList(ids, collection == IconCollection::Recent ? recentCap : IconList::noCap);
}

void StoredSettings::storeIconList(QSettings &store, IconCollection collection,
                                   const IconList &list)
{
    const QString key = listKey(collection);
    if (list.isEmpty())
        store.remove(key);
    else
        store.setValue(key, list.ids());
}

std::optional<QString> StoredSettings::unfitFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Followed: a symlink to a regular file is a settings file like any other.
    if (::stat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return std::nullopt;
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("the settings file %1 is %2, not a regular file")
            .arg(path, AtomicFile::kindOf(st.st_mode));
    if (st.st_size > maxFileBytes)
        return QStringLiteral("the settings file %1 is larger than 1 MiB").arg(path);
    return std::nullopt;
}

QString StoredSettings::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Pictavo/Pictavo.conf");
}

std::unique_ptr<QSettings> StoredSettings::openUserStore(std::optional<QString> &problem)
{
    // Checked before QSettings opens it: its constructor reads the whole file.
    problem = unfitFile(userFile());
    if (!problem)
        return std::make_unique<QSettings>(QStringLiteral("Pictavo"), QStringLiteral("Pictavo"));
    auto *empty = new QTemporaryFile;
    empty->open();
    auto store = std::make_unique<QSettings>(empty->fileName(), QSettings::NativeFormat);
    empty->setParent(store.get()); // removed after the store's last write
    return store;
}

namespace {
// The file's modification time as QSettings compares it, or -1 when there is none.
qint64 modifiedMs(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}
} // namespace

StoredSettings::ListChange StoredSettings::changeIconList(
    QSettings &store, IconCollection collection, const std::function<bool(IconList &)> &edit)
{
    ListChange change;
    const QString path = store.fileName();
    const QString refused = collection == IconCollection::Favourites
                                ? QStringLiteral("favourites not changed: ")
                                : QStringLiteral("recent icons not changed: ");
    if (std::optional<QString> unfit = unfitFile(path)) {
        change.failure = refused + *unfit;
        return change;
    }
    const QString cannotWrite = QStringLiteral("cannot write the settings file ") + path;
    // QSettings locks only its own write, and writes this process's whole list over whatever
    // another one stored since the read: the read, the edit and the write go under one lock.
    QDir().mkpath(QFileInfo(path).path());
    QLockFile lock(path + QStringLiteral(".lists.lock"));
    lock.setStaleLockTime(10000); // a holder is done in milliseconds; one that died leaves it
    if (!takeLock(lock)) {
        change.failure =
            refused + QStringLiteral("the settings file %1 stays locked (%1.lists.lock)").arg(path);
        return change;
    }
    // And under the lock QSettings takes for each of its writes (with QLockFile's default stale
    // time, which it uses too), so no other setting written meanwhile is lost either. Never
    // held across a sync() of `store`: that would wait for it.
    QLockFile writeLock(path + QStringLiteral(".lock"));
    if (!takeLock(writeLock)) {
        change.failure = refused
                         + QStringLiteral("the settings file %1 stays locked (%1.lock)").arg(path);
        return change;
    }
    if (std::optional<QString> unfit = unfitFile(path)) { // replaced before the locks were ours
        change.failure = refused + *unfit;
        return change;
    }
    const qint64 before = modifiedMs(path);

    // Not `store`'s own parse: QSettings takes a file's size and time after reading it, so one
    // that another process renamed in meanwhile looks already read, and a sync() here would
    // keep the older parse. A copy under a name of its own is parsed afresh (QSettings shares
    // one parse per file name in a process).
    QByteArray text;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            change.failure = cannotWrite;
            return change;
        }
        text = file.readAll();
    }
    QTemporaryFile copy;
    if (!copy.open() || copy.write(text) != text.size() || !copy.flush()) {
        change.failure = cannotWrite;
        return change;
    }
    copy.close();
    {
        QSettings fresh(copy.fileName(), store.format());
        // Sections are parsed when first read; every one, so a fault anywhere is known now.
        (void)fresh.allKeys();
        if (fresh.status() == QSettings::FormatError) {
            // Writing now would keep what parsed and drop the rest, the lists among it.
            change.failure =
                refused
                + QStringLiteral(
                      "the settings file %1 is not in the settings format; it is left as it is")
                      .arg(path);
            return change;
        }
        change.list = iconList(fresh, collection);
        if (!edit(change.list))
            return change;
        storeIconList(fresh, collection, change.list);
        fresh.sync();
        if (fresh.status() != QSettings::NoError) {
            change.failure = cannotWrite;
            return change;
        }
    }
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly) || AtomicFile::write(path, written.readAll())) {
        change.failure = cannotWrite;
        return change;
    }
    // QSettings takes in another process's write only when the file's size or modification
    // time (in milliseconds) changed: a write of the same size within the same millisecond
    // would look like none, and a later write of `store` or another process's QSettings would
    // put its older parse back over it. Keep the locks until this write's time is its own.
    for (int i = 0; i < 100 && before >= 0 && modifiedMs(path) == before; ++i) {
        QThread::msleep(1);
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
    }
    writeLock.unlock();
    store.sync(); // takes in the new lists (and writes a change of its own still pending)
    change.stored = true;
    return change;
}
