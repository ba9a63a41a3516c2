#include "runclock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

#include <sched.h>

// The run clock of the tests' upper bounds, on one processor shared with busy threads, as
// a window test's timer shares a loaded machine with its render threads.
class RunClockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void leavesOutOnlyTheTimedThreadsWait_data();
    void leavesOutOnlyTheTimedThreadsWait();
};

namespace {

constexpr qint64 TimedMs = 3000;
// The bound a test would hold the timed wait to: a slow timer of 3 s against a delay of 2 s.
constexpr qint64 BoundMs = 2000;
constexpr int BusyCount = 4;

// Threads that compute until they are stopped, and what they waited for a processor.
class BusyThreads
{
public:
    explicit BusyThreads(int count)
    {
        std::atomic<int> started{0};
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this, &started] {
                m_ids[started++] = gettid();
                volatile quint64 sum = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    sum = sum + 1;
            });
        }
        while (started.load() < count)
            std::this_thread::yield();
        m_count = count;
    }

    ~BusyThreads()
    {
        m_stop = true;
        for (auto &thread : m_threads)
            thread.join();
    }

    // Nanoseconds each thread has waited for a processor so far.
    std::vector<qint64> queuedNs() const
    {
        std::vector<qint64> queued;
        for (int i = 0; i < m_count; ++i)
            queued.push_back(RunClock::queuedNs(m_ids[i]).value_or(0));
        return queued;
    }

private:
    std::atomic<bool> m_stop{false};
    pid_t m_ids[16] = {};
    int m_count = 0;
    std::vector<std::thread> m_threads;
};

} // namespace

void RunClockTest::initTestCase()
{
    QVERIFY2(RunClock::queuedNs(gettid()).has_value(), "the kernel keeps no run-queue figures (schedstat) for a thread");
    // One processor: the threads created from here on share the one this one runs on.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
}

void RunClockTest::leavesOutOnlyTheTimedThreadsWait_data()
{
    QTest::addColumn<bool>("computes");
    // Asleep (a timer's wait), the timed thread hardly queues: the whole wait counts, while
    // the busy threads beside it queue for most of it.
    QTest::newRow("slow timer beside busy threads") << false;
    // Computing, it queues behind them for most of the time: the machine's share is left out.
    QTest::newRow("work held back by busy threads") << true;
}

void RunClockTest::leavesOutOnlyTheTimedThreadsWait()
{
    QFETCH(bool, computes);
    BusyThreads busy{BusyCount};
    const auto busyBefore = busy.queuedNs();
    // The wall clock starts first and is read last, so that it spans the run clock's time.
    QElapsedTimer wall;
    wall.start();
    RunClock clock;
    clock.start();
    if (computes) {
        volatile quint64 sum = 0;
        while (wall.elapsed() < TimedMs)
            sum = sum + 1;
    } else {
        QEventLoop loop;
        QTimer::singleShot(int(TimedMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const auto measured = clock.elapsed();
    const auto passed = wall.elapsed();
    const auto busyAfter = busy.queuedNs();

    // The busy threads did queue: a clock that left out their wait would have read far less.
    qint64 longestBusyWaitMs = 0;
    for (int i = 0; i < BusyCount; ++i)
        longestBusyWaitMs = std::max(longestBusyWaitMs, (busyAfter.at(i) - busyBefore.at(i)) / 1000000);
    QVERIFY2(passed - longestBusyWaitMs < BoundMs,
             qPrintable(QStringLiteral("the busy threads waited only %1 ms of %2 ms").arg(longestBusyWaitMs).arg(passed)));

    const auto message = QStringLiteral("%1 ms on the run clock, %2 ms passed").arg(measured).arg(passed);
    QVERIFY2(measured <= passed, qPrintable(message));
    if (computes)
        QVERIFY2(measured < BoundMs, qPrintable(message));
    else
        QVERIFY2(measured >= BoundMs, qPrintable(message));
}

QTEST_GUILESS_MAIN(RunClockTest)

#include "tst_runclock.moc"
