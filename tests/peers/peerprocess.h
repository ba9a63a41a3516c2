#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

// A test peer written in Python as a child process of a test: commands go to its standard
// input as JSON lines, its events come back as JSON objects, the first of them "ready".
// The waits' default limits are reached only by a fault: on a busy machine, a sanitizer
// build and the peer's Python may take seconds for a step that takes milliseconds alone.
// Threads: used from the test's thread only.
class PeerProcess
{
public:
    using Predicate = std::function<bool(const QJsonObject &event)>;

    virtual ~PeerProcess();

    void stop();

    void command(const QJsonObject &command);
    // A command that returns once the peer has handled every command before it.
    bool sync(int timeoutMs = 20000);

    // The first event not yet taken that matches, waiting up to timeoutMs; empty when none
    // came. Events before it stay available.
    QJsonObject waitFor(const Predicate &matches, int timeoutMs = 20000);
    QJsonObject waitFor(const QString &event, int timeoutMs = 20000);
    // Every event received so far; with syncBeforeReading, every event the peer wrote before
    // the call.
    QList<QJsonObject> events();
    void clearEvents();
    QString errorOutput();

protected:
    // Starts the script with the given arguments and waits for its "ready" event, which is
    // returned (empty on failure).
    QJsonObject startScript(const QString &script, const QStringList &arguments, int timeoutMs);
    void setEnvironment(const QProcessEnvironment &environment) { m_process.setProcessEnvironment(environment); }
    // For peers that answer a "ping" and report what they answer before answering it: the
    // program under test may have had the answer while the event is still in the pipe,
    // which this process reads only when its event loop turns. A sync first lets events()
    // and clearEvents() see it.
    void setSyncBeforeReading(bool on) { m_syncBeforeReading = on; }

private:
    void readLines();
    // Reads what the peer wrote; with syncBeforeReading, everything it wrote before the call.
    void catchUp();

    QProcess m_process;
    QList<QJsonObject> m_events;
    int m_taken = 0;
    int m_pings = 0;
    bool m_syncBeforeReading = false;
};
