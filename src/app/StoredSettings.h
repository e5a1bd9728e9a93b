#pragma once

#include "app/IconList.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QString>

#include <optional>

class QSettings;

// The persisted settings that pass the acceptance rules, read without writing anything back.
// A field is empty when its key is absent or its stored value is refused. The model assigns
// these at start; pictavo-cli --settings starts from them.
struct StoredSettings {
    std::optional<IconStyle> style;
    std::optional<int> size;          // 16, 20 or 24
    std::optional<double> stroke;     // exactly 1, 1.25, 1.5, 1.75 or 2
    std::optional<int> round;         // 2 or 0
    std::optional<QString> colorHex;  // as stored, unchecked; empty when absent
    std::optional<double> colorAlpha; // as stored, unchecked
    std::optional<QString> duoHex;
    std::optional<double> duoAlpha;
    std::optional<CodeFormat> codeFormat;
    std::optional<QString> exportPattern; // never empty
    std::optional<ThemePref> theme;

    static StoredSettings read(const QSettings &store);

    // The app's defaults with every accepted rendering and pattern value applied.
    StyleSettings styleSettings() const;

    // The favourites and the recent list, kept apart from read(): only their users pay for a
    // long list. Stored as a list of ids under "favourites" and "recent". A key that is absent
    // or holds no list of texts is an empty list; within a list, entries that are not text or
    // are empty, and repeats, are skipped. The recent list keeps its first 48.
    static constexpr qsizetype recentCap = 48;
    static IconList iconList(const QSettings &store, IconCollection collection);
    // Stores the list at once (an empty one as no key).
    static void storeIconList(QSettings &store, IconCollection collection, const IconList &list);
};
