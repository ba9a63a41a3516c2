#include "canmonitorwrapper.h"

#include "candefinitions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcCanMonitor, "valkorn.tools.canmonitor", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-canmonitor");
// The tool ends itself when no line comes for 5 s.
constexpr std::chrono::milliseconds HeartbeatInterval{2000};
const char HeartbeatLine[] = "PING\n";

// The tool's standard input is one end of a socket pair; a thread of its own writes the
// heartbeat to the other end. A GUI thread held up for seconds (a large screen built on a
// slow machine) would otherwise stop the heartbeat, and every CAN monitor would end and be
// started again, losing the frames in between. When this program ends, its end of the pair
// closes and the tool, reading the end of its input, ends itself as before.
class HeartbeatProcess : public QProcess
{
public:
    explicit HeartbeatProcess(QObject *parent)
        : QProcess{parent}
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
            m_toolEnd = ends[0];
            m_ownEnd = ends[1];
        } else {
            qCWarning(lcCanMonitor, "Could not make the heartbeat's socket pair: %s", strerror(errno));
        }
        connect(this, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this] { stopBeating(); });
        connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                stopBeating();
        });
    }

    ~HeartbeatProcess() override
    {
        stopBeating();
        closeEnd(m_toolEnd);
        closeEnd(m_ownEnd);
    }

    // Once the child is forked: from then on only the tool holds its end.
    void startBeating()
    {
        closeEnd(m_toolEnd);
        if (m_ownEnd < 0 || m_beat.joinable())
            return;
        m_beat = std::thread{[this] { beat(); }};
    }

    void stopBeating()
    {
        {
            const std::lock_guard lock{m_mutex};
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_beat.joinable())
            m_beat.join();
    }

protected:
    void setupChildProcess() override
    {
        // In the child, between fork and exec: only async-signal-safe calls.
        if (m_toolEnd >= 0)
            ::dup2(m_toolEnd, STDIN_FILENO);
    }

private:
    void beat()
    {
        std::unique_lock lock{m_mutex};
        while (!m_wake.wait_for(lock, HeartbeatInterval, [this] { return m_stop; })) {
            // Never blocks and never raises SIGPIPE: a tool that stopped reading or ended
            // simply misses the line.
            const auto sent = ::send(m_ownEnd, HeartbeatLine, sizeof HeartbeatLine - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return;
        }
    }

    static void closeEnd(int &end)
    {
        if (end >= 0)
            ::close(end);
        end = -1;
    }

    int m_toolEnd = -1;
    int m_ownEnd = -1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_beat;
};

// Every whole number up to 2^53 is exact in the double that a JSON number is read into.
constexpr double MaximumDeviceTimeUs = 9007199254740992.0;
constexpr double MaximumCanId = 0x1FFFFFFF;
// The tool reads frames into a buffer of 64 bytes, the most a CAN FD frame carries.
constexpr int MaximumDataLength = 64;

// A JSON number that is a whole number from 0 to maximum; converting any other double to an
// integer would be undefined or would change the value.
std::optional<quint64> wholeNumber(const QJsonValue &value, double maximum)
{
    if (!value.isDouble())
        return {};
    const double number = value.toDouble();
    if (!(number >= 0 && number <= maximum) || std::floor(number) != number)
        return {};
    return quint64(number);
}

// The payload text: pairs of hexadecimal digits, with or without one blank between pairs.
std::optional<QByteArray> payload(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    const QString text = value.toString();
    if (text.size() > 3 * MaximumDataLength)
        return {};
    QByteArray digits;
    for (const auto &group : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (group.size() % 2 != 0)
            return {};
        for (const QChar digit : group) {
            if (digit.unicode() > 0x7F || !std::isxdigit(digit.unicode()))
                return {};
            digits.append(char(digit.unicode()));
        }
    }
    if (digits.size() / 2 > MaximumDataLength)
        return {};
    return QByteArray::fromHex(digits);
}

} // namespace

CanMonitor::CanMonitor(int channel, QObject *parent)
    : ExternalTool{ProgramName, {QStringLiteral("--channel=") + QString::number(channel)}, parent}
{
    // For queued connections and signal spies.
    static const int timePointType = qRegisterMetaType<Can::KvaserClock::time_point>();
    Q_UNUSED(timePointType)
}

bool CanMonitor::isAvailable()
{
    return !findExecutable(ProgramName).isEmpty();
}

CanMonitor::~CanMonitor()
{
    // Before the wait for the tool's end: without the heartbeat it ends by itself.
    if (const auto tool = static_cast<HeartbeatProcess *>(process()))
        tool->stopBeating();
}

QProcess *CanMonitor::newProcess()
{
    return new HeartbeatProcess{this};
}

bool CanMonitor::start()
{
    const auto tool = static_cast<HeartbeatProcess *>(createProcess({}));
    if (!tool) {
        qCWarning(lcCanMonitor, "Could not start CAN monitor tool");
        return false;
    }

    // A process that never starts reports no finished(): its failure has to end it too.
    connect(tool, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit finished();
    });
    connect(tool, &QProcess::readyReadStandardOutput, this, &CanMonitor::onReadyRead);
    tool->start(QIODevice::ReadOnly);
    if (tool->state() != QProcess::NotRunning)
        tool->startBeating();
    return true;
}

void CanMonitor::onReadyRead()
{
    const auto tool = process();
    while (tool->canReadLine())
        handleLine(tool->readLine());
}

std::optional<CanMonitor::Line> CanMonitor::parseLine(const QByteArray &line)
{
    const auto trimmed = line.trimmed();
    const auto object = QJsonDocument::fromJson(trimmed).object();
    if (object.isEmpty()) {
        qCWarning(lcCanMonitor, "Received data that is not a valid JSON object: %s", trimmed.constData());
        return {};
    }
    const auto deviceTime = wholeNumber(object.value(QLatin1String(Can::s_canMonitorJsonDeviceTimeUs)),
                                        MaximumDeviceTimeUs);
    if (!deviceTime) {
        qCWarning(lcCanMonitor, "Received data does not contain a valid device timestamp: %s", trimmed.constData());
        return {};
    }
    Line parsed;
    parsed.time = Can::KvaserClock::time_point{Can::KvaserClock::duration{qint64(*deviceTime)}};

    const auto message = object.value(QLatin1String(Can::s_canMonitorJsonMessage));
    if (message.isUndefined())
        return parsed;
    const auto frame = message.toObject();
    const auto id = wholeNumber(frame.value(QLatin1String(Can::s_canMonitorJsonMessageId)), MaximumCanId);
    const auto data = payload(frame.value(QLatin1String(Can::s_canMonitorJsonMessageData)));
    if (!message.isObject() || !id || !data) {
        qCWarning(lcCanMonitor, "Received data does not contain a valid messageId or messageData: %s",
                  trimmed.constData());
        return {};
    }
    parsed.frame = Frame{quint32(*id), *data};
    return parsed;
}

bool CanMonitor::handleLine(const QByteArray &line)
{
    // A line with one bad field is dropped whole: neither its frame nor its time is used.
    const auto parsed = parseLine(line);
    if (!parsed)
        return false;
    if (parsed->frame)
        emit messageReceived(parsed->time, parsed->frame->id, parsed->frame->data);
    Can::KvaserClock::setCurrentTime(parsed->time);
    return true;
}

} // namespace OrvoControl::Tools
