// libFuzzer target: what a CAN proxy client sends, through the tool's own proxy server on
// a virtual CAN channel of its own, over one loopback connection. The input is the byte
// stream of the client; when its first byte has the top bit set, (first byte & 0x7f) KiB
// of 'x' go before the rest, so that the search reaches lines past the server's limit. A
// line end and a request of the target's own end each input: its answer shows that the
// server has read everything before it.
#include "canmonitortool.h"
#include "canproxyserver.h"
#include "fuzzsupport.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace {

// Only a hung server waits this long.
constexpr int AnswerLimitMs = 20000;

CanMonitorTool *s_tool = nullptr;
quint16 s_port = 0;
std::unique_ptr<QTcpSocket> s_client;
int s_endSerial = 1000000;

QTcpSocket *client()
{
    if (s_client && s_client->state() == QAbstractSocket::ConnectedState)
        return s_client.get();
    s_client = std::make_unique<QTcpSocket>();
    s_client->connectToHost(QStringLiteral("127.0.0.1"), s_port);
    check(s_client->waitForConnected(AnswerLimitMs));
    return s_client.get();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A bus of this process's own: nothing else hears what the inputs write.
    qputenv("VALKORN_CANBUS", "fuzz-canproxy-" + QByteArray::number(QCoreApplication::applicationPid()));
    static char arguments[][16] = {"fuzz", "--server", "--no-watchdog", "--port", "0", "--channel", "0"};
    static char *argv[] = {arguments[0], arguments[1], arguments[2], arguments[3],
                           arguments[4], arguments[5], arguments[6], nullptr};
    static int argc = 7;
    s_tool = new CanMonitorTool{argc, argv};
    check(s_tool->start() == CanMonitorTool::Running);
    silenceLogging();
    const auto server = s_tool->findChild<QTcpServer *>();
    check(server != nullptr);
    s_port = server->serverPort();
    // The event loop of a waiting input wakes at least this often.
    auto *tick = new QTimer{s_tool};
    tick->start(50);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray stream;
    if (size > 0 && (data[0] & 0x80)) {
        stream.fill('x', (data[0] & 0x7f) * 1024);
        stream.append(reinterpret_cast<const char *>(data + 1), int(size - 1));
    } else {
        stream = QByteArray(reinterpret_cast<const char *>(data), int(size));
    }
    const int endSerial = ++s_endSerial;
    stream += "\n{\"call\":{\"serial\":" + QByteArray::number(endSerial)
              + ",\"method\":\"version\",\"arguments\":{\"id\":0}}}\n";

    // The lines the server may answer: those before the first line past its limit, after
    // which it must drop the client unanswered.
    const auto lines = stream.split('\n');
    int answerable = 0;
    bool tooLong = false;
    for (int i = 0; i + 1 < lines.size() && !tooLong; ++i) {
        tooLong = lines.at(i).size() > CanProxyServer::MaxLineBytes;
        answerable += tooLong ? 0 : 1;
    }

    QTcpSocket *socket = client();
    socket->write(stream);
    QByteArray received;
    int answers = 0;
    bool ended = false;
    const QDeadlineTimer deadline{AnswerLimitMs};
    while (!ended && socket->state() == QAbstractSocket::ConnectedState) {
        check(!deadline.hasExpired());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        received += socket->readAll();
        for (int end = received.indexOf('\n'); end >= 0 && !ended; end = received.indexOf('\n')) {
            const auto line = received.left(end);
            received.remove(0, end + 1);
            const auto answer = QJsonDocument::fromJson(line).object();
            if (answer.contains(QLatin1String("received")))
                continue;
            const auto response = answer.value(QLatin1String("response")).toObject();
            check(response.contains(QLatin1String("serial")));
            ++answers;
            ended = response.value(QLatin1String("serial")).toInt() == endSerial;
        }
    }
    check(answers <= answerable);
    // A line past the limit drops the client, and nothing after it is carried out.
    check(ended != tooLong);
    return 0;
}
