// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

#include <gtest/gtest.h>

// Builds the sandbox under a temporary folder that is removed together with this object, so paths
// from it are valid only while the object lives.
CliProcess::CliProcess() : m_program(QStringLiteral(PICTAVO_CLI))
{
    // Both folders must exist before a run: a process can't start in a working directory that is
    // missing.
    QDir(m_root.path()).mkpath(QStringLiteral("work"));
    QDir(m_root.path()).mkpath(QStringLiteral("config"));
    m_cwd = workDir();
    // The caller's environment is the base, so PATH and the like still work; the lines below then
    // replace what would lead out of the sandbox.
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("PICTAVO_CATALOG"), fixturePath());
    // Never the user's real settings.
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("HOME"), m_root.path());
    // A platform plugin chosen for the test runner is not handed on to the binary.
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
}

CliRun CliProcess::run(const QStringList &args) const
{
    // The temporary pointer lives until the whole expression ends, so the process outlasts
    // finish().
    return finish(*start(args));
}

// Returns without waiting. The caller must keep the pointer until finish() is done, because
// destroying a QProcess kills a program that is still running.
std::unique_ptr<QProcess> CliProcess::start(const QStringList &args) const
{
    auto p = std::make_unique<QProcess>();
    if (m_uid) {
        const QString id = QString::number(*m_uid);
        p->setProgram(QStringLiteral("setpriv"));
        // The group id is set to the same number as the user id. The "--" ends setpriv's own
        // options, so arguments such as --style go to the program.
        p->setArguments(
            QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", m_program}
            + args);
    } else {
        p->setProgram(m_program);
        p->setArguments(args);
    }
    p->setProcessEnvironment(m_env);
    p->setWorkingDirectory(m_cwd);
    // Reading standard input meets its end at once, so a run can't hang waiting for input.
    p->setStandardInputFile(QProcess::nullDevice());
    p->start();
    return p;
}

CliRun CliProcess::finish(QProcess &p)
{
    CliRun r;
    // Allows 10 seconds to start and 60 to finish. Past that the process is killed and waited for,
    // and the result keeps its status of -1.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "pictavo-cli did not run: " << p.errorString().toStdString();
        return r;
    }
    r.out = p.readAllStandardOutput();
    // Reading a channel empties it, so the text form is decoded from the saved bytes and not read
    // a second time.
    r.rawErr = p.readAllStandardError();
    r.err = QString::fromUtf8(r.rawErr);
    // After a crash the output gathered so far is returned, but the status stays -1 since there is
    // no real exit code.
    if (p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "pictavo-cli crashed; stderr: " << r.err.toStdString();
        return r;
    }
    r.status = p.exitCode();
    return r;
}

void CliProcess::runAs(unsigned uid)
{
    m_uid = uid;
    // The sandbox is root's and owner-only; the other user must reach it (the files in it
    // keep their own permissions).
    QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFileDevice::ReadOther
                                             | QFileDevice::ExeOther);
    // The working folder needs the same rights as its parent: reaching a file takes search
    // permission on each folder along the path.
    QFile::setPermissions(workDir(), QFile::permissions(workDir()) | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther);
}

bool CliProcess::canRunAsOthers()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

QString CliProcess::fixturePath()
{
    return QStringLiteral(PICTAVO_TEST_DATA "/cli.json");
}

const Catalog &CliProcess::fixture()
{
    // Loaded on first use and shared by the tests of this process. A load failure is reported
    // once, and an empty catalog is kept from then on.
    static const Catalog catalog = [] {
        auto loaded = Catalog::load(fixturePath());
        if (auto *error = std::get_if<CatalogError>(&loaded)) {
            ADD_FAILURE() << "fixture does not load: " << error->description.toStdString();
            return Catalog();
        }
        return std::get<Catalog>(loaded);
    }();
    return catalog;
}

void CliProcess::saveSettings(const QVariantMap &values) const
{
    // This is the path below the XDG_CONFIG_HOME that the constructor set, so a later run with
    // --settings finds it there.
    QSettings store(m_root.filePath(QStringLiteral("config/Pictavo/Pictavo.conf")),
                    QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    // Puts the values on disk before a separate process reads them.
    store.sync();
}

QString CliProcess::isolatedBinary() const
{
    QDir(m_root.path()).mkpath(QStringLiteral("alone/bin"));
    const QString copy = m_root.filePath(QStringLiteral("alone/bin/pictavo-cli"));
    // The copy is made by the first call only; later calls return the same path.
    if (!QFile::exists(copy)) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(PICTAVO_CLI), copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    }
    return copy;
}

// The result refers into the shared fixture, or to a static empty icon, so it stays valid after
// the call.
const Icon &CliProcess::fixtureIcon(const QString &id)
{
    for (const Icon &icon : fixture().icons)
        if (icon.id == id)
            return icon;
    ADD_FAILURE() << "no fixture icon " << id.toStdString();
    static const Icon none;
    return none;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper and the calling
// test goes on; the bytes reach the disk when the QFile is destroyed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
