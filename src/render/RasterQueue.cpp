// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/RasterQueue.h"

#include "render/Renderer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

RasterQueue::RasterQueue(int threads, QObject *parent) : QObject(parent)
{
    // One core stays free for the main thread (and the scene graph's render thread).
    m_pool.setMaxThreadCount(threads > 0 ? threads : qMax(1, QThread::idealThreadCount() - 1));
}

RasterQueue::~RasterQueue()
{
    // Jobs not started yet are dropped; running ones finish before the members go.
    m_pool.clear();
    m_pool.waitForDone();
}

RasterQueue &RasterQueue::instance()
{
    static QPointer<RasterQueue> queue;
    if (!queue) {
        QCoreApplication *app = QCoreApplication::instance();
        queue = new RasterQueue(0, app);
        // Workers must not be drawing while the application takes down fonts and platform.
        if (app)
            connect(app, &QCoreApplication::aboutToQuit, queue, [q = queue.data()] {
                q->m_pool.clear();
                q->m_pool.waitForDone();
            });
    }
    return *queue;
}

RasterQueue::Ticket RasterQueue::request(const QString &svg, int pixels, QObject *receiver,
                                         Done done)
{
    if (svg.isEmpty() || pixels <= 0)
        return 0;
    const bool wasIdle = idle();
    const Ticket ticket = ++m_next;
    ImageCache::Key key{svg, pixels};
    m_waiters.insert(ticket, Waiter{key, receiver, receiver != nullptr, std::move(done)});
    auto it = m_jobs.find(key);
    if (it != m_jobs.end()) {
        // Already queued or drawing: wait for that one.
        it->tickets.append(ticket);
        it->wanted->fetch_add(1, std::memory_order_acq_rel);
    } else {
        Job job{std::make_shared<std::atomic<int>>(1), {ticket}};
        start(key, job.wanted);
        m_jobs.insert(key, std::move(job));
    }
    if (wasIdle)
        Q_EMIT idleChanged();
    return ticket;
}

void RasterQueue::cancel(Ticket ticket)
{
    auto waiter = m_waiters.find(ticket);
    if (waiter == m_waiters.end())
        return;
    auto job = m_jobs.find(waiter->key);
    m_waiters.erase(waiter);
    if (job == m_jobs.end())
        return;
    job->tickets.removeOne(ticket);
    // The job itself stays until its worker reports, so the same text is never drawn twice
    // at once; with nobody left wanting it, the worker skips it.
    job->wanted->fetch_sub(1, std::memory_order_acq_rel);
}

void RasterQueue::start(const ImageCache::Key &key, const std::shared_ptr<std::atomic<int>> &wanted)
{
    m_pool.start([this, key, wanted] {
        if (wanted->load(std::memory_order_acquire) <= 0) {
            post(Result{key, {}, true});
            return;
        }
        // Pure: its own QSvgRenderer and painter on an image only this job sees.
        post(Result{key, Renderer::rasterise(key.svg, key.pixels), false});
    });
}

void RasterQueue::post(Result result)
{
    bool wake = false;
    {
        QMutexLocker lock(&m_doneLock);
        m_done.append(std::move(result));
        wake = !m_wakePosted;
        m_wakePosted = true;
    }
    // One event per batch: a burst of finished cells is handed over in one go.
    if (wake)
        QMetaObject::invokeMethod(this, &RasterQueue::deliver, Qt::QueuedConnection);
}

void RasterQueue::deliver()
{
    QList<Result> batch;
    {
        QMutexLocker lock(&m_doneLock);
        batch.swap(m_done);
        m_wakePosted = false;
    }
    if (batch.isEmpty())
        return;
    ImageCache &cache = ImageCache::instance();
    for (Result &result : batch) {
        auto job = m_jobs.find(result.key);
        if (job == m_jobs.end())
            continue;
        if (result.skipped) {
            // Asked for again after the worker had looked: draw it after all.
            if (job->wanted->load(std::memory_order_acquire) > 0)
                start(result.key, job->wanted);
            else
                m_jobs.erase(job);
            continue;
        }
        ++m_drawn;
        cache.insert(result.key.svg, result.key.pixels, result.image); // a null image is not kept
        const QList<Ticket> tickets = std::move(job->tickets);
        m_jobs.erase(job);
        // Callbacks may request or cancel again: no iterator is held across them.
        for (const Ticket ticket : tickets) {
            auto it = m_waiters.find(ticket);
            if (it == m_waiters.end())
                continue;
            Waiter waiter = std::move(*it);
            m_waiters.erase(it);
            if (waiter.guarded && !waiter.receiver)
                continue;
            if (waiter.done)
                waiter.done(result.image);
        }
    }
    if (idle())
        Q_EMIT idleChanged();
}

bool RasterQueue::waitForIdle(int msecs)
{
    if (idle())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &RasterQueue::idleChanged, &loop, [this, &loop] {
        if (idle())
            loop.quit();
    });
    timer.start(msecs);
    loop.exec();
    return idle();
}
