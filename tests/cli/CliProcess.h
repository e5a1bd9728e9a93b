// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Catalog.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <optional>

class QProcess;

// What one run of the binary gave.
struct CliRun {
    int status = -1; // exit status; -1 when it crashed or did not start
    QByteArray out;
    QString err;
    QByteArray rawErr; // err as written, for bytes that are not UTF-8
};

// Runs pictavo-cli in a sandbox: a temporary working directory and settings home, and
// PICTAVO_CATALOG pointing at the fixture unless a test changes it.
class CliProcess {
public:
    CliProcess();

    CliRun run(const QStringList &args) const;
    // The same in two halves, for runs side by side: start() returns a started process,
    // finish() waits for it.
    std::unique_ptr<QProcess> start(const QStringList &args) const;
    static CliRun finish(QProcess &process);

    static QString fixturePath();
    // The fixture as the library reads it, to compute what the output must be.
    static const Catalog &fixture();
    // Its icon of this id; a test failure and an empty icon when there is none.
    static const Icon &fixtureIcon(const QString &id);

    QString workDir() const { return m_root.filePath(QStringLiteral("work")); }
    QString rootDir() const { return m_root.path(); }
    void setProgram(const QString &path) { m_program = path; }
    void setWorkingDirectory(const QString &dir) { m_cwd = dir; }
    void setEnv(const QString &name, const QString &value) { m_env.insert(name, value); }
    void unsetEnv(const QString &name) { m_env.remove(name); }
    // Runs the program as this user and group id from now on (setpriv; needs root), with the
    // sandbox readable to it.
    void runAs(unsigned uid);
    // Whether runAs works here: running as root, with setpriv installed.
    static bool canRunAsOthers();
    // Writes the app's settings store the way the app writes it.
    void saveSettings(const QVariantMap &values) const;
    // A copy of the binary in a fresh bin/ folder, so no installed catalog sits next to it.
    QString isolatedBinary() const;

private:
    QTemporaryDir m_root;
    QString m_program;
    QString m_cwd;
    QProcessEnvironment m_env;
    std::optional<unsigned> m_uid;
};

// A file's bytes, or "<unreadable>".
QByteArray readAll(const QString &path);
// Writes the bytes, failing the test when the file cannot be opened.
void writeFile(const QString &path, const QByteArray &bytes);
