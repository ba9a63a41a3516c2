#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

// The simulated control unit as a child process of a test: commands go to its standard
// input as JSON lines, its events come back as JSON objects.
// Threads: used from the test's thread only.
class SimEcuProcess
{
public:
    using Predicate = std::function<bool(const QJsonObject &event)>;

    ~SimEcuProcess();

    // Starts the unit with the given arguments (for example {"--can", "3", "--canlib",
    // path}) and waits for its "ready" event, which is returned (empty on failure).
    QJsonObject start(const QStringList &arguments, int timeoutMs = 10000);
    void stop();

    void command(const QJsonObject &command);
    // A command that returns once the unit has handled every command before it.
    bool sync(int timeoutMs = 5000);

    // The first event not yet taken that matches, waiting up to timeoutMs; empty when none
    // came. Events before it stay available.
    QJsonObject waitFor(const Predicate &matches, int timeoutMs = 5000);
    QJsonObject waitFor(const QString &event, int timeoutMs = 5000);
    // Every event received so far.
    QList<QJsonObject> events();
    void clearEvents();
    QString errorOutput();

    static QString script();

private:
    void readLines();

    QProcess m_process;
    QList<QJsonObject> m_events;
    int m_taken = 0;
    int m_pings = 0;
};
