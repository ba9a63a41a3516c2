/*
 * Identifies a vehicle's units over two paths at once and prints the findings as one JSON object
 * on stdout. start() launches a worker thread that queries devices with raw CAN frames, and the
 * diagnostic library, whose callbacks become signals handled on the application's thread. There
 * the UDS path works through m_pendingQueries one identifier at a time, and an answer or a
 * tolerated error triggers the next read. Both paths end in reportResults(), which prints only
 * once the query timer is idle and the thread has finished. The thread fills result objects of its
 * own, so they need no lock.
 */
#include "ecuinfotool.h"

#include "canidentificationstep.h"
#include "deviceinfo.h"
#include "externaltool.h"
#include "metaenum.h"
#include "protocol.h"
#include "protocolenums.h"
#include "pythonjson.h"
#include "vehiclemodel.h"

#include <canlib.h>
#include <dtsinterface.h>

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcEcuInfo, "valkorn.ecuinfo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDts, "valkorn.ecuinfo.dts", QtInfoMsg)

using OrvoControl::Protocol::ErrorCode;
using OrvoControl::Protocol::MessageId;
using OrvoControl::Protocol::Service;
using ValkornDevices::DeviceInfo;
using Devices = OrvoControl::Tools::EcuInfo::Devices;

// Runs from the start of each read, not over the whole identification, because
// readNextDataIdentifier() restarts the timer.
constexpr int QueryTimeoutMs = 5500;
constexpr int ExtendedSession = 3;
// Counts errors in a row: a valid answer sets the count back to 0, and the third error without one
// stops the queries.
constexpr int MaxEcuErrors = 3;
constexpr char PositiveReadAnswer = 0x62;

// The CAN path's timing.
constexpr int OverallLimitMs = 1000;
constexpr int FirstResetMs = 500;
constexpr int LaterResetMs = 150;
constexpr int ResetAttempts = 3;
// The loop still runs at this count, so it takes a fifth critical error in a row to end it.
constexpr int MaxCriticalWriteErrors = 4;
constexpr int WritePauseMs = 40;
constexpr int FullBufferPauseMs = 1000;
constexpr int ReadsPerRound = 5;
constexpr int ReadWaitMs = 10;
constexpr int ErrorTextSize = 1024;

struct BodyTypeCode
{
    int code;
    DeviceInfo::StructureId structure;
};

// The Orvo3 body-type byte of 0x1002; anything else is an unknown structure.
constexpr BodyTypeCode BodyTypes[] = {
    {0, DeviceInfo::UntypedStructure},     {1, DeviceInfo::SkipHandlerSKX710}, {2, DeviceInfo::SkipHandlerSKX1216},
    {3, DeviceInfo::RollTipper},           {4, DeviceInfo::RollTipperFaceLift}, {5, DeviceInfo::Tipper},
    {6, DeviceInfo::MunicipalEquipment},   {7, DeviceInfo::SkipHandler},       {8, DeviceInfo::AsphaltTipper},
    {9, DeviceInfo::StoneTipper},          {10, DeviceInfo::TipperVYQ},        {11, DeviceInfo::TipperZNT},
    {12, DeviceInfo::RearTipper},          {13, DeviceInfo::SkipHandlerSKX1418},
    {99, DeviceInfo::VehicleInterfaceTester},
};

// The callbacks get no user pointer, so they reach the object through the application instance.
// The cast is unchecked and relies on that instance being an EcuInfo.
EcuInfo *tool()
{
    return static_cast<EcuInfo *>(QCoreApplication::instance());
}

// The tester library's callbacks run on its thread: they only raise the signals.
namespace Callbacks {

void errorOnLastService(uint8 service, uint8 code)
{
    emit tool()->udsCallbackErrorOnLastService(service, code);
}

void sessionStarted(uint8 session)
{
    emit tool()->udsSessionInitialized(session);
}

// QByteArray copies the library's buffer here, so the bytes are still valid when the queued slot
// runs later.
void readDataByIdentifier(uint16 length, uint8 *data)
{
    emit tool()->udsCallbackReadDataByIdentifier(QByteArray(reinterpret_cast<const char *>(data), length));
}

void ready()
{
    emit tool()->dtsReady();
}

// The context and the text are tested for null before use; a null one is forwarded as empty
// values.
void logger(QVV_LOG_LEVEL level, QVV_LOG_CONTEXT *context, const char *text)
{
    const OrvoControl::Protocol::LogContext where{context ? context->fileName : nullptr, context ? context->lineNumber : 0u,
                                                  context ? context->timestamp : 0u};
    OrvoControl::Protocol::forwardLogMessage(lcDts(), static_cast<int>(level), where, QByteArray(text ? text : ""));
}

void nothing() {}
void nothingWithData(uint16, uint8 *) {}
void nothingWithShortData(uint8, uint8 *) {}
void nothingWithCodes(uint8, uint8, uint8) {}
void nothingWithResult(uint8) {}
void nothingWithError(EVENT_LOGGER_ERROR_CODES) {}
void nothingWithMessage(MultiplexerMessage *) {}
int noLink()
{
    return 0;
}
int noChunk(BluetoothData *)
{
    return 0;
}

// Filled by position: each function must stand in the slot that DtsCallbacks gives it, and events
// of no interest get an empty function with the right signature. Static storage keeps the address
// passed to initDiagnosticTestServer() valid for the whole run.
DtsCallbacks table = {
    errorOnLastService,
    sessionStarted,
    nothing,
    nothing,
    readDataByIdentifier,
    nothingWithData,
    nothingWithCodes,
    nothingWithData,
    nothingWithShortData,
    nothingWithShortData,
    nothingWithShortData,
    nothingWithShortData,
    nothingWithResult,
    nothingWithData,
    nothingWithError,
    nothingWithMessage,
    nothingWithMessage,
    ready,
    noLink,
    noLink,
    noChunk,
    noChunk,
    logger,
};

} // namespace Callbacks

// The text of an identification answer: from byte 3 up to the first zero byte, without
// the blanks, control bytes and quotes around it.
QString answerText(const QByteArray &data)
{
    // Bytes 0 to 2 are the answer code and the identifier. With nothing behind them, mid() gives
    // an empty array and the result is an empty string.
    auto text = data.mid(3);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    // Unwanted characters are dropped only at the two ends, so a payload of "AB 12" in quotes
    // keeps its inner blank and becomes AB 12. If no character qualifies, begin meets end and the
    // text is empty.
    const auto kept = [](char c) { return c >= '!' && c <= '~' && c != '"'; };
    int begin = 0;
    int end = text.size();
    while (begin < end && !kept(text.at(begin)))
        ++begin;
    while (end > begin && !kept(text.at(end - 1)))
        --end;
    return QString::fromLatin1(text.mid(begin, end - begin));
}

// Gives the enum's name for a value, or the bare number if the enum has none, so that an unknown
// code still reaches the JSON.
QJsonValue keyOrNumber(int value, const QMetaEnum &metaEnum)
{
    if (const char *key = metaEnum.valueToKey(value))
        return QString::fromLatin1(key);
    return value;
}

QByteArray describeCanError(canStatus status)
{
    char text[ErrorTextSize] = {};
    QByteArray description = "status=" + QByteArray::number(status) + " (";
    if (canGetErrorText(status, text, sizeof text) == canOK)
        description += text;
    else
        description += "GetErrorText() failed with status " + QByteArray::number(status);
    return description + ')';
}

// Sends one frame and sorts the outcome for the error count in identifyCanDevicesThread(). It
// blocks the calling thread: 40 ms after an accepted frame, a full second when the transmit buffer
// was full. Only a hardware error counts as critical.
IdentificationStep::WriteResult writeMessage(canHandle handle, const IdentificationStep::CanMessage &message)
{
    if (message.identifier == 0)
        return IdentificationStep::Skipped;
    QByteArray data = message.data.left(8);
    // Taken before the padding, so a frame keeps its own size on the bus: a one-byte command goes
    // out with length 1 from an 8-byte buffer.
    const auto length = unsigned(data.size());
    data.resize(8);
    // canMSG_EXT selects 29-bit identifiers; the ones used here do not fit the 11 bits of a
    // standard frame.
    const canStatus status = canWrite(handle, long(message.identifier), data.data(), length, canMSG_EXT);
    if (status != canOK) {
        qCWarning(lcEcuInfo, "Could not send CAN message %s: %s",
                  OrvoControl::Protocol::idStr(OrvoControl::Protocol::CanIdentifier::Value(message.identifier)).constData(),
                  describeCanError(status).constData());
        if (status == canERR_TXBUFOFL)
            QThread::msleep(FullBufferPauseMs);
        return status == canERR_HARDWARE ? IdentificationStep::CriticalError : IdentificationStep::NonCriticalError;
    }
    QThread::msleep(WritePauseMs);
    return IdentificationStep::NoError;
}

} // namespace

EcuInfo::EcuInfo(int &argc, char **argv)
    : QCoreApplication{argc, argv}
{
    setApplicationName(QStringLiteral("valkorn-ecuinfo"));
    // A single-shot timer is already inactive when it emits timeout, which lets onQueryTimeout()
    // get past the isActive() check in reportResults().
    m_ecuQueryTimeout.setSingleShot(true);
    m_ecuQueryTimeout.setInterval(QueryTimeoutMs);
    connect(&m_ecuQueryTimeout, &QTimer::timeout, this, &EcuInfo::onQueryTimeout);
}

// The thread uses members of this object, and a running QThread must not be destroyed, so the wait
// comes first. The diagnostic library is shut down only if its start succeeded.
EcuInfo::~EcuInfo()
{
    if (m_canBusObserver) {
        m_canBusObserver->wait();
        delete m_canBusObserver;
    }
    if (m_dtsStarted)
        deinitDiagnosticTestServer();
}

// Returns 1 only for bad options. A failed start of the diagnostic library still gives Running,
// because the CAN thread has its own part to deliver.
int EcuInfo::start()
{
    OrvoControl::Tools::ExternalTool::setupLogging();
    if (!parseOptions())
        return 1;

    // Must come before the thread starts, which opens its channel through this library.
    canInitializeLibrary();
    m_canBusObserver = QThread::create([this] { identifyCanDevicesThread(); });
    // Connected before start(), so the end of a very short run is not missed. With this as the
    // context object, the lambda runs on the application's thread.
    connect(m_canBusObserver, &QThread::finished, this, [this] {
        qCDebug(lcEcuInfo, "Identification of CAN hardware has finished");
        reportResults();
    });
    m_canBusObserver->start();

    // Connected before the library starts, or an early ready would be lost. The signals are raised
    // on the library's thread and therefore queued, so these slots wait for the event loop.
    connect(this, &EcuInfo::dtsReady, this, &EcuInfo::onDtsReady);
    connect(this, &EcuInfo::udsSessionInitialized, this, &EcuInfo::onSessionInitialized);
    connect(this, &EcuInfo::udsCallbackReadDataByIdentifier, this, &EcuInfo::onReadDataByIdentifier);
    connect(this, &EcuInfo::udsCallbackErrorOnLastService, this, &EcuInfo::onErrorOnLastService);

    qvvCanSetInterfaceChannel(m_channel);
    const int result = initDiagnosticTestServer(&Callbacks::table, DTS_CHANNEL_CAN);
    if (result != 0) {
        qCCritical(lcEcuInfo, "Initialization failed: %d", result);
        // The query timer has not been started yet, so this prints at once if the CAN thread is
        // done; otherwise the thread's finished signal asks again.
        reportResults();
        return Running;
    }
    m_dtsStarted = true;
    m_ecuQueryTimeout.start();
    return Running;
}

// Sets m_channel and m_devices, which the CAN thread reads, so it has to run before that thread is
// created. parser.process() ends the program itself for the help option and for unknown options;
// false is returned only for values that do not parse.
bool EcuInfo::parseOptions()
{
    const auto deviceEnum = QMetaEnum::fromType<Devices>();
    QStringList deviceKeys;
    for (int i = 0; i < deviceEnum.keyCount(); ++i)
        deviceKeys << QString::fromLatin1(deviceEnum.key(i));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption debug{{QStringLiteral("d"), QStringLiteral("debug")}, QStringLiteral("Enable debug mode")};
    const QCommandLineOption channel{{QStringLiteral("c"), QStringLiteral("channel")}, QStringLiteral("CAN channel to use"),
                                     QStringLiteral("CHANNEL"), QStringLiteral("0")};
    const QCommandLineOption devices{QStringLiteral("devices"),
                                     QStringLiteral("The devices to scan; any combination of these: ")
                                             + deviceKeys.join(QStringLiteral(", ")),
                                     QStringLiteral("LIST"), QStringLiteral("Default")};
    parser.addOptions({debug, channel, devices});
    parser.process(*this);

    QLoggingCategory::setFilterRules(parser.isSet(debug) ? QStringLiteral("*.proxyclient.debug=false")
                                                         : QStringLiteral("*.debug=false"));

    bool ok = false;
    const auto channelText = parser.value(channel);
    m_channel = channelText.toInt(&ok);
    if (!ok) {
        qCWarning(lcEcuInfo, "Not a CAN channel number: %ls", qUtf16Printable(channelText));
        return false;
    }
    const auto devicesText = parser.value(devices);
    // keysToValue() takes names joined by a vertical bar, as in OrvoControlUnit|RemoteControl, and
    // sets ok to false when a name is unknown.
    const int flags = deviceEnum.keysToValue(devicesText.toLatin1().constData(), &ok);
    if (!ok) {
        qCWarning(lcEcuInfo, "Not a valid device list: %ls", qUtf16Printable(devicesText));
        return false;
    }
    m_devices = Devices(flags);
    return true;
}

// Makes the first UDS request once the library is ready; the path continues in
// onSessionInitialized().
void EcuInfo::onDtsReady()
{
    if (!m_devices.testFlag(OrvoControl::Tools::EcuInfo::OrvoControlUnit)) {
        qCInfo(lcEcuInfo, "Skipping identification of ORVO hardware");
        // An active timer stands for a UDS path still at work, so it has to stop before the report
        // is asked for.
        m_ecuQueryTimeout.stop();
        reportResults();
        return;
    }
    if (!udsStartDiagnosticSession(ExtendedSession)) {
        qCWarning(lcEcuInfo, "Could not start diagnostic session");
        reportResults();
    }
}

void EcuInfo::onSessionInitialized(int sessionType)
{
    qCInfo(lcEcuInfo, "Session of type %d initialized", sessionType);
    // This first identifier tells the two generations apart: an answer queues the Orvo3
    // identifiers, while SubfunctionNotSupported queues the Orvo2 ones.
    m_pendingQueries.append(MessageId::Orvo3IdentifiersSupported);
    readNextDataIdentifier();
}

// Takes one identifier off the queue and requests it; the answer or error callback then leads back
// here. An empty queue is the normal end of the UDS path.
void EcuInfo::readNextDataIdentifier()
{
    m_ecuQueryTimeout.start();
    if (m_pendingQueries.isEmpty()) {
        qCInfo(lcEcuInfo, "Identification of ORVO hardware has finished");
        m_ecuQueryTimeout.stop();
        reportResults();
        return;
    }
    m_currentQuery = m_pendingQueries.takeFirst();
    if (!udsReadDataByIdentifier(uint16(m_currentQuery))) {
        qCWarning(lcEcuInfo, "Could not read data identifier %s", ValkornMobile::valueToText(m_currentQuery).constData());
        reportResults();
    }
}

// Expects the answer code, the identifier with its high byte first, then the payload: 62 10 02 05
// is identifier 0x1002 with payload 05. Fewer than three bytes cannot hold an identifier.
void EcuInfo::onReadDataByIdentifier(const QByteArray &data)
{
    qCDebug(lcEcuInfo, "data received (len=%d): %s", int(data.size()), data.toHex(' ').constData());
    if (data.size() < 3 || data.at(0) != PositiveReadAnswer) {
        qCWarning(lcEcuInfo, "Invalid data response");
        reportResults();
        return;
    }
    m_ecuErrorCount = 0;
    // An answer in between makes the same error news again.
    m_lastError.clear();
    // The identifier comes from the answer itself, not from m_currentQuery. This must run before
    // the next read, because it can add to the queue.
    handleIdentifier(quint8(data.at(1)) << 8 | quint8(data.at(2)), data);
    readNextDataIdentifier();
}

// Stores one answer in m_ecuInfo under its JSON key. Identifiers with the same meaning share a
// case, and unlisted ones are ignored.
void EcuInfo::handleIdentifier(int identifier, const QByteArray &data)
{
    switch (identifier) {
    case MessageId::Orvo3IdentifiersSupported:
        qCInfo(lcEcuInfo, "Hardware Variant: ORVO3");
        m_diagnosticsProtocol = Orvo3Protocol;
        m_pendingQueries << MessageId::GetSoftwareIndex << MessageId::GetEquipmentId << MessageId::GetNumberPlate
                         << MessageId::GetHardwareSerial << MessageId::ReqStateSummaryApplication;
        break;
    case MessageId::ReqStateSummaryApplication: {
        // An answer without a payload leaves the key out, whereas a code missing from BodyTypes is
        // stored as UnknownStructure.
        if (data.size() < 4)
            break;
        const int code = quint8(data.at(3));
        auto structure = DeviceInfo::UnknownStructure;
        for (const auto &entry : BodyTypes) {
            if (entry.code == code)
                structure = entry.structure;
        }
        m_ecuInfo.insert(QStringLiteral("body-type"), int(structure));
        break;
    }
    case MessageId::GetNumberPlate:
    case MessageId::ConfigGetNumberPlate:
        m_ecuInfo.insert(QStringLiteral("license-plate"), answerText(data));
        break;
    case MessageId::GetEquipmentId:
    case MessageId::ConfigGetEquipmentId:
        m_ecuInfo.insert(QStringLiteral("equipment-id"), answerText(data));
        break;
    case MessageId::GetSoftwareIndex: {
        const auto text = answerText(data);
        m_ecuInfo.insert(QStringLiteral("firmware-version"), OrvoControl::VehicleModel::prettyVersionInfo(text));
        // Only these two prefixes set the hardware variant here; for other texts the key is not
        // written.
        if (text.startsWith(QLatin1String("CIVRA_")))
            m_ecuInfo.insert(QStringLiteral("hardware-variant"), QStringLiteral("MunicipalEquipment"));
        else if (text.startsWith(QLatin1String("ECU_")))
            m_ecuInfo.insert(QStringLiteral("hardware-variant"), QStringLiteral("ORVO3"));
        break;
    }
    case MessageId::GetHardwareSerial:
        m_ecuInfo.insert(QStringLiteral("hardware-serial"), answerText(data));
        break;
    case MessageId::VersionInfoLTP:
        handleOrvo2Version(answerText(data));
        break;
    default:
        break;
    }
}

// Finds the body type by looking for the name of a StructureId in the version text. The first
// match in enum order wins; without a match only the firmware version is stored.
void EcuInfo::handleOrvo2Version(const QString &text)
{
    qCInfo(lcEcuInfo, "ECU version: \"%ls\"", qUtf16Printable(text));
    m_ecuInfo.insert(QStringLiteral("firmware-version"), OrvoControl::VehicleModel::prettyVersionInfo(text));
    const auto structures = QMetaEnum::fromType<DeviceInfo::StructureId>();
    // The added blanks let a name match at the very start or end of the text, while the blanks
    // around the key demand a whole word: Tipper is not found in RollTipper.
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    for (int i = 0; i < structures.keyCount(); ++i) {
        if (structures.value(i) > 98)
            continue;
        const auto key = QString::fromLatin1(structures.key(i));
        if (!padded.contains(QLatin1Char(' ') + key + QLatin1Char(' ')))
            continue;
        m_ecuInfo.insert(QStringLiteral("body-type"), structures.value(i));
        m_ecuInfo.insert(QStringLiteral("hardware-variant"),
                         text.contains(QLatin1String("HW Rev")) ? QStringLiteral("ORVO2") : QStringLiteral("ORVO2.5"));
        return;
    }
}

// Sorts a failed request into a retry, a switch to the Orvo2 identifiers, a skip or a final error.
// All of these reach the count at the end, so retries cannot go on for ever.
void EcuInfo::onErrorOnLastService(int service, int errorCode)
{
    const QByteArray told = QByteArray{"DTS error: data="} + ValkornMobile::valueToText(m_currentQuery)
            + ", service=" + ValkornMobile::valueToText(Service::Value(service))
            + ", error=" + ValkornMobile::valueToText(ErrorCode::Value(errorCode));
    // A repeat of the same error drops to debug level, so retries do not fill the log.
    if (told != m_lastError)
        qCWarning(lcEcuInfo, "%s", told.constData());
    else
        qCDebug(lcEcuInfo, "%s, again", told.constData());
    m_lastError = told;
    const bool readingIdentifier = service == Service::ReadDataByIdentifier;
    if (errorCode == ErrorCode::UdsCanTimeout || errorCode == ErrorCode::UdsMutexTimeout) {
        // Back to the front of the queue, so the next read asks for the same identifier again
        // before the others.
        m_pendingQueries.prepend(m_currentQuery);
    } else if (errorCode == ErrorCode::SubfunctionNotSupported && readingIdentifier
               && m_currentQuery == MessageId::Orvo3IdentifiersSupported) {
        m_pendingQueries.clear();
        qCInfo(lcEcuInfo, "Hardware Variant: ORVO2");
        m_pendingQueries << MessageId::VersionInfoLTP << MessageId::ConfigGetEquipmentId
                         << MessageId::ConfigGetNumberPlate;
    } else if (errorCode == ErrorCode::SubfunctionNotSupported && readingIdentifier
               && m_currentQuery == MessageId::GetHardwareSerial) {
        // Older Orvo3 units have no serial number.
    } else {
        // Other errors are final: the error becomes part of the output, and the emptied queue
        // leaves nothing more to read.
        QJsonObject error{
                {QStringLiteral("code"), keyOrNumber(errorCode, QMetaEnum::fromType<ErrorCode::Value>())},
                {QStringLiteral("service"), keyOrNumber(service, QMetaEnum::fromType<Service::Value>())},
        };
        if (readingIdentifier)
            error.insert(QStringLiteral("identifier"), keyOrNumber(m_currentQuery, QMetaEnum::fromType<MessageId::Value>()));
        m_ecuInfo.insert(QStringLiteral("error"), error);
        m_pendingQueries.clear();
    }

    if (++m_ecuErrorCount < MaxEcuErrors) {
        readNextDataIdentifier();
        return;
    }
    qCWarning(lcEcuInfo, "Too many ECU errors (%d, the last: %s), aborting", m_ecuErrorCount, m_lastError.constData());
    reportResults();
}

void EcuInfo::onQueryTimeout()
{
    qCWarning(lcEcuInfo, "Failed to identify ECU within reasonable amount of time");
    reportResults();
}

// Body of the worker thread. Each round sends the requests of the open steps and then reads
// answers, until the steps are done, the time is up or writing keeps failing. Every return ends
// the thread, and its finished signal asks for the report, so failures need no signal of their
// own.
void EcuInfo::identifyCanDevicesThread()
{
    auto steps = IdentificationStep::stepsFor(int(m_devices), m_canEcuInfo, m_fssInfo, m_safetyMonitorA,
                                              m_safetyMonitorB);
    if (steps.isEmpty())
        return;

    const canHandle handle = canOpenChannel(m_channel, canOPEN_ACCEPT_VIRTUAL);
    // canOpenChannel() returns a handle or a negative status in the same value, which is why the
    // handle can be described as an error.
    if (handle < 0) {
        qCWarning(lcEcuInfo, "Could not open CAN channel %d: %s", m_channel, describeCanError(handle).constData());
        return;
    }
    // From here on, every return closes the channel.
    const auto close = qScopeGuard([handle] { canClose(handle); });
    // With a predefined bit rate the timing parameters can stay 0.
    canStatus status = canSetBusParams(handle, canBITRATE_250K, 0, 0, 0, 0, 0);
    if (status != canOK) {
        qCWarning(lcEcuInfo, "Could not configure CAN channel %d: %s", m_channel, describeCanError(status).constData());
        return;
    }
    status = canBusOn(handle);
    if (status != canOK) {
        qCWarning(lcEcuInfo, "Could not enable CAN channel %d: %s", m_channel, describeCanError(status).constData());
        return;
    }

    QDeadlineTimer overall{OverallLimitMs};
    QDeadlineTimer resetDue{FirstResetMs};
    int resetsLeft = ResetAttempts;
    int criticalWriteErrors = 0;
    // Only critical errors in a row add up; any other result, a skipped frame included, sets the
    // count back to 0.
    const auto count = [&criticalWriteErrors](IdentificationStep::WriteResult result) {
        criticalWriteErrors = result == IdentificationStep::CriticalError ? criticalWriteErrors + 1 : 0;
    };

    while (!overall.hasExpired() && !steps.isEmpty() && criticalWriteErrors <= MaxCriticalWriteErrors) {
        // The plain requests have the first 500 ms to themselves. If no reset frame could be sent,
        // resetDue stays expired and the next round uses up another attempt.
        if (resetsLeft > 0 && resetDue.hasExpired()) {
            const int attempt = ResetAttempts - --resetsLeft;
            bool anyReset = false;
            for (const auto &step : std::as_const(steps)) {
                const auto result = writeMessage(handle, step.m_resetMessage);
                count(result);
                if (result != IdentificationStep::NoError)
                    continue;
                anyReset = true;
                qCDebug(lcEcuInfo, "Resetting %ls (attempt %d/%d)", qUtf16Printable(step.m_targetName), attempt,
                        ResetAttempts);
            }
            if (anyReset) {
                // Leaves time to answer after a reset without letting the limit pile up: 420 ms
                // left become 1420 ms, but with 1200 ms left nothing is added.
                if (overall.remainingTime() < OverallLimitMs)
                    overall = QDeadlineTimer{overall.remainingTime() + OverallLimitMs};
                resetDue = QDeadlineTimer{LaterResetMs};
            }
        }

        // Open steps are asked again in each round, so a request without an answer is simply
        // repeated.
        for (const auto &step : std::as_const(steps))
            count(writeMessage(handle, step.m_identificationMessage));

        // Takes at most five frames, and a quiet bus ends the reading after 10 ms, so other
        // traffic cannot hold up the next requests for long.
        for (int read = 0; read < ReadsPerRound && !steps.isEmpty(); ++read) {
            long id = 0;
            char buffer[8] = {};
            unsigned int length = 0;
            unsigned int flags = 0;
            unsigned long time = 0;
            status = canReadWait(handle, &id, buffer, &length, &flags, &time, ReadWaitMs);
            if (status == canERR_NOMSG)
                break;
            if (status != canOK) {
                qCWarning(lcEcuInfo, "could not read: %x", unsigned(status));
                break;
            }
            // The length is capped at the buffer's size, so a larger reported value cannot lead to
            // a read past its end.
            const QByteArray data(buffer, int(qMin(length, 8u)));
            // The frame is offered to every open step. erase() already returns the following step,
            // so the loop advances only when nothing was removed. The handler gets the list's own
            // element, which is how a changed request reaches the next round.
            for (auto step = steps.begin(); step != steps.end();) {
                if (step->m_responseHandler(*step, quint32(id), data))
                    step = steps.erase(step);
                else
                    ++step;
            }
        }
    }
}

// May be called at any time from either path: a call does nothing while the timer runs or the
// thread is unfinished, and the end of each of them asks again. The thread's result objects are
// read only past these checks.
void EcuInfo::reportResults()
{
    if (m_reported)
        return;
    if (m_ecuQueryTimeout.isActive()) {
        qCDebug(lcEcuInfo, "Still waiting for results of ORVO identification");
        return;
    }
    if (m_canBusObserver && !m_canBusObserver->isFinished()) {
        qCDebug(lcEcuInfo, "Still waiting for results of CAN identification");
        return;
    }
    // Later calls return at the top, so the JSON is printed once.
    m_reported = true;

    // The bootloader's answers complete what UDS read (a unit answers only one of them).
    for (auto it = m_canEcuInfo.constBegin(); it != m_canEcuInfo.constEnd(); ++it)
        m_ecuInfo.insert(it.key(), it.value());
    QJsonObject result;
    const std::pair<const char *, const QJsonObject *> parts[] = {
            {"ecu", &m_ecuInfo},
            {"fss", &m_fssInfo},
            {"safety-monitor-a", &m_safetyMonitorA},
            {"safety-monitor-b", &m_safetyMonitorB},
    };
    // A part without entries is left out, so a missing key means that nothing was learned about
    // that device. If all are empty, an empty object is printed.
    for (const auto &[name, part] : parts) {
        if (!part->isEmpty())
            result.insert(QLatin1String(name), *part);
    }
    const QByteArray text = indentedJson(result) + "\n\n";
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    // Also right for a report asked for before the event loop runs.
    QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}
