// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/BatchExport.h"

#include "util/AtomicFile.h"
#include "util/SystemPath.h"

#include <QDir>
#include <QHash>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a set of icons as files into one folder on a thread pool, asking first when names are
// already there. start() filters the icons, plans the names and probes the folder; it then calls
// run(), or waits for answer() to do so. run() turns the plan into jobs and finish() sums up their
// outcomes in one message. Entry k of m_plan and entry k of the outcomes belong together
// throughout. The workers get copies and report only through their own outcome, while the members
// are used from the object's own thread.
constexpr int progressDelayMs = 500;

QString files(qsizetype n)
{
    // English words one file apart from several; the catalogues have their own forms for both.
    return n == 1 ? BatchExport::tr("%n file", nullptr, int(n))
                  : BatchExport::tr("%n files", nullptr, int(n));
}

// A root folder already ends in a slash: "/" and "a.svg" give "/a.svg", not "//a.svg".
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Covers both control ranges and DEL: 0x1F and 0x9F count, the space 0x20 and 0xA0 do not.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

} // namespace

BatchExport::BatchExport(QObject *parent) : QObject(parent)
{
    // One thread fewer than the machine suggests, but at least one: 8 gives 7, and 1 still gives
    // 1.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(progressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        // A batch that ends within the delay never shows progress, which spares a quick export a
        // flicker.
        if (m_running && !m_progressShown) {
            m_progressShown = true;
            Q_EMIT progressChanged();
        }
    });
}

BatchExport::~BatchExport()
{
    // The files in flight finish; no file is left half-written, and nobody hears of it.
    if (m_watcher) {
        // Cut off first, so that no signal of the watcher can call finish() while the object is
        // going away.
        m_watcher->disconnect(this);
        m_watcher->cancel();
        m_watcher->waitForFinished();
    }
}

QString BatchExport::question() const
{
    if (!m_asking)
        return {};
    const int n = int(m_existing.size());
    return n == 1 ? tr("Replace %n file?", nullptr, n) : tr("Replace %n files?", nullptr, n);
}

// Returns the reason a name is refused, or nothing when it is fit. The reason is shown to the user
// as it stands.
std::optional<QString> BatchExport::unfitName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return tr("it is not a file name");
    // One entry of the folder, so no pattern or icon name reaches outside it.
    if (name.contains(u'/'))
        return tr("the name holds a slash");
    // isControl() would catch NUL too; testing it first gives the more exact reason.
    if (name.contains(QChar(0)))
        return tr("the name holds a NUL character");
    for (const QChar c : name)
        if (isControl(c))
            return tr("the name holds a control character");
    return std::nullopt;
}

QString BatchExport::displayFolder(const QString &folder)
{
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(folder);
    if (clean == home)
        return QStringLiteral("~");
    // The slash after the home path keeps a sibling out: with home /home/user, /home/user/Icons
    // becomes ~/Icons, but /home/user2 stays whole.
    if (!home.isEmpty() && home != u"/" && clean.startsWith(home + u'/'))
        return u'~' + clean.mid(home.size());
    return clean;
}

// Gives one entry per stem, in the same order, in two passes: the first counts who wants each
// plain name, the second numbers the shared ones. Stems a, a and a-1 with svg: a-1.svg is wanted
// once and is taken, so the first a skips it and becomes a-2.svg, the second becomes a-3.svg, and
// the third keeps a-1.svg.
std::vector<BatchExport::Planned> BatchExport::plan(const QStringList &stems, const QString &ext)
{
    std::vector<Planned> out(size_t(stems.size()));
    QHash<QString, int> uses; // plain name -> how many icons want it
    for (qsizetype i = 0; i < stems.size(); ++i) {
        Planned &p = out[size_t(i)];
        p.icon = i;
        p.name = stems[i] + u'.' + ext;
        if (const std::optional<QString> unfit = unfitName(p.name))
            p.refused = *unfit;
        else
            ++uses[p.name];
    }
    // A shared name is numbered on every icon that wants it, never taking a name another
    // icon has by itself or one given out already.
    QSet<QString> taken;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() == 1)
            taken.insert(it.key());
    QHash<QString, int> next;
    for (qsizetype i = 0; i < stems.size(); ++i) {
        Planned &p = out[size_t(i)];
        // A refused name was never counted, so its count is 0, not 1; without the first test it
        // would be numbered like a shared one.
        if (!p.refused.isEmpty() || uses.value(p.name) == 1)
            continue;
        // The counter belongs to the plain name, so the next icon goes on from the last number
        // tried.
        int &n = next[p.name];
        QString numbered;
        do
            numbered = stems[i] + u'-' + QString::number(++n) + u'.' + ext;
        while (taken.contains(numbered));
        taken.insert(numbered);
        p.name = numbered;
    }
    return out;
}

void BatchExport::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

void BatchExport::start(Request request)
{
    if (m_running || m_asking)
        return;
    m_request = std::move(request);
    m_where = displayFolder(m_request.folder);
    // Icons without a drawing in this style and size are left out, as the single actions do.
    QList<Icon> drawn;
    drawn.reserve(m_request.icons.size());
    for (const Icon &icon : std::as_const(m_request.icons))
        if (icon.svg(m_request.settings.style, m_request.settings.size))
            drawn.append(icon);
    // The filtered list replaces the request's own before anything is planned, because
    // Planned::icon is a position in it.
    m_request.icons = std::move(drawn);
    if (m_request.icons.isEmpty())
        return;

    QStringList stems;
    stems.reserve(m_request.icons.size());
    for (const Icon &icon : std::as_const(m_request.icons))
        stems.append(IconStyling::fileName(m_request.pattern, icon.name, m_request.settings.style));
    const QString ext = CodeFormats::ext(m_request.format);
    m_plan = plan(stems, ext);

    // A folder nobody may write into: said at once, nothing tried.
    const QByteArray native = SystemPath::encode(m_request.folder);
    // The checks below work relative to this one descriptor, so they all look at the same folder
    // even if its path is renamed meanwhile.
    const int dir = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        //: %1: the folder; %2: why.
        Q_EMIT finished(tr("Could not export to %1: %2").arg(m_where, qt_error_string(errno)),
                        true);
        return;
    }
    // Making an entry in a folder needs both write and search permission; AT_EACCESS tests them
    // for the effective user, the one the writes run as.
    if (::faccessat(dir, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        ::close(dir);
        Q_EMIT finished(
            tr("Could not export to %1: %2").arg(m_where, tr("the folder is not writable")), true);
        return;
    }
    m_existing.clear();
    m_existingSet.clear();
    for (const Planned &p : m_plan) {
        if (!p.refused.isEmpty())
            continue;
        struct stat st {};
        // Links are not followed, so a link whose target is missing still counts as a name in use.
        if (::fstatat(dir, SystemPath::encode(p.name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            m_existing.append(p.name);
            m_existingSet.insert(p.name);
        }
    }
    ::close(dir);

    if (m_existing.isEmpty()) {
        run(false);
        return;
    }
    // The plan and the request stay as they are until answer(); start() refuses a new request in
    // the meantime.
    m_asking = true;
    Q_EMIT questionChanged();
}

void BatchExport::answer(const QString &choice)
{
    if (!m_asking)
        return;
    // Cleared before the signal, so a handler that reads question() finds it empty.
    m_asking = false;
    Q_EMIT questionChanged();
    if (choice == u"replace")
        run(true);
    else if (choice == u"skip")
        run(false);
    // "cancel": nothing is written.
}

// An open question is answered with "cancel". During a run, jobs not yet begun are dropped, those
// under way complete, and finish() still reports what was written.
void BatchExport::cancel()
{
    if (m_asking) {
        answer(QStringLiteral("cancel"));
        return;
    }
    if (m_watcher)
        m_watcher->cancel();
}

void BatchExport::run(bool replaceExisting)
{
    // Shared with the workers and sized once for the whole plan, so the slots never move while
    // jobs write to them.
    auto outcomes = std::make_shared<std::vector<Outcome>>(m_plan.size());
    m_outcomes = outcomes;
    // What the workers read: copies, so nothing here is shared with the main thread.
    struct Job {
        QString path;
        Icon icon;
        QString component;
        AtomicFile::Taken taken;
        qsizetype slot;
    };
    // One export is one set of components: no two share a name.
    QStringList names;
    // The names follow the filtered icons one to one, so components[p.icon] belongs to the same
    // icon.
    for (const Icon &icon : m_request.icons)
        names.append(icon.name);
    const QStringList components = CodeFormats::uniqueComponentNames(names);
    auto jobs = std::make_shared<std::vector<Job>>();
    for (size_t k = 0; k < m_plan.size(); ++k) {
        const Planned &p = m_plan[k];
        if (!p.refused.isEmpty())
            continue;
        const bool exists = m_existingSet.contains(p.name);
        if (exists && !replaceExisting) {
            (*outcomes)[k].kept = true;
            continue;
        }
        // Only the names the person agreed to replace are replaced; one that turns up
        // meanwhile is kept.
        jobs->push_back(
            {joined(m_request.folder, p.name), m_request.icons[p.icon], components[p.icon],
             exists ? AtomicFile::Taken::replace : AtomicFile::Taken::keep, qsizetype(k)});
    }

    m_done = 0;
    m_total = int(jobs->size());
    m_progressShown = false;
    Q_EMIT progressChanged();
    setRunning(true);
    // With every name refused or kept there is no future to signal the end, so finish() is called
    // directly and runs without a watcher.
    if (jobs->empty()) {
        finish();
        return;
    }

    const StyleSettings settings = m_request.settings;
    const CodeFormat format = m_request.format;
    m_watcher = std::make_unique<QFutureWatcher<void>>();
    connect(m_watcher.get(), &QFutureWatcher<void>::progressValueChanged, this, [this](int value) {
        if (value == m_done)
            return;
        m_done = value;
        Q_EMIT progressChanged();
    });
    // Connected before setFuture(), so that even a batch that ends at once reaches finish().
    connect(m_watcher.get(), &QFutureWatcher<void>::finished, this, &BatchExport::finish);
    // Each job writes only its own slot of `outcomes`.
    m_watcher->setFuture(
        QtConcurrent::map(&m_pool, *jobs, [jobs, outcomes, settings, format](const Job &job) {
            // The body never uses the captured jobs: the capture keeps alive the vector that map()
            // walks through by reference.
            Outcome &o = (*outcomes)[size_t(job.slot)];
            const std::optional<QString> svg = IconStyling::styledSVG(job.icon, settings);
            if (!svg) {
                o.failure = tr("no drawing");
                return;
            }
            const QByteArray bytes = CodeFormats::code(format, job.icon.name, *svg, settings,
                                                       job.component)
                                         .text.toUtf8();
            if (const auto failure = AtomicFile::place(job.path, bytes, job.taken)) {
                // The name appeared after the folder was probed; the file there is left alone and
                // counted as kept, not as a problem.
                if (failure->taken)
                    o.kept = true;
                else
                    o.failure = failure->message;
                return;
            }
            o.written = true;
        }));
    m_progressDelay.start();
}

void BatchExport::finish()
{
    // Read before the watcher is let go below, since the answer is lost with it.
    const bool cancelled = m_watcher && m_watcher->isCanceled();
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher.release()->deleteLater(); // this may run inside its own signal
    }
    m_progressDelay.stop();

    qsizetype written = 0;
    qsizetype kept = 0;
    QStringList writtenIds;
    QStringList problems;
    QSet<QString> reasons;
    for (size_t k = 0; k < m_plan.size(); ++k) {
        const Planned &p = m_plan[k];
        // A job dropped by a cancel leaves its outcome untouched: it matches no branch below and
        // counts only in the planned total.
        const Outcome &o = (*m_outcomes)[k];
        if (!p.refused.isEmpty()) {
            problems.append(p.name + QStringLiteral(" (") + p.refused + u')');
            reasons.insert(p.refused);
        } else if (o.written) {
            ++written;
            writtenIds.append(m_request.icons[p.icon].id);
        } else if (o.kept) {
            ++kept;
        } else if (!o.failure.isEmpty()) {
            problems.append(p.name + QStringLiteral(" (") + o.failure + u')');
            reasons.insert(o.failure);
        }
    }
    const qsizetype planned = qsizetype(m_plan.size());

    // One reason shared by a batch that wrote and kept nothing is told once for the folder.
    // Otherwise the counts are given: of 10 planned, 7 written, 2 kept and 1 failed reads
    // "Exported 7 of 10 files", then the 2 kept, then the failed name with its reason.
    QString message;
    if (cancelled) {
        //: %1: how many files, "3 files"; %2: the folder.
        message = tr("Export cancelled: %1 written to %2").arg(files(written), m_where);
    } else if (written == 0 && kept == 0 && reasons.size() == 1) {
        message = tr("Could not export to %1: %2").arg(m_where, *reasons.cbegin());
    } else {
        //: %1: how many files, "3 files"; %2: the folder.
        message = problems.isEmpty() && kept == 0
                      ? tr("Exported %1 to %2").arg(files(written), m_where)
                      //: %1: a number; %2: how many files, "3 files"; %3: the folder.
                      : tr("Exported %1 of %2 to %3")
                            .arg(QString::number(written), files(planned), m_where);
        if (kept > 0)
            message += tr(", kept %n that existed", nullptr, int(kept));
        if (!problems.isEmpty()) {
            const QString first = problems.first();
            //: The first file that was not written, then how many more: "a.svg (…) and 2 more".
            message +=
                tr(". Not written: %1")
                    .arg(problems.size() > 1
                             ? tr("%1 and %n more", nullptr, int(problems.size() - 1)).arg(first)
                             : first);
        }
    }
    m_outcomes.reset();
    m_progressShown = false;
    Q_EMIT progressChanged();
    // Done before the signals below, so a handler of theirs can start the next export; start()
    // does nothing while m_running is set.
    setRunning(false);
    if (!writtenIds.isEmpty())
        Q_EMIT exported(writtenIds);
    Q_EMIT finished(message, !problems.isEmpty() || cancelled);
}
