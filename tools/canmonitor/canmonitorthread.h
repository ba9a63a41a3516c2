#pragma once

#include "canlib.h"

#include <QJsonObject>
#include <QThread>

// Reads one CAN handle without end and hands every read, frame or not, on as a frame line:
// {"deviceTimeUs", "message": {"data", "flag", "id"}, "status"}.
// Threads: runs in its own thread; frameRead reaches the main thread queued.
class CanMonitorThread : public QThread
{
    Q_OBJECT

public:
    explicit CanMonitorThread(canHandle handle, QObject *parent = nullptr);
    ~CanMonitorThread() override;

    // The payload as the frame line shows it: lower-case pairs separated by one blank.
    static QString dataText(const QByteArray &data);

signals:
    void frameRead(const QJsonObject &frame);

protected:
    void run() override;

private:
    canHandle m_canHandle;
    // Library time stamps are in units of this many microseconds (see the timer scale).
    const int m_timerResolution = 100;
    const unsigned long m_canReadPollingTimeout = 5;
};
