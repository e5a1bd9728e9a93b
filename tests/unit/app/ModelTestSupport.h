// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

// What the model's tests share: a settings file of their own, catalogs for a part built alone,
// and a model's load run to its end.

#include "app/AppModel.h"
#include "catalog/Catalog.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

const QString catalogData = QStringLiteral(PICTAVO_TEST_DATA "/catalog");

// A settings file in a temporary folder; each open() reads what the others stored.
class StoreFile {
public:
    StoreFile() : m_path(m_dir.filePath(QStringLiteral("settings.ini"))) {}
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The catalog of a file or of JSON text, for a part built without the model; an empty catalog
// (and a test failure) when it does not decode.
inline Catalog catalogFile(const QString &path)
{
    auto result = Catalog::load(path);
    if (auto *catalog = std::get_if<Catalog>(&result))
        return std::move(*catalog);
    ADD_FAILURE() << "no catalog at " << path.toStdString();
    return Catalog::placeholder();
}

inline Catalog catalogText(const QByteArray &json)
{
    auto result = Catalog::decode(json);
    if (auto *catalog = std::get_if<Catalog>(&result))
        return std::move(*catalog);
    ADD_FAILURE() << "not a catalog: " << json.toStdString();
    return Catalog::placeholder();
}

inline void locateAt(AppModel &m, std::optional<QString> path)
{
    m.setLocator([path] { return path; });
}

// Runs a load to its end (its `done`); false when it does not end in time.
inline bool loadAndWait(AppModel &m)
{
    bool finished = false;
    m.load([&] { finished = true; });
    return QTest::qWaitFor([&] { return finished; }, 10000);
}

// A store holding `stored` under `key` (none: the key absent), either as this run wrote it or,
// `fromDisk`, as the text an INI file gives back after a restart; the parts must read both the
// same way.
inline std::unique_ptr<QSettings> storeWith(const StoreFile &file, const QString &key,
                                            const QVariant &stored, bool fromDisk)
{
    auto store = file.open();
    if (stored.isValid())
        store->setValue(key, stored);
    if (fromDisk) {
        store->sync();
        store = file.open(); // values now come back as text
    }
    return store;
}
