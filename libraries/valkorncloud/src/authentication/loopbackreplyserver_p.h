#pragma once

#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace ValkornCloud {

// The one HTTP listener on the IPv4 loopback address that receives the system browser's
// redirects of the External sign-in: the sign-in replies of every flow and the return from
// the sign-out page. It listens only while the service waits for such a redirect. Each
// GET request is answered with the page the handler gives, then the connection closes.
// Owned by the authentication service; lives in the GUI thread.
class LoopbackReplyServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray page;
    };
    // Given the requested address (path and query, as the browser sent them).
    using Handler = std::function<Answer(const QUrl &target)>;

    explicit LoopbackReplyServer(Handler handler, QObject *parent = nullptr);

    // True when it listens on the port (already or now); logs why not otherwise.
    bool listen(quint16 port);
    void close();
    bool isListening() const { return m_server.isListening(); }

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);

    Handler m_handler;
    QTcpServer m_server;
};

} // namespace ValkornCloud
