#pragma once

// A server on 127.0.0.1 that fails every request in the one way a test chooses (unless told
// to pass some first), and the addresses at which nothing answers: for the tests that every
// kind of request tells each cause of a failure as what it is.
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
        AnswerMalformed, // answers 200 with a body that is neither XML nor JSON nor anything else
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

    // Requests whose request line holds `fragment` are answered with the status and body
    // instead; with `lastPass`, the server takes no connection after answering one of them.
    void pass(const QByteArray &fragment, int status, const QByteArray &body, bool lastPass = false)
    {
        m_passes.append({fragment, status, body, lastPass});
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
        const auto requestLine = pending.left(pending.indexOf("\r\n"));
        // A body of the request (a POST) is read as far as it came; the answer does not wait.
        pending.clear();
        ++requests;
        for (const auto &passing : qAsConst(m_passes)) {
            if (!requestLine.contains(passing.fragment))
                continue;
            answer(socket, passing.status, passing.body, "application/xml");
            if (passing.last)
                close();
            return;
        }
        switch (m_behaviour) {
        case StaySilent:
            return;
        case BreakOff:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 100000\r\n\r\n");
            socket->write(QByteArray(1000, 'x'));
            socket->flush();
            socket->disconnectFromHost();
            return;
        case AnswerMalformed:
            answer(socket, 200, "]]> no answer {", "text/html");
            return;
        case AnswerStatus:
            break;
        }
        answer(socket, m_status, "{\"error\": \"failing on purpose\"}", "application/json");
    }

    static void answer(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &type)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Type: " + type + "\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    struct Pass
    {
        QByteArray fragment;
        int status;
        QByteArray body;
        bool last;
    };
    QList<Pass> m_passes;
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
