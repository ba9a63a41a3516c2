#pragma once

// A server on 127.0.0.1 that fails every request in the one way a test chooses, and the
// addresses at which nothing answers: for the tests that every kind of request tells each
// cause of a failure as what it is.
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class FailingServer : public QTcpServer
{
public:
    enum Behaviour {
        AnswerStatus,  // answers every request with the status, a short body
        StaySilent,    // reads the request and never answers
        BreakOff,      // announces a body and closes the connection in its middle
    };

    FailingServer()
    {
        listen(QHostAddress::LocalHost);
    }

    // From now on every connection must first pass a TLS handshake with this certificate,
    // which no client trusts unless told to.
    bool useTls(const QString &certificateFile, const QString &keyFile)
    {
        QFile certificate{certificateFile};
        QFile key{keyFile};
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        m_certificate = QSslCertificate{certificate.readAll()};
        const auto pem = key.readAll();
        m_key = QSslKey{pem, QSsl::Ec};
        if (m_key.isNull())
            m_key = QSslKey{pem, QSsl::Rsa};
        m_tls = !m_certificate.isNull() && !m_key.isNull();
        return m_tls;
    }

    void fail(Behaviour behaviour, int status = 500)
    {
        m_behaviour = behaviour;
        m_status = status;
    }

    QUrl url(const QString &path = QStringLiteral("/")) const
    {
        return QUrl{QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(serverPort()).arg(path)};
    }

    int requests = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket = nullptr;
        if (m_tls) {
            const auto secure = new QSslSocket{this};
            secure->setSocketDescriptor(descriptor);
            secure->setLocalCertificate(m_certificate);
            secure->setPrivateKey(m_key);
            secure->startServerEncryption();
            socket = secure;
        } else {
            socket = new QTcpSocket{this};
            socket->setSocketDescriptor(descriptor);
        }
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
    }

private:
    void read(QTcpSocket *socket)
    {
        auto &pending = m_pending[socket];
        pending += socket->readAll();
        const auto end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // A body of the request (a POST) is read as far as it came; the answer does not wait.
        pending.clear();
        ++requests;
        switch (m_behaviour) {
        case StaySilent:
            return;
        case BreakOff:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 100000\r\n\r\n");
            socket->write(QByteArray(1000, 'x'));
            socket->flush();
            socket->disconnectFromHost();
            return;
        case AnswerStatus:
            break;
        }
        const QByteArray body = "{\"error\": \"failing on purpose\"}";
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Failing\r\nContent-Type: application/json\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    Behaviour m_behaviour = AnswerStatus;
    int m_status = 500;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A port of this machine at which nothing listens: connections to it are refused.
inline QUrl refusingUrl(const QString &path = QStringLiteral("/"))
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const auto port = probe.serverPort();
    probe.close();
    return QUrl{QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)};
}

// A name that no name service resolves (RFC 6761 reserves ".invalid").
inline QUrl unresolvableUrl(const QString &path = QStringLiteral("/"))
{
    return QUrl{QStringLiteral("http://valkorn-test.invalid%1").arg(path)};
}
