#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the cases a real service cannot be made to
// show; each test gives it the answer for every request and reads back what it received.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        QByteArray path() const { return target.contains('?') ? target.left(target.indexOf('?')) : target; }
        QByteArray query() const { return target.contains('?') ? target.mid(target.indexOf('?') + 1) : QByteArray{}; }
    };

    struct Answer
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    using Handler = std::function<Answer(const Request &)>;

    explicit LoopbackServer(Handler handler = {});

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Serves https from now on, with the certificate for "localhost" and 127.0.0.1.
    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    QUrl url(const QString &path = QStringLiteral("/")) const;
    QList<Request> requests;

private:
    void accept();
    void read(QTcpSocket *socket);

    class Listener : public QTcpServer
    {
    public:
        QSslCertificate certificate;
        QSslKey key;

    protected:
        void incomingConnection(qintptr socketDescriptor) override;
    };

    Listener m_server;
    Handler m_handler;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
