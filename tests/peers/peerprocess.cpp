/*
 * Talks with the child over its pipes: command() writes one JSON line, readLines() appends what
 * came back to m_events, and waitFor() searches that list, reading on until a match, the deadline
 * or the child's end. m_taken splits the list: events that waitFor() has returned stand before it,
 * the others behind it. startScript() has to come first, as the waits give up when no process
 * runs.
 */
#include "peerprocess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

PeerProcess::~PeerProcess()
{
    stop();
}

QJsonObject PeerProcess::startScript(const QString &script, const QStringList &arguments, int timeoutMs)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(QStringList{QStringLiteral("-u"), script} + arguments);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return {};
    return waitFor(QStringLiteral("ready"), timeoutMs);
}

void PeerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void PeerProcess::command(const QJsonObject &command)
{
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(5000);
}

bool PeerProcess::sync(int timeoutMs)
{
    // A fresh id for each ping keeps a late "pong" of a sync that timed out from answering this
    // one.
    const int id = ++m_pings;
    command({{QStringLiteral("cmd"), QStringLiteral("ping")}, {QStringLiteral("id"), id}});
    return !waitFor([id](const QJsonObject &event) {
                return event.value(QLatin1String("event")) == QLatin1String("pong")
                       && event.value(QLatin1String("id")).toInt() == id;
            }, timeoutMs).isEmpty();
}

void PeerProcess::readLines()
{
    while (m_process.canReadLine()) {
        const QJsonObject event = QJsonDocument::fromJson(m_process.readLine()).object();
        if (!event.isEmpty())
            m_events.append(event);
    }
}

QJsonObject PeerProcess::waitFor(const Predicate &matches, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readLines();
        for (int i = m_taken; i < m_events.size(); ++i) {
            if (matches(m_events.at(i))) {
                // The event moves to the end of the taken part, the rest keep their order: taking
                // C from A, B, C gives C, A, B with m_taken 1.
                const QJsonObject event = m_events.takeAt(i);
                m_events.insert(m_taken++, event);
                return event;
            }
        }
        // Checked after the search, so events already received are found even with a limit of 0.
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return {};
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

QJsonObject PeerProcess::waitFor(const QString &event, int timeoutMs)
{
    return waitFor([event](const QJsonObject &candidate) {
        return candidate.value(QLatin1String("event")).toString() == event;
    }, timeoutMs);
}

void PeerProcess::catchUp()
{
    if (m_syncBeforeReading && m_process.state() == QProcess::Running)
        sync();
    readLines();
}

QList<QJsonObject> PeerProcess::events()
{
    catchUp();
    return m_events;
}

void PeerProcess::clearEvents()
{
    catchUp();
    m_events.clear();
    m_taken = 0;
}

QString PeerProcess::errorOutput()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
