/*
 * Joins a C tester library, which reports through a table of plain functions, to the one DtsClient
 * bound at the time. A callback queues a call for the client's thread, waits there for the result
 * of btWrite or btRead, or just logs or answers at once. A shared gate guards the client pointer:
 * callbacks hold it shared while they check and post, binding and unbinding take it exclusively.
 * The client's own side of the byte link follows the table: btRead and btWrite run in its thread
 * and reach the device through its session.
 */
#include "dtsclient_p.h"

#include "eventloggerservice.h"
#include "protocol.h"
#include "streamlogging.h"

#include "taskqueue.h"

#include <QLoggingCategory>

#include <atomic>
#include <cstring>
#include <optional>
#include <shared_mutex>

namespace OrvoControl {

using Protocol::ErrorCode;

namespace {

Q_LOGGING_CATEGORY(lcMux, "valkorn.dts.mux", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBackend, "valkorn.dts.backend", QtInfoMsg)

std::shared_mutex s_gate;
// Read and written only with s_gate held. While it is null, posted calls are dropped and send and
// receive return -1.
DtsClient *s_client = nullptr;
// Atomic because getOrvo3Mode reads it without taking s_gate, in whatever thread its caller runs.
std::atomic<bool> s_orvo3Framing{false};

struct ErrorText
{
    EVENT_LOGGER_ERROR_CODES code;
    const char *text;
};

// A code without a row here still gets a text from eventLoggerErrorText: an unlisted 99 becomes
// "<UNEXPECTED 99>".
constexpr ErrorText EventLoggerErrors[] = {
    {RX_COLLISION, "Rx collision"},
    {MUTEX_TIMEOUT, "Mutex timeout"},
    {RX_ERROR_BY_TP_NOT_OK, "ISO-TP Rx error: NTFRSLT_E_NOT_OK"},
    {RX_ERROR_BY_TP_TIMEOUT_A, "ISO-TP Rx error: NTFRSLT_E_TIMEOUT_A"},
    {RX_ERROR_BY_TP_TIMEOUT_BS, "ISO-TP Rx error: NTFRSLT_E_TIMEOUT_BS"},
    {RX_ERROR_BY_TP_TIMEOUT_CR, "ISO-TP Rx error: NTFRSLT_E_TIMEOUT_CR"},
    {RX_ERROR_BY_TP_WRONG_SN, "ISO-TP Rx error: NTFRSLT_E_WRONG_SN"},
    {RX_ERROR_BY_TP_INVALID_FS, "ISO-TP Rx error: NTFRSLT_E_INVALID_FS"},
    {RX_ERROR_BY_TP_UNKNOWN, "Unknown ISO-TP Rx error"},
    {TX_ERROR_BY_TP_NOT_OK, "ISO-TP Tx error: NTFRSLT_E_NOT_OK"},
    {TX_ERROR_BY_TP_TIMEOUT_A, "ISO-TP tx error: NTFRSLT_E_TIMEOUT_A"},
    {TX_ERROR_BY_TP_TIMEOUT_BS, "ISO-TP tx error: NTFRSLT_E_TIMEOUT_BS"},
    {TX_ERROR_BY_TP_TIMEOUT_CR, "ISO-TP tx error: NTFRSLT_E_TIMEOUT_CR"},
    {TX_ERROR_BY_TP_WRONG_SN, "ISO-TP tx error: NTFRSLT_E_WRONG_SN"},
    {TX_ERROR_BY_TP_INVALID_FS, "ISO-TP tx error: NTFRSLT_E_INVALID_FS"},
    {TX_ERROR_BY_TP_UNKNOWN, "Unknown ISO-TP Tx error"},
};

struct MessageTypeLetter
{
    MultiplexerMessageType type;
    char letter;
};

constexpr MessageTypeLetter MessageTypeLetters[] = {
    {MultiplexerMessageType_Diagnostics, 'D'},
    {MultiplexerMessageType_RemoteController, 'R'},
    {MultiplexerMessageType_EventLogger, 'E'},
};

QString eventLoggerErrorText(int code)
{
    for (const auto &error : EventLoggerErrors) {
        if (error.code == code)
            return QString::fromLatin1(error.text);
    }
    return QStringLiteral("<UNEXPECTED %1>").arg(code);
}

// A type without a row becomes 'U', so that a message of an unexpected type is still logged.
char messageTypeLetter(int type)
{
    for (const auto &row : MessageTypeLetters) {
        if (row.type == type)
            return row.letter;
    }
    return 'U';
}

// Makes a deep copy. Posted calls run after the callback has returned, when the library may
// already have reused its buffer.
QByteArray bytes(const uint8 *data, int length)
{
    return QByteArray{reinterpret_cast<const char *>(data), length};
}

void logMonitored(const char *direction, const MultiplexerMessage *message)
{
    // The length comes from the message itself; without the limit, a value above the array's size
    // would make the log read past the end of data.
    const auto length = std::min<int>(message->length, MULTIPLEXER_MESSAGE_SIZE);
    qCDebug(lcMux, "%s 0x%x[%c] %s", direction, message->address, messageTypeLetter(message->messageType),
            bytes(message->data, length).toHex(' ').constData());
}

} // namespace

// Being nested in DtsClient gives these functions access to its private members, and being static
// lets them stand in a table of C function pointers.
class DtsClient::Binding
{
public:
    // Queues a call of a client operation with copies of its arguments; nothing when the
    // client is gone.
    template<class... Args, class... Values>
    static void post(void (DtsClient::*method)(Args...), Values &&...values)
    {
        // Several callbacks may hold the gate at once. unbindTesterLibrary needs it exclusively,
        // so the pointer cannot be cleared between the check and the posting.
        const std::shared_lock lock{s_gate};
        if (!s_client)
            return;
        s_client->m_taskQueue->inOurThread(s_client, method, std::forward<Values>(values)...);
    }

    // Runs the call in the client's thread and waits for its result; nothing when the client
    // is gone or went before it ran the call. The gate is held only while the call is posted,
    // so the client's destructor never waits for a waiting tester thread.
    template<class Function>
    static std::optional<std::invoke_result_t<Function, DtsClient *>> callBlocking(Function call)
    {
        // Declared outside the locked block because the wait at the end needs it after the gate is
        // released.
        std::optional<ValkornMobile::TaskQueue::Pending<std::invoke_result_t<Function, DtsClient *>>> pending;
        {
            const std::shared_lock lock{s_gate};
            if (!s_client)
                return {};
            pending = s_client->m_taskQueue->callLater([client = s_client, call] { return call(client); });
        }
        return pending->wait();
    }

    static void errorOnLastService(uint8 service, uint8 code)
    {
        post(&DtsClient::dtsError, static_cast<Protocol::Service::Value>(service), static_cast<ErrorCode::Value>(code));
    }

    static void sessionStarted(uint8 session)
    {
        post(&DtsClient::dtsSessionStarted, static_cast<int>(session));
    }

    static void ecuReset()
    {
        post(&DtsClient::dtsEcuReset);
    }

    static void testerPresent()
    {
        // Only the pointer to this text need travel with the queued call: a string literal lives
        // as long as the program.
        post(&DtsClient::dtsLastRequestDone, "udsCallbackTesterPresent");
    }

    static void readDataByIdentifier(uint16 length, uint8 *data)
    {
        post(&DtsClient::dtsDataReceived, bytes(data, length));
    }

    static void writeDataByIdentifier(uint16 length, uint8 *data)
    {
        post(&DtsClient::dtsDataWritten, bytes(data, length));
    }

    // The three arguments are ignored; the client learns only that the request is done.
    static void clearDiagnosticInformation(uint8, uint8, uint8)
    {
        post(&DtsClient::dtsLastRequestDone, "udsCallbackClearDiagnosticInformation");
    }

    static void readDtcInformation(uint16 length, uint8 *data)
    {
        post(&DtsClient::dtsDtcReceived, bytes(data, length));
    }

    // Fills four slots of the table, so that the library has a function to call there; the answers
    // are dropped.
    static void flashingAnswer(uint8, uint8 *)
    {
    }

    // A result of 0 means success and reaches the service as true. The service is looked up when
    // the task runs, not when it is posted, so one that has gone by then is skipped.
    static void eventLoggerRequestTransmitted(uint8 result)
    {
        // The service lives in the client's thread; it takes the notification there.
        post(&DtsClient::runTask, std::function<void()>{[result] {
                 if (const auto eventLogger = EventLogger::Service::get())
                     eventLogger->onRequestTransmitted(result == 0);
             }});
        qCDebug(lcMux, "S> %d", result);
    }

    static void eventLoggerReplyReceived(uint16 length, uint8 *data)
    {
        // The task captures this copy by value and so does not depend on the library's buffer.
        const auto reply = bytes(data, length);
        qCDebug(lcMux, ">R %s", reply.toHex(' ').constData());
        post(&DtsClient::runTask, std::function<void()>{[reply] {
                 if (const auto eventLogger = EventLogger::Service::get())
                     eventLogger->onReplyReceived(reply);
             }});
    }

    // Ends in the log: neither the client's state nor the event logger service is told.
    static void eventLoggerError(EVENT_LOGGER_ERROR_CODES code)
    {
        qCWarning(lcMux, "ISO-TP::EventLogger --> Error: %ls", qUtf16Printable(eventLoggerErrorText(code)));
    }

    static void sendMonitor(MultiplexerMessage *message)
    {
        logMonitored("S>", message);
    }

    static void receivedMonitor(MultiplexerMessage *message)
    {
        logMonitored(">R", message);
    }

    // Leads to dtsReady, which moves a connecting client to StateReady.
    static void ready()
    {
        post(&DtsClient::dtsReady);
    }

    // Serves two slots and answers 0 without touching the link, which the session has already
    // opened when btConnected starts the library.
    static int linkUp()
    {
        return 0;
    }

    // Succeeds only when the whole chunk was taken: if the device accepts 12 of 20 bytes, the
    // result is -1, as it is when the client has gone. The bytes are copied first because the
    // write happens in the client's thread.
    static int send(BluetoothData *chunk)
    {
        const auto data = bytes(chunk->data, chunk->len);
        const auto written = callBlocking([data](DtsClient *client) { return client->btWrite(data.size(), data); });
        return written && *written == data.size() ? 0 : -1;
    }

    static int receive(BluetoothData *chunk)
    {
        // Set first, so that each early return leaves an empty chunk. A result of 0 with length 0
        // means that nothing has arrived, while -1 means that there is no client.
        chunk->len = 0;
        {
            const std::shared_lock lock{s_gate};
            if (!s_client)
                return -1;
            // A simulated link has no bytes to deliver, so the tester thread is spared the wait
            // for the client's thread.
            if (s_client->m_simulatedLink)
                return 0;
        }
        // The client's thread fills a buffer of its own and returns a copy; chunk is touched only
        // in the calling thread.
        const auto received = callBlocking([](DtsClient *client) {
            uchar buffer[BLUETOOTH_DATA_SIZE];
            const auto count = client->btRead(buffer);
            return QByteArray{reinterpret_cast<const char *>(buffer), count};
        });
        if (!received)
            return -1;
        std::memcpy(chunk->data, received->constData(), static_cast<std::size_t>(received->size()));
        // The cast loses nothing, as btRead returns its count as a uchar.
        chunk->len = static_cast<uint8>(received->size());
        return 0;
    }

    // Copies both texts, since the message is logged later in the client's thread. Without a
    // context the file name is empty and line number and timestamp are 0.
    static void logger(QVV_LOG_LEVEL level, QVV_LOG_CONTEXT *context, const char *text)
    {
        const QByteArray fileName = context && context->fileName ? QByteArray{context->fileName} : QByteArray{};
        post(&DtsClient::logMessage, static_cast<int>(level), fileName, context ? context->lineNumber : 0u,
             context ? context->timestamp : 0u, QByteArray{text});
    }
};

namespace {

// The entries are matched to the fields by position alone. Several share a signature, such as
// reading and writing data by identifier, so swapping them would compile and send answers to the
// wrong handler.
DtsCallbacks s_callbacks = {
    DtsClient::Binding::errorOnLastService,
    DtsClient::Binding::sessionStarted,
    DtsClient::Binding::ecuReset,
    DtsClient::Binding::testerPresent,
    DtsClient::Binding::readDataByIdentifier,
    DtsClient::Binding::writeDataByIdentifier,
    DtsClient::Binding::clearDiagnosticInformation,
    DtsClient::Binding::readDtcInformation,
    DtsClient::Binding::flashingAnswer,
    DtsClient::Binding::flashingAnswer,
    DtsClient::Binding::flashingAnswer,
    DtsClient::Binding::flashingAnswer,
    DtsClient::Binding::eventLoggerRequestTransmitted,
    DtsClient::Binding::eventLoggerReplyReceived,
    DtsClient::Binding::eventLoggerError,
    DtsClient::Binding::sendMonitor,
    DtsClient::Binding::receivedMonitor,
    DtsClient::Binding::ready,
    DtsClient::Binding::linkUp,
    DtsClient::Binding::linkUp,
    DtsClient::Binding::send,
    DtsClient::Binding::receive,
    DtsClient::Binding::logger,
};

} // namespace

// A later call replaces the client bound before: the callbacks serve one client at a time.
void bindTesterLibrary(DtsClient *client)
{
    const std::unique_lock lock{s_gate};
    s_client = client;
}

// Waits until callbacks that hold the gate have finished posting; those that come later find no
// client.
void unbindTesterLibrary()
{
    const std::unique_lock lock{s_gate};
    s_client = nullptr;
}

DtsCallbacks *testerLibraryCallbacks()
{
    return &s_callbacks;
}

void setOrvo3Framing(bool orvo3)
{
    s_orvo3Framing = orvo3;
}

// Runs in the client's thread on behalf of receive. dataOutU8 must have room for
// BLUETOOTH_DATA_SIZE bytes. Returns the number of bytes stored: at most one unpacked frame with
// Orvo3, otherwise raw bytes as they came, and 0 without a session, a device or data.
uchar DtsClient::btRead(uchar *dataOutU8)
{
    if (!m_session) {
        qCWarning(lcDtsClient(), "attempt to read data without session available");
        return 0;
    }
    const auto device = m_session->device();
    if (!device)
        return 0;

    const auto elapsed = static_cast<long long>(RawDataModel::profilingTime() - m_sessionStart);
    // Set for raw bytes too, even if they do not complete a frame, so that a frame arriving in
    // several pieces keeps the query timeout from expiring.
    auto arrived = false;
    QByteArray received;
    if (m_diagnosticsProtocol == Protocol::DiagnosticsProtocol::Orvo3) {
        // The device is read only when no complete frame is waiting. If one chunk brings two
        // frames, the first call returns one and the next call returns the other without reading
        // again.
        if (!m_hdlcReader.hasFrame()) {
            const auto chunk = device->read(BLUETOOTH_DATA_SIZE);
            if (!chunk.isEmpty()) {
                arrived = true;
                qCDebug(lcDtsStream(), "%lld >R %s", elapsed, chunk.toHex(' ').constData());
                m_hdlcReader.addData(chunk);
            }
        }
        // The tester library's buffer takes 250 bytes: a longer frame is none of the unit's.
        for (received = m_hdlcReader.nextFrame(); received.size() > BLUETOOTH_DATA_SIZE;
             received = m_hdlcReader.nextFrame()) {
            qCWarning(lcDtsStream(), "Dropping a received HDLC frame of %lld bytes, longer than the link's %d",
                      static_cast<long long>(received.size()), BLUETOOTH_DATA_SIZE);
        }
        if (!received.isEmpty()) {
            arrived = true;
            qCDebug(lcDtsStream(), "%lld >H %s", elapsed, received.toHex(' ').constData());
        }
    } else {
        received = device->read(BLUETOOTH_DATA_SIZE);
        if (!received.isEmpty()) {
            arrived = true;
            qCDebug(lcDtsStream(), "%lld >R %s", elapsed, received.toHex(' ').constData());
        }
    }

    // Both branches leave at most BLUETOOTH_DATA_SIZE bytes here, so the copy fits the caller's
    // buffer and the size fits the returned uchar.
    std::memcpy(dataOutU8, received.constData(), static_cast<std::size_t>(received.size()));
    if (!received.isEmpty())
        remoteControlBytesReceived(received);
    if (arrived && (m_state == StateQuerying || m_state == StateWriting))
        restartQueryTimeout("btRead");
    return static_cast<uchar>(received.size());
}

// Returns the number of bytes the device took, which may be fewer than len, or -1 on failure; send
// compares it with the size of the chunk.
qint64 DtsClient::btWrite(int len, const QByteArray &data)
{
    qCDebug(lcDtsStream(), "%lld S> %s", static_cast<long long>(RawDataModel::profilingTime() - m_sessionStart),
            data.left(len).toHex(' ').constData());
    if (!m_session) {
        qCWarning(lcDtsClient(), "attempt to write data without session available");
        return -1;
    }
    const auto device = m_session->device();
    // A simulated unit has no byte device; what goes to it is taken like on a real link.
    if (!device)
        return isMockedDevice() ? len : -1;
    // left() returns the whole array when len exceeds its size, so a length that is too large
    // cannot read past the data.
    return device->write(data.left(len));
}

void DtsClient::logMessage(int errorLevel, const QByteArray &fileName, quint32 lineNumber, quint32 timestamp,
                           const QByteArray &message)
{
    Protocol::forwardLogMessage(lcBackend(), errorLevel, {fileName.constData(), lineNumber, timestamp}, message);
}

} // namespace OrvoControl

// Has C linkage so that C code can call it by its plain name; it reports the last value given to
// setOrvo3Framing.
extern "C" Bool getOrvo3Mode(void)
{
    return OrvoControl::s_orvo3Framing ? True : False;
}
