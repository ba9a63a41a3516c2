#include "webserviceprocess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

WebServiceProcess::~WebServiceProcess()
{
    stop();
}

QString WebServiceProcess::script()
{
    return QStringLiteral(WEBSERVICE_SCRIPT);
}

QString WebServiceProcess::caCertificate()
{
    return QStringLiteral(WEBSERVICE_CERTIFICATE);
}

QString WebServiceProcess::privateKey()
{
    return QStringLiteral(WEBSERVICE_KEY);
}

bool WebServiceProcess::start(const QStringList &arguments, int timeoutMs)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(QStringList{QStringLiteral("-u"), script(), QStringLiteral("--cert"), caCertificate(),
                                       QStringLiteral("--key"), privateKey()}
                           + arguments);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    m_port = waitFor(QStringLiteral("ready"), timeoutMs).value(QLatin1String("port")).toInt();
    return m_port != 0;
}

void WebServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QUrl WebServiceProcess::baseUrl() const
{
    return QUrl{QStringLiteral("https://127.0.0.1:%1/rest/").arg(m_port)};
}

void WebServiceProcess::command(const QJsonObject &command)
{
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(5000);
}

bool WebServiceProcess::sync(int timeoutMs)
{
    const int id = ++m_pings;
    command({{QStringLiteral("cmd"), QStringLiteral("ping")}, {QStringLiteral("id"), id}});
    return !waitFor([id](const QJsonObject &event) {
                return event.value(QLatin1String("event")) == QLatin1String("pong")
                       && event.value(QLatin1String("id")).toInt() == id;
            }, timeoutMs).isEmpty();
}

void WebServiceProcess::readLines()
{
    while (m_process.canReadLine()) {
        const QJsonObject event = QJsonDocument::fromJson(m_process.readLine()).object();
        if (!event.isEmpty())
            m_events.append(event);
    }
}

QJsonObject WebServiceProcess::waitFor(const Predicate &matches, int timeoutMs)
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

QJsonObject WebServiceProcess::waitFor(const QString &event, int timeoutMs)
{
    return waitFor([event](const QJsonObject &candidate) {
        return candidate.value(QLatin1String("event")).toString() == event;
    }, timeoutMs);
}

QList<QJsonObject> WebServiceProcess::requests()
{
    readLines();
    QList<QJsonObject> requests;
    for (const auto &event : qAsConst(m_events)) {
        if (event.value(QLatin1String("event")) == QLatin1String("request"))
            requests.append(event);
    }
    return requests;
}

void WebServiceProcess::clearEvents()
{
    readLines();
    m_events.clear();
    m_taken = 0;
}

QString WebServiceProcess::errorOutput()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
