// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "render/ImageCache.h"
#include "render/RasterQueue.h"
#include "render/Renderer.h"

#include <QCoreApplication>
#include <QImage>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The application object comes from RasterTest.cpp's environment.

namespace {

// A different drawing for every call, so neither the cache nor an earlier job answers.
QString freshSvg()
{
    static int n = 0;
    ++n;
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
               "viewBox=\"0 0 24 24\"><path fill=\"#%1\" d=\"M4 4 L20 4 L20 20 Z\"/></svg>")
        .arg(n % 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

struct Delivery {
    QImage image;
    QThread *thread = nullptr;
};

// Keeps the queue's only worker busy until released, so requests pile up unstarted.
class Gate {
public:
    explicit Gate(RasterQueue &queue)
    {
        queue.threadPool().start([this] {
            m_started.release();
            m_open.acquire();
        });
        m_started.acquire();
    }
    ~Gate() { open(); }
    void open()
    {
        if (!m_opened)
            m_open.release();
        m_opened = true;
    }

private:
    QSemaphore m_started;
    QSemaphore m_open;
    bool m_opened = false;
};

class RasterQueueTest : public ::testing::Test {
protected:
    RasterQueue queue{1};

    RasterQueue::Ticket ask(const QString &svg, int pixels, std::vector<Delivery> &out,
                            QObject *receiver = nullptr)
    {
        return queue.request(svg, pixels, receiver, [&out](const QImage &image) {
            out.push_back({image, QThread::currentThread()});
        });
    }
};

TEST_F(RasterQueueTest, DeliversTheDrawnBitmapOnTheOwnersThreadAndCachesIt)
{
    const QString svg = freshSvg();
    std::vector<Delivery> got;
    EXPECT_NE(ask(svg, 40, got), 0u);
    EXPECT_FALSE(queue.idle());
    EXPECT_TRUE(got.empty()); // never synchronously
    ASSERT_TRUE(queue.waitForIdle());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(got[0].image, Renderer::rasterise(svg, 40)); // the same pixels as the direct path
    const QImage cached = ImageCache::instance().find(svg, 40);
    ASSERT_FALSE(cached.isNull());
    EXPECT_EQ(cached.cacheKey(), got[0].image.cacheKey());
    EXPECT_EQ(queue.drawnCount(), 1u);
}

TEST_F(RasterQueueTest, IdenticalRequestsInFlightAreDrawnOnce)
{
    const QString svg = freshSvg();
    std::vector<Delivery> got;
    Gate gate(queue);
    for (int i = 0; i < 5; ++i)
        ask(svg, 32, got);
    ask(svg, 64, got); // another size is another bitmap
    EXPECT_EQ(queue.jobCount(), 2);
    gate.open();
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_EQ(queue.drawnCount(), 2u);
    ASSERT_EQ(got.size(), 6u);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(got[i].image.cacheKey(), got[0].image.cacheKey());
    EXPECT_EQ(got[5].image.width(), 64);
}

TEST_F(RasterQueueTest, CancelledBeforeAWorkerGetsToItIsNotDrawn)
{
    std::vector<Delivery> got;
    Gate gate(queue);
    const QString svg = freshSvg();
    const RasterQueue::Ticket a = ask(svg, 24, got);
    const RasterQueue::Ticket b = ask(svg, 24, got);
    queue.cancel(a);
    queue.cancel(b);
    queue.cancel(b);     // twice: ignored
    queue.cancel(12345); // unknown: ignored
    gate.open();
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(queue.drawnCount(), 0u);
    EXPECT_TRUE(ImageCache::instance().find(svg, 24).isNull());
}

// The cell's look changed back before the worker started: the job is drawn after all, once,
// and only the live request hears of it.
TEST_F(RasterQueueTest, AskedAgainAfterCancelIsDrawnForTheNewRequestOnly)
{
    std::vector<Delivery> first, second;
    Gate gate(queue);
    const QString svg = freshSvg();
    queue.cancel(ask(svg, 24, first));
    ask(svg, 24, second);
    gate.open();
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].image.isNull());
    EXPECT_EQ(queue.drawnCount(), 1u);
}

// A cancel that the worker has already seen (skipped) and a new request after it.
TEST_F(RasterQueueTest, RequestAfterASkippedJobIsDrawn)
{
    const QString svg = freshSvg();
    std::vector<Delivery> got;
    {
        Gate gate(queue);
        queue.cancel(ask(svg, 24, got));
    }
    // The worker may or may not have reported the skip yet: both must end in one drawing.
    ask(svg, 24, got);
    ASSERT_TRUE(queue.waitForIdle());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].image.isNull());
    EXPECT_EQ(queue.drawnCount(), 1u);
}

TEST_F(RasterQueueTest, DestroyedReceiverIsNotCalled)
{
    const QString svg = freshSvg();
    bool called = false;
    auto receiver = std::make_unique<QObject>();
    QObject *raw = receiver.get();
    {
        Gate gate(queue);
        queue.request(svg, 24, raw, [&called, raw](const QImage &) {
            called = true;
            raw->setObjectName(QStringLiteral("touched")); // use after free under ASan
        });
        receiver.reset();
    }
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_FALSE(called);
    // The drawing was wanted when it started; it is kept for the next cell that asks.
    EXPECT_FALSE(ImageCache::instance().find(svg, 24).isNull());
}

TEST_F(RasterQueueTest, UndecodableTextGivesANullImageAndIsNotCached)
{
    const QString bad = QStringLiteral("not an svg %1").arg(freshSvg().size());
    for (int round = 1; round <= 2; ++round) {
        std::vector<Delivery> got;
        ask(bad, 24, got);
        ASSERT_TRUE(queue.waitForIdle());
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].image.isNull());
        EXPECT_EQ(queue.drawnCount(), quint64(round)); // tried again, never answered from the cache
    }
    std::vector<Delivery> none;
    EXPECT_EQ(ask(QString(), 24, none), 0u);
    EXPECT_EQ(ask(freshSvg(), 0, none), 0u);
    EXPECT_TRUE(queue.idle());
}

// A callback that cancels another waiter of the same bitmap and asks for a new one.
TEST_F(RasterQueueTest, CallbacksMayCancelAndRequest)
{
    const QString svg = freshSvg();
    const QString next = freshSvg();
    std::vector<Delivery> got, later;
    RasterQueue::Ticket second = 0;
    Gate gate(queue);
    queue.request(svg, 24, nullptr, [&](const QImage &image) {
        got.push_back({image, QThread::currentThread()});
        queue.cancel(second);
        ask(next, 24, later);
    });
    second = ask(svg, 24, got);
    gate.open();
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_EQ(got.size(), 1u);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FALSE(later[0].image.isNull());
}

TEST(RasterQueueLifetime, DestroyedWithJobsInFlightCallsNobody)
{
    bool called = false;
    {
        RasterQueue queue(2);
        for (int i = 0; i < 50; ++i)
            queue.request(freshSvg(), 96, nullptr, [&called](const QImage &) { called = true; });
    }
    QCoreApplication::processEvents(); // a delivery posted before the end must not arrive
    EXPECT_FALSE(called);
}

TEST(RasterQueueLifetime, IdleFollowsTheJobs)
{
    RasterQueue queue(1);
    int changes = 0;
    QObject::connect(&queue, &RasterQueue::idleChanged, [&changes] { ++changes; });
    EXPECT_TRUE(queue.idle());
    queue.request(freshSvg(), 24, nullptr, [](const QImage &) {});
    EXPECT_FALSE(queue.idle());
    ASSERT_TRUE(queue.waitForIdle());
    EXPECT_TRUE(queue.idle());
    EXPECT_EQ(changes, 2);
}

} // namespace
