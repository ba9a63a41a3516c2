#pragma once

#include "peerprocess.h"

#include <QUrl>

// The stand-in for the maker's web service as a child process of a test; its events are one
// per request received. It serves https on 127.0.0.1 with the loopback certificate, which
// the test trusts through caCertificate(). A request is reported before it is answered, and
// events() and clearEvents() take in every request reported so far.
// Threads: used from the test's thread only.
class WebServiceProcess : public PeerProcess
{
public:
    WebServiceProcess() { setSyncBeforeReading(true); }

    // Starts the service and waits for its "ready" event; false on failure.
    bool start(const QStringList &arguments = {}, int timeoutMs = 30000);
    int port() const { return m_port; }
    // The address of the XML services ("https://127.0.0.1:<port>/rest/").
    QUrl baseUrl() const;

    // Every "request" event received so far.
    QList<QJsonObject> requests();

    static QString script();
    static QString caCertificate();
    static QString privateKey();

private:
    int m_port = 0;
};
