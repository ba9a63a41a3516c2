#include "canproxyserver.h"

#include "canlib.h"
#include "canmonitortool.h"
#include "jsonparsing.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

Q_LOGGING_CATEGORY(lcServer, "valkorn.can.monitor.server", QtInfoMsg)

QString socketName(const QTcpSocket *socket)
{
    const QString host = socket->peerName();
    return host.isEmpty() ? socket->peerAddress().toString() : host;
}

} // namespace

CanProxyServer::CanProxyServer(CanMonitorTool *tool, QObject *parent)
    : QObject{parent}
    , m_tool{tool}
{
}

bool CanProxyServer::listen(const QHostAddress &address, quint16 port)
{
    QString error;
    const auto server = openServer(address, port, &error);
    if (!server) {
        qCWarning(lcServer, "Could not listen at port %d: %ls", int(port), qUtf16Printable(error));
        return false;
    }
    // Clients that resolve "localhost" to the IPv6 loopback reach the same server.
    if (address == QHostAddress{QHostAddress::LocalHost}
        && !openServer(QHostAddress::LocalHostIPv6, server->serverPort(), &error)) {
        qCWarning(lcServer, "Could not listen at ::1, port %d: %ls", int(server->serverPort()),
                  qUtf16Printable(error));
    }
    return true;
}

QTcpServer *CanProxyServer::openServer(const QHostAddress &address, quint16 port, QString *error)
{
    auto *server = new QTcpServer{this};
    if (!server->listen(address, port)) {
        *error = server->errorString();
        delete server;
        return nullptr;
    }
    qCInfo(lcServer, "Listening at %ls, port %d...", qUtf16Printable(server->serverAddress().toString()),
           int(server->serverPort()));
    connect(server, &QTcpServer::newConnection, this, [this, server] { acceptClients(server); });
    m_servers.append(server);
    return server;
}

void CanProxyServer::acceptClients(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        if (m_clients >= MaxClients) {
            qCWarning(lcServer, "Refused client %ls: %d clients are connected already",
                      qUtf16Printable(socketName(socket)), m_clients);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_clients;
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, SocketSendBufferBytes);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            qCInfo(lcServer, "Client disconnected: %ls", qUtf16Printable(socketName(socket)));
            dropClient(socket);
        });
        qCInfo(lcServer, "Client accepted: %ls", qUtf16Printable(socketName(socket)));
        m_tool->addStream({socket, [this](QIODevice *device) { keepsUp(static_cast<QTcpSocket *>(device)); }});
    }
}

bool CanProxyServer::keepsUp(QTcpSocket *socket)
{
    socket->flush();
    if (socket->bytesToWrite() <= MaxPendingBytes)
        return true;
    qCWarning(lcServer, "Client %ls does not read: more than %lld bytes wait for it; dropped",
              qUtf16Printable(socketName(socket)), MaxPendingBytes);
    socket->disconnect(this);
    socket->abort();
    dropClient(socket);
    return false;
}

void CanProxyServer::dropClient(QTcpSocket *socket)
{
    --m_clients;
    m_tool->removeStream(socket);
    socket->deleteLater();
}

void CanProxyServer::readRequests(QTcpSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(MaxLineBytes + 2);
        if (!line.endsWith('\n'))
            break;
        const QJsonObject call = ValkornMobile::parseJson(line).object().value(QLatin1String("call")).toObject();
        if (call.isEmpty())
            continue;
        const QJsonObject response{{QStringLiteral("response"), execute(call)}};
        socket->write(QJsonDocument(response).toJson(QJsonDocument::Compact) + '\n');
        // Its later requests are not answered once it is dropped.
        if (!keepsUp(socket))
            return;
    }
    if (socket->bytesAvailable() > MaxLineBytes) {
        qCWarning(lcServer, "Client %ls sent a line longer than %lld bytes: dropped", qUtf16Printable(socketName(socket)),
                  MaxLineBytes);
        socket->disconnect(this);
        socket->abort();
        dropClient(socket);
    }
}

QJsonObject CanProxyServer::execute(const QJsonObject &call) const
{
    const QString method = call.value(QLatin1String("method")).toString();
    const QJsonObject arguments = call.value(QLatin1String("arguments")).toObject();
    QJsonObject response{{QStringLiteral("serial"), call.value(QLatin1String("serial")).toInt()}};
    const auto integer = [&arguments](const char *key) { return qint64(arguments.value(QLatin1String(key)).toDouble()); };

    if (method == QLatin1String("write")) {
        QByteArray data = QByteArray::fromHex(arguments.value(QLatin1String("data")).toString().toLatin1());
        const canStatus status = canWrite(m_tool->canHandleInUse(), long(integer("id")), data.data(),
                                          unsigned(data.size()), unsigned(integer("flag")));
        response.insert(QStringLiteral("status"), status);
    } else if (method == QLatin1String("channel-data")) {
        const qint64 length = integer("length");
        if (length < 0 || length > MaxChannelDataLength) {
            qCWarning(lcServer, "Refused channel data of %lld bytes", length);
            response.insert(QStringLiteral("status"), canERR_PARAM);
            return response;
        }
        QByteArray buffer(int(length), '\0');
        const canStatus status = canGetChannelData(m_tool->channel(), int(integer("id")), buffer.data(),
                                                   size_t(buffer.size()));
        response.insert(QStringLiteral("status"), status);
        if (status == canOK)
            response.insert(QStringLiteral("data"), QString::fromLatin1(buffer.toHex()));
    } else if (method == QLatin1String("version")) {
        response.insert(QStringLiteral("version"), qint64(canGetVersionEx(unsigned(integer("id")))));
    }
    return response;
}
