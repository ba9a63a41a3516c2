#pragma once

#include "canlib.h"

#include <QAtomicInteger>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QThread>

// Reads one CAN handle without end and hands every read, frame or not, on as a frame line:
// {"deviceTimeUs", "message": {"data", "flag", "id"}, "status"}.
// A virtual channel has no bus speed, so frames may come faster than the main thread passes
// them on: at most MaxWaitingReads wait for it; the frames beyond are dropped and counted,
// and the next frame handed over carries canMSGERR_OVERRUN, as a driver marks the frame
// after its own receive buffer overflowed.
// Threads: runs in its own thread; readsWaiting reaches the main thread queued, which takes
// the reads with takeReads.
class CanMonitorThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int MaxWaitingReads = 4096;

    explicit CanMonitorThread(canHandle handle, QObject *parent = nullptr);
    ~CanMonitorThread() override;

    // The payload as the frame line shows it: lower-case pairs separated by one blank.
    static QString dataText(const QByteArray &data);

    // Every read waiting, oldest first.
    QList<QJsonObject> takeReads();
    // The frames dropped since the last call.
    qint64 takeDroppedFrames();

signals:
    // Reads wait where none waited before.
    void readsWaiting();

protected:
    void run() override;

private:
    QJsonObject frameLine(canStatus status, long id, const QByteArray &data, unsigned int flags,
                          unsigned long time) const;

    canHandle m_canHandle;
    // Library time stamps are in units of this many microseconds (see the timer scale).
    const int m_timerResolution = 100;
    const unsigned long m_canReadPollingTimeout = 5;

    QMutex m_waitingMutex;
    QList<QJsonObject> m_waiting;
    bool m_overrun = false;
    QAtomicInteger<qint64> m_droppedFrames = 0;
};
