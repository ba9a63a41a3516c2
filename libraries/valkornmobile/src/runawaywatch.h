#pragma once

#include "valkornmobile_global.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>

class QQmlEngine;

namespace ValkornMobile {

// Interrupts the scripts of a confined engine that run away: that keep the engine's thread
// for longer than a real document ever does, one script or one after another for most of a
// while, or grow the program or the engine's heap by more than one ever needs. Once
// interrupted, the engine runs no script again; its owner hears of it and drops what the
// engine holds. One thread watches every such engine.
// Threads: the watch lives in the engine's thread; the watching thread only reads whether
// a script runs and interrupts the engine.
class VALKORNMOBILE_EXPORT RunawayWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds TimeLimit{1000};
    static constexpr qint64 MemoryLimit = qint64{256} << 20;
    // The longest the scripts of a document that runs in the window's thread may keep that
    // thread from its event loop in one stretch, counted from the first of its scripts in
    // the stretch to the latest, with the program's own work between them; counted in the
    // processor time of that thread, which other work on the machine does not lengthen.
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build of the tests runs the engine's own work several times slower: the
    // creation of an ordinary model alone passed half a second of processor time there.
    static constexpr std::chrono::milliseconds StretchLimit{2500};
#else
    static constexpr std::chrono::milliseconds StretchLimit{500};
#endif

    explicit RunawayWatch(QQmlEngine *engine, QObject *parent = nullptr);
    ~RunawayWatch() override;

    // What the engine's scripts overran ("ran for more than 1 s"), empty while they did not.
    QString overrun() const;
    // Interrupts the engine once its scripts hold the thread for longer than `limit` without
    // the event loop turning in between: each script may be short (one binding after another
    // that the last one's change set off).
    void limitStretch(std::chrono::milliseconds limit);

    // Looks at the heap the engine's scripts hold; true, and an overrun, when it passes the limit.
    bool checkHeap();

    // The limits of every watch, for tests that need other ones than TimeLimit and MemoryLimit.
    static void setLimits(std::chrono::milliseconds time, qint64 memory);

signals:
    // The watch has interrupted the engine; delivered in the engine's thread.
    void ranAway(const QString &overrun);

private:
    friend class RunawayWatchTurns;

    QQmlEngine *m_engine;
    QTimer m_heapTimer;
    // Counts the turns of the engine thread's event loop that found no script of the engine
    // running: two samples that see a script with a turn between them saw two scripts.
    std::atomic<quint64> m_idleTurns{0};
};

} // namespace ValkornMobile
