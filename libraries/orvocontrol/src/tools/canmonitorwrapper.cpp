#include "canmonitorwrapper.h"

#include "candefinitions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcCanMonitor, "valkorn.tools.canmonitor", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-canmonitor");
// The tool ends itself when no line comes for 5 s.
constexpr int HeartbeatMs = 2000;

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

bool CanMonitor::handleLine(const QByteArray &line)
{
    const auto trimmed = line.trimmed();
    const auto object = QJsonDocument::fromJson(trimmed).object();
    if (object.isEmpty()) {
        qCWarning(lcCanMonitor, "Received data that is not a valid JSON object: %s", trimmed.constData());
        return false;
    }
    const auto deviceTime = object.value(QLatin1String(Can::s_canMonitorJsonDeviceTimeUs));
    if (!deviceTime.isDouble()) {
        qCWarning(lcCanMonitor, "Received data does not contain a valid device timestamp: %s", trimmed.constData());
        return false;
    }
    const Can::KvaserClock::time_point time{Can::KvaserClock::duration{qint64(deviceTime.toDouble())}};

    const auto message = object.value(QLatin1String(Can::s_canMonitorJsonMessage)).toObject();
    auto valid = true;
    if (!message.isEmpty()) {
        const auto id = message.value(QLatin1String(Can::s_canMonitorJsonMessageId));
        const auto data = message.value(QLatin1String(Can::s_canMonitorJsonMessageData));
        if (id.isDouble() && data.isString()) {
            // fromHex skips the blanks between the pairs.
            emit messageReceived(time, quint32(id.toDouble()), QByteArray::fromHex(data.toString().toLatin1()));
        } else {
            qCWarning(lcCanMonitor, "Received data does not contain a valid messageId or messageData: %s",
                      trimmed.constData());
            valid = false;
        }
    }
    Can::KvaserClock::setCurrentTime(time);
    return valid;
}

} // namespace OrvoControl::Tools
