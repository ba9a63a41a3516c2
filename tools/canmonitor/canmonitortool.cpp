/*
 * Opens a CAN channel at 250 kbit/s and passes what is read from it, as lines of JSON, to a list
 * of output streams. start parses the options, sets up either standard output or the proxy server,
 * opens the channel and then starts the reader thread. From there the reader's signal drives
 * passReadsOn, which turns the waiting reads into lines and writes them in one batch. The stream
 * list and the drop figures are used in the main thread. On the way out the reader goes first and
 * the channel after it.
 */
#include "canmonitortool.h"

#include "canmonitorthread.h"
#include "canproxyserver.h"
#include "externaltool.h"
#include "stdinmonitor.h"
#include "textutils.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcMonitor, "valkorn.can.monitor", QtInfoMsg)

constexpr int DefaultPort = 6780;
constexpr int WatchDogMs = 5000;
// The deadline is only looked at once a second, so the program quits 5 to about 6 s after the last
// line on standard input.
constexpr int WatchDogCheckMs = 1000;
constexpr int ErrorTextSize = 512;
// Dropped frames are counted into one log line at most this often.
constexpr qint64 DroppedReportMs = 1000;

QByteArray errorText(canStatus status)
{
    // The result ends at the first zero byte, not at the buffer's size; it is empty when the
    // library gives no text.
    char text[ErrorTextSize] = {};
    if (canGetErrorText(status, text, sizeof text) != canOK)
        return {};
    return QByteArray(text);
}

} // namespace

CanMonitorTool::CanMonitorTool(int &argc, char **argv)
    : QCoreApplication{argc, argv}
{
    setApplicationName(QStringLiteral("valkorn-canmonitor"));
}

CanMonitorTool::~CanMonitorTool()
{
    // Also covers a start that failed or an event loop that never ran. After aboutToQuit has done
    // the same, both steps find nothing left to do.
    delete m_reader;
    m_reader = nullptr;
    closeChannel();
}

int CanMonitorTool::start()
{
    OrvoControl::Tools::ExternalTool::setupLogging();
    if (!parseOptions())
        return 1;

    // In server mode standard output is not opened as a stream, so frames reach only the devices
    // given to addStream.
    if (m_server) {
        m_proxyServer = new CanProxyServer{this, this};
        m_proxyServer->setFirstRequestLimit(m_firstRequestLimit);
        if (!m_proxyServer->listen(m_listenAddress, quint16(m_port)))
            return 1;
    } else if (!openStandardOutput()) {
        return 1;
    }
    if (m_watchDogEnabled)
        startWatchDog();
    if (!openChannel())
        return 1;

    // Deleting the reader waits for its thread to end, so no read is using the handle when the
    // channel closes.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        delete m_reader;
        m_reader = nullptr;
        closeChannel();
    });
    // Connected before the thread starts: only the first read into an empty queue signals, so a
    // signal missed here would leave the queue to fill up without passReadsOn ever being called.
    // The reader has no parent; m_reader owns it.
    m_reader = new CanMonitorThread{m_canHandle};
    connect(m_reader, &CanMonitorThread::readsWaiting, this, &CanMonitorTool::passReadsOn);
    m_reader->start();
    return Running;
}

bool CanMonitorTool::parseOptions()
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption channel{QStringLiteral("channel"), QStringLiteral("The CAN channel to monitor"),
                                     QStringLiteral("INDEX")};
    const QCommandLineOption noWatchDog{QStringLiteral("no-watchdog"), QStringLiteral("Disable the watchdog")};
    const QCommandLineOption server{QStringLiteral("server"), QStringLiteral("Run as CAN proxy server")};
    const QCommandLineOption port{QStringLiteral("port"),
                                  QStringLiteral("The CAN proxy server's TCP/IP port (default: %1)").arg(DefaultPort),
                                  QStringLiteral("PORT"), QString::number(DefaultPort)};
    const QCommandLineOption listen{QStringLiteral("listen"),
                                    QStringLiteral("The address the CAN proxy server listens at "
                                                   "(default: this computer only)"),
                                    QStringLiteral("ADDRESS")};
    const QCommandLineOption firstRequest{
            QStringLiteral("first-request-limit"),
            QStringLiteral("Milliseconds a CAN proxy client has for its first request (default: %1)")
                    .arg(CanProxyServer::DefaultFirstRequestLimit.count()),
            QStringLiteral("MS"), QString::number(CanProxyServer::DefaultFirstRequestLimit.count())};
    parser.addOptions({channel, noWatchDog, server, port, listen, firstRequest});
    // Ends the process by itself on --help or an unknown option, so start does not return in those
    // cases.
    parser.process(*this);

    // A mistyped number must not put another channel or port to use.
    if (parser.isSet(channel)) {
        const auto value = ValkornMobile::toInt(parser.value(channel));
        if (!value || *value < 0) {
            qCCritical(lcMonitor, "Invalid CAN channel: %ls", qUtf16Printable(parser.value(channel)));
            return false;
        }
        m_channel = *value;
    }
    // Checked without --server too, as the option's default makes a value present either way. The
    // upper limit keeps the later cast to quint16 exact: 65536 would turn into port 0.
    const auto portValue = ValkornMobile::toInt(parser.value(port));
    if (!portValue || *portValue < 0 || *portValue > 65535) {
        qCCritical(lcMonitor, "Invalid TCP/IP port: %ls", qUtf16Printable(parser.value(port)));
        return false;
    }
    m_port = *portValue;
    const auto firstRequestValue = ValkornMobile::toInt(parser.value(firstRequest));
    if (!firstRequestValue || *firstRequestValue <= 0) {
        qCCritical(lcMonitor, "Invalid first request limit: %ls", qUtf16Printable(parser.value(firstRequest)));
        return false;
    }
    m_firstRequestLimit = std::chrono::milliseconds{*firstRequestValue};
    if (parser.isSet(listen)) {
        if (!m_listenAddress.setAddress(parser.value(listen))) {
            qCCritical(lcMonitor, "Invalid listen address: %ls", qUtf16Printable(parser.value(listen)));
            return false;
        }
        m_listenAddressGiven = true;
    }
    m_server = parser.isSet(server);
    m_watchDogEnabled = !parser.isSet(noWatchDog);
    if (m_server && m_listenAddressGiven && !m_listenAddress.isLoopback())
        qCWarning(lcMonitor, "Listening at %ls as asked: anyone who reaches it can write to the CAN bus",
                  qUtf16Printable(m_listenAddress.toString()));
    return true;
}

bool CanMonitorTool::openStandardOutput()
{
    auto *output = new QFile{this};
    // DontCloseHandle leaves the process's stdout open when the QFile goes. The flush after each
    // write hands the lines on at once instead of leaving them in the C library's buffer.
    if (!output->open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        qCCritical(lcMonitor, "Could not reopen standard output: %ls", qUtf16Printable(output->errorString()));
        return false;
    }
    addStream({output, [](QIODevice *device) { static_cast<QFile *>(device)->flush(); }});
    return true;
}

void CanMonitorTool::startWatchDog()
{
    auto *input = new StdinMonitor{this};
    // Whatever the line says, it moves the deadline to 5 s from now.
    connect(input, &StdinMonitor::lineRead, this, [this] { m_watchDog.setRemainingTime(WatchDogMs); });
    input->start();
    auto *check = new QTimer{this};
    connect(check, &QTimer::timeout, this, [this] {
        if (!m_watchDog.hasExpired())
            return;
        qCInfo(lcMonitor, "No heartbeat on standard input: quitting");
        quit();
    });
    check->start(WatchDogCheckMs);
    // The first deadline runs from here, so the other side has 5 s to send its first line.
    m_watchDog.setRemainingTime(WatchDogMs);
}

bool CanMonitorTool::openChannel()
{
    canInitializeLibrary();
    // A negative handle is itself the error status, which is why it goes to errorText; 0 is a
    // valid handle.
    const canHandle handle = canOpenChannel(m_channel, canOPEN_ACCEPT_VIRTUAL);
    if (handle < 0) {
        qCCritical(lcMonitor, "Could not open CAN channel %d: %s", m_channel, errorText(handle).constData());
        return false;
    }
    // Stored before the channel is configured, because closeChannel works on the member and each
    // failure below relies on it.
    m_canHandle = handle;
    if (const canStatus status = canSetBusParams(handle, canBITRATE_250K, 0, 0, 0, 0, 0); status != canOK) {
        qCCritical(lcMonitor, "Could not configure CAN channel %d: %s", m_channel, errorText(status).constData());
        closeChannel();
        return false;
    }
    if (const canStatus status = canBusOn(handle); status != canOK) {
        qCCritical(lcMonitor, "Could not enable CAN channel %d: %s", m_channel, errorText(status).constData());
        closeChannel();
        return false;
    }
    // Microseconds per time stamp unit; must equal the reader's m_timerResolution. One second is
    // then 10000 units, and 10000 * 100 gives 1000000 us. With a scale of 1000 here alone, the
    // same second would be 1000 units and come out as 100000 us.
    quint32 scale = 100;
    if (const canStatus status = canIoCtl(handle, canIOCTL_SET_TIMER_SCALE, &scale, sizeof scale); status != canOK) {
        qCCritical(lcMonitor, "Could not set the timer scale setting for CAN channel %d: %s", m_channel,
                   errorText(status).constData());
        closeChannel();
        return false;
    }
    return true;
}

void CanMonitorTool::closeChannel()
{
    // A negative handle means that no channel is open, which lets the failure paths, aboutToQuit
    // and the destructor all call this.
    if (m_canHandle < 0)
        return;
    canClose(m_canHandle);
    m_canHandle = -1;
}

void CanMonitorTool::addStream(const Stream &stream)
{
    m_streams.append(stream);
}

void CanMonitorTool::removeStream(QIODevice *device)
{
    m_streams.erase(std::remove_if(m_streams.begin(), m_streams.end(),
                                   [device](const Stream &stream) { return stream.device == device; }),
                    m_streams.end());
}

void CanMonitorTool::passReadsOn()
{
    // A readsWaiting queued before the reader was deleted can still arrive during shutdown.
    if (!m_reader)
        return;
    // The reads that waited go out in one write to each stream.
    QByteArray lines;
    for (const QJsonObject &frame : m_reader->takeReads())
        lines += frameLine(frame);
    // In server mode a batch of polls without a frame gives no lines at all.
    if (!lines.isEmpty())
        writeLines(lines);
    // Called even when nothing was dropped this time: polls without a frame lead here too, so a
    // count held back earlier is still logged after the bus has gone quiet.
    reportDroppedFrames(m_reader->takeDroppedFrames());
}

void CanMonitorTool::reportDroppedFrames(qint64 dropped)
{
    m_droppedFrames += dropped;
    // The timer is invalid until the first report, which therefore goes out at once; later counts
    // add up until a second has passed. With 30 frames dropped at 0 ms, 20 at 400 ms and 5 at 1100
    // ms, the log says 30 and then 25.
    if (m_droppedFrames == 0 || (m_droppedReport.isValid() && m_droppedReport.elapsed() < DroppedReportMs))
        return;
    qCWarning(lcMonitor, "%lld frames dropped: they came faster than they could be passed on",
              m_droppedFrames);
    m_droppedFrames = 0;
    m_droppedReport.start();
}

QByteArray CanMonitorTool::frameLine(const QJsonObject &frame) const
{
    // Standard output gets every read, including polls that brought no frame, with their status.
    if (!m_server)
        return QJsonDocument(frame).toJson(QJsonDocument::Compact) + '\n';
    // Proxy clients take frames only, in the form their CANlib reads give back.
    if (frame.value(QLatin1String("status")).toInt(-1) != canOK)
        return {};
    const QJsonObject message = frame.value(QLatin1String("message")).toObject();
    // The blanks between the byte pairs go, so "0a ff" becomes "0aff", and the time is cut to
    // whole milliseconds: 1234500 us gives a rawtime of 1234.
    const QJsonObject received{
        {QStringLiteral("data"), message.value(QLatin1String("data")).toString().remove(QLatin1Char(' '))},
        {QStringLiteral("flag"), message.value(QLatin1String("flag"))},
        {QStringLiteral("id"), message.value(QLatin1String("id"))},
        {QStringLiteral("rawtime"), qint64(frame.value(QLatin1String("deviceTimeUs")).toDouble() / 1000)},
    };
    return QJsonDocument(QJsonObject{{QStringLiteral("received"), received}}).toJson(QJsonDocument::Compact) + '\n';
}

void CanMonitorTool::writeLines(const QByteArray &lines)
{
    // A stream's flush may drop a stream of the list.
    const auto streams = m_streams;
    for (const Stream &stream : streams) {
        // Entries without a device are passed over, and a stream may come without a flush
        // function.
        if (!stream.device)
            continue;
        stream.device->write(lines);
        if (stream.flush)
            stream.flush(stream.device);
    }
}
