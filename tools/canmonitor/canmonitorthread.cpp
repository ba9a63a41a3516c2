#include "canmonitorthread.h"

CanMonitorThread::CanMonitorThread(canHandle handle, QObject *parent)
    : QThread{parent}
    , m_canHandle{handle}
{
    setObjectName(QStringLiteral("canmonitor"));
}

CanMonitorThread::~CanMonitorThread()
{
    requestInterruption();
    wait();
}

QString CanMonitorThread::dataText(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' '));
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
        QJsonObject frame{{QStringLiteral("status"), status}};
        if (status == canOK) {
            const QByteArray data(buffer, int(qMin<unsigned int>(length, sizeof buffer)));
            frame.insert(QStringLiteral("deviceTimeUs"), qint64(time) * m_timerResolution);
            frame.insert(QStringLiteral("message"), QJsonObject{{QStringLiteral("data"), dataText(data)},
                                                                {QStringLiteral("flag"), qint64(flags)},
                                                                {QStringLiteral("id"), qint64(id)}});
        } else {
            unsigned int now = 0;
            if (kvReadTimer(m_canHandle, &now) == canOK)
                frame.insert(QStringLiteral("deviceTimeUs"), qint64(now) * m_timerResolution);
        }
        emit frameRead(frame);
    }
}
