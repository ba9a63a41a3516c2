/*
 * Gathers a browser's HTTP request from a loopback socket, asks the handler for a page and sends
 * it back. accept wires up each new socket, read collects bytes over as many readyRead signals as
 * the header takes, and answer writes the response and starts the disconnect. What is known about
 * a connection sits in two properties on its socket: "request" holds the bytes so far, and
 * "answering" marks a complete header, which close looks for.
 */
#include "loopbackreplyserver_p.h"

#include <QLoggingCategory>
#include <QTcpSocket>

namespace ValkornCloud {

namespace {

Q_LOGGING_CATEGORY(lcLoopback, "valkorn.cloud.authentication.loopback")

// A redirect carries a code and a state; anything much larger is not one.
constexpr int MaximumRequestSize = 16 * 1024;

const QHash<int, QByteArray> &reasons()
{
    static const QHash<int, QByteArray> texts{
            {200, "OK"}, {400, "Bad Request"}, {404, "Not Found"}, {405, "Method Not Allowed"},
    };
    return texts;
}

} // namespace

LoopbackReplyServer::LoopbackReplyServer(Handler handler, QObject *parent)
    : QObject{parent}
    , m_handler{std::move(handler)}
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackReplyServer::accept);
}

bool LoopbackReplyServer::listen(quint16 port)
{
    if (m_server.isListening() && m_server.serverPort() == port)
        return true;
    // QTcpServer refuses to listen while it is already listening, so a change of port has to drop
    // the old one first.
    m_server.close();
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;

    qCWarning(lcLoopback, "Cannot receive the browser's redirect on port %u: %ls", port,
              qUtf16Printable(m_server.errorString()));
    return false;
}

void LoopbackReplyServer::close()
{
    // This stops new connections only. Accepted sockets are children of the server and stay open,
    // so the loop can find them.
    m_server.close();
    // Browsers open connections ahead of need; those would linger otherwise. A request
    // being answered (its answer may be what closes the server) gets its answer.
    for (const auto socket : m_server.findChildren<QTcpSocket *>()) {
        if (!socket->property("answering").toBool())
            socket->abort();
    }
}

void LoopbackReplyServer::accept()
{
    while (const auto socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void LoopbackReplyServer::read(QTcpSocket *socket)
{
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const auto headerEnd = request.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        // The limit counts only while the end of the header is missing: 16384 bytes still wait for
        // more, 16385 get a 400.
        if (request.size() > MaximumRequestSize)
            answer(socket, {400, {}});
        else
            socket->setProperty("request", request);
        return;
    }
    socket->setProperty("request", {});
    // Set before the handler runs, because a handler that calls close would otherwise have this
    // very socket aborted.
    socket->setProperty("answering", true);
    // Later bytes must not start a second answer. The null slot matches the lambda, which was
    // connected with this as its context.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    // "GET /?code=a HTTP/1.1" gives three parts; an address with a raw space gives four and is
    // refused.
    const auto requestLine = request.left(request.indexOf("\r\n")).split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        answer(socket, {400, {}});
        return;
    }
    if (requestLine.at(0) != "GET") {
        answer(socket, {405, {}});
        return;
    }
    answer(socket, m_handler(QUrl::fromEncoded(requestLine.at(1), QUrl::StrictMode)));
}

void LoopbackReplyServer::answer(QTcpSocket *socket, const Answer &answer)
{
    // An empty page falls back to the reason text, so {404, {}} sends "Not Found" as its body too.
    const auto page = answer.page.isEmpty() ? reasons().value(answer.status, "Error") : answer.page;
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasons().value(answer.status, "Error")
                  + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.size())
                  + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
    // Unlike abort, this sends the pending bytes before it closes; the disconnected signal then
    // deletes the socket.
    socket->disconnectFromHost();
}

} // namespace ValkornCloud
