// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/IconList.h"
#include "app/SettingsKeys.h"
#include "app/ThemePref.h"
#include "catalog/IconStyle.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QString>

#include <functional>
#include <memory>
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
    std::optional<QString> language; // "system" or a code of Languages::all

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

    // The outcome of changeIconList: the list as stored afterwards, or why nothing changed.
    struct ListChange {
        IconList list;
        bool stored = false; // the edit changed the list and it was written
        std::optional<QString> failure;
    };
    // The one way the app and pictavo-cli change a list: under a lock beside the settings file
    // (store.fileName() + ".lists.lock", and QSettings' own ".lock") held from the read to the
    // write, so that of several processes changing it at once none loses another's change.
    // `edit` runs on the list as the file holds it now, read afresh rather than from the
    // store's parse, and says whether it changed it; the store then takes in the result.
    // Refused, with nothing written, when the file is unfit (unfitFile), is one QSettings
    // cannot parse, or stays locked.
    static ListChange changeIconList(QSettings &store, IconCollection collection,
                                     const std::function<bool(IconList &)> &edit);

    // The settings file is read only when it is a regular file (a symlink to one counts) of at
    // most this size: a FIFO would hang the read, a huge file take the memory.
    static constexpr qint64 maxFileBytes = 1024 * 1024;
    // Why the file at `path` must not be read, or no value when it may be (or does not exist,
    // or is a folder, which reads as empty and cannot be written over).
    static std::optional<QString> unfitFile(const QString &path);
    // Where QSettings(organisation, application) keeps the app's store.
    static QString userFile();
    // The app's store, QSettings("Pictavo", "Pictavo"). When its file is unfit, `problem` says
    // why and the store returned is an empty one of its own: the defaults, and nothing is ever
    // written over the user's file.
    static std::unique_ptr<QSettings> openUserStore(std::optional<QString> &problem);
};
