#pragma once

#include <QElapsedTimer>
#include <QFile>

#include <optional>

#include <unistd.h>

// A clock for the upper bounds of a test (a dialog's delay, how soon a closing ends a tool):
// the time passed since it started, less the time the thread that started it waited for a
// processor meanwhile (/proc/self/task/<tid>/schedstat). A loaded machine that holds that
// thread back is not the program being slow; what the thread did, or waited for besides a
// processor, still counts. Only that thread's own wait is left out: other threads (busy
// ones beside it above all) wait far longer on a loaded machine, and their wait would hide
// a slow timer of the timed thread. The lower bounds of a test need no such clock: a loaded
// machine only makes them later.
class RunClock
{
public:
    // What the machine may still add to a time on this clock: the frames that the animation
    // clock of a window waits for come from the render thread, whose own waits are not left
    // out. Well below any delay a test bounds, so a doubled delay never passes.
    static constexpr qint64 MachineSlackMs = 1500;

    // Times the calling thread.
    void start()
    {
        m_thread = gettid();
        m_clock.start();
        m_queued = queuedNs(m_thread);
    }

    qint64 elapsed() const
    {
        const auto now = queuedNs(m_thread);
        if (!m_queued || !now)
            return m_clock.elapsed();
        return m_clock.elapsed() - (*now - *m_queued) / 1000000;
    }

    // Nanoseconds the thread has waited on a run queue: the second field of its schedstat
    // (time on a processor, time waiting for one, time slices); none where the kernel keeps
    // no such figures or the thread has ended.
    static std::optional<qint64> queuedNs(pid_t thread)
    {
        QFile stat{QStringLiteral("/proc/self/task/%1/schedstat").arg(thread)};
        if (!stat.open(QIODevice::ReadOnly))
            return std::nullopt;
        const auto fields = stat.readAll().split(' ');
        if (fields.size() < 2)
            return std::nullopt;
        bool read = false;
        const auto queued = fields.at(1).toLongLong(&read);
        return read ? std::optional<qint64>{queued} : std::nullopt;
    }

private:
    QElapsedTimer m_clock;
    pid_t m_thread = 0;
    std::optional<qint64> m_queued;
};
