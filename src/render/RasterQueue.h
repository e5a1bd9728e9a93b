// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "render/ImageCache.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Draws SVG text into bitmaps on worker threads for the grid, so a setting change or a scroll
// never waits for QtSvg on the main thread. Everything but the drawing itself happens on the
// thread that owns the queue (the main thread): requests, the image cache, delivery. A bitmap
// wanted by several requesters is drawn once; a job nobody wants any more by the time a worker
// gets to it is skipped. Results are put in the image cache and handed to each requester still
// waiting for that exact text and size, through the event loop, never from a worker.
class RasterQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool idle READ idle NOTIFY idleChanged)

public:
    using Ticket = quint64;
    using Done = std::function<void(const QImage &)>;

    // threads <= 0: one less than the machine's cores, at least one.
    explicit RasterQueue(int threads = 0, QObject *parent = nullptr);
    ~RasterQueue() override;

    // The process-wide queue, owned by the application object.
    static RasterQueue &instance();

    // Asks for the bitmap of `svg` at pixels x pixels. `done` runs later on this queue's
    // thread with the bitmap (null when the text does not decode), unless the ticket is
    // cancelled or `receiver` is destroyed first. The caller looks in the cache first: a
    // request always goes through a worker. Returns 0 (and never calls `done`) for no input.
    Ticket request(const QString &svg, int pixels, QObject *receiver, Done done);
    // Forgets a request; `done` will not run. Unknown or finished tickets are ignored.
    void cancel(Ticket ticket);

    // No job queued, running or waiting for delivery.
    bool idle() const { return m_jobs.isEmpty(); }
    // Jobs not yet delivered (each distinct text and size counts once).
    int jobCount() const { return int(m_jobs.size()); }
    // Bitmaps drawn by workers since the queue was made (skipped jobs not counted).
    quint64 drawnCount() const { return m_drawn; }
    // Serves the event loop until idle or `msecs` have passed; true when idle. For tests,
    // benchmarks and anything that needs the finished grid now.
    bool waitForIdle(int msecs = 30000);
    // The workers; tests occupy them to hold jobs back.
    QThreadPool &threadPool() { return m_pool; }

Q_SIGNALS:
    void idleChanged();

private:
    struct Waiter {
        ImageCache::Key key;
        QPointer<QObject> receiver;
        bool guarded = false; // had a receiver: a null pointer now means it was destroyed
        Done done;
    };
    struct Job {
        // How many requesters still want it; read by the worker before it draws.
        std::shared_ptr<std::atomic<int>> wanted;
        QList<Ticket> tickets;
    };
    struct Result {
        ImageCache::Key key;
        QImage image;
        bool skipped = false;
    };

    void start(const ImageCache::Key &key, const std::shared_ptr<std::atomic<int>> &wanted);
    // Worker side: queues a result and wakes the owner's thread once per batch.
    void post(Result result);
    // Owner side: cache and hand over every finished result.
    void deliver();

    QThreadPool m_pool;
    QHash<ImageCache::Key, Job> m_jobs;
    QHash<Ticket, Waiter> m_waiters;
    Ticket m_next = 0;
    quint64 m_drawn = 0;

    QMutex m_doneLock;
    QList<Result> m_done;      // guarded by m_doneLock
    bool m_wakePosted = false; // guarded by m_doneLock
};
