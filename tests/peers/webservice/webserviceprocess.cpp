/*
 * Starts the script with its certificate and key ahead of the caller's arguments and keeps the
 * reported port, which baseUrl() needs, so start() comes first.
 */
#include "webserviceprocess.h"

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
    const QStringList tls{QStringLiteral("--cert"), caCertificate(), QStringLiteral("--key"), privateKey()};
    // A failed start gives an empty event, whose missing "port" reads as 0, so 0 serves as the
    // mark of failure.
    m_port = startScript(script(), tls + arguments, timeoutMs).value(QLatin1String("port")).toInt();
    return m_port != 0;
}

QUrl WebServiceProcess::baseUrl() const
{
    return QUrl{QStringLiteral("https://127.0.0.1:%1/rest/").arg(m_port)};
}

QList<QJsonObject> WebServiceProcess::requests()
{
    QList<QJsonObject> requests;
    for (const auto &event : events()) {
        if (event.value(QLatin1String("event")) == QLatin1String("request"))
            requests.append(event);
    }
    return requests;
}
