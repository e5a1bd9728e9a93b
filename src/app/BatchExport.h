// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "catalog/Icon.h"
#include "render/CodeFormat.h"
#include "render/IconStyling.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

// Writes many icons into one folder, one file each, off the main thread: the names planned
// first (the file-name pattern and the format's extension; two icons of one name both get a
// number, a name that is not one file name is refused), existing names asked about once
// ("Replace 3 files?": replace, skip, cancel), then every file written atomically by the
// thread pool. Cancelling stops before the next file, so only complete files are left. The
// progress shows once a run has taken half a second.
class BatchExport : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY progressChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    // "Replace 3 files?" while the question is up, else "".
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)
    // The names that exist already, in export order, and the folder as the toast says it.
    Q_PROPERTY(QStringList existing READ existing NOTIFY questionChanged)
    Q_PROPERTY(QString where READ where NOTIFY questionChanged)

public:
    struct Request {
        QString folder;
        QList<Icon> icons; // in the order they are written and numbered
        StyleSettings settings;
        CodeFormat format = CodeFormat::Svg;
        QString pattern; // the file-name pattern
    };

    // One icon's file: its name in the folder, or why none is written.
    struct Planned {
        qsizetype icon = -1; // index into the request's icons
        QString name;
        QString refused; // empty: written under `name`
    };

    explicit BatchExport(QObject *parent = nullptr);
    ~BatchExport() override;

    bool running() const { return m_running; }
    bool progressShown() const { return m_progressShown; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    QString question() const;
    QStringList existing() const { return m_existing; }
    QString where() const { return m_where; }

    // Plans the files, asks about existing names when there are any, then writes. Ignored
    // while a run or its question is under way.
    void start(Request request);
    // The answer to the question: "replace", "skip" or "cancel".
    Q_INVOKABLE void answer(const QString &choice);
    // Stops the run before its next file.
    Q_INVOKABLE void cancel();
    // How long a run goes before its progress shows (half a second).
    void setProgressDelay(int ms) { m_progressDelay.setInterval(ms); }

    // The file names for these stems (pattern results, in order) and extension: a stem that
    // several icons share gets "-1", "-2", … on each of them (the first numbers no other file
    // has); a name that is not one plain file name is refused with the reason.
    static std::vector<Planned> plan(const QStringList &stems, const QString &ext);
    // Why `name` cannot be written as one entry of a folder, or nothing when it can.
    static std::optional<QString> unfitName(const QString &name);
    // The folder as a person reads it: the home folder as "~".
    static QString displayFolder(const QString &folder);

Q_SIGNALS:
    void runningChanged();
    void progressChanged();
    void questionChanged();
    // What came of a run, for the toast; `problem` when something was not written.
    void finished(const QString &message, bool problem);
    // The ids of the icons whose files were written, in export order; just before `finished`.
    void exported(const QStringList &iconIds);

private:
    struct Outcome {
        bool written = false;
        bool kept = false; // skipped: the name existed
        QString failure;
    };
    void run(bool replaceExisting);
    void finish();
    void setRunning(bool running);

    Request m_request;
    std::vector<Planned> m_plan;
    QSet<QString> m_existingSet;
    QStringList m_existing;
    QString m_where;
    bool m_asking = false;
    bool m_running = false;
    bool m_progressShown = false;
    int m_done = 0;
    int m_total = 0;
    std::shared_ptr<std::vector<Outcome>> m_outcomes;
    std::unique_ptr<QFutureWatcher<void>> m_watcher;
    QTimer m_progressDelay;
    // The writers: one core fewer than the machine has, so the window keeps one.
    QThreadPool m_pool;
};
