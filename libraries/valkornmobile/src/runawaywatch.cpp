#include "runawaywatch.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bitset>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcRunaway, "valkorn.mobile.confined.runaway")

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds SampleInterval{50};
// While an engine's stretches are limited, how often it is looked at: what the interrupt comes
// late by, at most.
constexpr std::chrono::milliseconds StretchSampleInterval{10};
// Scripts that each end in time may still keep the thread most of the time (a burst of
// work every second): an engine whose scripts ran at more than this share of the last
// samples (some 10 s) is interrupted too, so that the window answers at least half the time.
constexpr int BusyWindow = 200;
constexpr int BusyShareLimit = 50; // percent
constexpr std::chrono::seconds HeapCheckInterval{2};

std::atomic<std::chrono::milliseconds::rep> s_timeLimit{RunawayWatch::TimeLimit.count()};
std::atomic<qint64> s_memoryLimit{RunawayWatch::MemoryLimit};

std::chrono::milliseconds timeLimit()
{
    return std::chrono::milliseconds{s_timeLimit.load()};
}

qint64 residentBytes()
{
    QFile statm{QStringLiteral("/proc/self/statm")};
    if (!statm.open(QFile::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(bytes >> 20);
}

struct Entry
{
    RunawayWatch *watch;
    QQmlEngine *engine;
    QV4::ExecutionEngine *v4;
    const std::atomic<quint64> *idleTurns;
    std::optional<Clock::time_point> busySince;
    Clock::time_point sampledAt;
    // The stretch its scripts hold the thread in: when one of them was first seen in it, and
    // the turns of the event loop then; none when it has no limit.
    std::chrono::milliseconds stretchLimit{0};
    // The processor time of the engine's thread, where a stretch is counted: on a machine
    // that others keep busy the thread waits for a processor, which no document is to blame
    // for.
    clockid_t threadClock = CLOCK_MONOTONIC;
    std::optional<std::chrono::nanoseconds> stretchSince;
    quint64 idleTurnsAtStretch = 0;
    quint64 idleTurnsAtStart = 0;
    qint64 residentAtStart = 0;
    // The last samples, busy or not, in a ring.
    std::bitset<BusyWindow> busySamples;
    int nextSample = 0;
    int samplesTaken = 0;
    QString overrun;
};

} // namespace

// The watch's count of idle turns, for the watching thread.
class RunawayWatchTurns
{
public:
    static const std::atomic<quint64> *of(const RunawayWatch *watch) { return &watch->m_idleTurns; }
};

namespace {

// The thread that samples every watched engine: an engine is busy while a script of it is on
// its thread's stack; one that stays busy past the limit, grows the program past the limit
// while busy, or is found busy at most samples for a while, is interrupted.
class Watchdog
{
public:
    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    ~Watchdog()
    {
        {
            std::lock_guard lock{m_mutex};
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void add(RunawayWatch *watch, QQmlEngine *engine)
    {
        std::lock_guard lock{m_mutex};
        Entry entry{watch, engine, engine->handle(), RunawayWatchTurns::of(watch)};
        // Called in the engine's thread, the one whose stretches are counted.
        if (pthread_getcpuclockid(pthread_self(), &entry.threadClock) != 0)
            entry.threadClock = CLOCK_MONOTONIC;
        m_entries.push_back(entry);
        if (!m_thread.joinable())
            m_thread = std::thread{[this] { run(); }};
        m_wake.notify_all();
    }

    void remove(RunawayWatch *watch)
    {
        std::lock_guard lock{m_mutex};
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [watch](const Entry &entry) { return entry.watch == watch; }),
                        m_entries.end());
    }

    void limitStretch(const RunawayWatch *watch, std::chrono::milliseconds limit)
    {
        std::lock_guard lock{m_mutex};
        if (const auto entry = find(watch))
            entry->stretchLimit = limit;
        m_wake.notify_all();
    }

    QString overrun(const RunawayWatch *watch)
    {
        std::lock_guard lock{m_mutex};
        const auto entry = find(watch);
        return entry ? entry->overrun : QString{};
    }

    void interrupt(const RunawayWatch *watch, const QString &overrun)
    {
        std::lock_guard lock{m_mutex};
        if (const auto entry = find(watch))
            interruptLocked(entry, overrun);
    }

private:
    Watchdog() = default;

    Entry *find(const RunawayWatch *watch)
    {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                        [watch](const Entry &candidate) { return candidate.watch == watch; });
        return entry == m_entries.end() ? nullptr : &*entry;
    }

    // The watch is still registered while the lock is held, so the queued report reaches it
    // or is dropped with it.
    void interruptLocked(Entry *entry, const QString &overrun)
    {
        if (!entry->overrun.isEmpty())
            return;
        entry->overrun = overrun;
        entry->engine->setInterrupted(true);
        // A call checks the stack before it runs, not the interruption: with no stack left,
        // a recursion that catches its own failures unwinds instead of going down again.
        __atomic_store_n(&entry->v4->jsStackLimit, entry->v4->jsStackBase, __ATOMIC_RELAXED);
        const QPointer<RunawayWatch> watch{entry->watch};
        QMetaObject::invokeMethod(
                entry->watch,
                [watch, overrun] {
                    if (watch)
                        emit watch->ranAway(overrun);
                },
                Qt::QueuedConnection);
    }

    void run()
    {
        std::unique_lock lock{m_mutex};
        while (!m_stopping) {
            if (m_entries.empty())
                m_wake.wait(lock, [this] { return m_stopping || !m_entries.empty(); });
            else
                m_wake.wait_for(lock, limitsStretches() ? StretchSampleInterval : SampleInterval);
            const auto now = Clock::now();
            for (auto &entry : m_entries) {
                sampleStretch(&entry);
                // A wake-up a little early still counts as the next sample.
                if (now - entry.sampledAt >= SampleInterval - StretchSampleInterval / 2) {
                    entry.sampledAt = now;
                    sample(&entry);
                }
            }
        }
    }

    bool limitsStretches() const
    {
        return std::any_of(m_entries.cbegin(), m_entries.cend(),
                           [](const Entry &entry) { return entry.stretchLimit.count() > 0 && entry.overrun.isEmpty(); });
    }

    // One binding's change may set off the next and so on, each a short script with the
    // program's own work between them: the thread is held from the first script seen until
    // the event loop turns again, not only while a sample falls into a script. The stretch
    // counts the processor time the thread spends in it.
    void sampleStretch(Entry *entry)
    {
        if (entry->stretchLimit.count() <= 0 || !entry->overrun.isEmpty())
            return;
        const bool busy = __atomic_load_n(&entry->v4->currentStackFrame, __ATOMIC_RELAXED);
        const auto idleTurns = entry->idleTurns->load(std::memory_order_relaxed);
        if (entry->stretchSince && idleTurns != entry->idleTurnsAtStretch)
            entry->stretchSince.reset();
        if (!busy)
            return;
        timespec time{};
        if (clock_gettime(entry->threadClock, &time) != 0)
            return;
        const auto spent = std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
        if (!entry->stretchSince) {
            entry->stretchSince = spent;
            entry->idleTurnsAtStretch = idleTurns;
            return;
        }
        if (spent - *entry->stretchSince > entry->stretchLimit) {
            interruptLocked(entry, QStringLiteral("held the program for more than %1 s at a stretch")
                                           .arg(std::chrono::duration<double>(entry->stretchLimit).count()));
        }
    }

    void sample(Entry *entry)
    {
        if (!entry->overrun.isEmpty())
            return;
        // Written by the engine's thread as its scripts come and go; read here only to see
        // whether one is running.
        const bool busy = __atomic_load_n(&entry->v4->currentStackFrame, __ATOMIC_RELAXED);
        if (keptBusy(entry, busy)) {
            interruptLocked(entry, QStringLiteral("kept the program busy for more than %1 % of %2 s")
                                           .arg(BusyShareLimit)
                                           .arg(BusyWindow * SampleInterval.count() / 1000));
            return;
        }
        if (!busy) {
            entry->busySince.reset();
            return;
        }
        // A timer or a signal may run one short script after another: the samples can fall
        // into a script each time while the thread goes back to its event loop between them.
        const auto now = Clock::now();
        const auto idleTurns = entry->idleTurns->load(std::memory_order_relaxed);
        if (!entry->busySince || idleTurns != entry->idleTurnsAtStart) {
            entry->busySince = now;
            entry->idleTurnsAtStart = idleTurns;
            entry->residentAtStart = residentBytes();
            return;
        }
        if (now - *entry->busySince > timeLimit()) {
            interruptLocked(entry, QStringLiteral("ran for more than %1 s").arg(std::chrono::duration<double>(timeLimit()).count()));
        } else if (residentBytes() - entry->residentAtStart > s_memoryLimit) {
            interruptLocked(entry, QStringLiteral("grew the program by more than %1").arg(megabytes(s_memoryLimit)));
        }
    }

    // Records the sample; true once the ring is full and more than the limit of it was busy.
    static bool keptBusy(Entry *entry, bool busy)
    {
        entry->busySamples[entry->nextSample] = busy;
        entry->nextSample = (entry->nextSample + 1) % BusyWindow;
        entry->samplesTaken = std::min(entry->samplesTaken + 1, BusyWindow);
        return entry->samplesTaken == BusyWindow
               && int(entry->busySamples.count()) * 100 > BusyWindow * BusyShareLimit;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Entry> m_entries;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

RunawayWatch::RunawayWatch(QQmlEngine *engine, QObject *parent)
    : QObject{parent}
    , m_engine{engine}
{
    // A turn of the event loop while a script of the engine runs (a nested loop that a call
    // of it started) does not count: the script is still the same one.
    if (const auto dispatcher = QAbstractEventDispatcher::instance(thread())) {
        const auto v4 = engine->handle();
        const auto turn = [this, v4] {
            if (!v4->currentStackFrame)
                m_idleTurns.fetch_add(1, std::memory_order_relaxed);
        };
        // A turn that may wait, and one that looks at what is there without waiting.
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, turn, Qt::DirectConnection);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, turn, Qt::DirectConnection);
    }
    Watchdog::instance().add(this, engine);
    // Scripts that a timer or a signal runs may each end in time and still pile up.
    m_heapTimer.setInterval(HeapCheckInterval);
    connect(&m_heapTimer, &QTimer::timeout, this, &RunawayWatch::checkHeap);
    m_heapTimer.start();
}

RunawayWatch::~RunawayWatch()
{
    Watchdog::instance().remove(this);
}

QString RunawayWatch::overrun() const
{
    return Watchdog::instance().overrun(this);
}

void RunawayWatch::limitStretch(std::chrono::milliseconds limit)
{
    Watchdog::instance().limitStretch(this, limit);
}

bool RunawayWatch::checkHeap()
{
    if (!overrun().isEmpty())
        return true;
    const auto heap = [this] {
        const auto memory = m_engine->handle()->memoryManager;
        return qint64(memory->getUsedMem() + memory->getLargeItemsMem());
    };
    if (heap() <= s_memoryLimit)
        return false;
    // Garbage counts until it is collected.
    m_engine->collectGarbage();
    if (heap() <= s_memoryLimit)
        return false;
    qCDebug(lcRunaway, "A confined engine holds %lld bytes", heap());
    Watchdog::instance().interrupt(this, QStringLiteral("held more than %1").arg(megabytes(s_memoryLimit)));
    return true;
}

void RunawayWatch::setLimits(std::chrono::milliseconds time, qint64 memory)
{
    s_timeLimit = time.count();
    s_memoryLimit = memory;
}

} // namespace ValkornMobile
