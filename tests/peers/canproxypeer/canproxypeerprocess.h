#pragma once

#include "peerprocess.h"

// The Python CAN proxy client as a child process of a test (see canproxypeer.py).
// Threads: used from the test's thread only.
class CanProxyPeerProcess : public PeerProcess
{
public:
    // Connects to the proxy server at 127.0.0.1:port; the "ready" event, empty on failure.
    QJsonObject start(quint16 port, int timeoutMs = 30000);

    void call(int serial, const QString &method, const QJsonObject &arguments);
    void send(const QByteArray &text);
    // The next line the server sent, parsed; empty when none came in time.
    QJsonObject nextLine(int timeoutMs = 20000);
};
