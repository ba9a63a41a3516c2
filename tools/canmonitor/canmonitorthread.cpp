/*
 * Polls a CAN handle in a worker thread and queues each result under m_waitingMutex for the main
 * thread. Only a read that finds the queue empty raises readsWaiting, so the receiver must empty
 * it with takeReads to be signalled again. The object has to be destroyed before its handle is
 * closed, since run keeps reading from it.
 */
#include "canmonitorthread.h"

#include <QMutexLocker>

CanMonitorThread::CanMonitorThread(canHandle handle, QObject *parent)
    : QThread{parent}
    , m_canHandle{handle}
{
    setObjectName(QStringLiteral("canmonitor"));
}

CanMonitorThread::~CanMonitorThread()
{
    // run sees the request once its current read returns, at most about 5 ms later without a
    // frame; a QThread destroyed while still running aborts the program.
    requestInterruption();
    wait();
}

QString CanMonitorThread::dataText(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' '));
}

QList<QJsonObject> CanMonitorThread::takeReads()
{
    QMutexLocker locker{&m_waitingMutex};
    return std::exchange(m_waiting, {});
}

qint64 CanMonitorThread::takeDroppedFrames()
{
    return m_droppedFrames.fetchAndStoreRelaxed(0);
}

void CanMonitorThread::run()
{
    // Larger than any frame the library can hand over.
    char buffer[64];
    while (!isInterruptionRequested()) {
        long id = 0;
        unsigned int length = 0;
        unsigned int flags = 0;
        unsigned long time = 0;
        const canStatus status = canReadWait(m_canHandle, &id, buffer, &length, &flags, &time,
                                             m_canReadPollingTimeout);
        QMutexLocker locker{&m_waitingMutex};
        // With the queue full, a poll that brought no frame is discarded uncounted.
        if (m_waiting.size() >= MaxWaitingReads) {
            if (status == canOK) {
                m_droppedFrames.fetchAndAddRelaxed(1);
                m_overrun = true;
            }
            continue;
        }
        if (status == canOK && m_overrun) {
            flags |= canMSGERR_OVERRUN;
            m_overrun = false;
        }
        // The JSON is built unlocked so that takeReads need not wait for it. The main thread may
        // empty the queue meanwhile, hence the test for emptiness after relocking.
        locker.unlock();
        const QByteArray data(buffer, status == canOK ? int(qMin<unsigned int>(length, sizeof buffer)) : 0);
        const QJsonObject frame = frameLine(status, id, data, flags, time);
        locker.relock();
        const bool first = m_waiting.isEmpty();
        m_waiting.append(frame);
        locker.unlock();
        if (first)
            emit readsWaiting();
    }
}

QJsonObject CanMonitorThread::frameLine(canStatus status, long id, const QByteArray &data, unsigned int flags,
                                        unsigned long time) const
{
    QJsonObject frame{{QStringLiteral("status"), status}};
    if (status == canOK) {
        frame.insert(QStringLiteral("deviceTimeUs"), qint64(time) * m_timerResolution);
        frame.insert(QStringLiteral("message"), QJsonObject{{QStringLiteral("data"), dataText(data)},
                                                            {QStringLiteral("flag"), qint64(flags)},
                                                            {QStringLiteral("id"), qint64(id)}});
        return frame;
    }
    // Without a frame there is no time stamp: the device clock's present time stands in, or the
    // key is left out.
    unsigned int now = 0;
    if (kvReadTimer(m_canHandle, &now) == canOK)
        frame.insert(QStringLiteral("deviceTimeUs"), qint64(now) * m_timerResolution);
    return frame;
}
