/*
 * Accepts proxy clients over TCP, runs the CANlib calls in their JSON lines and registers each
 * accepted socket as a stream of the tool. A request goes from readRequests() through execute()
 * back to the same socket. Both kinds of output, answers and the tool's frame lines, pass
 * keepsUp(), which drops a client that lets too much pile up. Each way of losing an accepted
 * client ends in dropClient(), the one place that lowers m_clients, so it must run exactly once
 * per client.
 */
#include "canproxyserver.h"

#include "canlib.h"
#include "canmonitortool.h"
#include "jsonparsing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcServer, "valkorn.can.monitor.server", QtInfoMsg)

const QString FirstRequestTimer = QStringLiteral("firstRequest");

QString socketName(const QTcpSocket *socket)
{
    // peerName() is filled by connectToHost(), which an accepted socket never called; the address
    // then stands in.
    const QString host = socket->peerName();
    return host.isEmpty() ? socket->peerAddress().toString() : host;
}

// The value as JSON text for the log, its start only.
QByteArray jsonText(const QJsonValue &value)
{
    constexpr int Shown = 40;
    // A JSON document holds an array or an object, not a bare value, so the value is wrapped and
    // the brackets are cut off again: ["abc"] gives "abc".
    const QByteArray array = QJsonDocument{QJsonArray{value}}.toJson(QJsonDocument::Compact);
    const QByteArray text = array.mid(1, array.size() - 2);
    return text.size() > Shown ? text.left(Shown) + "..." : text;
}

// A whole number from lowest to highest, checked before it meets any integer type (a JSON
// number may be 1e300, or have a fraction); a missing member counts as 0, a member of
// another type or out of range is refused (logged, and nothing returned).
std::optional<qint64> wholeNumber(const QJsonObject &object, const char *key, qint64 lowest, qint64 highest)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Returned without a range check: the ranges used here all include 0.
    if (value.isUndefined())
        return 0;
    const double number = value.toDouble(std::nan(""));
    // The bounds passed in here need at most 33 bits and so are exact as doubles. With 0 to 1024,
    // 8.0 passes, 8.5 fails on trunc() and 1e300 on the upper bound, before the cast.
    if (value.isDouble() && number >= double(lowest) && number <= double(highest) && std::trunc(number) == number)
        return qint64(number);
    qCWarning(lcServer, "Refused \"%s\" of %s: not a whole number from %lld to %lld", key, jsonText(value).constData(),
              lowest, highest);
    return std::nullopt;
}

} // namespace

CanProxyServer::CanProxyServer(CanMonitorTool *tool, QObject *parent)
    : QObject{parent}
    , m_tool{tool}
{
}

// The second server takes the port the first one really got, so port 0, where the system chooses,
// still gives both loopbacks the same number. Failure of the IPv6 server is only logged and does
// not change the result.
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
        // Deleted at once, as it would otherwise stay a child of this object until the end.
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
    // Takes all waiting connections, until nextPendingConnection() gives null.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        // One count covers the clients of all servers. The check comes before the count and the
        // connects, so a refused socket never reaches dropClient().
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
        // Covers a connection that ends by itself; the deliberate drops cut this connection first.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            qCInfo(lcServer, "Client disconnected: %ls", qUtf16Printable(socketName(socket)));
            dropClient(socket);
        });
        qCInfo(lcServer, "Client accepted: %ls", qUtf16Printable(socketName(socket)));
        m_tool->addStream({socket, [this](QIODevice *device) { keepsUp(static_cast<QTcpSocket *>(device)); }});
        // Goes with the socket, or with the client's first line.
        const auto firstRequest = new QTimer{socket};
        firstRequest->setObjectName(FirstRequestTimer);
        firstRequest->setSingleShot(true);
        connect(firstRequest, &QTimer::timeout, this, [this, socket] { dropSilentClient(socket); });
        // The limit is read here, so a later setFirstRequestLimit() affects only clients accepted
        // after it.
        firstRequest->start(m_firstRequestLimit);
    }
}

bool CanProxyServer::keepsUp(QTcpSocket *socket)
{
    // Hands the system what it will take first, so that only the remainder counts: 1048576 waiting
    // bytes are still allowed, one more is not.
    socket->flush();
    if (socket->bytesToWrite() <= MaxPendingBytes)
        return true;
    qCWarning(lcServer, "Client %ls does not read: more than %lld bytes wait for it; dropped",
              qUtf16Printable(socketName(socket)), MaxPendingBytes);
    // Must come before abort(), which emits disconnected: the handler would call dropClient() as
    // well and count the client down twice. The other two drops keep the same order.
    socket->disconnect(this);
    socket->abort();
    dropClient(socket);
    return false;
}

void CanProxyServer::dropClient(QTcpSocket *socket)
{
    --m_clients;
    m_tool->removeStream(socket);
    // Deleted later, not now: this runs within the socket's own signals, or with callers that
    // still hold the pointer.
    socket->deleteLater();
}

void CanProxyServer::readRequests(QTcpSocket *socket)
{
    while (socket->canReadLine()) {
        // Leaves room for the line end beyond MaxLineBytes, so a line of exactly 65536 bytes
        // passes; a longer one comes back without its '\n'.
        const QByteArray line = socket->readLine(MaxLineBytes + 2);
        // The rest of an over-long line is no line of its own: the client goes with it.
        if (!line.endsWith('\n')) {
            dropLongLine(socket);
            return;
        }
        // Any whole line stops the timer, even one that holds no call. Later lines find no timer,
        // and deleting null does nothing.
        delete socket->findChild<QTimer *>(FirstRequestTimer, Qt::FindDirectChildrenOnly);
        const QJsonObject call = ValkornMobile::parseJson(line).object().value(QLatin1String("call")).toObject();
        // A line without a call object, or with an empty one, is passed over unanswered and the
        // client stays.
        if (call.isEmpty())
            continue;
        const std::optional<QJsonObject> answer = execute(call);
        if (!answer)
            continue;
        const QJsonObject response{{QStringLiteral("response"), *answer}};
        socket->write(QJsonDocument(response).toJson(QJsonDocument::Compact) + '\n');
        // Its later requests are not answered once it is dropped.
        if (!keepsUp(socket))
            return;
    }
    // No line end is left in the buffer here, so all of it is one unfinished line; past the limit
    // its end is not waited for.
    if (socket->bytesAvailable() > MaxLineBytes)
        dropLongLine(socket);
}

// Called by a timer that is a child of the socket; the deferred deletion in dropClient() lets its
// signal finish first.
void CanProxyServer::dropSilentClient(QTcpSocket *socket)
{
    qCWarning(lcServer, "Client %ls sent no request within %lld ms: dropped", qUtf16Printable(socketName(socket)),
              qint64(m_firstRequestLimit.count()));
    socket->disconnect(this);
    socket->abort();
    dropClient(socket);
}

void CanProxyServer::dropLongLine(QTcpSocket *socket)
{
    qCWarning(lcServer, "Client %ls sent a line longer than %lld bytes: dropped", qUtf16Printable(socketName(socket)),
              MaxLineBytes);
    socket->disconnect(this);
    socket->abort();
    dropClient(socket);
}

std::optional<QJsonObject> CanProxyServer::execute(const QJsonObject &call) const
{
    // Without its serial an answer reaches no caller.
    const auto serial = wholeNumber(call, "serial", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!serial)
        return std::nullopt;
    const QString method = call.value(QLatin1String("method")).toString();
    const QJsonObject arguments = call.value(QLatin1String("arguments")).toObject();
    // The serial goes in first, so that refusals carry it too.
    QJsonObject response{{QStringLiteral("serial"), int(*serial)}};
    const auto refuse = [&response] {
        response.insert(QStringLiteral("status"), canERR_PARAM);
        return response;
    };

    if (method == QLatin1String("write")) {
        const auto id = wholeNumber(arguments, "id", 0, MaxCanIdentifier);
        const auto flag = wholeNumber(arguments, "flag", 0, std::numeric_limits<unsigned>::max());
        if (!id || !flag)
            return refuse();
        // fromHex() skips characters that are not hex digits, so "01 02 0a" gives three bytes;
        // missing data gives a frame of length 0.
        QByteArray data = QByteArray::fromHex(arguments.value(QLatin1String("data")).toString().toLatin1());
        const canStatus status = canWrite(m_tool->canHandleInUse(), long(*id), data.data(), unsigned(data.size()),
                                          unsigned(*flag));
        response.insert(QStringLiteral("status"), status);
    } else if (method == QLatin1String("channel-data")) {
        const auto item = wholeNumber(arguments, "id", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // A client does not make the server hold a buffer of its choosing.
        const auto length = wholeNumber(arguments, "length", 0, MaxChannelDataLength);
        if (!item || !length)
            return refuse();
        QByteArray buffer(int(*length), '\0');
        // Goes by the channel number, where canWrite() goes by the open handle.
        const canStatus status = canGetChannelData(m_tool->channel(), int(*item), buffer.data(), size_t(buffer.size()));
        response.insert(QStringLiteral("status"), status);
        // The whole buffer is returned, not just what the call filled: length 8 gives 16 hex
        // digits, with zeros where nothing was written.
        if (status == canOK)
            response.insert(QStringLiteral("data"), QString::fromLatin1(buffer.toHex()));
    } else if (method == QLatin1String("version")) {
        const auto item = wholeNumber(arguments, "id", 0, std::numeric_limits<unsigned>::max());
        if (!item)
            return refuse();
        // Widened, since an unsigned result above 2147483647 would turn negative as an int.
        response.insert(QStringLiteral("version"), qint64(canGetVersionEx(unsigned(*item))));
    }
    // An unknown method gets here with nothing done, and its answer holds the serial alone.
    return response;
}
