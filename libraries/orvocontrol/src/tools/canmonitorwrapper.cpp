#include "canmonitorwrapper.h"

#include "candefinitions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include <cctype>
#include <cmath>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcCanMonitor, "valkorn.tools.canmonitor", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-canmonitor");
// The tool ends itself when no line comes for 5 s.
constexpr int HeartbeatMs = 2000;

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

bool CanMonitor::start()
{
    const auto tool = createProcess({});
    if (!tool) {
        qCWarning(lcCanMonitor, "Could not start CAN monitor tool");
        return false;
    }

    const auto heartbeat = new QTimer{this};
    heartbeat->setInterval(HeartbeatMs);
    connect(heartbeat, &QTimer::timeout, tool, [tool] {
        if (tool->state() == QProcess::Running)
            tool->write("PING\n");
    });
    connect(tool, &QProcess::started, heartbeat, qOverload<>(&QTimer::start));
    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), heartbeat, &QTimer::stop);
    // A process that never starts reports no finished(): its failure has to end it too.
    connect(tool, &QProcess::errorOccurred, this, [this, heartbeat](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        heartbeat->stop();
        emit finished();
    });
    connect(tool, &QProcess::readyReadStandardOutput, this, &CanMonitor::onReadyRead);
    tool->start(QIODevice::ReadWrite);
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
