#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <algorithm>

// A clock for the upper bounds of a test (a dialog's delay, how soon a closing ends a tool):
// the time passed since it started, less the longest time any thread of this process waited
// for a processor meanwhile (/proc/self/task/*/schedstat). A loaded machine that holds the
// program's threads back is not the program being slow; what the threads did, or waited for
// besides a processor, still counts. The lower bounds of a test need no such clock: a
// loaded machine only makes them later.
class RunClock
{
public:
    void start()
    {
        m_clock.start();
        m_queued = queuedByThread();
    }

    qint64 elapsed() const
    {
        const auto now = queuedByThread();
        qint64 longest = 0;
        for (auto thread = now.cbegin(); thread != now.cend(); ++thread)
            longest = std::max(longest, thread.value() - m_queued.value(thread.key(), 0));
        return m_clock.elapsed() - longest / 1000000;
    }

private:
    // Nanoseconds each thread of the process has waited on a run queue: the second field of
    // its schedstat (time on a processor, time waiting for one, time slices).
    static QHash<QString, qint64> queuedByThread()
    {
        QHash<QString, qint64> queued;
        const auto threads = QDir{QStringLiteral("/proc/self/task")}.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const auto &thread : threads) {
            QFile stat{QStringLiteral("/proc/self/task/%1/schedstat").arg(thread)};
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const auto fields = stat.readAll().split(' ');
            if (fields.size() >= 2)
                queued.insert(thread, fields.at(1).toLongLong());
        }
        return queued;
    }

    QElapsedTimer m_clock;
    QHash<QString, qint64> m_queued;
};
