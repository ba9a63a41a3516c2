#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>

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
    // A client whose line never ends is dropped rather than buffered for ever.
    static constexpr qint64 MaxLineBytes = 64 * 1024;

    CanProxyServer(CanMonitorTool *tool, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);

    // The answer R of {"response": R} for one call.
    QJsonObject execute(const QJsonObject &call) const;

private:
    void acceptClients();
    void readRequests(QTcpSocket *socket);
    void dropClient(QTcpSocket *socket);

    CanMonitorTool *m_tool;
    QTcpServer *m_server;
};
