/*
 * Runs the proxy client script and has it call methods or send raw text by JSON commands, while
 * the server's answers come back inside "line" events.
 */
#include "canproxypeerprocess.h"

#include <QJsonDocument>

QJsonObject CanProxyPeerProcess::start(quint16 port, int timeoutMs)
{
    return startScript(QStringLiteral(CANPROXYPEER_SCRIPT), {QStringLiteral("--port"), QString::number(port)},
                       timeoutMs);
}

void CanProxyPeerProcess::call(int serial, const QString &method, const QJsonObject &arguments)
{
    command({{QStringLiteral("cmd"), QStringLiteral("call")},
             {QStringLiteral("serial"), serial},
             {QStringLiteral("method"), method},
             {QStringLiteral("arguments"), arguments}});
}

void CanProxyPeerProcess::send(const QByteArray &text)
{
    command({{QStringLiteral("cmd"), QStringLiteral("send")}, {QStringLiteral("text"), QString::fromUtf8(text)}});
}

QJsonObject CanProxyPeerProcess::nextLine(int timeoutMs)
{
    const QJsonObject event = waitFor(QStringLiteral("line"), timeoutMs);
    // The server's line is a string within the event, so it is parsed a second time; text that
    // isn't a JSON object gives an empty result, just like a timeout.
    return QJsonDocument::fromJson(event.value(QLatin1String("line")).toString().toUtf8()).object();
}
