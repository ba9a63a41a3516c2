#include "simecuprocess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

SimEcuProcess::~SimEcuProcess()
{
    stop();
}

QString SimEcuProcess::script()
{
    return QStringLiteral(SIMECU_SCRIPT);
}

QJsonObject SimEcuProcess::start(const QStringList &arguments, int timeoutMs)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(QStringList{QStringLiteral("-u"), script()} + arguments);
#ifdef SIMECU_SANITIZER_RUNTIME
    // In the sanitizer build our CAN library needs the sanitizer runtime, which Python
    // lacks: it has to be loaded before anything else. Python's own memory at exit is not
    // ours to report.
    if (arguments.contains(QLatin1String("--canlib"))) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIMECU_SANITIZER_RUNTIME));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        m_process.setProcessEnvironment(environment);
    }
#endif
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return {};
    return waitFor(QStringLiteral("ready"), timeoutMs);
}

void SimEcuProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void SimEcuProcess::command(const QJsonObject &command)
{
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(5000);
}

bool SimEcuProcess::sync(int timeoutMs)
{
    const int id = ++m_pings;
    command({{QStringLiteral("cmd"), QStringLiteral("ping")}, {QStringLiteral("id"), id}});
    return !waitFor([id](const QJsonObject &event) {
                return event.value(QLatin1String("event")) == QLatin1String("pong")
                       && event.value(QLatin1String("id")).toInt() == id;
            }, timeoutMs).isEmpty();
}

void SimEcuProcess::readLines()
{
    while (m_process.canReadLine()) {
        const QJsonObject event = QJsonDocument::fromJson(m_process.readLine()).object();
        if (!event.isEmpty())
            m_events.append(event);
    }
}

QJsonObject SimEcuProcess::waitFor(const Predicate &matches, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readLines();
        for (int i = m_taken; i < m_events.size(); ++i) {
            if (matches(m_events.at(i))) {
                const QJsonObject event = m_events.takeAt(i);
                m_events.insert(m_taken++, event);
                return event;
            }
        }
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return {};
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

QJsonObject SimEcuProcess::waitFor(const QString &event, int timeoutMs)
{
    return waitFor([event](const QJsonObject &candidate) {
        return candidate.value(QLatin1String("event")).toString() == event;
    }, timeoutMs);
}

QList<QJsonObject> SimEcuProcess::events()
{
    readLines();
    return m_events;
}

void SimEcuProcess::clearEvents()
{
    readLines();
    m_events.clear();
    m_taken = 0;
}

QString SimEcuProcess::errorOutput()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
