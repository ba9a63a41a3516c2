/*
 * Plays the library's host for tests: callbacks are turned into recorded events, log lines and
 * sent messages, and the byte-stream link is a serial device opened by path. A test sets the port
 * before starting the library, then picks up events with waitFor(), while the receive settings let
 * it stall, slow down or split the incoming bytes. Callbacks arrive on the tester thread and tests
 * run on their own, so one mutex guards the shared state, except for the atomic Orvo3 switch.
 */
#include "dtstesthost.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <cstring>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Atomic because the tester thread reads it for every frame without taking the host's mutex.
std::atomic<bool> s_orvo3{false};

DtsTestHost &host()
{
    return DtsTestHost::instance();
}

void recordBytes(const char *name, int length, const uint8 *data)
{
    // QByteArray makes a deep copy here, which is needed because the callback's data pointer is
    // valid only during the call.
    host().record({QString::fromLatin1(name), QByteArray(reinterpret_cast<const char *>(data), length)});
}

} // namespace

extern "C" Bool getOrvo3Mode(void)
{
    return s_orvo3 ? True : False;
}

DtsTestHost &DtsTestHost::instance()
{
    static DtsTestHost host;
    return host;
}

DtsCallbacks *DtsTestHost::callbacks()
{
    // Filled by position, so the order must match the fields of DtsCallbacks. Several neighbours
    // share a signature, and swapping those would still compile.
    static DtsCallbacks table = {
        [](uint8 service, uint8 code) { host().record({QStringLiteral("ErrorOnLastService"), {}, service, code}); },
        [](uint8 session) { host().record({QStringLiteral("StartDiagnosticSessionSuccessfull"), {}, session}); },
        [] { host().record({QStringLiteral("EcuReset")}); },
        [] { host().record({QStringLiteral("TesterPresent")}); },
        [](uint16 length, uint8 *data) { recordBytes("ReadDataByIdentifier", length, data); },
        [](uint16 length, uint8 *data) { recordBytes("WriteDataByIdentifier", length, data); },
        [](uint8 a, uint8 b, uint8 c) {
            const char bytes[] = {char(a), char(b), char(c)};
            // The explicit length keeps zero bytes, which would otherwise end the array early.
            host().record({QStringLiteral("ClearDiagnosticInformation"), QByteArray(bytes, 3)});
        },
        [](uint16 length, uint8 *data) { recordBytes("ReadDTCInformation", length, data); },
        [](uint8 length, uint8 *data) { recordBytes("RoutineControl", length, data); },
        [](uint8 length, uint8 *data) { recordBytes("RequestDownload", length, data); },
        [](uint8 length, uint8 *data) { recordBytes("TransferData", length, data); },
        [](uint8 length, uint8 *data) { recordBytes("TransferExit", length, data); },
        [](uint8 result) { host().record({QStringLiteral("RequestTransmitted"), {}, result}); },
        [](uint16 length, uint8 *data) { recordBytes("ReplyReceived", length, data); },
        [](EVENT_LOGGER_ERROR_CODES code) { host().record({QStringLiteral("EventLoggerError"), {}, code}); },
        [](MultiplexerMessage *message) { host().recordSent(*message); },
        [](MultiplexerMessage *) {},
        [] { host().record({QStringLiteral("Ready")}); },
        [] { return host().openPort(); },
        [] {
            // Closing comes first, so a test that has seen BtDeinit can rely on the descriptor
            // being gone.
            host().closePort();
            host().record({QStringLiteral("BtDeinit")});
            return 0;
        },
        [](BluetoothData *chunk) { return host().send(chunk); },
        [](BluetoothData *chunk) { return host().receive(chunk); },
        [](QVV_LOG_LEVEL level, QVV_LOG_CONTEXT *, const char *text) {
            host().log(QStringLiteral("%1 %2").arg(level).arg(QString::fromUtf8(text)));
        },
    };
    return &table;
}

void DtsTestHost::setSerialPort(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_serialPort = path;
}

void DtsTestHost::setOrvo3(bool orvo3)
{
    s_orvo3 = orvo3;
}

void DtsTestHost::setReceiveChunk(int bytes)
{
    // Upper limit for one read, so a small value splits a frame over several receive calls. Keep
    // it between 1 and BLUETOOTH_DATA_SIZE, as it is passed to read() as it stands.
    QMutexLocker locker(&m_mutex);
    m_receiveChunk = bytes;
}

void DtsTestHost::holdReceive(bool hold)
{
    QMutexLocker locker(&m_mutex);
    m_receiveHeld = hold;
    m_receiveReleased.wakeAll();
}

void DtsTestHost::setReceiveDelay(int ms)
{
    QMutexLocker locker(&m_mutex);
    m_receiveDelayMs = ms;
}

void DtsTestHost::clear()
{
    QMutexLocker locker(&m_mutex);
    m_events.clear();
    m_log.clear();
    m_sent.clear();
}

void DtsTestHost::record(const HostEvent &event)
{
    QMutexLocker locker(&m_mutex);
    m_events.append(event);
    m_changed.wakeAll();
}

void DtsTestHost::log(const QString &line)
{
    QMutexLocker locker(&m_mutex);
    // Wakes nobody: m_changed announces events only, so a test cannot use waitFor() for a log
    // line.
    m_log.append(line);
}

void DtsTestHost::recordSent(const MultiplexerMessage &message)
{
    QMutexLocker locker(&m_mutex);
    m_sent.append(message);
}

// Takes the oldest event of that name out of the list and leaves the others, so two equal events
// need two calls. Events recorded before the call count too; use clear() to drop old ones. The
// deadline is fixed at entry, so unrelated events do not extend it, and on timeout a default event
// is returned.
HostEvent DtsTestHost::waitFor(const QString &name, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    for (;;) {
        for (int i = 0; i < m_events.size(); ++i) {
            if (m_events.at(i).name == name)
                return m_events.takeAt(i);
        }
        if (!m_changed.wait(&m_mutex, deadline))
            return {};
    }
}

QList<HostEvent> DtsTestHost::events()
{
    QMutexLocker locker(&m_mutex);
    return m_events;
}

QStringList DtsTestHost::logLines()
{
    QMutexLocker locker(&m_mutex);
    return m_log;
}

bool DtsTestHost::logged(const QString &text)
{
    // Searches a copy, so the tester thread can go on logging meanwhile.
    const QStringList lines = logLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.contains(text); });
}

QList<MultiplexerMessage> DtsTestHost::sentMessages()
{
    QMutexLocker locker(&m_mutex);
    return m_sent;
}

int DtsTestHost::openPort()
{
    QMutexLocker locker(&m_mutex);
    // Without a path btInit fails, which lets a test exercise a link that does not start.
    if (m_serialPort.isEmpty())
        return -1;
    // Non-blocking, because receive() reads with the mutex held and a waiting read would lock out
    // the tests. O_NOCTTY keeps the device from becoming the process's controlling terminal.
    m_fd = ::open(m_serialPort.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return -1;
    termios settings;
    tcgetattr(m_fd, &settings);
    // Raw mode turns off echo, line buffering and newline translation, which would alter binary
    // frames.
    cfmakeraw(&settings);
    tcsetattr(m_fd, TCSANOW, &settings);
    return 0;
}

void DtsTestHost::closePort()
{
    QMutexLocker locker(&m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int DtsTestHost::send(const BluetoothData *chunk)
{
    QMutexLocker locker(&m_mutex);
    if (m_fd < 0)
        return -1;
    // A partial write counts as failure, although the bytes already written stay sent.
    return ::write(m_fd, chunk->data, chunk->len) == chunk->len ? 0 : -1;
}

int DtsTestHost::receive(BluetoothData *chunk)
{
    QMutexLocker locker(&m_mutex);
    if (m_receiveHeld) {
        // Tells the test that the tester thread is now parked here. The wait below gives up the
        // mutex, so holdReceive(false) can get in to release it.
        m_events.append(HostEvent{QStringLiteral("ReceiveHeld")});
        m_changed.wakeAll();
        while (m_receiveHeld)
            m_receiveReleased.wait(&m_mutex);
    }
    if (m_receiveDelayMs > 0) {
        const int delay = m_receiveDelayMs;
        // Sleeps without the mutex so that tests can proceed. The port may be closed meanwhile, so
        // the descriptor is checked only afterwards.
        locker.unlock();
        QThread::msleep(ulong(delay));
        locker.relock();
    }
    if (m_fd < 0)
        return -1;
    const ssize_t length = ::read(m_fd, chunk->data, size_t(m_receiveChunk));
    // No data yet, end of file and a read error all give -1, and len is left as it was.
    if (length <= 0)
        return -1;
    chunk->len = uint8(length);
    return 0;
}
