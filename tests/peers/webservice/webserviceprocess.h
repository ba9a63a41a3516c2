#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <functional>

// The stand-in for the maker's web service as a child process of a test: commands go to
// its standard input as JSON lines, its events (one per request received) come back as JSON
// objects. It serves https on 127.0.0.1 with the loopback certificate, which the test
// trusts through caCertificate().
// Threads: used from the test's thread only.
class WebServiceProcess
{
public:
    using Predicate = std::function<bool(const QJsonObject &event)>;

    ~WebServiceProcess();

    // Starts the service and waits for its "ready" event; false on failure.
    bool start(const QStringList &arguments = {}, int timeoutMs = 10000);
    void stop();
    int port() const { return m_port; }
    // The address of the XML services ("https://127.0.0.1:<port>/rest/").
    QUrl baseUrl() const;

    void command(const QJsonObject &command);
    // A command that returns once the service has handled every command before it.
    bool sync(int timeoutMs = 5000);

    // The first event not yet taken that matches, waiting up to timeoutMs; empty when none
    // came. Events before it stay available.
    QJsonObject waitFor(const Predicate &matches, int timeoutMs = 5000);
    QJsonObject waitFor(const QString &event, int timeoutMs = 5000);
    // Every "request" event received so far.
    QList<QJsonObject> requests();
    void clearEvents();
    QString errorOutput();

    static QString script();
    static QString caCertificate();
    static QString privateKey();

private:
    void readLines();

    QProcess m_process;
    QList<QJsonObject> m_events;
    int m_taken = 0;
    int m_pings = 0;
    int m_port = 0;
};
