#pragma once

#include "canlib.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>
#include <QJsonObject>
#include <QPointer>

#include <chrono>
#include <functional>

class CanMonitorThread;
class CanProxyServer;

// valkorn-canmonitor: every read of one CAN channel as a JSON line on standard output, or,
// with --server, the channel served to CAN proxy clients over TCP. Runs while standard
// input brings a line at least every 5 s (unless --no-watchdog).
// Threads: the main thread; the reading thread hands its frames over queued.
class CanMonitorTool : public QCoreApplication
{
    Q_OBJECT

public:
    // One output of the frame lines, flushed after each write.
    struct Stream
    {
        QPointer<QIODevice> device;
        std::function<void(QIODevice *)> flush;
    };

    // start(): set up; exec() follows.
    static constexpr int Running = -1;

    CanMonitorTool(int &argc, char **argv);
    ~CanMonitorTool() override;

    // Running, or the exit code of a set-up that failed.
    int start();

    void addStream(const Stream &stream);
    void removeStream(QIODevice *device);
    canHandle canHandleInUse() const { return m_canHandle; }
    int channel() const { return m_channel; }

private:
    bool parseOptions();
    bool openStandardOutput();
    void startWatchDog();
    bool openChannel();
    void closeChannel();
    void passReadsOn();
    void reportDroppedFrames(qint64 dropped);
    // The read as its line for the streams; empty for a read they do not take.
    QByteArray frameLine(const QJsonObject &frame) const;
    void writeLines(const QByteArray &lines);

    int m_channel = 0;
    int m_port = 0;
    bool m_server = false;
    bool m_watchDogEnabled = true;
    QHostAddress m_listenAddress{QHostAddress::LocalHost};
    bool m_listenAddressGiven = false;
    std::chrono::milliseconds m_firstRequestLimit{0};
    QList<Stream> m_streams;
    QDeadlineTimer m_watchDog;
    canHandle m_canHandle = -1;
    CanMonitorThread *m_reader = nullptr;
    CanProxyServer *m_proxyServer = nullptr;
    qint64 m_droppedFrames = 0;
    QElapsedTimer m_droppedReport;
};
