#include "loopbackserver.h"

#include <QSslSocket>
#include <QTcpSocket>

QByteArray LoopbackServer::Request::header(const QByteArray &name) const
{
    // The first match wins. A header with an empty value looks like a missing one here;
    // hasHeader() tells them apart.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool LoopbackServer::Request::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&name](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

LoopbackServer::LoopbackServer(Handler handler)
    : m_handler{std::move(handler)}
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
    m_server.listen(QHostAddress::LocalHost);
}

void LoopbackServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_server.certificate = certificate;
    m_server.key = key;
}

QUrl LoopbackServer::url(const QString &path) const
{
    // The scheme follows the certificate, so an address taken before useTls() still says http.
    const auto scheme = m_server.certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl{QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server.serverPort()).arg(path)};
}

void LoopbackServer::Listener::incomingConnection(qintptr socketDescriptor)
{
    if (certificate.isNull()) {
        QTcpServer::incomingConnection(socketDescriptor);
        return;
    }
    const auto socket = new QSslSocket{this};
    socket->setSocketDescriptor(socketDescriptor);
    // Certificate and key must be in place before startServerEncryption() begins the handshake.
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    addPendingConnection(socket);
    socket->startServerEncryption();
}

void LoopbackServer::accept()
{
    while (const auto socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void LoopbackServer::read(QTcpSocket *socket)
{
    auto &pending = m_pending[socket];
    pending += socket->readAll();

    // Several requests may arrive on one kept-alive connection.
    forever {
        const auto headerEnd = pending.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;

        Request request;
        const auto lines = pending.left(headerEnd).split('\n');
        const auto requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            // Splitting at the line feed leaves a carriage return at the end, which trimmed()
            // removes.
            const auto line = lines.at(i).trimmed();
            const auto colon = line.indexOf(':');
            // Only the first colon separates: "Host: a:80" gives "Host" and "a:80".
            if (colon > 0)
                request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        const auto length = request.header("Content-Length").toInt();
        if (pending.size() < headerEnd + 4 + length)
            return;
        request.body = pending.mid(headerEnd + 4, length);
        pending.remove(0, headerEnd + 4 + length);

        requests.append(request);
        const auto answer = m_handler ? m_handler(request) : Answer{404, {}, {}};
        QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
        for (const auto &[name, value] : answer.headers)
            response += name + ": " + value + "\r\n";
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
        if (request.method != "HEAD")
            response += answer.body;
        socket->write(response);
    }
}
