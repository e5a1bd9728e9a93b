#pragma once

#include "app/IconList.h"
#include "app/SettingsKeys.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

class QSettings;

// A field of the look, to name the stored key that holds it.
using LookField = std::variant<IconStyle StyleSettings::*, int StyleSettings::*,
                               double StyleSettings::*, std::optional<QString> StyleSettings::*>;

// One stored key of the look: the key, the field of StyleSettings it holds, the rule a stored
// value must pass and how the field is written back. The table is in StoredSettings.cpp.
struct LookKey {
    QString key;
    LookField field;
    bool (*readRule)(const QSettings &store, const QString &key, StyleSettings &look);
    void (*writeRule)(QSettings &store, const QString &key, const StyleSettings &look);

    // Takes the stored value into `look` when it passes the rule; false (and `look` left as it
    // is) when the key is absent or the value is refused.
    bool read(const QSettings &store, StyleSettings &look) const
    {
        return readRule(store, key, look);
    }
    // Stores the field of `look` under the key; a none colour removes the key.
    void write(QSettings &store, const StyleSettings &look) const { writeRule(store, key, look); }
};

// The persisted settings that pass the acceptance rules, read without writing anything back.
// The model assigns these at start; pictavo-cli --settings starts from them.
struct StoredSettings {
    // The app's defaults with every accepted stored value of the look applied (dark is never
    // stored, so it stays false).
    StyleSettings look;
    // Empty when the key is absent or its stored value is refused.
    std::optional<CodeFormat> codeFormat;
    std::optional<QString> exportPattern; // never empty
    std::optional<ThemePref> theme;

    static StoredSettings read(const QSettings &store);

    // Every stored key of the look, in the order the model reads them.
    static std::span<const LookKey> lookKeys();
    // The key that holds `field`; every field but dark has one.
    static const LookKey *lookKey(LookField field);

    // The favourites and the recent list, kept apart from read(): only their users pay for a
    // long list. Stored as a list of ids under SettingsKeys::favourites and recent. A key that is absent
    // or holds no list of texts is an empty list; within a list, entries that are not text or
    // are empty, and repeats, are skipped. The recent list keeps its first 48.
    static constexpr qsizetype recentCap = 48;
    static IconList iconList(const QSettings &store, IconCollection collection);
    // Stores the list at once (an empty one as no key).
    static void storeIconList(QSettings &store, IconCollection collection, const IconList &list);
};
