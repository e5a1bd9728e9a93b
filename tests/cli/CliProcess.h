#pragma once

#include "catalog/Catalog.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// What one run of the binary gave.
struct CliRun {
    int status = -1;   // exit status; -1 when it crashed or did not start
    QByteArray out;
    QString err;
};

// Runs pictavo-cli in a sandbox: a temporary working directory and settings home, and
// PICTAVO_CATALOG pointing at the fixture unless a test changes it.
class CliProcess {
public:
    CliProcess();

    CliRun run(const QStringList &args) const;

    static QString fixturePath();
    // The fixture as the library reads it, to compute what the output must be.
    static const Catalog &fixture();

    QString workDir() const { return m_root.filePath(QStringLiteral("work")); }
    QString rootDir() const { return m_root.path(); }
    void setProgram(const QString &path) { m_program = path; }
    void setWorkingDirectory(const QString &dir) { m_cwd = dir; }
    void setEnv(const QString &name, const QString &value) { m_env.insert(name, value); }
    void unsetEnv(const QString &name) { m_env.remove(name); }
    // Writes the app's settings store the way the app writes it.
    void saveSettings(const QVariantMap &values) const;
    // A copy of the binary in a fresh bin/ folder, so no installed catalog sits next to it.
    QString isolatedBinary() const;

private:
    QTemporaryDir m_root;
    QString m_program;
    QString m_cwd;
    QProcessEnvironment m_env;
};
