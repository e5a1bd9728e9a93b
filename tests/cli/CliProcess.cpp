#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

CliProcess::CliProcess() : m_program(QStringLiteral(PICTAVO_CLI))
{
    QDir(m_root.path()).mkpath(QStringLiteral("work"));
    QDir(m_root.path()).mkpath(QStringLiteral("config"));
    m_cwd = workDir();
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("PICTAVO_CATALOG"), fixturePath());
    // Never the user's real settings.
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("HOME"), m_root.path());
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
}

CliRun CliProcess::run(const QStringList &args) const
{
    QProcess p;
    p.setProgram(m_program);
    p.setArguments(args);
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(m_cwd);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    CliRun r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "pictavo-cli did not run: " << p.errorString().toStdString();
        return r;
    }
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "pictavo-cli crashed; stderr: " << r.err.toStdString();
        return r;
    }
    r.status = p.exitCode();
    return r;
}

QString CliProcess::fixturePath()
{
    return QStringLiteral(PICTAVO_TEST_DATA "/cli.json");
}

const Catalog &CliProcess::fixture()
{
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
    QSettings store(m_root.filePath(QStringLiteral("config/Pictavo/Pictavo.conf")), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
}

QString CliProcess::isolatedBinary() const
{
    QDir(m_root.path()).mkpath(QStringLiteral("alone/bin"));
    const QString copy = m_root.filePath(QStringLiteral("alone/bin/pictavo-cli"));
    if (!QFile::exists(copy)) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(PICTAVO_CLI), copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    }
    return copy;
}
