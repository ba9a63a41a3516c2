#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <chrono>
#include <optional>

class CanMonitorTool;
class QTcpServer;
class QTcpSocket;

// The CAN proxy server of valkorn-canmonitor: CANlib calls of proxy clients, one JSON
// object per line, carried out on the tool's channel and answered to the caller; every
// client is also one of the tool's streams and gets every frame read.
// Threads: the main thread, like the tool.
class CanProxyServer : public QObject
{
    Q_OBJECT

public:
    // A client asks for no more channel data than this.
    static constexpr int MaxChannelDataLength = 1024;
    // The largest identifier of a CAN frame (29 bits): a larger one would lose its upper
    // bits on the bus and become another frame.
    static constexpr qint64 MaxCanIdentifier = 0x1FFFFFFF;
    // A client whose line never ends is dropped rather than buffered for ever.
    static constexpr qint64 MaxLineBytes = 64 * 1024;
    // A client that stops reading is dropped once this much waits for it (about ten seconds
    // of a loaded bus), rather than buffered for ever. Answers and frames count alike: a
    // client that sends requests and never reads their answers is dropped the same way.
    static constexpr qint64 MaxPendingBytes = 1024 * 1024;
    // What the system holds for a client beyond that; fixed, so that a slow client shows.
    static constexpr int SocketSendBufferBytes = 64 * 1024;
    static constexpr int MaxClients = 16;
    // A client sends its first request as it connects (the proxy client connects for that
    // very call); one that has sent no whole line by then only holds a place.
    static constexpr std::chrono::milliseconds DefaultFirstRequestLimit{30000};

    CanProxyServer(CanMonitorTool *tool, QObject *parent = nullptr);

    // At the loopback address (QHostAddress::LocalHost) the server listens on the IPv6
    // loopback as well, where the system has one.
    bool listen(const QHostAddress &address, quint16 port);
    void setFirstRequestLimit(std::chrono::milliseconds limit) { m_firstRequestLimit = limit; }

    // The answer R of {"response": R} for one call; none for a call whose serial is no
    // whole number in the range of int. An argument that is no whole number in its range
    // is refused with the status canERR_PARAM, and nothing is done.
    std::optional<QJsonObject> execute(const QJsonObject &call) const;

private:
    // A server listening at the address, or null with the reason in error.
    QTcpServer *openServer(const QHostAddress &address, quint16 port, QString *error);
    void acceptClients(QTcpServer *server);
    void readRequests(QTcpSocket *socket);
    void dropClient(QTcpSocket *socket);
    void dropLongLine(QTcpSocket *socket);
    void dropSilentClient(QTcpSocket *socket);
    // After every write to a client: false when more than MaxPendingBytes waited for it,
    // and it was dropped.
    bool keepsUp(QTcpSocket *socket);

    CanMonitorTool *m_tool;
    QList<QTcpServer *> m_servers;
    int m_clients = 0;
    std::chrono::milliseconds m_firstRequestLimit = DefaultFirstRequestLimit;
};
